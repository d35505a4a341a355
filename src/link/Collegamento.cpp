// The link's timers, the answer wait, the status line, and what the windows use of the port.
#include "link/Collegamento.h"

#include "common/ErroreProgramma.h"
#include "common/GuardedTimer.h"
#include "common/Waits.h"
#include "link/ComandiOrvek.h"
#include "link/LinkTimes.h"
#include "link/Ricevitori.h"
#include "link/SerialPort.h"
#include "link/VistaCollegamento.h"
#include "link/frmImpostaPorta.h"

namespace {
// These are the receivers impostaRicevitori falls back to on null, so m_video, m_file and
// m_sensori are never null.
RicevitoreVideo nessunVideo;
RicevitoreFile nessunFile;
RicevitoreSensori nessunSensore;
} // namespace

Collegamento::Collegamento(SerialPort* COM, VistaCollegamento& vista, QObject* padre)
    : QObject(padre), m_COM(COM), m_vista(vista), m_video(&nessunVideo), m_file(&nessunFile),
      m_sensori(&nessunSensore) {
    // With the link as its parent, the port is deleted together with the link.
    m_COM->setParent(this);

    // It starts at 1000 ms; the connect handler widens it to 5000 ms at its first tick and then
    // uses it for the time-out.
    m_tmrChiusuraAutomatica = new GuardedTimer(QStringLiteral("tmrChiusuraAutomatica"), 1000, true, this);
    // The 1 ms input tick sends itself to sleep with dormiDopoQuestoGiro and runs again only when
    // it is woken.
    m_tmrElabInput = new GuardedTimer(QStringLiteral("tmrElabInput"), 1, false, this);
    m_tmrSensori = new GuardedTimer(QStringLiteral("tmrSensori"), 300, false, this);
    m_tmrControllaConn = new GuardedTimer(QStringLiteral("tmrControllaConn"), 5000, false, this);

    connect(m_tmrChiusuraAutomatica, &GuardedTimer::timer, this, &Collegamento::tmrChiusuraAutomatica_Timer);
    connect(m_tmrElabInput, &GuardedTimer::timer, this, &Collegamento::tmrElabInput_Timer);
    connect(m_tmrSensori, &GuardedTimer::timer, this, &Collegamento::tmrSensori_Timer);
    connect(m_tmrControllaConn, &GuardedTimer::timer, this, &Collegamento::tmrControllaConn_Timer);

    // The input processor sleeps while there is nothing to parse; arriving bytes, and the end of a wait
    // that held it back, wake it.
    connect(m_COM, &SerialPort::datiArrivati, m_tmrElabInput, &GuardedTimer::risveglia);
    connect(Waits::avvisi(), &Waits::Avvisi::fineAttese, m_tmrElabInput, &GuardedTimer::risveglia);
}

Collegamento::~Collegamento() {
    // The dialog's parent is the view's dialog window, not the link, so the link deletes it
    // itself; a QPointer already cleared by that parent gives null here.
    delete m_frmImpostaPorta.data();
}

void Collegamento::impostaRicevitori(RicevitoreVideo* video, RicevitoreFile* file,
                                     RicevitoreSensori* sensori) {
    m_video = video ? video : &nessunVideo;
    m_file = file ? file : &nessunFile;
    m_sensori = sensori ? sensori : &nessunSensore;
}

// An enabled watchdog marks a finished connect: passiSuccesso turns it on and Disconnetti off, so
// a port open during an attempt does not count.
bool Collegamento::connesso() const {
    return m_tmrControllaConn->isEnabled() && m_COM->isOpen();
}

void Collegamento::write(const QByteArray& dati) {
    m_COM->write(dati);
}

bool Collegamento::isOpen() const {
    return m_COM->isOpen();
}

// Drops both the bytes still at the port and those already read; the generation bump lets a parser
// waiting for the rest of a message notice.
void Collegamento::scartaInArrivo() {
    ignoraErrori([&] {
        if (m_COM->isOpen()) m_COM->discardInput();
    });
    m_BufferIngresso.svuota();
}

void Collegamento::congedoFinale() {
    ComandiOrvek::Scollega(*m_COM);
    m_COM->flush();
}

void Collegamento::scriviStato(const QString& testo) {
    m_vista.scriviStato(testo);
}
void Collegamento::scriviStatoConNome(const QString& modello, const QString& nome) {
    m_vista.scriviStatoConNome(modello, nome);
}

void Collegamento::AllaRisposta(const QString& Stringa) {
    if (!m_COM->isOpen()) return;
    m_vista.impostaBarra(LinkTimes::MinimoBarra);
    bool chiusa = false;
    // Any change in the port's unread count since the last answer counts as the answer, and the
    // new count becomes the baseline: baseline 4, count 6 means answered, baseline 6. The input
    // processor sleeps during the wait, so the count is not drained meanwhile.
    int conteggio = m_UltimoConteggio;
    const bool risposto = Waits::attendi(
        [&] {
            chiusa = !m_COM->isOpen();
            if (!chiusa) conteggio = m_COM->waitingCount();
            return chiusa || conteggio != m_UltimoConteggio;
        },
        LinkTimes::LimiteRispostaMs,
        [&](qint64 ms) { m_vista.impostaBarra(LinkTimes::valoreBarra(ms, LinkTimes::LimiteRispostaMs)); },
        LinkTimes::AggiornaBarraMs);
    if (chiusa) return; // a disconnect ran while we waited
    if (!risposto) {
        scriviStato(QStringLiteral("Nessuna risposta."));
        return;
    }
    m_vista.impostaBarra(LinkTimes::MinimoBarra);
    m_UltimoConteggio = conteggio;
    scriviStato(Stringa);
}

// Created on first use; if its parent has destroyed it, the QPointer is null and a new dialog is
// made.
frmImpostaPorta* Collegamento::finestraPorta() {
    if (!m_frmImpostaPorta) m_frmImpostaPorta = new frmImpostaPorta(m_vista.finestraDialoghi());
    return m_frmImpostaPorta;
}
