#pragma once
// A timer in the manner of the window designs: enabled means running, and its handler is never entered
// again while it runs. What happens to a tick that falls due while the handler runs depends on the cadence:
// - DopoIlGestore: the tick is dropped and the count starts afresh when the handler returns. The timer
//   may sleep when its handler has nothing to look at. Coarse, to spare wake-ups.
// - Fissa: the count runs from switching the timer on or setting its interval, exact to the millisecond,
//   as the player needs for lines that start when they should; a tick that falls due while the handler
//   runs (a step still waiting for the robot) runs the handler once, right after it returns.
// The owner may delete the timer from within its handler.
#include <QObject>
#include <QString>
#include <QTimer>

class GuardedTimer : public QObject {
    Q_OBJECT
public:
    enum class Cadenza { DopoIlGestore, Fissa };

    GuardedTimer(const QString& nome, int intervalloMs, bool abilitato, QObject* padre,
                 Cadenza cadenza = Cadenza::DopoIlGestore);

    bool isEnabled() const { return m_abilitato; }
    void setEnabled(bool abilitato);
    int interval() const { return m_intervallo; }
    // Restarts the count from now while the timer is counting.
    void setInterval(int ms);
    bool inEsecuzione() const { return m_inGestore; }

    // A handler with nothing to do until an outside event may let the timer sleep; risveglia() (or
    // enabling it again) brings it back. Saves ticking when there is nothing to look at. Only for the
    // DopoIlGestore cadence.
    void dormiDopoQuestoGiro();
    // The first tick after waking comes at the next turn of the event loop, not an interval later: what
    // woke the timer is there to be looked at now, and waiting for it would cost one more wake-up.
    void risveglia();

    // Runs the handler now, as a tick would (guarded the same way).
    void scatta();

signals:
    void timer();

private:
    void riarma();

    QTimer m_qtimer;
    int m_intervallo;
    bool m_abilitato;
    const Cadenza m_cadenza;
    bool m_inGestore = false;
    bool m_dorme = false;
    bool m_inSospeso = false; // Fissa: a tick fell due during the handler
};
