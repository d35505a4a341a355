#pragma once
// Small integer routines for scaling and splitting bytes. A division by zero (or bits above 8) throws
// std::domain_error to the caller, which never passes such values.
#include <cstdint>

namespace Gest_Variabili {
int Proporzione(std::uint8_t valore, int massimo, int scala);
std::uint8_t ModuloByte(std::uint8_t a, std::uint8_t b);
std::uint8_t BitAlti(std::uint8_t valore, std::uint8_t bit);
} // namespace Gest_Variabili
