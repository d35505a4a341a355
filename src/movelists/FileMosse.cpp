#include "movelists/FileMosse.h"

#include "common/ErroriFile.h"
#include "common/Gest_File.h"

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace FileMosse {
namespace {
constexpr int ErroreTipo = 13;
constexpr int ErroreFineFile = 62;
constexpr int ErroreMemoria = 7;
constexpr int ErroreCaratteri = 5;
// Pieces in which a file is read and written: the reader can give up between two.
constexpr qint64 Pezzo = qint64(4) << 20;
// What the message about a line that cannot be saved shows of it.
constexpr qsizetype CaratteriNominati = 100;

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

// The file's bytes in order, a few megabytes at a time: a list of millions of lines is not copied whole.
void perPezzi(const RigheMosse& righe, const std::function<void(const QByteArray&)>& consegna) {
    // The count as a number is printed: the sign's place (a blank when positive), digits, a blank.
    const qsizetype n = righe.size() - 1;
    QByteArray pezzo;
    pezzo.reserve(Pezzo + 1024);
    if (n >= 0) pezzo += ' ';
    pezzo += QByteArray::number(n) + " \r\n";
    for (qsizetype i = 0; i < righe.size(); ++i) {
        righe.accodaRiga(i, pezzo);
        if (pezzo.size() >= Pezzo) {
            consegna(pezzo);
            pezzo.resize(0); // keeps its room for the next piece
        }
    }
    consegna(pezzo);
}
} // namespace

QByteArray componi(const RigheMosse& righe) {
    QByteArray dati;
    perPezzi(righe, [&](const QByteArray& pezzo) { dati += pezzo; });
    return dati;
}

Lettura interpreta(QByteArray dati, const QString& nomeFile, const Avanzamento& avanza,
                   RigheMosse::PiuLarga* piuLarga) {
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
    const qint64 totale = 2 * dati.size();
    RigheMosse::Avanzamento avanzaRighe;
    if (avanza) avanzaRighe = [&](qint64 fatti) { return avanza(fatti, totale); };
    const qsizetype lette = l.righe.adotta(std::move(dati), fineConteggio + 2, attese, avanzaRighe, piuLarga);
    if (lette < 0) {
        l.riuscito = false;
        l.annullata = true;
        return l;
    }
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

namespace {
Lettura fallita(int numero, const QString& descrizione) {
    Lettura l;
    l.riuscito = false;
    l.numeroErrore = numero;
    l.descrizione = descrizione;
    return l;
}

// The whole file in one block made once at its size, with room for a last CR LF; read in pieces, so the
// caller can give up. An empty result with `annullata` set when it did.
QByteArray leggiBlocco(QFile& f, const QString& nomeFile, const Avanzamento& avanza, bool& annullata) {
    const qint64 dimensione = f.size();
    QByteArray dati(dimensione + 2, Qt::Uninitialized);
    qint64 letti = 0;
    while (letti < dimensione) {
        errno = 0;
        const qint64 n = f.read(dati.data() + letti, std::min(Pezzo, dimensione - letti));
        if (n < 0) {
            const int numero = errno;
            throw Gest_File::ErroreFile(numero == EACCES || numero == EPERM ? 70 : 75,
                                        QStringLiteral("%1: impossibile leggere il file %2")
                                            .arg(ErroriFile::motivoIniziale(f.error(), numero), nomeFile));
        }
        if (n == 0) break; // cut short meanwhile: what it holds now
        letti += n;
        if (avanza && !avanza(letti, 3 * dimensione)) {
            annullata = true;
            return {};
        }
    }
    dati.resize(letti);
    return dati;
}
} // namespace

Lettura leggi(const QString& nomeFile, const Avanzamento& avanza, RigheMosse::PiuLarga* piuLarga) {
    try {
        QByteArray dati;
        {
            const std::unique_ptr<QFile> f = Gest_File::ApriInLettura(nomeFile);
            // Refused by its size, before a byte of it is held.
            if (f->size() > DimensioneMassima)
                return fallita(ErroreMemoria, QStringLiteral("File troppo grande per una lista di mosse (il "
                                                             "limite è %1): impossibile leggere il file %2")
                                                  .arg(TestoDimensioneMassima, nomeFile));
            bool annullata = false;
            dati = leggiBlocco(*f, f->fileName(), avanza, annullata);
            if (annullata) {
                Lettura l;
                l.riuscito = false;
                l.annullata = true;
                return l;
            }
        }
        const qint64 letti = dati.size();
        Avanzamento avanzaRighe;
        if (avanza) avanzaRighe = [&](qint64 fatti, qint64) { return avanza(letti + fatti, 3 * letti); };
        return interpreta(std::move(dati), nomeFile, avanzaRighe, piuLarga);
    } catch (const Gest_File::ErroreFile& e) {
        return fallita(e.numero, e.descrizione);
    }
}

Esito scrivi(const QString& nomeFile, const RigheMosse& righe) {
    // A line put into the file as something else would name a program that does not exist.
    const qsizetype nonMemorizzabile = righe.primaNonMemorizzabile();
    if (nonMemorizzabile >= 0) {
        QString testo = righe.inizio(nonMemorizzabile, CaratteriNominati + 1);
        if (testo.size() > CaratteriNominati) testo = testo.left(CaratteriNominati) + QChar(0x2026);
        return {false, ErroreCaratteri,
                QStringLiteral("La riga %1 (\"%2\") contiene caratteri che il file non può contenere (fuori "
                               "dalla codifica Windows-1252, o un a capo): impossibile scrivere il file %3")
                    .arg(nonMemorizzabile + 1)
                    .arg(testo, nomeFile)};
    }
    try {
        Gest_File::ScriviFile(nomeFile, [&](Gest_File::NuovoContenuto& nuovo) {
            perPezzi(righe, [&](const QByteArray& pezzo) { nuovo.scrivi(pezzo); });
        });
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
