// Recording the main window's manual actions into the move list.
#include "principale/frmPrincipale.h"

#include "movelists/frmEditor.h"

bool frmPrincipale::InserimentoAttivo() {
    frmEditor* editor = m_finestre.editor ? m_finestre.editor() : nullptr;
    return editor && editor->isVisible() && editor->registrazioneAttiva();
}

void frmPrincipale::Aggiungi(const QString& Stringa) {
    if (frmEditor* editor = m_finestre.editor ? m_finestre.editor() : nullptr)
        editor->inserisciRiga(Stringa);
}

void frmPrincipale::azioneManuale(const QString& riga, const std::function<void()>& comando,
                                  const QString& stato) {
    if (InserimentoAttivo()) {
        Aggiungi(riga);
        return;
    }
    comando();
    if (!stato.isEmpty())
        AllaRisposta(stato);
}
