#pragma once
// Starting another program goes through here, so tests can record it instead.
#include <QString>
#include <functional>

namespace ProgramStart {
// False at once for a path longer than the system takes, or with a name in it that is: it can name no
// program.
bool avvia(const QString& percorso);
void installaAvviatore(std::function<bool(const QString&)> avviatore);
} // namespace ProgramStart
