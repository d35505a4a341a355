// Recording the manual panel's actions into the move list.
#include "principale/frmPrincipale.h"

// Asking whether the editor records creates it (hidden) at the first manual action.
bool frmPrincipale::InserimentoAttivo() {
    return m_finestre.editor->visibile() && m_finestre.editor->registrazioneAttiva();
}

void frmPrincipale::Aggiungi(const QString& Stringa) {
    m_finestre.editor->inserisciRiga(Stringa);
}
