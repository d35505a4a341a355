#pragma once
// Recording the manual actions into the move list, as the window that holds the panel provides it: while
// it is active, an action is inserted as a move-list line instead of being sent.
#include <QString>

class Registrazione {
public:
    virtual ~Registrazione() = default;
    virtual bool InserimentoAttivo() = 0;
    virtual void Aggiungi(const QString& Stringa) = 0;
};
