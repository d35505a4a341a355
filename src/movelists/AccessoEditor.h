#pragma once
// The editor as the main window reaches it: made (hidden) when first asked about, forgotten when closed.
// The value dialog lives here, beside it, for the whole run, so its number box keeps its last text.
#include "common/FinestraPigra.h"
#include "movelists/frmEditor.h"
#include "movelists/frmValore.h"
#include "principale/Finestre.h"

class AccessoEditor : public FinestraEditor {
public:
    // apriCamera: what the toolbar's camera button does, for the "Camera" line.
    AccessoEditor(QWidget* principale, LineaRobot& linea, const Finestre& finestre,
                  std::function<void()> apriCamera);

    FinestraPigra<frmEditor>& finestra() { return m_editor; }
    FinestraPigra<frmValore>& valore() { return m_valore; }

    bool caricata() override { return m_editor.seCaricata(); }
    bool visibile() override { return m_editor.get()->isVisible(); }
    void mostra() override { m_editor.get()->show(); }
    bool registrazioneAttiva() override { return m_editor.get()->registrazioneAttiva(); }
    void inserisciRiga(const QString& riga) override { m_editor.get()->inserisciRiga(riga); }
    void seguiPrincipale(bool minimizzata, bool normale) override {
        m_editor.get()->seguiPrincipale(minimizzata, normale);
    }
    bool chiudi() override;
    AvvioLista EseguiLista(const QString& fileMosse) override {
        return m_editor.get()->EseguiLista(fileMosse);
    }
    bool ChiediSalvataggioPerAvvio() override {
        return m_editor.seCaricata() && m_editor.get()->ChiediSalvataggioPerAvvio();
    }
    bool inEsecuzione() override { return m_editor.seCaricata() && m_editor.get()->listaInEsecuzione(); }
    void impostaIconaOmb(IconaOmb stato) override { m_editor.get()->impostaIconaOmb(stato); }

private:
    FinestraPigra<frmValore> m_valore;
    FinestraPigra<frmEditor> m_editor;
};
