#include "common/Clock.h"

namespace Clock {
namespace {
std::optional<QTime>& oraFissata() {
    static std::optional<QTime> ora;
    return ora;
}
} // namespace

QTime oraCorrente() {
    return oraFissata() ? *oraFissata() : QTime::currentTime();
}
void impostaOraPerTest(std::optional<QTime> ora) {
    oraFissata() = ora;
}
} // namespace Clock
