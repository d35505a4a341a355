/*
 * Scales a byte to a width in integer arithmetic.
 */
#include "common/Gest_Variabili.h"

#include <stdexcept>

namespace Gest_Variabili {

int Proporzione(std::uint8_t valore, int massimo, int scala) {
    if (massimo == 0) throw std::domain_error("Proporzione: massimo 0");
    const std::int32_t prodotto = std::int32_t(valore) * scala;
    // For example, valore 128, massimo 255 and scala 100 give 12800/255 = 50.
    return prodotto / massimo; // truncates toward zero
}

} // namespace Gest_Variabili
