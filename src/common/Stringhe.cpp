/*
 * Finds the last occurrence of a text by trying ever longer right-hand tails.
 */
#include "common/Stringhe.h"

#include "common/MessageBoxes.h"

#include <QApplication>
#include <QWidget>

namespace Stringhe {

int InStrDx(const QString& testo, const QString& cercato, bool mostraErrore) {
    // The shortest tail that starts with cercato wins: for a\b\c.zvm and "\", the tail of 6 is the
    // first match. An empty cercato gives 1.
    for (int i = 1; i <= testo.size(); ++i) {
        if (QStringView(testo).right(i).startsWith(cercato)) return i;
    }
    if (mostraErrore) {
        const QWidget* attiva = QApplication::activeWindow();
        const QString titolo =
            (attiva ? attiva->windowTitle() : QString()) + QStringLiteral("Istruzione: InStrDx");
        MessageBoxes::mostra(QStringLiteral("La lettera non è stata trovata all'interno della stringa"),
                             titolo, MessageBoxes::Icona::Critica);
    }
    return 0;
}

} // namespace Stringhe
