/*
 * Keeps an optional fixed time for tests in a function-local static; while it is set, both clocks
 * read from it, otherwise from the system time and a timer started on first use.
 */
#include "common/Clock.h"

#include <QElapsedTimer>

namespace Clock {
namespace {
constexpr qint64 MsGiorno = 24LL * 60 * 60 * 1000;

struct Fissato {
    QTime ora;
    qint64 monotono = 0;
};
std::optional<Fissato>& fissato() {
    static std::optional<Fissato> f;
    return f;
}

qint64 monotonoReale() {
    // Not counting while the machine sleeps: waking up is a change of the time of day, not time passed.
    static QElapsedTimer partenza = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return partenza.elapsed();
}
} // namespace

QTime oraCorrente() {
    return fissato() ? fissato()->ora : QTime::currentTime();
}

qint64 monotono() {
    return fissato() ? fissato()->monotono : monotonoReale();
}

void impostaOraPerTest(std::optional<QTime> ora) {
    if (!ora) {
        fissato().reset();
        return;
    }
    if (!fissato()) {
        // The first fixed time anchors the monotonic clock at its real reading, so it does not
        // jump back to zero.
        fissato() = Fissato{*ora, monotonoReale()};
        return;
    }
    const QTime prima = fissato()->ora;
    // An invalid time on either side leaves the monotonic clock where it is.
    if (prima.isValid() && ora->isValid())
        fissato()->monotono +=
            (ora->msecsSinceStartOfDay() - prima.msecsSinceStartOfDay() + MsGiorno) % MsGiorno;
    fissato()->ora = *ora;
}

void cambiaOraPerTest(QTime ora) {
    if (!fissato()) fissato() = Fissato{ora, monotonoReale()};
    fissato()->ora = ora;
}
} // namespace Clock
