// Running the processor: AVVIA/STOP with the connection question and the conflict check, the time and
// sensor triggers, the start of one row's list and what the end of that list leaves.
#include "movelists/frmProcessor.h"

#include "common/Clock.h"
#include "common/GuardedTimer.h"
#include "common/MessageBoxes.h"
#include "link/LineaRobot.h"
#include "movelists/AttivazioneListe.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>

void frmProcessor::mostraPulsante(bool avviato) {
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    f.setItalic(!avviato);
    m_pulAvvia->setFont(f);
    m_pulAvvia->setText(avviato ? QStringLiteral("STOP") : QStringLiteral("AVVIA"));
}

void frmProcessor::pulAvvia_Click() {
    if (m_StatoProcessore == Stato::Avviato) { // the button shows STOP
        Stoppa();
        return;
    }
    QPointer<frmProcessor> vivo(this);
    if (!m_linea.isOpen()) {
        const auto risposta = MessageBoxes::mostra(
            QStringLiteral("Per avviare il Ombrel è necessario essere connessi ad Orvek, connettersi ora?"),
            Titolo, MessageBoxes::Icona::Domanda, MessageBoxes::Pulsanti::SiNo, this);
        if (!vivo || risposta != MessageBoxes::Risposta::Si) return;
        m_collega();
        if (!vivo || !m_linea.isOpen()) return;
    }

    if (const auto conflitto = AttivazioneListe::CercaConflitto(righe())) {
        MessageBoxes::mostra(AttivazioneListe::TestoConflitto(m_nomi.at(conflitto->prima),
                                                              m_nomi.at(conflitto->seconda),
                                                              conflitto->messaggio),
                             Titolo, MessageBoxes::Icona::Informazione, MessageBoxes::Pulsanti::OK, this);
        return;
    }

    // Any trigger may replace the editor's list: its unsaved changes are saved or given up first.
    if (m_editor.ChiediSalvataggioPerAvvio() || !vivo) return;
    // The link may have gone while the question waited.
    if (!m_linea.isOpen()) return;

    if (m_mnuOpzRiduci->isChecked()) hide();
    m_editor.impostaIconaOmb(IconaOmb::InAttesa);
    m_editor.mostra();
    m_orologio.avvia(Clock::oraCorrente(), Clock::monotono());
    m_tmrAttivaAut->setEnabled(true);
    mostraPulsante(true);
    m_StatoProcessore = Stato::Avviato;
}

void frmProcessor::Stoppa() {
    m_editor.impostaIconaOmb(IconaOmb::Fermo);
    m_tmrAttivaAut->setEnabled(false);
    mostraPulsante(false);
    m_StatoProcessore = Stato::Fermo;
}

void frmProcessor::tmrAttivaAut_Timer() {
    QPointer<frmProcessor> vivo(this);
    // Every second since the last tick, so a late tick skips no row's time.
    const QTime ora = Clock::oraCorrente();
    for (const QTime& secondo : m_orologio.secondiDaGestire(ora, Clock::monotono())) {
        for (int i : AttivazioneListe::RigheAllOra(righe(), secondo)) {
            EseguiLista(i);
            if (!vivo || !m_tmrAttivaAut->isEnabled()) return;
        }
    }
}

void frmProcessor::VerificaCondizioni(const QString& ValoreInput) {
    QPointer<frmProcessor> vivo(this);
    // Every matching row starts, one after the other: a later one replaces the list started before it.
    for (int i : AttivazioneListe::RigheDaSensore(righe(), ValoreInput)) {
        EseguiLista(i);
        if (!vivo) return;
    }
}

namespace {
// Why the editor left its list where it was; empty when it did not.
QString motivoNonAvviata(AvvioLista esito) {
    switch (esito) {
    case AvvioLista::ModificheNonSalvate:
        return QStringLiteral("il Tarsel ha modifiche non salvate");
    case AvvioLista::RigheSpostate:
        return QStringLiteral("il Tarsel ha righe spostate non salvate");
    case AvvioLista::Occupato:
        return QStringLiteral("il Tarsel ha una finestra aperta");
    default:
        return QString();
    }
}
} // namespace

void frmProcessor::EseguiLista(int I) {
    if (I < 0 || I >= m_nomi.size()) return;
    const QString nome = m_nomi.at(I);
    QPointer<frmProcessor> vivo(this);
    const AvvioLista esito = m_editor.EseguiLista(nome);
    if (!vivo || esito == AvvioLista::GiaInEsecuzione) return;
    if (const QString perche = motivoNonAvviata(esito); !perche.isEmpty()) {
        // The row keeps its tick and the processor goes on waiting: once the user is done in the editor
        // and its list is saved or given up, a later trigger starts it.
        m_linea.scriviStatoConNome(QStringLiteral("Lista \"%1\" non avviata: ") + perche, nome);
        return;
    }
    if (esito == AvvioLista::NonCaricata) {
        // The file was removed or renamed since the window listed it: the processor goes on waiting.
        m_linea.scriviStato(QStringLiteral("Impossibile avviare la lista \"%1\"").arg(nome));
        return;
    }
    if (I < m_nomi.size() && m_nomi.at(I) == nome) {
        // The processor's own untick: no click reaction, so the row's end, not this, stops the processor.
        if (m_mnuOpzDeselezionaAut->isChecked()) impostaRiga(I, false);
        m_lstFile->setCurrentRow(I);
    }
    // A player that refused to start (the port closed meanwhile) leaves nothing executing.
    if (m_editor.inEsecuzione()) m_editor.impostaIconaOmb(IconaOmb::InEsecuzione);
}

void frmProcessor::ListaFinita() {
    if (m_StatoProcessore != Stato::Avviato)
        m_editor.impostaIconaOmb(IconaOmb::Fermo);
    else if (qualcheSpuntata())
        m_editor.impostaIconaOmb(IconaOmb::InAttesa);
    else
        Stoppa();
}
