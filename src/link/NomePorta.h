#pragma once
// The names under which the program folder holds a port: a file or link COMn stands for port n. Pure
// rules, no file system.
#include <QString>

namespace NomePorta {

// The file that stands for port `numero` (1..255): "COM12".
QString nomeFile(int numero);

// The port a file of this name in the program folder would be opened as, 0 for none. As wide as the
// systems the program runs on: Windows finds COM12 also under "com12", "COM12." and "COM12 ".
int numeroDelFile(const QString& nome);

} // namespace NomePorta
