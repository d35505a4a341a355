#pragma once
// Scaling a byte to a width. A maximum of 0 throws std::domain_error to the caller, which never passes
// one.
#include <cstdint>

namespace Gest_Variabili {
int Proporzione(std::uint8_t valore, int massimo, int scala);
} // namespace Gest_Variabili
