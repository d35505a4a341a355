#pragma once
// A link for the tests of a window alone: it records every write as its own chunk (while closed a write
// throws 8018, as the port does), the status texts and the answers awaited. The robot answers at once, or
// `ritardoMs` later with the events handled meanwhile as in the link's own wait; a mute robot never does,
// and the wait gives up at once with the link's text for it.
#include "link/LineaRobot.h"

#include <QList>
#include <QStringList>
#include <functional>

class LineaFinta : public LineaRobot {
public:
    bool aperta = true;
    int ritardoMs = 0;
    bool muta = false;
    // Called when a wait starts, with its text.
    std::function<void(const QString&)> inAttesa;

    QList<QByteArray> chunks; // every write, in order
    QString stato;            // status-bar panel 3
    QStringList attese;       // the text of every answer awaited
    int scarti = 0;           // how often the waiting bytes were dropped

    void write(const QByteArray& dati) override;
    bool isOpen() const override { return aperta; }
    void scriviStato(const QString& testo) override { stato = testo; }
    void AllaRisposta(const QString& Stringa) override;
    void scartaInArrivo() override { ++scarti; }
};
