#pragma once
// The splash as start-up and the connect attempt reach it: made when first asked about, unloaded when
// start-up ends.
#include "common/FinestraPigra.h"
#include "principale/Finestre.h"
#include "principale/frmSchermataIniziale.h"

class AccessoSplash : public FinestraSplash {
public:
    AccessoSplash();

    FinestraPigra<frmSchermataIniziale>& finestra() { return m_splash; }

    void mostra() override { m_splash.get()->show(); }
    void chiudi() override { m_splash.scarica(); }
    bool visibile() override { return m_splash.get()->isVisible(); }
    void scrivi(const QString& testo) override;
    void avviaAnimazione() override;
    bool RinunciaCollegamento() override { return m_splash.get()->RinunciaCollegamento(); }
    void impostaRinunciaCollegamento(bool rinuncia) override {
        m_splash.get()->impostaRinunciaCollegamento(rinuncia);
    }

private:
    FinestraPigra<frmSchermataIniziale> m_splash;
};
