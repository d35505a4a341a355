// The toolbar's handler: dispatches on the picture the pressed button shows.
#include "principale/frmPrincipale.h"

#include "panel/BarraPulsanti.h"
#include "common/GuardedTimer.h"
#include "common/MessageBoxes.h"

namespace {
// An empty std::function is skipped, so a button whose window has no opener does nothing.
void chiama(const std::function<void()>& f) {
    if (f)
        f();
}
} // namespace

QString frmPrincipale::ModoCamera() const { return m_BarraPulsanti->ModoCamera; }
void frmPrincipale::impostaModoCamera(const QString& modo) { m_BarraPulsanti->ModoCamera = modo; }

void frmPrincipale::BarraPulsanti_ButtonClick(int indice) {
    try {
        // The choice follows the picture index the button shows, not the button's position.
        switch (m_BarraPulsanti->immagine(indice)) {
        case 1: pulConnetti_Click(); break;
        case 6: Disconnetti(); break;
        case 2: chiama(m_finestre.mostraOpzioni); break;
        case 3:
            // The mode is set on the toolbar before the camera window opens.
            impostaModoCamera(QStringLiteral("Camera"));
            chiama(m_finestre.mostraCamera);
            break;
        case 4: chiama(m_finestre.mostraEditor); break;
        case 5: chiama(m_finestre.mostraProcessore); break;
        case 7:
            // A running connection-check timer is taken as being connected to the robot.
            if (m_tmrControllaConn->isEnabled())
                chiama(m_finestre.mostraEsploratore);
            else
                MessageBoxes::mostra(
                    QStringLiteral("I file del ROBOT si possono vedere solo se si è collegati ad Orvek"),
                    MessageBoxes::TitoloProgramma, MessageBoxes::Icona::Informazione);
            break;
        case 8: chiama(m_finestre.mostraImmaginiAcquisite); break;
        // Any exception from a handler is swallowed here, so none leaves the click.
        default: break;
        }
    } catch (...) {
    }
}
