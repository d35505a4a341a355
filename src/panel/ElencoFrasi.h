#pragma once
// The robot's 140 built-in phrases, by number (1 to 140). The robot speaks phrase n for the code n + 66.
#include <QString>

namespace ElencoFrasi {

constexpr int Quante = 140;
constexpr int ScostamentoCodice = 66;

// The phrase's text; empty for a number outside 1..Quante.
QString testo(int numero);
// The code byte that makes the robot speak the phrase.
constexpr int codice(int numero) {
    return numero + ScostamentoCodice;
}

} // namespace ElencoFrasi
