#include "common/ProgramStart.h"

#include <QProcess>

namespace ProgramStart {
namespace {
std::function<bool(const QString&)>& avviatore() {
    static std::function<bool(const QString&)> f;
    return f;
}
} // namespace

void installaAvviatore(std::function<bool(const QString&)> f) {
    avviatore() = std::move(f);
}

bool avvia(const QString& percorso) {
    if (avviatore()) return avviatore()(percorso);
    return QProcess::startDetached(percorso, {});
}
} // namespace ProgramStart
