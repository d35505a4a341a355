/*
 * Routes every QTimer timeout through scatta, which flags the handler as running around the
 * timer() signal so that the handler is never re-entered. riarma starts or stops the QTimer from
 * the enabled, sleeping and in-handler flags. DopoIlGestore is single-shot and restarted after
 * each handler; Fissa repeats on its own.
 */
#include "common/GuardedTimer.h"

#include <QPointer>

GuardedTimer::GuardedTimer(const QString& nome, int intervalloMs, bool abilitato, QObject* padre,
                           Cadenza cadenza)
    : QObject(padre), m_intervallo(intervalloMs), m_abilitato(abilitato), m_cadenza(cadenza) {
    setObjectName(nome);
    // The fixed cadence repeats on its own count; the other is armed again after every handler.
    m_qtimer.setSingleShot(m_cadenza == Cadenza::DopoIlGestore);
    if (m_cadenza == Cadenza::Fissa) m_qtimer.setTimerType(Qt::PreciseTimer);
    connect(&m_qtimer, &QTimer::timeout, this, &GuardedTimer::scatta);
    riarma();
}

void GuardedTimer::setEnabled(bool abilitato) {
    m_abilitato = abilitato;
    // Enabling or disabling clears a sleep and drops a tick left pending from before.
    m_dorme = false;
    m_inSospeso = false;
    riarma();
}

void GuardedTimer::setInterval(int ms) {
    m_intervallo = ms;
    if (m_qtimer.isActive()) m_qtimer.start(m_intervallo);
}

void GuardedTimer::dormiDopoQuestoGiro() {
    Q_ASSERT(m_cadenza == Cadenza::DopoIlGestore);
    m_dorme = true;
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
    // The fixed cadence keeps counting while its handler runs.
    const bool conta = m_abilitato && !m_dorme && (m_cadenza == Cadenza::Fissa || !m_inGestore);
    if (conta)
        m_qtimer.start(m_intervallo);
    else
        m_qtimer.stop();
}

void GuardedTimer::scatta() {
    if (!m_abilitato) return;
    if (m_inGestore) {
        if (m_cadenza == Cadenza::Fissa) m_inSospeso = true;
        return;
    }
    m_inGestore = true;
    if (m_cadenza == Cadenza::DopoIlGestore) m_qtimer.stop();
    // The handler may delete this timer; touching members afterwards is skipped when it has.
    const QPointer<GuardedTimer> vivo(this);
    emit timer();
    if (!vivo) return;
    m_inGestore = false;
    if (m_cadenza == Cadenza::DopoIlGestore) {
        riarma();
    } else if (m_inSospeso && m_abilitato) {
        m_inSospeso = false;
        // The missed tick runs on the next event-loop turn rather than recursively here.
        QTimer::singleShot(0, this, &GuardedTimer::scatta);
    }
}
