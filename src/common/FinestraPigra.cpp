#include "common/FinestraPigra.h"

namespace {
const char* const Scaricata = "finestraScaricata";
}

void scaricaFinestra(QWidget* finestra) {
    if (!finestra || finestraScaricata(finestra)) return;
    finestra->setProperty(Scaricata, true);
    finestra->hide();
    finestra->deleteLater();
}

bool finestraScaricata(const QWidget* finestra) {
    return finestra->property(Scaricata).toBool();
}
