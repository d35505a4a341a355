#pragma once
// The file explorer as the toolbar, the disconnect routine and the input processor reach it: made when
// first shown, discarded when closed. The robot's replies reach it only while it is loaded: a reply for
// an explorer that was closed finds no request and writes nothing.
#include "common/FinestraPigra.h"
#include "esploratore/frmEsploraFile.h"
#include "principale/Finestre.h"

class Collegamento;

class AccessoEsploratore : public FinestraEsploratore {
public:
    AccessoEsploratore(Collegamento& collegamento, QWidget* principale);

    FinestraPigra<frmEsploraFile>& finestra() { return m_esploratore; }

    void mostra() override;
    void chiudi() override { m_esploratore.scarica(); }
    bool mostrato() override;
    int canaleInScaricamento() override;
    void StatoFile(int numFile, int stato) override;
    void DatiFile(int numFile, const QByteArray& dati) override;
    void VisualizzaElenco(int numFile, int tipo, const QByteArray& nome) override;
    void ImmagineAttesa(bool attivo) override;

private:
    FinestraPigra<frmEsploraFile> m_esploratore;
};
