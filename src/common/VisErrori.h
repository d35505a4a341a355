#pragma once
#include <QString>

class QWidget;

namespace VisErrori {
// The error box: critical icon, OK, title "Errore - " + topic, or the owner window's caption + " - Errore"
// when the topic is empty. The box belongs to `proprietario`: the window whose action failed, named by the
// caller, since the window that happens to be active (after a file dialog, none) says nothing about it.
// Without an owner, the active window stands for it. Never fails.
void MostraErrore(const QString& messaggio, const QString& argomento, QWidget* proprietario = nullptr);
} // namespace VisErrori
