/*
 * Turns the Sì/No/Annulla answer into whether the caller must give up, saving first on Sì.
 */
#include "movelists/DomandaSalvataggio.h"

#include "common/MessageBoxes.h"

namespace DomandaSalvataggio {
bool Chiedi(const QString& domanda, const QString& titolo, const std::function<bool()>& salva,
            QWidget* proprietario) {
    switch (MessageBoxes::mostra(domanda, titolo, MessageBoxes::Icona::Domanda,
                                 MessageBoxes::Pulsanti::SiNoAnnulla, proprietario)) {
    case MessageBoxes::Risposta::Si:
        // A save that did not happen keeps the unsaved work, so the caller stops just as on
        // Annulla.
        return !salva();
    case MessageBoxes::Risposta::No:
        return false;
    default:
        return true;
    }
}
} // namespace DomandaSalvataggio
