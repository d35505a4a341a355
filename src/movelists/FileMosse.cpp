#include "movelists/FileMosse.h"

#include "common/Gest_File.h"

#include <algorithm>

namespace FileMosse {
namespace {
constexpr int ErroreTipo = 13;
constexpr int ErroreFineFile = 62;

// The blanks the count line may have around its number, as the file's code page has them.
bool spazio(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == 0x20 || (b >= 0x09 && b <= 0x0D) || b == 0xA0;
}

// The count as a whole line: blanks around an optional minus and digits. Huge counts stop growing; the
// file runs out long before them.
bool leggiConteggio(QByteArrayView riga, qint64& n) {
    while (!riga.isEmpty() && spazio(riga.front()))
        riga = riga.sliced(1);
    while (!riga.isEmpty() && spazio(riga.back()))
        riga.chop(1);
    bool negativo = false;
    if (riga.startsWith('-')) {
        negativo = true;
        riga = riga.sliced(1);
    }
    if (riga.isEmpty()) return false;
    qint64 valore = 0;
    for (const char c : riga) {
        if (c < '0' || c > '9') return false;
        if (valore < Q_INT64_C(1000000000000)) valore = valore * 10 + (c - '0');
    }
    n = negativo ? -valore : valore;
    return true;
}

} // namespace

QByteArray componi(const RigheMosse& righe) {
    // The count as a number is printed: the sign's place (a blank when positive), digits, a blank.
    const qsizetype n = righe.size() - 1;
    QByteArray dati = (n >= 0 ? QByteArray(" ") : QByteArray()) + QByteArray::number(n) + " \r\n";
    qsizetype totale = dati.size();
    for (qsizetype i = 0; i < righe.size(); ++i)
        totale += righe.lunghezza(i) + 2;
    dati.reserve(totale);
    for (qsizetype i = 0; i < righe.size(); ++i) {
        righe.accoda(i, dati);
        dati += "\r\n";
    }
    return dati;
}

Lettura interpreta(const QByteArray& dati, const QString& nomeFile) {
    Lettura l;
    qint64 n = 0;
    if (dati.isEmpty()) {
        l.riuscito = false;
        l.numeroErrore = ErroreFineFile;
        l.descrizione = QStringLiteral("Il file %1 è vuoto.").arg(nomeFile);
        return l;
    }
    // The count line ends at the first CR LF, as every line does (RigheMosse::adotta takes the rest).
    qsizetype fineConteggio = dati.indexOf("\r\n");
    if (fineConteggio < 0) fineConteggio = dati.size();
    if (!leggiConteggio(QByteArrayView(dati).first(fineConteggio), n)) {
        l.riuscito = false;
        l.numeroErrore = ErroreTipo;
        l.descrizione = QStringLiteral("Il file %1 non è una lista di mosse: la prima riga non è un numero.")
                            .arg(nomeFile);
        return l;
    }
    const qint64 attese = n + 1;
    const qsizetype lette = l.righe.adotta(dati, fineConteggio + 2, attese);
    if (lette < attese) {
        l.riuscito = false;
        l.numeroErrore = ErroreFineFile;
        l.descrizione = QStringLiteral("Il file %1 è incompleto: annuncia %2 righe, ne contiene %3.")
                            .arg(nomeFile)
                            .arg(attese)
                            .arg(lette);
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

Esito scrivi(const QString& nomeFile, const RigheMosse& righe) {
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
