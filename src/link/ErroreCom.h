#pragma once
#include "common/ErroreProgramma.h"

// A failure of the serial port, numbered as serial controls have long numbered them.
struct ErroreCom : ErroreProgramma {
    using ErroreProgramma::ErroreProgramma;
};

namespace CodiciCom {
constexpr int NumeroPortaNonValido = 8002; // no such port
constexpr int PortaGiaAperta = 8005;       // in use by another program
constexpr int PortaNonDisponibile = 8010;  // the device refused (permissions, hardware)
constexpr int AperturaNonRiuscita = 8015;  // any other open failure
constexpr int PortaChiusa = 8018;          // operation valid only while the port is open
} // namespace CodiciCom
