/*
 * Builds the error box's title and owner, then shows the box inside ignoraErrori.
 */
#include "common/VisErrori.h"

#include "common/ErroreProgramma.h"
#include "common/MessageBoxes.h"

#include <QApplication>
#include <QWidget>

namespace VisErrori {
void MostraErrore(const QString& messaggio, const QString& argomento, QWidget* proprietario) {
    ignoraErrori([&] {
        // window() turns a child widget into its top-level window, which both owns the box and
        // lends its caption.
        QWidget* finestra = proprietario ? proprietario->window() : QApplication::activeWindow();
        QString titolo;
        if (!argomento.isEmpty()) {
            // A topic "Porta" gives "Errore - Porta"; without a topic, a window captioned "Robot"
            // gives "Robot - Errore".
            titolo = QStringLiteral("Errore - ") + argomento;
        } else {
            titolo = (finestra ? finestra->windowTitle() : MessageBoxes::TitoloProgramma) +
                     QStringLiteral(" - Errore");
        }
        MessageBoxes::mostra(messaggio, titolo, MessageBoxes::Icona::Critica, MessageBoxes::Pulsanti::OK,
                             finestra);
    });
}
} // namespace VisErrori
