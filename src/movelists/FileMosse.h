#pragma once
// The move-list file (.zvm): a count line (the number of lines minus one, as " 4 ") and then every list
// line, each ended by CR LF, one Windows-1252 byte per character.
#include "movelists/RigheMosse.h"

#include <QByteArray>
#include <QString>

namespace FileMosse {

struct [[nodiscard]] Esito {
    bool riuscito = true;
    int numeroErrore = 0; // 53 no such file, 13 count line not a number, 62 fewer lines than announced,
                          // 70/75 access errors
    QString descrizione;  // for the error box
};

struct [[nodiscard]] Lettura : Esito {
    RigheMosse righe; // every line read; after a fault, the lines read before it
};

QByteArray componi(const RigheMosse& righe);
// nomeFile only names the file in the error texts. The lines keep `dati` as their bytes, uncopied.
Lettura interpreta(const QByteArray& dati, const QString& nomeFile);

// A bare name is looked up in the current folder, also when it differs in letter case.
Lettura leggi(const QString& nomeFile);
// Replaces the file only once the new content is completely written; a failure keeps the old file.
Esito scrivi(const QString& nomeFile, const RigheMosse& righe);

// The name for the file label: what follows the last "\" or "/", the whole name when there is none.
QString nomeSenzaCartella(const QString& percorso);

} // namespace FileMosse
