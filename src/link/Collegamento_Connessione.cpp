// The link's life cycle: the connect attempt and its time-out, the sensor poll, the watchdog and the
// link's part of the disconnect.
#include "link/Collegamento.h"

#include "common/Abilita_Disabilita.h"
#include "common/Gest_File.h"
#include "common/GuardedTimer.h"
#include "common/MessageBoxes.h"
#include "common/VisErrori.h"
#include "common/Waits.h"
#include "link/ComandiOrvek.h"
#include "link/FilePortaCOM.h"
#include "link/LinkTimes.h"
#include "link/SerialPort.h"
#include "link/VistaCollegamento.h"
#include "link/VocePorta.h"
#include "link/frmImpostaPorta.h"

using namespace ComandiOrvek;

namespace {
const QString FilePorta = QStringLiteral("Porta COM");

// The first number of the port file, blanks before it skipped, as an unsigned 8-bit value.
int primoNumeroPorta(const QByteArray& contenuto) {
    int i = 0;
    while (i < contenuto.size() && (contenuto[i] == ' ' || contenuto[i] == '\t'))
        ++i;
    if (i >= contenuto.size())
        throw ErroreCom{62, QStringLiteral("Il file «Porta COM» non contiene un numero di porta")};
    long long n = 0;
    bool cifre = false;
    for (; i < contenuto.size() && contenuto[i] >= '0' && contenuto[i] <= '9'; ++i) {
        cifre = true;
        n = n * 10 + (contenuto[i] - '0');
        if (n > 255)
            throw ErroreCom{6, QStringLiteral("Il numero di porta nel file «Porta COM» è troppo grande")};
    }
    if (!cifre) throw ErroreCom{13, QStringLiteral("Il file «Porta COM» non contiene un numero di porta")};
    return int(n);
}

void mostraErroreCollegamento(const ErroreProgramma& e) {
    VisErrori::MostraErrore(QStringLiteral("%1 (%2)").arg(e.descrizione).arg(e.numero),
                            QStringLiteral("Collegamento"));
}
} // namespace

QString Collegamento::ImpostaPorta() {
    frmImpostaPorta* dialogo = finestraPorta();
    dialogo->exec();
    const QString testo = dialogo->voce()->testo();
    ignoraErrori([&] { Gest_File::ScriviFile(FilePorta, testo.toLatin1() + "\r\n"); });
    return testo;
}

void Collegamento::ApriPorta() {
    QByteArray contenuto;
    try {
        contenuto = Gest_File::LeggiFile(FilePorta, 0, FilePortaCOM::DimensioneMassima);
    } catch (const Gest_File::ErroreFile& e) {
        if (e.mancante()) {
            // No port chosen yet: ask for it. A failure to open is not shown here; the attempt fails later.
            const QString testo = ImpostaPorta();
            ignoraErrori([&] {
                m_COM->setPortNumber(int(VocePorta::numero(testo)));
                if (!m_COM->isOpen()) m_COM->open();
            });
            return;
        }
        mostraErroreCollegamento(e);
        return;
    }
    try {
        m_COM->setPortNumber(primoNumeroPorta(contenuto));
        Waits::cediEventi();
        if (!m_COM->isOpen()) m_COM->open();
    } catch (const ErroreCom& e) {
        mostraErroreCollegamento(e);
    }
}

void Collegamento::pulConnetti_Click() {
    if (m_vista.splashVisibile())
        m_vista.scriviSplash(QStringLiteral("Apertura della porta di comunicazione..."));
    m_vista.abilitaConnessione(false);
    scriviStato(QStringLiteral("Apertura porta..."));
    Waits::cediEventi();
    if (!m_COM->isOpen()) {
        ignoraErrori([&] { ApriPorta(); });
        // What reached the port before it was opened is no answer to the hello that follows.
        scartaInArrivo();
        Waits::cediEventi();
    }
    Collega(*m_COM);
    Waits::cediEventi();
    scriviStato(QStringLiteral("Attendere prego..."));
    if (m_vista.splashVisibile()) {
        m_vista.scriviSplash(QStringLiteral("Attendere il collegamento..."));
        m_vista.avviaAnimazioneSplash();
    }
    m_CollegamentoScaduto = false;
    m_tmrChiusuraAutomatica->setEnabled(true);
    Waits::cediEventi();

    // Until the robot's two greeting bytes are in, the user gives up, or the time-out timer says so.
    bool riuscito = false;
    Waits::attendi(
        [&] {
            const bool scaduto = m_CollegamentoScaduto;
            if (scaduto)
                MessageBoxes::mostra(QStringLiteral("Collegamento non riuscito!"),
                                     MessageBoxes::TitoloProgramma);
            if (m_vista.rinunciaCollegamento() || scaduto) return true;
            try {
                riuscito = m_COM->waitingCount() >= 2;
                return riuscito;
            } catch (const ErroreCom&) {
                return true; // the port is not open
            }
        },
        -1);
    if (riuscito)
        passiSuccesso();
    else
        passiFallimento();
}

void Collegamento::passiFallimento() {
    m_vista.azzeraRinunciaCollegamento();
    m_CollegamentoScaduto = false;
    m_tmrChiusuraAutomatica->setEnabled(false);
    m_vista.abilitaConnessione(true);
    if (m_vista.splashVisibile()) {
        m_vista.scriviSplash(QStringLiteral("Chiusura della porta di comunicazione..."));
        Waits::cediEventi();
    }
    chiudiPorta();
    m_vista.scriviStatoLink(QStringLiteral("Non connesso"));
    scriviStato(QString());
}

void Collegamento::passiSuccesso() {
    m_tmrChiusuraAutomatica->setEnabled(false);
    m_vista.abilitaConnessione(true);
    Abilita_Disabilita::AbilitaControlli(true, {m_tmrControllaConn, m_tmrElabInput, m_tmrSensori});
    Comando1D(*m_COM);
    Comando1C(*m_COM);
    PrelevaInput();
    m_vista.scriviStatoLink(QStringLiteral("Connesso"));
    scriviStato(QString());
    m_vista.collegato();
}

void Collegamento::tmrChiusuraAutomatica_Timer() {
    Waits::cediEventi();
    if (m_tmrChiusuraAutomatica->interval() == 1000) {
        m_tmrChiusuraAutomatica->setInterval(5000);
    } else if (m_InvioFatto) {
        m_CollegamentoScaduto = true;
        m_tmrChiusuraAutomatica->setEnabled(false);
        m_InvioFatto = false;
    } else {
        ignoraErrori([&] { m_COM->write(QByteArray(1, '\x01')); });
        m_InvioFatto = true;
    }
}

void Collegamento::tmrSensori_Timer() {
    RichiediSensori(*m_COM);
}

void Collegamento::tmrControllaConn_Timer() {
    Comando1D(*m_COM);
    Comando1C(*m_COM);

    QByteArray letti;
    Waits::attendi(
        [&] {
            if (!m_COM->isOpen()) return true; // a disconnect ran meanwhile
            ignoraErrori([&] { letti = m_COM->readAll(); });
            return !letti.isEmpty();
        },
        LinkTimes::LimiteControlloMs,
        [&](qint64 ms) {
            if (ms > LinkTimes::RicercaDopoMs && m_COM->isOpen()) {
                m_vista.scriviStatoLink(QStringLiteral("Ricerca..."));
                m_vista.impostaBarra(LinkTimes::valoreBarra(ms, LinkTimes::LimiteControlloMs));
            }
        },
        LinkTimes::AggiornaBarraMs);
    // A disconnect run by a handler nested in the wait has already ended the link; there is nothing left
    // to check, and pressing button 1 now would start a new connection.
    if (!connesso()) return;

    if (!letti.isEmpty()) {
        m_BufferIngresso.append(letti);
        m_MancataRisposta = false;
        m_vista.impostaBarra(LinkTimes::MinimoBarra);
        m_vista.scriviStatoLink(QStringLiteral("Connesso"));
        m_tmrElabInput->risveglia();
    } else if (!m_MancataRisposta) {
        m_MancataRisposta = true;
    } else {
        scriviStato(QStringLiteral("Robot non trovato, chiusura della connessione in corso..."));
        Waits::cediEventi();
        m_vista.premiConnessione();
        m_MancataRisposta = false;
        m_vista.impostaBarra(LinkTimes::MinimoBarra);
    }
}

void Collegamento::Disconnetti() {
    Abilita_Disabilita::AbilitaControlli(false, {m_tmrControllaConn, m_tmrElabInput, m_tmrSensori});
    Scollega(*m_COM);
    chiudiPorta();
}

void Collegamento::chiudiPorta() {
    // A connection's bytes die with it: half a message left over would be completed by the next
    // connection's bytes and shift every message after it. Emptying the buffer also ends a wait for the
    // rest of a message.
    scartaInArrivo();
    ignoraErrori([&] { m_COM->close(); });
}
