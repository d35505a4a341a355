#pragma once
// Which names a file from the robot may be saved under. The robot's names are outside input: only a plain
// file directly in the program folder may be written, never one of the program's own files.
#include <QString>

namespace NomeFileScaricato {

// Why `nome` may not be saved (a short Italian phrase), or "" when it may. Looks at the name alone;
// `nomeEseguibile` is the program's own file name.
QString MotivoRifiuto(const QString& nome, const QString& nomeEseguibile);

// As MotivoRifiuto, and also refuses a name that finds a link or a folder in `cartella` (looked up the
// way the program looks names up, without letter case).
QString MotivoRifiutoInCartella(const QString& cartella, const QString& nome, const QString& nomeEseguibile);

// The program's own executable name, as the running process has it.
QString NomeEseguibileCorrente();

} // namespace NomeFileScaricato
