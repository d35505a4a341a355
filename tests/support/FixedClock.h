#pragma once
// The time of day held still for one test; the real clock comes back when the fixture ends.
#include "common/Clock.h"

class FixedClock {
public:
    explicit FixedClock(QTime ora) { imposta(ora); }
    ~FixedClock() { Clock::impostaOraPerTest(std::nullopt); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void imposta(QTime ora) { Clock::impostaOraPerTest(ora); }
};
