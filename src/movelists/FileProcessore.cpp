/*
 * Reads and writes the list-set file, turning its Windows-1252 bytes into RigaProcessore rows and
 * back. Contenuto leaves out the rows that cannot survive a round trip and counts only the rows it
 * writes; Salva hands those bytes to Gest_File, which replaces the file. Interpreta checks the
 * count line, then reads exactly that many records, stopping at the first bad one but keeping
 * those before it. Leggi is Interpreta over a file read with a size limit. ApplicaRecord copies
 * what was read onto existing rows by name.
 */
#include "movelists/FileProcessore.h"

#include "common/Gest_File.h"
#include "common/TextCodec.h"
#include "movelists/CondizioneAvvio.h"

namespace FileProcessore {
namespace {
const QByteArray FineRiga = "\r\n";
const QString Vero = QStringLiteral("#TRUE#");
const QString Falso = QStringLiteral("#FALSE#");
// Nine digits stay below 1,000,000,000, so toInt on them cannot overflow an int.
constexpr int CifreMassime = 9;     // more rows than any folder holds
constexpr int EsclusiNominati = 20; // the names an error box lists before it only counts the rest

// A double quote would end the field early and a line end would split the record. A character the
// code page lacks would not decode back to itself, so the round trip through aByte and daByte has
// to give the same text.
bool testoMemorizzabile(const QString& testo) {
    return !testo.contains(QLatin1Char('"')) && !testo.contains(QLatin1Char('\r')) &&
           !testo.contains(QLatin1Char('\n')) && TextCodec::daByte(TextCodec::aByte(testo)) == testo;
}

QString testoErrore(int riga, const QString& perche) {
    return QStringLiteral("Il file non è un insieme di liste valido (riga %1: %2).").arg(riga).arg(perche);
}

// `"nome",#TRUE#,"condizione"`; false when the line has another form.
bool leggiRecord(const QString& riga, RigaProcessore& record) {
    if (!riga.startsWith(QLatin1Char('"'))) return false;
    const int fineNome = riga.indexOf(QLatin1Char('"'), 1);
    // The name ends at its second quote, so a name can never hold a quote; a comma must follow it
    // at once.
    if (fineNome < 0 || riga.mid(fineNome + 1, 1) != QLatin1String(",")) return false;
    int i = fineNome + 2;
    if (riga.mid(i, Vero.size()).compare(Vero, Qt::CaseInsensitive) == 0) {
        record.spuntata = true;
        i += Vero.size();
    } else if (riga.mid(i, Falso.size()).compare(Falso, Qt::CaseInsensitive) == 0) {
        record.spuntata = false;
        i += Falso.size();
    } else {
        return false;
    }
    // The size check keeps a lone opening quote from counting as the closing one: in
    // `"a",#TRUE#,"` i is 10 and the size 12, under 13, so the line is refused.
    if (riga.mid(i, 2) != QLatin1String(",\"") || !riga.endsWith(QLatin1Char('"')) || riga.size() < i + 3)
        return false;
    // The text between the opening quote at i + 1 and the final quote: size minus i + 2, minus one
    // more for that quote.
    const QString condizione = riga.mid(i + 2, riga.size() - i - 3);
    if (condizione.contains(QLatin1Char('"'))) return false;
    record.nome = riga.mid(1, fineNome - 1);
    record.condizione = condizione;
    return true;
}
} // namespace

bool Memorizzabile(const RigaProcessore& riga) {
    return testoMemorizzabile(riga.nome) && testoMemorizzabile(riga.condizione);
}

QByteArray Contenuto(const QVector<RigaProcessore>& righe, QStringList* esclusi) {
    QByteArray record;
    int scritte = 0;
    for (const RigaProcessore& riga : righe) {
        if (!Memorizzabile(riga)) {
            if (esclusi) esclusi->append(riga.nome);
            continue;
        }
        // Each record is `"name",#TRUE#,"condition"` with CR LF, the flag spelled in upper case.
        record += '"' + TextCodec::aByte(riga.nome) + "\"," + TextCodec::aByte(riga.spuntata ? Vero : Falso) +
                  ",\"" + TextCodec::aByte(riga.condizione) + '"' + FineRiga;
        ++scritte;
    }
    // The count is known only after the loop, so the records are built apart and the count line
    // goes in front of them.
    return ' ' + QByteArray::number(scritte) + ' ' + FineRiga + record;
}

QString TestoEsclusi(const QStringList& esclusi) {
    QString testo = QStringLiteral("Il file non può contenere il nome di queste liste (virgolette o "
                                   "caratteri fuori dalla codifica Windows-1252), che non sono state "
                                   "salvate:");
    for (qsizetype i = 0; i < esclusi.size() && i < EsclusiNominati; ++i)
        testo += QStringLiteral("\n") + esclusi.at(i);
    if (esclusi.size() > EsclusiNominati)
        testo += QStringLiteral("\n... e altre %1").arg(esclusi.size() - EsclusiNominati);
    return testo;
}

Lettura Interpreta(const QByteArray& contenuto) {
    Lettura lettura;
    // Lines end at LF, with or without the CR before it; the last line needs no line end.
    QStringList righe = TextCodec::daByte(contenuto).split(QLatin1Char('\n'));
    // A final line end leaves an empty last piece, which is no line.
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    for (QString& riga : righe) {
        if (riga.endsWith(QLatin1Char('\r'))) riga.chop(1);
    }

    // Only digits pass: a sign or any other character gives the missing-count error.
    const QString numero = righe.isEmpty() ? QString() : righe.first().trimmed();
    bool cifre = !numero.isEmpty();
    for (const QChar c : numero)
        cifre = cifre && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!cifre) {
        lettura.errore = testoErrore(1, QStringLiteral("manca il numero delle liste"));
        return lettura;
    }
    // Leading zeros do not make a number larger.
    qsizetype inizio = 0;
    // At least one digit is kept: "000" becomes "0", "0012" becomes "12".
    while (inizio < numero.size() - 1 && numero[inizio] == QLatin1Char('0'))
        ++inizio;
    if (numero.size() - inizio > CifreMassime) {
        lettura.errore = testoErrore(
            1, QStringLiteral("il numero delle liste è troppo lungo, %1 cifre").arg(numero.size() - inizio));
        return lettura;
    }
    const int annunciati = numero.mid(inizio).toInt();

    for (int r = 0; r < annunciati; ++r) {
        const int indice = r + 1;
        if (indice >= righe.size()) {
            lettura.errore = testoErrore(
                indice + 1,
                QStringLiteral("il file annuncia %1 liste ma ne contiene %2").arg(annunciati).arg(r));
            return lettura;
        }
        RigaProcessore record;
        if (!leggiRecord(righe[indice], record)) {
            lettura.errore =
                testoErrore(indice + 1, QStringLiteral("la lista non è scritta nella forma attesa"));
            return lettura;
        }
        if (!CondizioneAvvio::CondizioneValida(record.condizione)) {
            lettura.errore = testoErrore(
                indice + 1, QStringLiteral("la condizione di avvio di \"%1\" non è valida").arg(record.nome));
            return lettura;
        }
        lettura.record.push_back(record);
    }
    return lettura;
}

Lettura Leggi(const QString& percorso) {
    try {
        // Errors from opening or reading the file, or one over DimensioneMassima, become the error
        // text.
        return Interpreta(Gest_File::LeggiFile(percorso, 0, DimensioneMassima));
    } catch (const Gest_File::ErroreFile& e) {
        Lettura lettura;
        lettura.errore = e.descrizione;
        return lettura;
    }
}

bool Salva(const QString& percorso, const QVector<RigaProcessore>& righe, QString* errore,
           QStringList* esclusi) {
    try {
        // Contenuto runs before the write, so `esclusi` is filled even when the write then fails.
        Gest_File::ScriviFile(percorso, Contenuto(righe, esclusi));
        return true;
    } catch (const Gest_File::ErroreFile& e) {
        if (errore) *errore = e.descrizione;
        return false;
    }
}

// Every row with a matching name is set, and when two records share a name the later one wins.
void ApplicaRecord(QVector<RigaProcessore>& righe, const QVector<RigaProcessore>& record) {
    for (const RigaProcessore& r : record) {
        for (RigaProcessore& riga : righe) {
            if (riga.nome == r.nome) {
                riga.spuntata = r.spuntata;
                riga.condizione = r.condizione;
            }
        }
    }
}

} // namespace FileProcessore
