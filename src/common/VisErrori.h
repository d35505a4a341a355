#pragma once
#include <QString>

namespace VisErrori {
// The error box: critical icon, OK, title "Errore - " + topic, or the active window's caption +
// " - Errore" when the topic is empty. Never fails.
void MostraErrore(const QString& messaggio, const QString& argomento);
} // namespace VisErrori
