#pragma once
// Why a file could not be read or written, in the program's words: the system's English text
// (QFileDevice::errorString()) is never shown.
#include <QFileDevice>
#include <QString>

namespace ErroriFile {

// The reason in lower case ("accesso negato", "disco pieno"), to be put into a sentence. `numeroSistema`
// is the system's error number (errno) taken right after the failing call, 0 when there is none; it names
// the reason more exactly than Qt's kind of error, which is the fall-back.
QString motivo(QFileDevice::FileError errore, int numeroSistema);

// The same reason starting with a capital letter, to open a message ("Disco pieno: ...").
QString motivoIniziale(QFileDevice::FileError errore, int numeroSistema);

// A named pipe, a device or a socket where a data file should be: the system sees no error in it.
inline const QString NonRegolare = QStringLiteral("non è un file regolare");

// A reason with a capital first letter.
QString iniziale(QString motivo);

} // namespace ErroriFile
