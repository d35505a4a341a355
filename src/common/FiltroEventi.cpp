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

void FiltroEventi::rimuoviDa(QObject* radice) {
    qDeleteAll(radice->findChildren<FiltroEventi*>(Nome));
}

bool FiltroEventi::eventFilter(QObject* oggetto, QEvent* evento) {
    return m_funzione(oggetto, evento);
}
