#pragma once
// The time of day as the program sees it; tests set it.
#include <QTime>
#include <optional>

namespace Clock {
QTime oraCorrente();
void impostaOraPerTest(std::optional<QTime> ora);
} // namespace Clock
