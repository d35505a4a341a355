#include "common/GuardedTimer.h"

GuardedTimer::GuardedTimer(const QString& nome, int intervalloMs, bool abilitato, QObject* padre)
    : QObject(padre), m_intervallo(intervalloMs), m_abilitato(abilitato) {
    setObjectName(nome);
    m_qtimer.setSingleShot(true);
    connect(&m_qtimer, &QTimer::timeout, this, &GuardedTimer::scatta);
    riarma();
}

void GuardedTimer::setEnabled(bool abilitato) {
    m_abilitato = abilitato;
    m_dorme = false;
    riarma();
}

void GuardedTimer::setInterval(int ms) {
    m_intervallo = ms;
    if (m_qtimer.isActive()) m_qtimer.start(m_intervallo);
}

void GuardedTimer::risveglia() {
    if (!m_dorme) return;
    m_dorme = false;
    if (m_abilitato && !m_inGestore)
        m_qtimer.start(0);
    else
        riarma();
}

void GuardedTimer::riarma() {
    if (m_abilitato && !m_inGestore && !m_dorme)
        m_qtimer.start(m_intervallo);
    else
        m_qtimer.stop();
}

void GuardedTimer::scatta() {
    if (m_inGestore || !m_abilitato) return;
    m_inGestore = true;
    m_qtimer.stop();
    emit timer();
    m_inGestore = false;
    riarma();
}
