#include "common/FiltroEventi.h"

FiltroEventi::FiltroEventi(QObject* padre, Funzione funzione)
    : QObject(padre), m_funzione(std::move(funzione)) {
    setObjectName(Nome);
}

FiltroEventi* FiltroEventi::su(QObject* osservato, Funzione funzione) {
    auto* filtro = new FiltroEventi(osservato, std::move(funzione));
    osservato->installEventFilter(filtro);
    return filtro;
}

// Everything under the name goes, also the plain objects that carry it to route signals to a window.
void FiltroEventi::rimuoviDa(QObject* radice) {
    qDeleteAll(radice->findChildren<QObject*>(Nome));
}

bool FiltroEventi::eventFilter(QObject* oggetto, QEvent* evento) {
    return m_funzione(oggetto, evento);
}
