#pragma once
// A timer in the manner of the window designs: enabled means running, and its handler is never entered
// again while it runs (ticks that fall due meanwhile are dropped; the count starts afresh afterwards).
#include <QObject>
#include <QString>
#include <QTimer>

class GuardedTimer : public QObject {
    Q_OBJECT
public:
    GuardedTimer(const QString& nome, int intervalloMs, bool abilitato, QObject* padre);

    bool isEnabled() const { return m_abilitato; }
    void setEnabled(bool abilitato);
    int interval() const { return m_intervallo; }
    void setInterval(int ms);
    bool inEsecuzione() const { return m_inGestore; }

    // A handler with nothing to do until an outside event may let the timer sleep; risveglia() (or
    // enabling it again) brings it back. Saves ticking when there is nothing to look at.
    void dormiDopoQuestoGiro() { m_dorme = true; }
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
    bool m_inGestore = false;
    bool m_dorme = false;
};
