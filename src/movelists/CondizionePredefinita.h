#pragma once
// The default start condition new processor rows receive: the part of Prog.dat after its first ";".
#include "principale/ImpostazioniFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace CondizionePredefinita {
// The condition in Prog.dat's content (none: the file could not be read): what follows its first ";", up
// to the line end, wherever that ";" is (the flag before it may hold line ends; Scrivi keeps them). Anything
// but a condition as the program writes it there (no ";", an empty field, stray bytes) gives
// CondizioneAvvio::Predefinita.
QString DaContenuto(const std::optional<QByteArray>& contenuto);
QString Leggi(const QString& percorso = ImpostazioniFile::FileProg);

// Writes the condition into Prog.dat: the old content before its first ";" (the auto-connect flag, kept
// byte for byte; "1" when it is empty, when there is no ";" or no file), ";" and the condition, no line
// end. A file that exists but cannot be read is not replaced. On failure the old file stays as it was, the
// result is false and `errore` (when given) holds the description.
bool Scrivi(const QString& condizione, QString* errore = nullptr,
            const QString& percorso = ImpostazioniFile::FileProg);
} // namespace CondizionePredefinita
