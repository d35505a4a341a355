// The player: the run button and the timer's steps, one move-list line each; and where the list
// processor meets it (its state icon, the start of one list).
#include "movelists/frmEditor.h"

#include "common/ErroreProgramma.h"
#include "common/GuardedTimer.h"
#include "common/MessageBoxes.h"
#include "common/ProgramStart.h"
#include "link/LineaRobot.h"
#include "movelists/ModelloMosse.h"
#include "principale/Finestre.h"

#include <QPushButton>

bool frmEditor::listaInEsecuzione() const {
    return m_tmrEseguiMosse->isEnabled();
}

void frmEditor::pulEsegui_Click() {
    if (!listaInEsecuzione()) {
        if (m_modello->rowCount() == 0) return;
        if (!m_contesto.linea.isOpen()) {
            MessageBoxes::mostra(QStringLiteral("Il robot non è collegato"), MessageBoxes::TitoloProgramma,
                                 MessageBoxes::Icona::Informazione, MessageBoxes::Pulsanti::OK, this);
            return;
        }
        selezionaRiga(-1);
        m_tmrEseguiMosse->setInterval(1);
        m_tmrEseguiMosse->setEnabled(true);
        m_pulEsegui->setText(QStringLiteral("STOP"));
    } else {
        // Also with every line deleted meanwhile: a run must always be able to end.
        m_tmrEseguiMosse->setEnabled(false);
        m_lettore.azzera();
        m_pulEsegui->setText(QStringLiteral("ESEGUI"));
    }
    aggiornaIconaOmb();
}

// A list the processor started has ended: it waits for its next trigger while a row is still ticked,
// and stops otherwise.
void frmEditor::aggiornaIconaOmb() {
    if (m_StatoIconaOmb == IconaOmb::InEsecuzione) m_contesto.finestre.processore->ListaFinita();
}

void frmEditor::tmrEseguiMosse_Timer() {
    if (!m_contesto.linea.isOpen()) {
        pulEsegui_Click();
        return;
    }
    // Lines may have been recorded or deleted since the last step: read them afresh.
    const LettoreMosse::Passo p = m_lettore.passo(rigaSelezionata(), m_modello->rowCount(),
                                                  [this](int i) { return m_modello->testo(i); });
    if (p.fine) {
        pulEsegui_Click();
        return;
    }
    selezionaRiga(p.riga);
    m_RigaInEsecuzione = p.riga;
    m_tmrEseguiMosse->setInterval(p.intervalloMs);

    const AzioneRiga& azione = p.azione;
    switch (azione.tipo) {
    case TipoRiga::Pausa:
        m_contesto.linea.scriviStato(TestiLettore::pausa(p.riga, p.intervalloMs));
        return;
    case TipoRiga::Ripeti:
        selezionaRiga(p.selezioneDopo);
        return;
    default:
        eseguiAzione(azione);
        break;
    }
    if (!azione.attendeRisposta) return;
    // A STOP, a new list or a closed window during this wait is safe: nothing runs after it.
    m_contesto.linea.AllaRisposta(TestiLettore::ricevuto(rigaSelezionata()));
}

void frmEditor::eseguiAzione(const AzioneRiga& azione) {
    switch (azione.tipo) {
    case TipoRiga::Camera:
        ignoraErrori([&] { m_contesto.apriCamera(); });
        break;
    case TipoRiga::Programma:
        // The path as written, as the program itself: no shell, no arguments. A failed start is passed over.
        ProgramStart::avvia(azione.percorso);
        break;
    default:
        if (azione.comando) {
            ignoraErrori([&] { azione.comando(m_contesto.linea); });
        }
        break;
    }
}

AvvioLista frmEditor::EseguiLista(const QString& nome) {
    if (nome.compare(m_nomeFile, Qt::CaseInsensitive) == 0 && listaInEsecuzione())
        return AvvioLista::GiaInEsecuzione;
    // The processor runs unattended: it asks nothing, and tries again at its next trigger. A dialog or a
    // question of the user's acts on this list when it closes, so the list stays under it.
    if (occupato()) return AvvioLista::Occupato;
    if (!m_ModificheCedute && !ListaVuota(false)) {
        if (!m_ListaSalvata) return AvvioLista::ModificheNonSalvate;
        if (m_Spostata) return AvvioLista::RigheSpostate;
    }
    if (!CaricaLista(nome).riuscito) return AvvioLista::NonCaricata;
    m_nomeFile = nome;
    pulEsegui_Click();
    return AvvioLista::Avviata;
}

bool frmEditor::ChiediSalvataggioPerAvvio() {
    if (ChiediSalvataggio(true)) return true;
    // Still not as in its file after the question: the user said No.
    if (ListaDiversa()) m_ModificheCedute = true;
    return false;
}
