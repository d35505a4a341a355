#include "movelists/FileMosse.h"

#include "common/Gest_File.h"
#include "common/TextCodec.h"

#include <algorithm>

namespace FileMosse {
namespace {
constexpr int ErroreTipo = 13;
constexpr int ErroreFineFile = 62;

// The count as a whole line: blanks around an optional minus and digits. Huge counts stop growing; the
// file runs out long before them.
bool leggiConteggio(QStringView riga, qint64& n) {
    riga = riga.trimmed();
    bool negativo = false;
    if (riga.startsWith(QLatin1Char('-'))) {
        negativo = true;
        riga = riga.mid(1);
    }
    if (riga.isEmpty()) return false;
    qint64 valore = 0;
    for (const QChar c : riga) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        if (valore < Q_INT64_C(1000000000000)) valore = valore * 10 + (c.unicode() - u'0');
    }
    n = negativo ? -valore : valore;
    return true;
}

// The next line from `pos`, up to its CR LF; the last line may lack it. A lone CR or LF belongs to the
// line, so such a line comes back as it was written. False when nothing is left.
bool prossimaRiga(const QString& testo, qsizetype& pos, QString& riga) {
    if (pos >= testo.size()) return false;
    qsizetype fine = testo.indexOf(QLatin1String("\r\n"), pos);
    if (fine < 0) fine = testo.size();
    riga = testo.mid(pos, fine - pos);
    pos = fine + 2;
    return true;
}
} // namespace

QByteArray componi(const QStringList& righe) {
    // The count as a number is printed: the sign's place (a blank when positive), digits, a blank.
    const qsizetype n = righe.size() - 1;
    QByteArray dati = (n >= 0 ? QByteArray(" ") : QByteArray()) + QByteArray::number(n) + " \r\n";
    for (const QString& riga : righe)
        dati += TextCodec::aByte(riga) + "\r\n";
    return dati;
}

Lettura interpreta(const QByteArray& dati, const QString& nomeFile) {
    Lettura l;
    const QString testo = TextCodec::daByte(dati);
    qsizetype pos = 0;
    QString riga;
    qint64 n = 0;
    if (!prossimaRiga(testo, pos, riga)) {
        l.riuscito = false;
        l.numeroErrore = ErroreFineFile;
        l.descrizione = QStringLiteral("Il file %1 è vuoto.").arg(nomeFile);
        return l;
    }
    if (!leggiConteggio(riga, n)) {
        l.riuscito = false;
        l.numeroErrore = ErroreTipo;
        l.descrizione = QStringLiteral("Il file %1 non è una lista di mosse: la prima riga non è un numero.")
                            .arg(nomeFile);
        return l;
    }
    const qint64 attese = n + 1;
    while (l.righe.size() < attese) {
        if (!prossimaRiga(testo, pos, riga)) {
            l.riuscito = false;
            l.numeroErrore = ErroreFineFile;
            l.descrizione = QStringLiteral("Il file %1 è incompleto: annuncia %2 righe, ne contiene %3.")
                                .arg(nomeFile)
                                .arg(attese)
                                .arg(l.righe.size());
            return l;
        }
        l.righe.append(riga);
    }
    return l;
}

Lettura leggi(const QString& nomeFile) {
    try {
        return interpreta(Gest_File::LeggiFile(nomeFile, 0), nomeFile);
    } catch (const Gest_File::ErroreFile& e) {
        Lettura l;
        l.riuscito = false;
        l.numeroErrore = e.numero;
        l.descrizione = e.descrizione;
        return l;
    }
}

Esito scrivi(const QString& nomeFile, const QStringList& righe) {
    try {
        Gest_File::ScriviFile(nomeFile, componi(righe));
        return {};
    } catch (const Gest_File::ErroreFile& e) {
        return {false, e.numero, e.descrizione};
    }
}

QString nomeSenzaCartella(const QString& percorso) {
    const qsizetype ultimo =
        std::max(percorso.lastIndexOf(QLatin1Char('\\')), percorso.lastIndexOf(QLatin1Char('/')));
    return ultimo < 0 ? percorso : percorso.mid(ultimo + 1);
}

} // namespace FileMosse
