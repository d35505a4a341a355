#pragma once
// The program's only channel to the robot: exactly the operations it uses. Write, read-all and the waiting
// count throw ErroreCom 8018 while the port is closed; open throws an ErroreCom with a readable text.
#include "link/CanaleComandi.h"
#include "link/ErroreCom.h"

#include <QByteArray>
#include <QObject>

class SerialPort : public QObject, public CanaleComandi {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setPortNumber(int numero) = 0; // 0..255; only while closed
    virtual int portNumber() const = 0;
    virtual void open() = 0;
    bool isOpen() const override = 0;
    virtual void close() = 0;
    void write(const QByteArray& dati) override = 0; // one call is one chunk on the line
    virtual QByteArray readAll() = 0;
    virtual int waitingCount() const = 0; // a 16-bit count, like the control's
    virtual void discardInput() = 0;      // drops every byte not yet read
    // Pushes queued output onto the line; used just before the program ends.
    virtual void flush() {}

    static void controllaAperta(bool aperta) {
        if (!aperta)
            throw ErroreCom{CodiciCom::PortaChiusa,
                            QStringLiteral("Operazione valida solo con la porta aperta")};
    }

signals:
    // Bytes arrived. The program still polls the count and reads; this only wakes a sleeping reader.
    void datiArrivati();
};
