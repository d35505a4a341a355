#include "app/Applicazione.h"

#include "common/GuardedTimer.h"
#include "movelists/frmEditor.h"
#include "principale/frmOpzioni.h"
#include "principale/frmPrincipale.h"
#include "principale/frmSchermataIniziale.h"

#include <QLabel>

Applicazione::Applicazione(SerialPort* porta) : m_principale(std::make_unique<frmPrincipale>(porta)) {
    collegaFinestre();
}

Applicazione::~Applicazione() {
    delete m_splash.data();
}

frmSchermataIniziale* Applicazione::splash() {
    if (!m_splash)
        m_splash = new frmSchermataIniziale;
    return m_splash;
}

bool Applicazione::editorCaricato() const { return m_editor && !m_editor->scaricato(); }

frmEditor* Applicazione::editor() {
    if (!editorCaricato())
        m_editor = new frmEditor(m_principale.get());
    return m_editor;
}

void Applicazione::mostraOpzioni() {
    auto* opzioni = new frmOpzioni(m_principale.get());
    opzioni->exec();
}

void Applicazione::collegaFinestre() {
    AltreFinestre& f = m_principale->altreFinestre();
    f.mostraSplash = [this] { splash()->show(); };
    f.chiudiSplash = [this] {
        if (m_splash) {
            m_splash->hide();
            m_splash->deleteLater();
            m_splash.clear();
        }
    };
    f.splashVisibile = [this] { return splash()->isVisible(); };
    f.scriviSplash = [this](const QString& t) { splash()->lblColl()->setText(t); };
    f.avviaAnimazioneSplash = [this] { splash()->tmrAnimazione()->setEnabled(true); };
    f.RinunciaCollegamento = [this] { return splash()->RinunciaCollegamento; };
    f.impostaRinunciaCollegamento = [this](const QString& t) { splash()->RinunciaCollegamento = t; };

    f.editor = [this] { return editor(); };
    f.editorCaricato = [this] { return editorCaricato(); };
    f.mostraEditor = [this] { editor()->show(); };
    f.mostraOpzioni = [this] { mostraOpzioni(); };
}

void Applicazione::avvia() {
    m_principale->Form_Initialize();
    m_principale->Form_Load();
    m_principale->show();
}
