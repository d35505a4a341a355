#pragma once
// Bounds of the waits for the robot. They are times, not counted passes, so they hold on every machine.
namespace LinkTimes {
constexpr int LimiteRispostaMs = 2000;  // an answer to a command
constexpr int LimiteControlloMs = 2000; // an answer to the watchdog's poll
constexpr int RicercaDopoMs = 100;      // the watchdog shows "Ricerca..." once it has waited this long
constexpr int AggiornaBarraMs = 50;     // how often a wait moves the progress bar
constexpr int MinimoBarra = 1;
constexpr int MassimoBarra = 100000;

// The progress bar's value for the share of the bound that has passed.
constexpr int valoreBarra(long long trascorsiMs, int limiteMs) {
    const long long v = trascorsiMs * MassimoBarra / limiteMs;
    return v < MinimoBarra ? MinimoBarra : (v > MassimoBarra ? MassimoBarra : int(v));
}
} // namespace LinkTimes
