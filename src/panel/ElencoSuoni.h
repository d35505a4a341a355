#pragma once
// The robot's 16 built-in sounds, by number (1 to 16). The robot plays sound n for the code n + 206.
#include <QString>

namespace ElencoSuoni {

constexpr int Quante = 16;
constexpr int ScostamentoCodice = 206;

// The sound's name as the program shows it; empty for a number outside 1..Quante. Sound 14 is the
// exclamation "WOW!" and carries its double quotes.
QString testo(int numero);
// The code byte that makes the robot play the sound.
constexpr int codice(int numero) {
    return numero + ScostamentoCodice;
}

} // namespace ElencoSuoni
