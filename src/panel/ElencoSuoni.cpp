/*
 * Keeps the sound names in a zero-based table and maps the robot's one-based sound numbers onto
 * it. A number outside 1..16 gives an empty string instead of an index into the table.
 */
#include "panel/ElencoSuoni.h"

namespace {
const char* const Suoni[ElencoSuoni::Quante] = {
    "Clacson",                            // 1
    "Sirena 1",                           // 2
    "Boing",                              // 3
    "Rutto",                              // 4
    "Fischio 1",                          // 5
    "5 bip",                              // 6
    "Esplosione",                         // 7
    "Campana",                            // 8
    "Trombetta",                          // 9
    "Sirena 2",                           // 10
    "Scatto di una macchina fotografica", // 11
    "Risata 1",                           // 12
    "Risata 2",                           // 13
    "\"WOW!\"",                           // 14
    "Fischio 2",                          // 15
    "Bip singolo",                        // 16
};
} // namespace

namespace ElencoSuoni {

QString testo(int numero) {
    // Without this check, 0 would read Suoni[-1] and 17 would read past the end.
    if (numero < 1 || numero > Quante) return QString();
    return QString::fromUtf8(Suoni[numero - 1]);
}

} // namespace ElencoSuoni
