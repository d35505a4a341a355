#include "azioni/AzioneManuale.h"

QList<AzioneManuale> azioniModiEGuida() { return {}; }
