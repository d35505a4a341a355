#pragma once
// Open and save dialogs go through here; tests script the chosen path or a cancel (empty text).
#include <QString>
#include <functional>

class QWidget;

namespace FileDialogs {
// ApriProgramma lists the programs of a folder: the filter's pattern on Windows, the executable files
// elsewhere (a program there has no extension), under the filter's description.
enum class Tipo { Apri, Salva, ApriProgramma };

// filtro uses the program's own form "Descrizione|*.est"; returns "" when the user cancels.
QString scegli(Tipo tipo, QWidget* padre, const QString& titolo, const QString& filtro,
               const QString& nomeIniziale = QString());

// What a dialog is asked to show; a test's answerer sees all of it, the proposed name included.
struct Richiesta {
    Tipo tipo = Tipo::Apri;
    QString titolo;
    QString filtro; // in the program's form
    QString nomeIniziale;
};
using Scelta = std::function<QString(const Richiesta&)>;
void installaScelta(Scelta scelta);
} // namespace FileDialogs
