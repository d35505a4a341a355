#pragma once
// The product's port: a QSerialPort at 9600 8N1. Port n is the file or link COMn in the current (program)
// folder when there is one, else the system's n-th serial port.
#include "link/SerialPort.h"

#include <QSerialPort>

class QtSerialPort : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(QObject* padre = nullptr);

    void setPortNumber(int numero) override;
    int portNumber() const override { return m_numero; }
    void open() override;
    bool isOpen() const override { return m_porta.isOpen() || m_lineaPersa; }
    void close() override;
    void write(const QByteArray& dati) override;
    QByteArray readAll() override;
    int waitingCount() const override;
    void discardInput() override;
    void flush() override;

    // Where port n is looked for, in order.
    static QString percorsoPerNumero(int numero);

private:
    void erroreDiLinea(QSerialPort::SerialPortError errore);
    qint64 scriviSubito(const QByteArray& dati); // the bytes the device took at once

    QSerialPort m_porta;
    // The device went away (adapter pulled out, far end hung up). The real port is closed at once, since
    // it would otherwise report the same error without end; to the program the port stays open but
    // silent, and the watchdog ends the connection as for a silent robot.
    bool m_lineaPersa = false;
    int m_numero = 1;
    // While open() runs: the system's error number behind the last failure Qt reported, 0 for none.
    bool m_inApertura = false;
    int m_erroreSistema = 0;
};
