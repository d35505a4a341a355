/*
 * Records writes and plays the robot's reply to each awaited answer.
 */
#include "LineaFinta.h"

#include "common/Waits.h"
#include "link/SerialPort.h"

#include <QTimer>

void LineaFinta::write(const QByteArray& dati) {
    SerialPort::controllaAperta(aperta);
    chunks << dati;
}

void LineaFinta::AllaRisposta(const QString& Stringa) {
    if (!aperta) return;
    attese << Stringa;
    if (inAttesa) inAttesa(Stringa);
    if (muta) {
        scriviStato(QStringLiteral("Nessuna risposta."));
        return;
    }
    if (ritardoMs > 0) {
        bool risposto = false;
        // The flag is set by the timer while Waits::attendi keeps handling events.
        QTimer::singleShot(ritardoMs, [&risposto] { risposto = true; });
        Waits::attendi([&] { return risposto; }, -1);
    }
    // Checked again: the link may have closed during the delay.
    if (aperta) scriviStato(Stringa);
}
