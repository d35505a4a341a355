// The toolbar's handler: dispatches on the picture the pressed button shows.
#include "principale/frmPrincipale.h"

#include "common/ErroreProgramma.h"
#include "common/GuardedTimer.h"
#include "common/MessageBoxes.h"
#include "principale/BarraPulsanti.h"

// Reads the camera mode kept by the toolbar; impostaModoCamera writes the same state, so the
// toolbar is the only place it lives.
bool frmPrincipale::ModoCamera() const {
    return m_BarraPulsanti->ModoCamera();
}
void frmPrincipale::impostaModoCamera(bool camera) {
    m_BarraPulsanti->impostaModoCamera(camera);
}

// The camera button; a "Camera" line of a move list does the same.
void frmPrincipale::mostraCamera() {
    impostaModoCamera(true);
    m_finestre.camera->mostra();
}

void frmPrincipale::BarraPulsanti_ButtonClick(int indice) {
    // Every button's action runs inside ignoraErrori, so whatever that does with a failing action
    // applies alike to all buttons, including the connect and disconnect ones.
    ignoraErrori([&] { eseguiPulsante(indice); });
}

void frmPrincipale::eseguiPulsante(int indice) {
    // Dispatch goes by the picture the button shows, not by its position: button 1 shows picture 1
    // (connect) or 6 (disconnect), as collegato and Disconnetti set it, so one button toggles the
    // link.
    switch (m_BarraPulsanti->immagine(indice)) {
    case 1:
        pulConnetti_Click();
        break;
    case 6:
        Disconnetti();
        break;
    case 2:
        // mostraOpzioni is tested before the call; while it is unset the button does nothing.
        if (mostraOpzioni) mostraOpzioni();
        break;
    case 3:
        mostraCamera();
        break;
    case 4:
        m_finestre.editor->mostra();
        break;
    case 5:
        m_finestre.processore->mostra();
        break;
    case 7:
        // The file explorer opens only while the connection-check timer runs; otherwise the user
        // gets an information box.
        if (tmrControllaConn()->isEnabled())
            m_finestre.esploratore->mostra();
        else
            MessageBoxes::mostra(
                QStringLiteral("I file del ROBOT si possono vedere solo se si è collegati ad Orvek"),
                MessageBoxes::TitoloProgramma, MessageBoxes::Icona::Informazione);
        break;
    case 8:
        m_finestre.immaginiAcquisite->mostra();
        break;
    // Pictures with no case here leave the click without effect.
    default:
        break;
    }
}
