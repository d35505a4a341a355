#pragma once
// Why a port could not be opened, in the program's words: neither Qt's text (QSerialPort::errorString())
// nor the system's is ever shown.
#include "link/ErroreCom.h"

#include <QSerialPort>
#include <QString>

namespace ErroriPorta {

// The failure to open port `numero`, looked for at `percorso`: the reason, with a capital letter, then the
// port, then what the user can do about it where there is something. `numeroSistema` is the system's error
// number (errno) taken when Qt reported the failure, 0 when there is none; it names the reason more
// exactly than Qt's kind of error, which is the fall-back. The error's number goes by Qt's kind.
ErroreCom apertura(QSerialPort::SerialPortError tipo, int numeroSistema, int numero, const QString& percorso);

} // namespace ErroriPorta
