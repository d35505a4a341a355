// The link's life cycle: connect attempt, its time-out, the sensor poll, the watchdog, the answer wait
// and the disconnect routine.
#include "principale/frmPrincipale.h"

#include "common/Abilita_Disabilita.h"
#include "panel/BarraPulsanti.h"
#include "link/BarraStato.h"
#include "link/ComandiOrvek.h"
#include "common/Gest_File.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "common/Shape.h"
#include "link/LinkTimes.h"
#include "common/MessageBoxes.h"
#include "link/SerialPort.h"
#include "common/TruthValue.h"
#include "common/VisErrori.h"
#include "link/VocePorta.h"
#include "common/Waits.h"
#include "link/frmImpostaPorta.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>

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
    if (!cifre)
        throw ErroreCom{13, QStringLiteral("Il file «Porta COM» non contiene un numero di porta")};
    return int(n);
}

template <class F> void ignoraErrori(F&& f) {
    try {
        f();
    } catch (...) {
    }
}
} // namespace

bool frmPrincipale::connesso() const { return m_tmrControllaConn->isEnabled() && m_COM->isOpen(); }

QString frmPrincipale::ImpostaPorta() {
    frmImpostaPorta* dialogo = finestraPorta();
    dialogo->exec();
    const QString testo = dialogo->voce()->testo();
    ignoraErrori([&] { Gest_File::ScriviFile(FilePorta, testo.toLatin1() + "\r\n"); });
    return testo;
}

void frmPrincipale::ApriPorta() {
    QByteArray contenuto;
    try {
        contenuto = Gest_File::LeggiFile(FilePorta, 0);
    } catch (const Gest_File::ErroreFile& e) {
        if (e.numero == 53) {
            // No port chosen yet: ask for it. A failure to open is not shown here; the attempt fails later.
            const QString testo = ImpostaPorta();
            ignoraErrori([&] {
                m_COM->setPortNumber(int(VocePorta::numero(testo)));
                if (!m_COM->isOpen())
                    m_COM->open();
            });
            return;
        }
        VisErrori::MostraErrore(QStringLiteral("%1 (%2)").arg(e.descrizione).arg(e.numero), QStringLiteral("Collegamento"));
        return;
    }
    try {
        m_COM->setPortNumber(primoNumeroPorta(contenuto));
        Waits::cediEventi();
        if (!m_COM->isOpen())
            m_COM->open();
    } catch (const ErroreCom& e) {
        VisErrori::MostraErrore(QStringLiteral("%1 (%2)").arg(e.descrizione).arg(e.numero), QStringLiteral("Collegamento"));
    }
}

void frmPrincipale::pulConnetti_Click() {
    auto splashVisibile = [this] { return m_finestre.splashVisibile && m_finestre.splashVisibile(); };
    auto scriviSplash = [this](const QString& t) {
        if (m_finestre.scriviSplash)
            m_finestre.scriviSplash(t);
    };
    auto rinuncia = [this] {
        return m_finestre.RinunciaCollegamento && leggiVerita(m_finestre.RinunciaCollegamento());
    };

    if (splashVisibile())
        scriviSplash(QStringLiteral("Apertura della porta di comunicazione..."));
    m_BarraPulsanti->pulsante(1)->setEnabled(false);
    scriviStato(QStringLiteral("Apertura porta..."));
    Waits::cediEventi();
    if (!m_COM->isOpen()) {
        ignoraErrori([&] { ApriPorta(); });
        Waits::cediEventi();
    }
    Collega(*m_COM);
    Waits::cediEventi();
    scriviStato(QStringLiteral("Attendere prego..."));
    if (splashVisibile()) {
        scriviSplash(QStringLiteral("Attendere il collegamento..."));
        if (m_finestre.avviaAnimazioneSplash)
            m_finestre.avviaAnimazioneSplash();
    }
    m_tmrChiusuraAutomatica->tag = testoVerita(false);
    m_tmrChiusuraAutomatica->setEnabled(true);
    Waits::cediEventi();

    bool riuscito = false;
    {
        Waits::Attesa attesa;
        for (;;) {
            attesa.passo();
            const bool scaduto = leggiVerita(m_tmrChiusuraAutomatica->tag);
            if (scaduto)
                MessageBoxes::mostra(QStringLiteral("Collegamento non riuscito!"), MessageBoxes::TitoloProgramma);
            if (rinuncia() || scaduto)
                break;
            try {
                if (m_COM->waitingCount() >= 2) {
                    riuscito = true;
                    break;
                }
            } catch (const ErroreCom&) {
                break; // the port is not open
            }
        }
    }
    if (riuscito)
        passiSuccesso();
    else
        passiFallimento();
}

void frmPrincipale::passiFallimento() {
    ignoraErrori([&] {
        if (m_finestre.impostaRinunciaCollegamento)
            m_finestre.impostaRinunciaCollegamento(testoVerita(false));
    });
    m_tmrChiusuraAutomatica->tag = testoVerita(false);
    m_tmrChiusuraAutomatica->setEnabled(false);
    m_BarraPulsanti->pulsante(1)->setEnabled(true);
    if (m_finestre.splashVisibile && m_finestre.splashVisibile()) {
        if (m_finestre.scriviSplash)
            m_finestre.scriviSplash(QStringLiteral("Chiusura della porta di comunicazione..."));
        Waits::cediEventi();
    }
    ignoraErrori([&] { m_COM->close(); });
    m_BarraStato->impostaTesto(1, QStringLiteral("Non connesso"));
    scriviStato(QString());
}

void frmPrincipale::passiSuccesso() {
    m_tmrChiusuraAutomatica->setEnabled(false);
    m_BarraPulsanti->pulsante(1)->setEnabled(true);
    m_BarraPulsanti->impostaImmagine(1, 6);
    m_BarraPulsanti->pulsante(1)->setToolTip(QStringLiteral("Disconnetti"));
    Abilita_Disabilita::AbilitaControlli(true, {m_tmrControllaConn, m_tmrElabInput, m_tmrSensori});
    Comando1D(*m_COM);
    Comando1C(*m_COM);
    PrelevaInput();
    Abilita_Disabilita::MostraControlli(true, {m_imgLivBattLogica, m_imgLivBattMotori});
    m_BarraStato->impostaTesto(1, QStringLiteral("Connesso"));
    scriviStato(QString());
    FuocoTesta();
}

void frmPrincipale::tmrChiusuraAutomatica_Timer() {
    Waits::cediEventi();
    if (m_tmrChiusuraAutomatica->interval() == 1000) {
        m_tmrChiusuraAutomatica->setInterval(5000);
    } else if (m_InvioFatto) {
        m_tmrChiusuraAutomatica->tag = testoVerita(true);
        m_tmrChiusuraAutomatica->setEnabled(false);
        m_InvioFatto = false;
    } else {
        ignoraErrori([&] { m_COM->write(QByteArray(1, '\x01')); });
        m_InvioFatto = true;
    }
}

void frmPrincipale::tmrSensori_Timer() { RichiediSensori(*m_COM); }

void frmPrincipale::tmrControllaConn_Timer() {
    Comando1D(*m_COM);
    Comando1C(*m_COM);

    QByteArray letti;
    {
        Waits::Attesa attesa(LinkTimes::AggiornaBarraMs);
        QElapsedTimer trascorso;
        trascorso.start();
        for (;;) {
            attesa.passo();
            if (!m_COM->isOpen())
                break; // a disconnect ran meanwhile
            const qint64 ms = trascorso.elapsed();
            if (ms > LinkTimes::RicercaDopoMs) {
                m_BarraStato->impostaTesto(1, QStringLiteral("Ricerca..."));
                impostaBarra(LinkTimes::valoreBarra(ms, LinkTimes::LimiteControlloMs));
                Waits::cediEventi();
            }
            if (ms > LinkTimes::LimiteControlloMs)
                break;
            ignoraErrori([&] { letti = m_COM->readAll(); });
            if (!letti.isEmpty())
                break;
        }
    }
    // A disconnect run by a handler nested in the wait has already ended the link; there is nothing left
    // to check, and pressing button 1 now would start a new connection.
    if (!connesso())
        return;

    if (!letti.isEmpty()) {
        m_BufferIngresso.append(letti);
        m_MancataRisposta = false;
        impostaBarra(LinkTimes::MinimoBarra);
        m_BarraStato->impostaTesto(1, QStringLiteral("Connesso"));
        m_tmrElabInput->risveglia();
    } else if (!m_MancataRisposta) {
        m_MancataRisposta = true;
    } else {
        scriviStato(QStringLiteral("Robot non trovato, chiusura della connessione in corso..."));
        Waits::cediEventi();
        BarraPulsanti_ButtonClick(1);
        m_MancataRisposta = false;
        impostaBarra(LinkTimes::MinimoBarra);
    }
}

void frmPrincipale::AllaRisposta(const QString& Stringa) {
    if (!m_COM->isOpen())
        return;
    impostaBarra(LinkTimes::MinimoBarra);
    Waits::Attesa attesa(LinkTimes::AggiornaBarraMs);
    QElapsedTimer trascorso;
    trascorso.start();
    for (;;) {
        attesa.passo();
        if (!m_COM->isOpen())
            return; // a disconnect ran while we waited
        const qint64 ms = trascorso.elapsed();
        impostaBarra(LinkTimes::valoreBarra(ms, LinkTimes::LimiteRispostaMs));
        if (ms >= LinkTimes::LimiteRispostaMs) {
            scriviStato(QStringLiteral("Nessuna risposta."));
            return;
        }
        const int conteggio = m_COM->waitingCount();
        if (conteggio != m_UltimoConteggio) {
            impostaBarra(LinkTimes::MinimoBarra);
            m_UltimoConteggio = conteggio;
            scriviStato(Stringa);
            return;
        }
    }
}

void frmPrincipale::Disconnetti() {
    ignoraErrori([&] {
        if (m_finestre.cameraMostrata && m_finestre.cameraMostrata() && m_finestre.chiudiCamera)
            m_finestre.chiudiCamera();
    });
    ignoraErrori([&] {
        if (m_finestre.esploratoreMostrato && m_finestre.esploratoreMostrato() && m_finestre.chiudiEsploratore)
            m_finestre.chiudiEsploratore();
    });
    ignoraErrori([&] {
        if (processoreAvviato() && m_finestre.Stoppa)
            m_finestre.Stoppa();
    });
    Abilita_Disabilita::AbilitaControlli(false, {m_tmrControllaConn, m_tmrElabInput, m_tmrSensori});
    Scollega(*m_COM);
    ignoraErrori([&] { m_COM->close(); });
    m_BarraStato->impostaTesto(1, QStringLiteral("Non connesso"));
    m_BarraStato->impostaTesto(2, QStringLiteral("<>"));
    m_BarraStato->impostaTesto(3, QStringLiteral("Disconnesso"));
    Abilita_Disabilita::MostraControlli(
        false, {m_imgLivBattLogica, m_imgLivBattMotori, m_shpUltrasuoniDx, m_shpUltrasuoniCe, m_shpUltrasuoniSx});
    m_imgBattLogica->setToolTip(QString());
    m_imgBattMotori->setToolTip(QString());
    m_lblTemperatura->clear();
    m_BarraPulsanti->impostaImmagine(1, 1);
    m_BarraPulsanti->pulsante(1)->setToolTip(QStringLiteral("Connetti ad Orvek"));
}
