#pragma once
// The status line and the wait for the robot's answer: what every caller of a command needs of the link.
#include "link/TestoConNome.h"

#include <QString>

class AttesaRisposta {
public:
    virtual ~AttesaRisposta() = default;
    virtual void scriviStato(const QString& testo) = 0; // status-bar panel 3
    // A text about a name, at the "%1" of `modello`: where the panel is too narrow, the name is shortened
    // and the rest stays readable.
    virtual void scriviStatoConNome(const QString& modello, const QString& nome) {
        scriviStato(TestoConNome(modello, nome).intero());
    }
    // Waits until the robot sends anything (or 2 s pass) and shows Stringa (or "Nessuna risposta.").
    virtual void AllaRisposta(const QString& Stringa) = 0;
};
