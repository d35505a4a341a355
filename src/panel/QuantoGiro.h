#pragma once
// How far a turn text turns the robot, as the turn commands take it. The main window's box and the
// move-list line that records it read the text the same way, so a recorded turn plays as it was sent.
#include <QStringView>

namespace QuantoGiro {
constexpr int Mezzo = 1;
constexpr int Quarto = 2;
constexpr int Continuo = 3; // until the next command

// From the text's first character: "½" half a turn, "¼" a quarter; anything else, nothing included, turns
// until stopped.
int delTesto(QStringView testo);
} // namespace QuantoGiro
