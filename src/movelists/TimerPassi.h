#pragma once
// The player's timer. Its count starts when it is switched on or its interval is set, as each step sets
// the interval before the next one; a tick is exact to the millisecond, so lines start when they should.
// The handler is never entered again while it runs: a tick that falls due meanwhile (a step still
// waiting for the robot) runs the handler once, right after it returns.
#include <QObject>
#include <QTimer>

class TimerPassi : public QObject {
    Q_OBJECT
public:
    TimerPassi(const QString& nome, int intervalloMs, QObject* padre);

    bool isEnabled() const { return m_abilitato; }
    void setEnabled(bool abilitato);
    int interval() const { return m_intervallo; }
    // Restarts the count from now while the timer is on.
    void setInterval(int ms);
    bool inEsecuzione() const { return m_inGestore; }

    // Runs the handler now, as a tick would (guarded the same way).
    void scatta();

signals:
    void timer();

private:
    QTimer m_qtimer;
    int m_intervallo;
    bool m_abilitato = false;
    bool m_inGestore = false;
    bool m_inSospeso = false;
};
