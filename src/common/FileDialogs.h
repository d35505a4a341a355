#pragma once
// Open and save dialogs go through here; tests script the chosen path or a cancel (empty text).
#include <QString>
#include <functional>

class QWidget;

namespace FileDialogs {
enum class Tipo { Apri, Salva };

// filtro uses the program's own form "Descrizione|*.est"; returns "" when the user cancels.
QString scegli(Tipo tipo, QWidget* padre, const QString& titolo, const QString& filtro,
               const QString& nomeIniziale = QString());

using Scelta = std::function<QString(Tipo, const QString& titolo, const QString& filtro)>;
void installaScelta(Scelta scelta);
} // namespace FileDialogs
