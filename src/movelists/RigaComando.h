#pragma once
// What the player does for one move-list line (RigaComando). Lines are compared without regard to letter
// case; positions in the line are counted from 1, as the lines are written.
#include <QString>
#include <functional>

class CanaleComandi;

enum class TipoRiga {
    Comando,   // a robot command, or nothing at all for a line no test knows
    Pausa,     // nothing is sent; the next step comes after intervalloMs
    Ripeti,    // the repeat step decides where the run goes (LettoreMosse)
    Camera,    // show the camera window as the toolbar's camera button does
    Programma, // start the program at percorso
};

struct AzioneRiga {
    TipoRiga tipo = TipoRiga::Comando;
    // The command procedure with the line's arguments; empty when nothing goes out (unknown line, pause,
    // repeat, or a number that does not fit the command's byte).
    std::function<void(CanaleComandi&)> comando;
    // Wait for the robot's answer afterwards with testoRicevuto() as the status text.
    bool attendeRisposta = true;
    // Milliseconds before the next step; always at least 1, since a timer of 0 would stand still. For a
    // repeat line LettoreMosse sets it.
    int intervalloMs = 1600;
    // Ripeti: the count read from the line (0 for "all'infinito").
    qint64 ripetizioni = 0;
    // Programma: the path as written after "Programma ". Start it as the program itself, with no arguments
    // and no shell, so nothing in the path is read as a command line.
    QString percorso;
};

namespace RigaComando {

constexpr int IntervalloNormale = 1600;

AzioneRiga interpreta(const QString& riga);

} // namespace RigaComando
