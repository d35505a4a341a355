#pragma once
// The camera as the toolbar, the player, the input processor and the disconnect routine reach it: made
// when first shown (its load step may refuse and unload it), discarded when closed. It also holds the
// naming dialog, which outlives a closed camera window until its own close.
#include "camera/frmCamera.h"
#include "camera/frmNomeImmagine.h"
#include "common/FinestraPigra.h"
#include "principale/Finestre.h"

class LineaRobot;

class AccessoCamera : public FinestraCamera {
public:
    // `contesto`'s naming dialog is this adapter's own; the other fields are the caller's.
    AccessoCamera(LineaRobot& linea, ContestoCamera contesto, FinestraImmaginiAcquisite& immaginiAcquisite,
                  QWidget* principale);

    FinestraPigra<frmCamera>& finestra() { return m_camera; }
    FinestraPigra<frmNomeImmagine>& nomeImmagine() { return m_nomeImmagine; }

    // What the toolbar's camera button does after setting the camera mode.
    void mostra() override;
    bool mostrata() override;
    void chiudi() override;
    void CalcolaRiga(const QByteArray& riga) override;

private:
    FinestraPigra<frmNomeImmagine> m_nomeImmagine;
    FinestraPigra<frmCamera> m_camera;
};
