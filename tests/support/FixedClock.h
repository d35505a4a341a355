#pragma once
// The time of day held still for one test; the real clocks come back when the fixture ends. The
// monotonic clock is held with it: imposta() is time passing (the monotonic clock moves on by as much),
// cambia() is a change of the clock (the monotonic clock stays).
#include "common/Clock.h"

class FixedClock {
public:
    explicit FixedClock(QTime ora) { imposta(ora); }
    ~FixedClock() { Clock::impostaOraPerTest(std::nullopt); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void imposta(QTime ora) { Clock::impostaOraPerTest(ora); }
    void cambia(QTime ora) { Clock::cambiaOraPerTest(ora); }
};
