#pragma once
// What a robot command needs of the line: one write per chunk, and whether the line is open. Both the port
// and the link the windows get provide it; a write while the line is closed throws ErroreCom 8018.
#include <QByteArray>

class CanaleComandi {
public:
    virtual ~CanaleComandi() = default;
    virtual void write(const QByteArray& dati) = 0; // one call is one chunk on the line
    virtual bool isOpen() const = 0;
};
