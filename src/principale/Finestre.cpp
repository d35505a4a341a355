/*
 * Starts every slot of Finestre pointing at a file-local default window whose methods do nothing,
 * so callers can use any slot before the real windows are put in place.
 */
#include "principale/Finestre.h"

namespace {
FinestraSplash nessunoSplash;
FinestraEditor nessunEditor;
FinestraProcessore nessunProcessore;
FinestraCamera nessunaCamera;
FinestraEsploratore nessunEsploratore;
FinestraImmaginiAcquisite nessunaRaccolta;
} // namespace

Finestre::Finestre()
    : splash(&nessunoSplash), editor(&nessunEditor), processore(&nessunProcessore), camera(&nessunaCamera),
      esploratore(&nessunEsploratore), immaginiAcquisite(&nessunaRaccolta) {}
