#include "common/FinestraPigra.h"

#include <QSet>

namespace {
// Windows unloaded and not yet deleted. Asked about for every sensor reading (the list processor's
// state), so a set rather than a property looked up by name.
QSet<const QObject*>& scaricate() {
    static QSet<const QObject*> finestre;
    return finestre;
}
} // namespace

void scaricaFinestra(QWidget* finestra) {
    if (!finestra || finestraScaricata(finestra)) return;
    scaricate().insert(finestra);
    QObject::connect(finestra, &QObject::destroyed, [](QObject* andata) { scaricate().remove(andata); });
    finestra->hide();
    finestra->deleteLater();
}

bool finestraScaricata(const QWidget* finestra) {
    return scaricate().contains(finestra);
}
