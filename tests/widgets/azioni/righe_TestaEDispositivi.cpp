#include "azioni/AzioneManuale.h"

QList<AzioneManuale> azioniTestaEDispositivi() { return {}; }
