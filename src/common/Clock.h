#pragma once
// The time of day as the program sees it, and a monotonic clock beside it: the time of day can be changed
// (by the user, a time zone, the machine waking up), the monotonic clock only moves on as time passes, so
// the two together tell time that passed from a change of the clock. Tests set both.
#include <QTime>
#include <optional>

namespace Clock {
QTime oraCorrente();
// Milliseconds on the monotonic clock, from an arbitrary start.
qint64 monotono();

// A test fixes the time of day. While it is fixed, the monotonic clock is fixed too and each new time
// moves it on by the time between the two (forward, across midnight): setting a later time is time
// passing. std::nullopt puts both real clocks back.
void impostaOraPerTest(std::optional<QTime> ora);
// A test changes the fixed time of day without time passing: the monotonic clock stays where it is.
void cambiaOraPerTest(QTime ora);
} // namespace Clock
