#pragma once
// The acquired-pictures window as the toolbar and the naming dialog reach it: made when first shown
// (filling its list), discarded when closed.
#include "camera/frmImmaginiAcquisite.h"
#include "common/FinestraPigra.h"
#include "principale/Finestre.h"

class AccessoImmaginiAcquisite : public FinestraImmaginiAcquisite {
public:
    AccessoImmaginiAcquisite(LibreriaImmagini& libreria, QWidget* principale);

    FinestraPigra<frmImmaginiAcquisite>& finestra() { return m_finestra; }

    void mostra() override;
    bool visibile() override { return m_finestra.seCaricata() && m_finestra.get()->isVisible(); }
    void Aggiorna() override {
        if (m_finestra.seCaricata()) m_finestra.get()->Aggiorna();
    }

private:
    FinestraPigra<frmImmaginiAcquisite> m_finestra;
};
