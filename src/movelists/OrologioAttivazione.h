#pragma once
// Which clock seconds the time trigger handles on each tick. A tick can come late (1000 ms after a tick
// at x.999 s is x+2.001 s; a program stalled for seconds) or twice within one second, so each tick hands
// over every second since the last one handled, and none twice. The monotonic clock tells a late tick from
// a change of the time of day (a time zone, the clock set by hand, the machine waking up): a change it did
// not see pass is not replayed, only the second the clock shows then is handled.
#include <QTime>
#include <QVector>

class OrologioAttivazione {
public:
    // How far the time of day may move apart from the monotonic clock between two ticks and still count
    // as time that passed.
    static constexpr qint64 TolleranzaMs = 1000;
    // A clock set back by at most this many seconds waits until it passes the last second handled again;
    // set back further, it starts over from the second it shows.
    static constexpr int IndietroMassimo = 5;

    // The processor starts now (`ora` from Clock::oraCorrente(), `monotono` from Clock::monotono()): the
    // seconds from this one on are handled by the next ticks.
    void avvia(const QTime& ora, qint64 monotono);
    // A tick: the seconds to handle, in order.
    QVector<QTime> secondiDaGestire(const QTime& ora, qint64 monotono);

private:
    int m_ultimo = -1;     // the second of the day last handled; -1 before the first
    int m_oraMs = -1;      // the time of day at the last reading, in ms; -1 before the first
    qint64 m_monotono = 0; // the monotonic clock at the last reading
};
