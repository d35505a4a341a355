#pragma once
// A robot on the fake port. It reads what the program writes command by command, as the real robot does
// (a command may come in several writes; a byte that starts no command is dropped), and answers:
//   hello 03 01 01          `saluto`
//   retry byte 01           `salutoAlRitento`
//   action 13 xx yy, watchdog 1C 67, video setup 0A f 80 p and start 0B A0 00: 06
//   sensor poll 1B 46       `rispostaSensori` (none while it is empty)
//   anything else           nothing
// The answer reaches the port before the write returns, or `ritardoMs` later from the event loop.
#include "FakePort.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class RobotFinto : public QObject {
    Q_OBJECT
public:
    // Answers every write to `porta` from now on, for as long as both live.
    explicit RobotFinto(FakePort* porta);
    ~RobotFinto() override;

    QByteArray saluto = "OK";
    QByteArray salutoAlRitento = "OK";
    QByteArray rispostaSensori;
    bool muto = false; // takes the commands in but answers none
    int ritardoMs = 0;

    QList<QByteArray> comandi; // every whole command received, in order

signals:
    // An answer is about to reach the port.
    void risponde(const QByteArray& comando, const QByteArray& risposta);

private:
    void ricevi(const QByteArray& dati);
    QByteArray risposta(const QByteArray& comando) const;
    void invia(const QByteArray& comando, const QByteArray& risposta);

    QPointer<FakePort> m_porta;
    QByteArray m_inSospeso; // the start of a command still coming
};
