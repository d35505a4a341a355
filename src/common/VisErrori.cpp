#include "common/VisErrori.h"

#include "common/ErroreProgramma.h"
#include "common/MessageBoxes.h"

#include <QApplication>
#include <QWidget>

namespace VisErrori {
void MostraErrore(const QString& messaggio, const QString& argomento) {
    ignoraErrori([&] {
        QString titolo;
        if (!argomento.isEmpty()) {
            titolo = QStringLiteral("Errore - ") + argomento;
        } else {
            const QWidget* attiva = QApplication::activeWindow();
            titolo = (attiva ? attiva->windowTitle() : MessageBoxes::TitoloProgramma) +
                     QStringLiteral(" - Errore");
        }
        MessageBoxes::mostra(messaggio, titolo, MessageBoxes::Icona::Critica);
    });
}
} // namespace VisErrori
