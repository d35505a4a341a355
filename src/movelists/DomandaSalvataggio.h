#pragma once
// The save question the editor and the list processor ask before they drop unsaved work (closing, Nuovo,
// Apri): Sì, No, Annulla, with the question icon.
#include <QString>
#include <functional>

class QWidget;

namespace DomandaSalvataggio {
// Asks `domanda` under `titolo`. Sì saves through `salva`, which tells whether the save happened. True
// when what asked must give up: Annulla (Esc, the close box), or a Sì whose save did not happen (its
// dialog cancelled, the write failed), so the unsaved work stays where it was.
bool Chiedi(const QString& domanda, const QString& titolo, const std::function<bool()>& salva,
            QWidget* proprietario);
} // namespace DomandaSalvataggio
