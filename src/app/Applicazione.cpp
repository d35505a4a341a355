#include "app/Applicazione.h"

#include "app/AccessoSplash.h"
#include "movelists/AccessoEditor.h"
#include "principale/frmPrincipale.h"

Applicazione::Applicazione(SerialPort* porta)
    : m_principale(std::make_unique<frmPrincipale>(porta)), m_splash(std::make_unique<AccessoSplash>()),
      m_editor(std::make_unique<AccessoEditor>(m_principale.get(), m_principale->collegamento(),
                                               m_principale->finestre(),
                                               [p = m_principale.get()] { p->mostraCamera(); })) {
    Finestre f = m_principale->finestre();
    f.splash = m_splash.get();
    f.editor = m_editor.get();
    m_principale->impostaFinestre(f);
}

Applicazione::~Applicazione() {
    // The windows go before the main window that some of them belong to.
    m_editor.reset();
    m_splash.reset();
}

frmSchermataIniziale* Applicazione::splash() { return m_splash->finestra().get(); }
bool Applicazione::splashCaricato() const { return m_splash->finestra().seCaricata(); }
frmEditor* Applicazione::editor() { return m_editor->finestra().get(); }
bool Applicazione::editorCaricato() const { return m_editor->finestra().seCaricata(); }

void Applicazione::avvia() {
    m_principale->Form_Initialize();
    m_principale->Form_Load();
    m_principale->show();
}
