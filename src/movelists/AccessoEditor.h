#pragma once
// The editor as the main window reaches it: made (hidden) when first asked about, forgotten when closed.
#include "common/FinestraPigra.h"
#include "movelists/frmEditor.h"
#include "principale/Finestre.h"

class AccessoEditor : public FinestraEditor {
public:
    explicit AccessoEditor(QWidget* principale);

    FinestraPigra<frmEditor>& finestra() { return m_editor; }

    bool caricata() override { return m_editor.seCaricata(); }
    bool visibile() override { return m_editor.get()->isVisible(); }
    void mostra() override { m_editor.get()->show(); }
    bool registrazioneAttiva() override { return m_editor.get()->registrazioneAttiva(); }
    void inserisciRiga(const QString& riga) override { m_editor.get()->inserisciRiga(riga); }
    void seguiPrincipale(bool minimizzata, bool normale) override;
    bool chiudi() override;

private:
    FinestraPigra<frmEditor> m_editor;
};
