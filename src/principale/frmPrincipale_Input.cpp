// The input processor: takes whole messages off the front of the receive buffer and acts on them.
#include "principale/frmPrincipale.h"

#include "common/Gest_Variabili.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "link/MessaggiRobot.h"
#include "link/SerialPort.h"
#include "common/Shape.h"
#include "link/BarraStato.h"
#include "common/Twips.h"
#include "common/Waits.h"

#include <QLabel>

using namespace MessaggiRobot;

namespace {
// Past this the processor leaves further bytes at the port, where the operating system holds them back.
// Well above the longest message (a file-data block of 65535 bytes).
constexpr int LimiteBuffer = 1024 * 1024;
} // namespace

void frmPrincipale::PrelevaInput() {
    if (m_BufferIngresso.size() >= LimiteBuffer)
        return;
    try {
        m_BufferIngresso.append(m_COM->readAll());
    } catch (...) {
    }
}

bool frmPrincipale::processoreAvviato() {
    return m_finestre.StatoProcessore && m_finestre.StatoProcessore() == QStringLiteral("AVVIATO");
}

// A failing hand-over drops its message and lets the processing go on.
template <class F> void frmPrincipale::consegna(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

void frmPrincipale::tmrElabInput_Timer() {
    // While another handler waits for the robot the processor holds back, as it did when it sat below
    // every handler: that handler's answer test watches the port's count of bytes not yet read.
    if (Waits::attiveOra() > 0) {
        m_tmrElabInput->dormiDopoQuestoGiro();
        return;
    }
    PrelevaInput();
    for (;;) {
        while (!m_BufferIngresso.isEmpty()) {
            const unsigned generazione = m_BufferIngresso.generazione();
            int LunghezzaMessaggio = 1;
            const Esito esito = elaboraMessaggio(LunghezzaMessaggio);
            if (esito == Esito::Incompleto)
                break;
            // The buffer was emptied (camera reset) while the message was being handled: start again.
            if (esito == Esito::Ricomincia || generazione != m_BufferIngresso.generazione())
                continue;
            m_BufferIngresso.rimuovi(LunghezzaMessaggio);
            if (m_BufferIngresso.isEmpty())
                PrelevaInput();
        }
        // Bytes that came in while this tick ran may complete the message at the front.
        const int prima = m_BufferIngresso.size();
        PrelevaInput();
        if (m_BufferIngresso.size() == prima)
            break;
    }
    // Nothing more to parse until new bytes arrive.
    m_tmrElabInput->dormiDopoQuestoGiro();
}

// Waits in place for the first `quanti` bytes of the message at the front. False when the buffer was
// emptied meanwhile.
bool frmPrincipale::attendiByte(int quanti) {
    if (m_BufferIngresso.size() >= quanti)
        return true;
    const unsigned generazione = m_BufferIngresso.generazione();
    Waits::Attesa attesa;
    while (m_BufferIngresso.size() < quanti) {
        attesa.passo();
        if (generazione != m_BufferIngresso.generazione())
            return false;
        PrelevaInput();
    }
    return true;
}

frmPrincipale::Esito frmPrincipale::elaboraMessaggio(int& LunghezzaMessaggio) {
    const unsigned char TipoMessaggio = m_BufferIngresso.at(0);
    if (!attendiByte(byteIntestazione(TipoMessaggio)))
        return Esito::Ricomincia;
    const BufferIngresso& b = m_BufferIngresso;

    switch (TipoMessaggio) {
    case RigaVideo:
        if (b.size() < LunghezzaRiga)
            return Esito::Incompleto;
        LunghezzaMessaggio = LunghezzaRiga;
        if (ModoCamera() == QStringLiteral("Camera")) {
            consegna([&] {
                if (m_finestre.CalcolaRiga)
                    m_finestre.CalcolaRiga(b.mid(1, LunghezzaRiga));
            });
            PrelevaInput();
            Waits::cediEventi();
        }
        return Esito::Fatto; // a row leaves panel 2 alone

    case MessaggioTemperatura:
        LunghezzaMessaggio = 2;
        mostraTemperatura(b.at(1));
        break;

    case MessaggioBatterie:
        LunghezzaMessaggio = 3;
        mostraBatterie(b.at(1), b.at(2));
        break;

    case MessaggioUltrasuoni:
        LunghezzaMessaggio = 4;
        mostraUltrasuoni(b.at(1), b.at(2), b.at(3));
        break;

    case StatoFile:
        LunghezzaMessaggio = 3;
        if (m_finestre.esploratoreMostrato && m_finestre.esploratoreMostrato() && b.at(2) != 4)
            consegna([&] {
                if (m_finestre.StatoFile)
                    m_finestre.StatoFile(b.at(1), b.at(2));
            });
        break;

    case DatiFile: {
        const int numFile = b.at(1);
        const int N = b.at(2) | (b.at(3) << 8);
        consegna([&] {
            if (m_finestre.ImmagineAttesa)
                m_finestre.ImmagineAttesa(true);
        });
        if (b.size() < N + 5)
            return Esito::Incompleto;
        LunghezzaMessaggio = N + 5;
        consegna([&] {
            if (m_finestre.DatiFile)
                m_finestre.DatiFile(numFile, b.mid(4, N));
        });
        break;
    }

    case VoceElenco: {
        const int N = b.at(3);
        if (b.size() < N + 5)
            return Esito::Incompleto;
        LunghezzaMessaggio = N + 5;
        if (m_finestre.esploratoreMostrato && m_finestre.esploratoreMostrato())
            consegna([&] {
                if (m_finestre.VisualizzaElenco)
                    m_finestre.VisualizzaElenco(b.at(1), b.at(2), b.mid(4, N));
            });
        break;
    }

    default:
        LunghezzaMessaggio = 1;
        break;
    }
    m_BarraStato->impostaTesto(2, QStringLiteral("<%1>").arg(TipoMessaggio));
    return Esito::Fatto;
}

void frmPrincipale::mostraTemperatura(int gradi) {
    if (gradi <= TemperaturaMassimaMostrata)
        m_lblTemperatura->setText(QStringLiteral("%1°").arg(gradi));
    if (processoreAvviato())
        consegna([&] { m_finestre.VerificaCondizioni(EventoTemperatura(gradi)); });
}

void frmPrincipale::mostraBatterie(int logica, int motori) {
    auto larghezza = [](int livello) {
        return twipsInPixel(Gest_Variabili::Proporzione(std::uint8_t(livello), 255, LarghezzaBarraPiena));
    };
    m_imgLivBattLogica->resize(larghezza(logica), m_imgLivBattLogica->height());
    m_imgLivBattMotori->resize(larghezza(motori), m_imgLivBattMotori->height());
    m_imgBattLogica->setToolTip(QStringLiteral("%1/255 %2").arg(logica).arg(ParolaBatteria(logica)));
    m_imgBattMotori->setToolTip(QStringLiteral("%1/255 %2").arg(motori).arg(ParolaBatteria(motori)));
    if (processoreAvviato())
        consegna([&] { m_finestre.VerificaCondizioni(EventoBatterie(logica, motori)); });
}

void frmPrincipale::mostraUltrasuoni(int destro, int centro, int sinistro) {
    m_shpUltrasuoniDx->setVisible(destro != 0);
    m_shpUltrasuoniCe->setVisible(centro != 0);
    m_shpUltrasuoniSx->setVisible(sinistro != 0);
    if (processoreAvviato())
        consegna([&] {
            m_finestre.VerificaCondizioni(EventoUltrasuoni(!m_shpUltrasuoniDx->isHidden(),
                                                           !m_shpUltrasuoniCe->isHidden(),
                                                           !m_shpUltrasuoniSx->isHidden()));
        });
}
