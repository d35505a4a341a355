#pragma once
// Starting another program goes through here, so tests can record it instead.
#include <QProcessEnvironment>
#include <QString>
#include <functional>

namespace ProgramStart {
// False at once for a path longer than the system takes, or with a name in it that is: it can name no
// program.
bool avvia(const QString& percorso);
void installaAvviatore(std::function<bool(const QString&)> avviatore);
// The environment the started programs get; this program's own until it is set.
void impostaAmbiente(const QProcessEnvironment& ambiente);
} // namespace ProgramStart
