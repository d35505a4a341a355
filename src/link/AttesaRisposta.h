#pragma once
// The status line and the wait for the robot's answer: what every caller of a command needs of the link.
#include <QString>

class AttesaRisposta {
public:
    virtual ~AttesaRisposta() = default;
    virtual void scriviStato(const QString& testo) = 0; // status-bar panel 3
    // Waits until the robot sends anything (or 2 s pass) and shows Stringa (or "Nessuna risposta.").
    virtual void AllaRisposta(const QString& Stringa) = 0;
};
