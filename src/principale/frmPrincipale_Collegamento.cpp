// What the link shows on this window: the status and progress bars, toolbar button 1, the splash during
// the start-up connect, the sensor indicators; and the disconnect routine.
#include "principale/frmPrincipale.h"

#include "common/Abilita_Disabilita.h"
#include "common/ErroreProgramma.h"
#include "common/Gest_Variabili.h"
#include "common/Immagine.h"
#include "common/Shape.h"
#include "common/Twips.h"
#include "link/BarraStato.h"
#include "link/MessaggiRobot.h"
#include "panel/PannelloManuale.h"
#include "principale/BarraPulsanti.h"

#include <QLabel>
#include <QProgressBar>

using namespace MessaggiRobot;

// Stores the window set and hands the camera, explorer and processor to the link as receivers; the
// toolbar handlers reach these windows through m_finestre, so this must come before any button is
// used.
void frmPrincipale::impostaFinestre(const Finestre& finestre) {
    m_finestre = finestre;
    m_collegamento->impostaRicevitori(finestre.camera, finestre.esploratore, finestre.processore);
}

// Status-bar panels: 1 holds the link state, 2 the last message type and 3 the program state;
// Disconnetti resets all three.
void frmPrincipale::scriviStato(const QString& testo) {
    m_BarraStato->impostaTesto(3, testo);
}
void frmPrincipale::scriviStatoConNome(const QString& modello, const QString& nome) {
    m_BarraStato->impostaTesto(3, modello, nome);
}
void frmPrincipale::scriviStatoLink(const QString& testo) {
    m_BarraStato->impostaTesto(1, testo);
}
void frmPrincipale::scriviTipoMessaggio(int tipo) {
    // For example type 5 shows "<5>"; Disconnetti puts back "<>".
    m_BarraStato->impostaTesto(2, QStringLiteral("<%1>").arg(tipo));
}
void frmPrincipale::impostaBarra(int valore) {
    m_BarraCaricamento->setValue(valore);
}
void frmPrincipale::abilitaConnessione(bool abilitato) {
    m_BarraPulsanti->pulsante(1)->setEnabled(abilitato);
}
// Goes through the same handler as a click, so it connects or disconnects according to button 1's
// current picture.
void frmPrincipale::premiConnessione() {
    BarraPulsanti_ButtonClick(1);
}

void frmPrincipale::collegato() {
    // Picture 6 makes the next press of button 1 dispatch to Disconnetti.
    m_BarraPulsanti->impostaImmagine(1, 6);
    m_BarraPulsanti->pulsante(1)->setToolTip(QStringLiteral("Disconnetti"));
    Abilita_Disabilita::MostraControlli(true, {m_imgLivBattLogica, m_imgLivBattMotori});
    m_pannello->FuocoTesta();
}

bool frmPrincipale::splashVisibile() {
    return m_finestre.splash->visibile();
}
void frmPrincipale::scriviSplash(const QString& testo) {
    m_finestre.splash->scrivi(testo);
}
void frmPrincipale::avviaAnimazioneSplash() {
    m_finestre.splash->avviaAnimazione();
}
bool frmPrincipale::rinunciaCollegamento() {
    return m_finestre.splash->RinunciaCollegamento();
}
void frmPrincipale::azzeraRinunciaCollegamento() {
    m_finestre.splash->impostaRinunciaCollegamento(false);
}

// Each window is closed in its own ignoraErrori, so a failure closing one still lets the others,
// and the link's disconnect, run; the windows go before the link does.
void frmPrincipale::Disconnetti() {
    ignoraErrori([&] {
        if (m_finestre.camera->mostrata()) m_finestre.camera->chiudi();
    });
    ignoraErrori([&] {
        if (m_finestre.esploratore->mostrato()) m_finestre.esploratore->chiudi();
    });
    ignoraErrori([&] {
        if (m_finestre.processore->StatoProcessore() == FinestraProcessore::Stato::Avviato)
            m_finestre.processore->Stoppa();
    });
    m_collegamento->Disconnetti();
    m_BarraStato->impostaTesto(1, QStringLiteral("Non connesso"));
    m_BarraStato->impostaTesto(2, QStringLiteral("<>"));
    m_BarraStato->impostaTesto(3, QStringLiteral("Disconnesso"));
    // The sensor indicators are hidden and their tooltips and the temperature cleared, so no
    // reading from the last session stays on screen.
    Abilita_Disabilita::MostraControlli(false, {m_imgLivBattLogica, m_imgLivBattMotori, m_shpUltrasuoniDx,
                                                m_shpUltrasuoniCe, m_shpUltrasuoniSx});
    m_imgBattLogica->setToolTip(QString());
    m_imgBattMotori->setToolTip(QString());
    m_lblTemperatura->clear();
    // Picture 1 makes the next press of button 1 connect again.
    m_BarraPulsanti->impostaImmagine(1, 1);
    m_BarraPulsanti->pulsante(1)->setToolTip(QStringLiteral("Connetti ad Orvek"));
}

void frmPrincipale::mostraTemperatura(int gradi) {
    // A reading above TemperaturaMassimaMostrata leaves the last shown text unchanged.
    if (gradi <= TemperaturaMassimaMostrata) m_lblTemperatura->setText(QStringLiteral("%1°").arg(gradi));
}

void frmPrincipale::mostraBatterie(int logica, int motori) {
    auto larghezza = [](int livello) {
        // A level of 0 to 255 is scaled to LarghezzaBarraPiena twips, then to pixels: 255 gives
        // the full width, 128 about half. The uint8_t cast wraps values outside that range, so 256
        // becomes 0.
        return twipsInPixel(Gest_Variabili::Proporzione(std::uint8_t(livello), 255, LarghezzaBarraPiena));
    };
    m_imgLivBattLogica->resize(larghezza(logica), m_imgLivBattLogica->height());
    m_imgLivBattMotori->resize(larghezza(motori), m_imgLivBattMotori->height());
    // The robot repeats the same levels three times a second: a tooltip that stays is not set again.
    auto suggerimento = [](QWidget* batteria, int livello) {
        // For example a level of 200 gives "200/255 " followed by ParolaBatteria(200).
        const QString testo = QStringLiteral("%1/255 %2").arg(livello).arg(ParolaBatteria(livello));
        if (batteria->toolTip() != testo) batteria->setToolTip(testo);
    };
    suggerimento(m_imgBattLogica, logica);
    suggerimento(m_imgBattMotori, motori);
}

void frmPrincipale::mostraUltrasuoni(int destro, int centro, int sinistro) {
    // An indicator shows for any nonzero reading and hides for 0.
    m_shpUltrasuoniDx->setVisible(destro != 0);
    m_shpUltrasuoniCe->setVisible(centro != 0);
    m_shpUltrasuoniSx->setVisible(sinistro != 0);
}
