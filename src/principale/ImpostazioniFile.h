#pragma once
// The two settings files: "Porta COM" (the port number and CR LF) and Prog.dat (the auto-connect flag,
// ";", the default start condition; no line end).
#include "common/Gest_File.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <optional>

namespace Gest_File {
class SostituzioneFile;
}

namespace ImpostazioniFile {
inline const QString FilePorta = QStringLiteral("Porta COM");
inline const QString FileProg = QStringLiteral("Prog.dat");

// Prog.dat as the readers of the flag take it: its first line, without the line end. The program writes
// one short line with no line end; a line end added by an editor ends the settings, and what follows it is
// not read. At most LungoProg bytes are read, so a huge file costs no more than a small one. Throws
// Gest_File::ErroreFile as Gest_File::LeggiFile does (53 when missing).
constexpr qint64 LungoProg = 4096;
QByteArray LeggiProg(const QString& percorso = FileProg);
// Far more than the settings and whatever a hand added after them; a rewrite searches and copies no
// more than this, so it ends in moments.
constexpr qint64 DimensioneMassimaProg = qint64(64) * 1024 * 1024;
// Rewrites Prog.dat around the first ";" of its old content: `componi` gets the old file open for reading
// (none when it is missing) and where that ";" is (-1: none), and writes the whole new content. A file that
// is there but cannot be read, or is over DimensioneMassimaProg, is not replaced; the old file stays until
// the new one is complete. Throws Gest_File::ErroreFile.
using ComponiProg = std::function<void(Gest_File::NuovoContenuto&, QFile*, qint64)>;
void RiscriviProg(const QString& percorso, const ComponiProg& componi);
// Replaces Prog.dat's flag: "1" or "0", ";", and every byte that followed the old content's first ";" (all
// of it when it has none), copied as it was. Throws Gest_File::ErroreFile.
void ScriviCollegaAut(bool collega, const QString& percorso = FileProg);
// The same new content prepared in `insieme`, to take its place together with the other files there.
void PreparaCollegaAut(Gest_File::SostituzioneFile& insieme, bool collega,
                       const QString& percorso = FileProg);
// A text up to its first CR or LF.
QByteArray primaRiga(const QByteArray& contenuto);

// The number at the start of a text, blanks before it skipped, as far as it can be read as one
// ("1;...", " 1", "10", "1.0"); none when it does not start with a number.
std::optional<double> numeroIniziale(const QByteArray& contenuto);

// The first field of a file: blanks skipped, then the text up to the first comma or line end.
QString primoCampo(const QByteArray& contenuto);

// Whether start-up connects: when the number at the start of Prog.dat is 1, or the file cannot be read.
bool collegaAllAvvio(const std::optional<QByteArray>& contenuto);
} // namespace ImpostazioniFile
