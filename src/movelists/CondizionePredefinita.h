#pragma once
// The default start condition new processor rows receive: the part of Prog.dat after its first ";".
#include "principale/ImpostazioniFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace CondizionePredefinita {
// The condition in Prog.dat's content (none: the file could not be read): its first line, after the ";".
// Anything but a condition as the program writes it there (no ";", an empty field, stray bytes) gives
// CondizioneAvvio::Predefinita.
QString DaContenuto(const std::optional<QByteArray>& contenuto);
QString Leggi(const QString& percorso = ImpostazioniFile::FileProg);

// Prog.dat's new content: the old auto-connect flag (the first line's text before its first ";"; "1"
// when it is empty, when there is no ";" or no file), ";" and the condition. No line end.
QByteArray ConCondizione(const std::optional<QByteArray>& vecchio, const QString& condizione);

// Writes the condition into Prog.dat, keeping the flag. A file that exists but cannot be read is not
// replaced. On failure the old file stays as it was, the result is false and `errore` (when given) holds
// the description.
bool Scrivi(const QString& condizione, QString* errore = nullptr,
            const QString& percorso = ImpostazioniFile::FileProg);
} // namespace CondizionePredefinita
