#pragma once
// The move-list file (.zvm): a count line (the number of lines minus one, as " 4 ") and then every list
// line, each ended by CR LF, one Windows-1252 byte per character.
#include "movelists/RigheMosse.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace FileMosse {

// The largest file read. Its lines take at most three times its size in memory (fifty million empty
// lines in 100 MB), and the entries of RigheMosse reach far beyond it.
constexpr qint64 DimensioneMassima = qint64(256) << 20;
inline const QString TestoDimensioneMassima = QStringLiteral("256 MB");

struct [[nodiscard]] Esito {
    bool riuscito = true;
    int numeroErrore = 0;   // 53 no such file, 13 count line not a number, 62 fewer lines than announced,
                            // 70/75 access errors, 7 too big to hold, 5 a line the file cannot hold
    QString descrizione;    // for the error box
    bool annullata = false; // the caller gave up: no fault to show
};

struct [[nodiscard]] Lettura : Esito {
    RigheMosse righe; // every line read; after a fault, the lines read before it; none when given up
};

// How far a read got, of `totale`; false to give up. Called from the thread that reads.
using Avanzamento = std::function<bool(qint64 fatti, qint64 totale)>;

QByteArray componi(const RigheMosse& righe);
// nomeFile only names the file in the error texts. The lines keep `dati` as their bytes, uncopied.
// `piuLarga`, when given, gets the widest line found on the way.
Lettura interpreta(QByteArray dati, const QString& nomeFile, const Avanzamento& avanza = {},
                   RigheMosse::PiuLarga* piuLarga = nullptr);

// A bare name is looked up in the current folder, also when it differs in letter case. A file over
// DimensioneMassima is refused before anything of it is read. Meant to run off the user-interface thread
// for a big file: it touches nothing but the file and what it returns.
Lettura leggi(const QString& nomeFile, const Avanzamento& avanza = {},
              RigheMosse::PiuLarga* piuLarga = nullptr);
// Replaces the file only once the new content is completely written; a failure keeps the old file. A
// line with a character the file cannot hold is not written as something else: nothing is written, and
// the description names the line.
Esito scrivi(const QString& nomeFile, const RigheMosse& righe);

// The name for the file label: what follows the last "\" or "/", the whole name when there is none.
QString nomeSenzaCartella(const QString& percorso);

} // namespace FileMosse
