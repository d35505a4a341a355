/*
 * Wraps a precise QTimer whose timeout runs scatta, which emits timer() unless the timer is off or
 * its handler is already running. A tick arriving during the handler is recorded in m_inSospeso
 * and replayed once by a zero-delay single shot after the handler returns.
 */
#include "movelists/TimerPassi.h"

#include <QPointer>

TimerPassi::TimerPassi(const QString& nome, int intervalloMs, QObject* padre)
    : QObject(padre), m_intervallo(intervalloMs) {
    setObjectName(nome);
    m_qtimer.setTimerType(Qt::PreciseTimer);
    connect(&m_qtimer, &QTimer::timeout, this, &TimerPassi::scatta);
}

void TimerPassi::setEnabled(bool abilitato) {
    m_abilitato = abilitato;
    // Both switching on and switching off drop any tick still pending.
    m_inSospeso = false;
    if (abilitato)
        m_qtimer.start(m_intervallo);
    else
        m_qtimer.stop();
}

void TimerPassi::setInterval(int ms) {
    m_intervallo = ms;
    if (m_abilitato) m_qtimer.start(m_intervallo);
}

void TimerPassi::scatta() {
    if (!m_abilitato) return;
    if (m_inGestore) {
        m_inSospeso = true;
        return;
    }
    m_inGestore = true;
    const QPointer<TimerPassi> vivo(this); // the window that owns the timer may close during the handler
    emit timer();
    // When the handler destroyed the timer, no member is touched afterwards.
    if (!vivo) return;
    m_inGestore = false;
    if (m_inSospeso && m_abilitato) {
        m_inSospeso = false;
        QTimer::singleShot(0, this, &TimerPassi::scatta);
    }
}
