#pragma once
// Starting another program goes through here, so tests can record it instead.
#include <QString>
#include <functional>

namespace ProgramStart {
bool avvia(const QString& percorso);
void installaAvviatore(std::function<bool(const QString&)> avviatore);
} // namespace ProgramStart
