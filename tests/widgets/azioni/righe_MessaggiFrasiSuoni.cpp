#include "azioni/AzioneManuale.h"

QList<AzioneManuale> azioniMessaggiFrasiSuoni() { return {}; }
