#pragma once
// Which clock seconds the time trigger handles on each tick. A tick can come late under load (1000 ms
// after a tick at x.999 s is x+2.001 s) or twice within one second, so each tick hands over every second
// since the last one handled, and none twice. A jump of the clock (a change of time zone, a machine waking
// up) is not replayed: only the second the clock shows then is handled.
#include <QTime>
#include <QVector>

class OrologioAttivazione {
public:
    // A gap of more than this many seconds is a jump of the clock, not a late tick; a step back of at
    // most this many waits until the clock passes the last second handled.
    static constexpr int SaltoMassimo = 5;

    // The processor starts now: the seconds from this one on are handled by the next ticks.
    void avvia(const QTime& ora);
    // A tick at the time of day `ora` (Clock::oraCorrente()): the seconds to handle, in order.
    QVector<QTime> secondiDaGestire(const QTime& ora);

private:
    int m_ultimo = -1; // the second of the day last handled; -1 before the first
};
