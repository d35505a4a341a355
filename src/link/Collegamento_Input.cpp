// The input processor: takes whole messages off the front of the receive buffer and acts on them.
#include "link/Collegamento.h"

#include "common/GuardedTimer.h"
#include "common/Waits.h"
#include "link/MessaggiRobot.h"
#include "link/Ricevitori.h"
#include "link/SerialPort.h"
#include "link/VistaCollegamento.h"

using namespace MessaggiRobot;

namespace {
// Past this the processor leaves further bytes at the port, where the operating system holds them back.
// Well above the longest message (a file-data block of 65535 bytes).
constexpr int LimiteBuffer = 1024 * 1024;
} // namespace

void Collegamento::PrelevaInput() {
    if (m_BufferIngresso.size() >= LimiteBuffer) return;
    ignoraErrori([&] { m_BufferIngresso.append(m_COM->readAll()); });
}

// A hand-over that fails drops its message and lets the processing go on.
template <class F> void Collegamento::consegna(F&& f) {
    mostraTipoMessaggio();
    ignoraErrori(std::forward<F>(f));
}

// Panel 2 gets the type of each message handled. Between two messages of one tick nobody can see it, so
// the text is written only before something that could (a hand-over, a wait, the end of the tick): a
// sensor reply, which always ends on the same type, then leaves the panel as it was, with no repaint.
void Collegamento::mostraTipoMessaggio() {
    if (m_tipoDaMostrare < 0) return;
    const int tipo = m_tipoDaMostrare;
    m_tipoDaMostrare = -1;
    m_vista.scriviTipoMessaggio(tipo);
}

void Collegamento::tmrElabInput_Timer() {
    // While a wait runs, the port is the wait's: the answer wait and the connect attempt watch its count
    // of bytes not yet read, the watchdog reads it itself. The end of the last wait wakes the processor.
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
            if (esito == Esito::Incompleto) break;
            // The buffer was emptied (camera reset) while the message was being handled: start again.
            if (esito == Esito::Ricomincia || generazione != m_BufferIngresso.generazione()) continue;
            m_BufferIngresso.rimuovi(LunghezzaMessaggio);
            if (m_BufferIngresso.isEmpty()) PrelevaInput();
        }
        // Bytes that came in while this tick ran may complete the message at the front.
        const int prima = m_BufferIngresso.size();
        PrelevaInput();
        if (m_BufferIngresso.size() == prima) break;
    }
    mostraTipoMessaggio();
    // Nothing more to parse until new bytes arrive.
    m_tmrElabInput->dormiDopoQuestoGiro();
}

// Waits in place for the first `quanti` bytes of the message at the front. False when the buffer was
// emptied meanwhile.
bool Collegamento::attendiByte(int quanti) {
    if (m_BufferIngresso.size() >= quanti) return true;
    mostraTipoMessaggio();
    const unsigned generazione = m_BufferIngresso.generazione();
    bool svuotato = false;
    Waits::attendi(
        [&] {
            svuotato = generazione != m_BufferIngresso.generazione();
            if (!svuotato) PrelevaInput();
            return svuotato || m_BufferIngresso.size() >= quanti;
        },
        -1);
    return !svuotato;
}

// File data is framed only while a download waits for it on its channel. Otherwise its type byte is
// dropped like any unknown byte: noise taken for a header would swallow up to 64 KB of later messages.
// False when the buffer was emptied while the channel byte was awaited.
bool Collegamento::datiFileAttesi(bool& attesi) {
    attesi = false;
    if (m_file->canaleInScaricamento() < 0) return true;
    if (!attendiByte(2)) return false;
    attesi = m_BufferIngresso.at(1) == m_file->canaleInScaricamento();
    return true;
}

Collegamento::Esito Collegamento::elaboraMessaggio(int& LunghezzaMessaggio) {
    const unsigned char TipoMessaggio = m_BufferIngresso.at(0);
    if (TipoMessaggio == DatiFile) {
        bool attesi = false;
        if (!datiFileAttesi(attesi)) return Esito::Ricomincia;
        if (!attesi) {
            m_tipoDaMostrare = TipoMessaggio;
            return Esito::Fatto;
        }
    }
    if (!attendiByte(byteIntestazione(TipoMessaggio))) return Esito::Ricomincia;
    const BufferIngresso& b = m_BufferIngresso;
    const int lunghezza = lunghezzaMessaggio(b.mid(0, byteIntestazione(TipoMessaggio)));

    // File data shows the wait picture from its header on, while the rest is still coming.
    if (TipoMessaggio == DatiFile) consegna([&] { m_file->ImmagineAttesa(true); });
    if (b.size() < lunghezza) return Esito::Incompleto;
    LunghezzaMessaggio = lunghezza;

    switch (TipoMessaggio) {
    case RigaVideo:
        if (m_vista.vuoleRigheVideo()) {
            consegna([&] { m_video->CalcolaRiga(b.mid(1, LunghezzaRiga)); });
            PrelevaInput();
            Waits::cediEventi();
        }
        return Esito::Fatto; // a row leaves panel 2 alone

    case MessaggioTemperatura: {
        const int gradi = b.at(1);
        m_vista.mostraTemperatura(gradi);
        if (m_sensori->vuoleLetture())
            consegna([&] { m_sensori->VerificaCondizioni(EventoTemperatura(gradi)); });
        break;
    }

    case MessaggioBatterie: {
        const int logica = b.at(1);
        const int motori = b.at(2);
        m_vista.mostraBatterie(logica, motori);
        if (m_sensori->vuoleLetture())
            consegna([&] { m_sensori->VerificaCondizioni(EventoBatterie(logica, motori)); });
        break;
    }

    case MessaggioUltrasuoni: {
        const int destro = b.at(1), centro = b.at(2), sinistro = b.at(3);
        m_vista.mostraUltrasuoni(destro, centro, sinistro);
        if (m_sensori->vuoleLetture())
            consegna([&] {
                m_sensori->VerificaCondizioni(EventoUltrasuoni(destro != 0, centro != 0, sinistro != 0));
            });
        break;
    }

    case StatoFile:
        if (m_file->mostrato() && b.at(2) != 4) consegna([&] { m_file->StatoFile(b.at(1), b.at(2)); });
        break;

    case DatiFile:
        consegna([&] { m_file->DatiFile(b.at(1), b.mid(4, lunghezza - 5)); });
        break;

    case VoceElenco:
        if (m_file->mostrato())
            consegna([&] { m_file->VisualizzaElenco(b.at(1), b.at(2), b.mid(4, lunghezza - 5)); });
        break;

    default:
        break;
    }
    m_tipoDaMostrare = TipoMessaggio;
    return Esito::Fatto;
}
