#pragma once
// An in-memory port for protocol tests: records every write as its own chunk and lets the test feed
// bytes as if the robot had sent them.
#include "link/SerialPort.h"

#include <QList>
#include <functional>
#include <optional>

class FakePort : public SerialPort {
    Q_OBJECT
public:
    using SerialPort::SerialPort;

    void setPortNumber(int numero) override;
    int portNumber() const override { return m_numero; }
    void open() override;
    bool isOpen() const override { return m_aperta; }
    void close() override { m_aperta = false; }
    void write(const QByteArray& dati) override;
    QByteArray readAll() override;
    int waitingCount() const override;
    void discardInput() override;

    // What the program wrote.
    QList<QByteArray> chunks;
    QByteArray scritti() const; // every chunk joined
    void dimentica() { chunks.clear(); }

    // Bytes from the robot.
    void feed(const QByteArray& dati);
    QByteArray inArrivo;

    // The next open fails with this error.
    std::optional<ErroreCom> erroreApertura;
    // Called after each write, e.g. to answer like a robot.
    std::function<void(const QByteArray&)> dopoScrittura;

    int aperture = 0;

private:
    int m_numero = 1;
    bool m_aperta = false;
};
