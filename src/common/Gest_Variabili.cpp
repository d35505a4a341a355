#include "common/Gest_Variabili.h"

#include <stdexcept>

namespace Gest_Variabili {

int Proporzione(std::uint8_t valore, int massimo, int scala) {
    if (massimo == 0) throw std::domain_error("Proporzione: massimo 0");
    const std::int32_t prodotto = std::int32_t(valore) * scala;
    return prodotto / massimo; // truncates toward zero
}

std::uint8_t ModuloByte(std::uint8_t a, std::uint8_t b) {
    if (b == 0) throw std::domain_error("ModuloByte: divisione per 0");
    return std::uint8_t(a % b);
}

std::uint8_t BitAlti(std::uint8_t valore, std::uint8_t bit) {
    if (bit > 8) throw std::domain_error("BitAlti: più di 8 bit");
    return std::uint8_t(valore >> (8 - bit));
}

} // namespace Gest_Variabili
