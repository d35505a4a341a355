#pragma once
// The main window: the toolbar, the status and progress bars, the sensor indicators and the manual panel.
// It owns the link to the robot and shows what the link reports. Its handlers are spread over several
// files by concern.
#include "common/FiltroEventi.h"
#include "link/Collegamento.h"
#include "link/VistaCollegamento.h"
#include "principale/Finestre.h"

#include <QMainWindow>
#include <array>
#include <functional>

class BarraPulsanti;
class BarraStato;
class ComparsaLED;
class GuardedTimer;
class Immagine;
class QComboBox;
class Etichetta;
class QLabel;
class QListWidget;
class QProgressBar;
class SerialPort;
class Shape;
class frmImpostaPorta;

class frmPrincipale : public QMainWindow, private VistaCollegamento {
    Q_OBJECT
public:
    explicit frmPrincipale(SerialPort* COM, QWidget* padre = nullptr);
    ~frmPrincipale() override;

    // The link, which every window that talks to the robot is given; the names below forward to it.
    Collegamento& collegamento() { return *m_collegamento; }
    SerialPort& COM() const { return m_collegamento->COM(); }
    // The other windows; the link hands its messages to the camera, explorer and list processor here.
    const Finestre& finestre() const { return m_finestre; }
    void impostaFinestre(const Finestre& finestre);

    // Link life cycle.
    void pulConnetti_Click() { m_collegamento->pulConnetti_Click(); }
    void AllaRisposta(const QString& Stringa) { m_collegamento->AllaRisposta(Stringa); }
    void scriviStato(const QString& testo) override; // status-bar panel 3
    bool connesso() const { return m_collegamento->connesso(); }
    BufferIngresso& bufferIngresso() { return m_collegamento->bufferIngresso(); }
    GuardedTimer* tmrChiusuraAutomatica() const { return m_collegamento->tmrChiusuraAutomatica(); }
    GuardedTimer* tmrElabInput() const { return m_collegamento->tmrElabInput(); }
    GuardedTimer* tmrSensori() const { return m_collegamento->tmrSensori(); }
    GuardedTimer* tmrControllaConn() const { return m_collegamento->tmrControllaConn(); }

    // Toolbar.
    void BarraPulsanti_ButtonClick(int indice);
    BarraPulsanti* barraPulsanti() const { return m_BarraPulsanti; }
    bool ModoCamera() const;
    void impostaModoCamera(bool camera);
    void mostraCamera(); // the camera button's routine: ModoCamera set, the camera window shown
    // The options dialog, modal; tests replace it.
    std::function<void()> mostraOpzioni;

    BarraStato* barraStato() const { return m_BarraStato; }
    QProgressBar* barraCaricamento() const { return m_BarraCaricamento; }
    QWidget* ImgTesta() const { return m_ImgTesta; }

    // Start-up: the splash and the program folder, then the load step.
    void Form_Initialize();
    void Form_Load();
    void impostaCartellaProgramma(const QString& cartella) { m_cartellaProgramma = cartella; }
    // A close the system or another program asks for (session end, a termination signal): no question,
    // the goodbye byte, and the end.
    void chiudiDaSistema();
    // Where the window goes on a screen of the given size (all in twips).
    static QPoint posizioneIniziale(int larghezzaSchermo, int altezzaSchermo, int larghezza, int altezza);

    // Recording into the move list.
    bool InserimentoAttivo();
    void Aggiungi(const QString& Stringa);

    // The load step's picture library: the program installs it, the library being the camera's data.
    std::function<void()> caricaLibreriaImmagini;

    Immagine* imgFreccia(int indice) const; // 1..10
    QComboBox* cbVelocita() const { return m_cbVelocita; }
    QComboBox* cbModGiro() const { return m_cbModGiro; }
    QComboBox* cbStepV() const { return m_cbStepV; }
    QComboBox* cbStepO() const { return m_cbStepO; }
    QComboBox* cbMex() const { return m_cbMex; }
    QComboBox* cbProgrammi() const { return m_cbProgrammi; }

    // ==== Manual panel: what other code reads of it, and the handlers tests drive directly ====
    // Keys as the window sees them before the focused control; key codes 37-40 the arrows, 32 Space.
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyUp(int KeyCode, int Shift);
    // A release that turned out to be the keyboard's own repeat: the key is still held.
    void tastoAncoraTenuto();
    // Pictures of the arrows and mode icons: 1-4 arrows up, left, right, down; 5-8 the same pressed;
    // 9 vertical head steps, 10 speed, 11 horizontal head steps, 12 kind of turn.
    static QString ListaImg(int indice);
    // "Tasto premuto" while a key that has acted is held, "Tasto rilasciato" after a release, "" at start.
    QString StatoTasto() const { return m_StatoTasto; }
    // The side of the head the pointer last chose (the head picture's tag): "destro" (left half of the
    // picture, the robot faces the user), "sinistro" or "" for none.
    QString LatoTesta() const { return m_LatoTesta; }
    void impostaLatoTesta(const QString& lato) { m_LatoTesta = lato; }
    // The hover guard of the "Accendi LED" and "Spegni LED" lists: "NO" while the hover moves the selection.
    QString ClickConsentitoOn() const;
    QString ClickConsentitoOff() const;
    void ImgTesta_MouseMove(int Button, int Shift, int X, int Y);
    void tmrAnimazFrecce_Timer();
    void mnuComparsaOn_MouseMove(int Button, int Shift, int X, int Y);
    void mnuComparsaOff_MouseMove(int Button, int Shift, int X, int Y);
    // Head picture and eye LEDs; positions in twips.

private:
    // ==== Manual panel: modes, driving, label buttons (panel/frmPrincipale_Pannello.cpp, _Guida.cpp,
    // _PulsantiEtichetta.cpp) ====

    // Modes: which option button is selected decides what the arrows and keys drive.
    void opzBase_Click();
    void opzBraccia_Click();
    void opzTesta_Click();
    void opzBase_MouseUp(int Button, int Shift, int X, int Y);
    void opzBraccia_MouseUp(int Button, int Shift, int X, int Y);
    void opzTesta_MouseUp(int Button, int Shift, int X, int Y);
    void cbVelocita_Click();
    void cbModGiro_Click();
    void cbStepV_Click();
    void cbStepO_Click();

    void imgFreccia_MouseDown(int Index, int Button, int Shift, int X, int Y);
    void imgFreccia_MouseUp(int Index, int Button, int Shift, int X, int Y);

    // The buttons drawn as a label on a shape.
    void lblAccLED_MouseDown(int Button, int Shift, int X, int Y);
    void lblAccLED_MouseUp(int Button, int Shift, int X, int Y);
    void lblAccLED_Click();
    void lblSpLED_MouseDown(int Button, int Shift, int X, int Y);
    void lblSpLED_MouseUp(int Button, int Shift, int X, int Y);
    void lblSpLED_Click();
    void lblScattaFoto_MouseDown(int Button, int Shift, int X, int Y);
    void lblScattaFoto_MouseUp(int Button, int Shift, int X, int Y);
    void lblScattaFoto_Click();
    void lblStop_MouseDown(int Button, int Shift, int X, int Y);
    void lblStop_MouseUp(int Button, int Shift, int X, int Y);
    void lblStop_Click();
    // ==== end: modes, driving, label buttons ====

    // ==== Manual panel: head picture, eye LEDs, devices (panel/frmPrincipale_Testa.cpp, _Dispositivi.cpp)
    // ====

    // Head picture and eye LEDs; positions in twips.
    void ImgTesta_MouseDown(int Button, int Shift, int X, int Y);
    void imgfr_MouseDown(int Index, int Button, int Shift, int X, int Y);
    void Form_MouseMove(int Button, int Shift, int X, int Y);
    void mnuComparsaOn_Click();
    void mnuComparsaOff_Click();

    // Position LEDs, gripper, tools, stored programs.
    void imgLEDPos_MouseDown(int Button, int Shift, int X, int Y);
    void imgLEDPos_MouseMove(int Button, int Shift, int X, int Y);
    void imgPinzaAperta_Click();
    void imgPinzaChiusa_Click();
    void imgToolSx_MouseDown(int Button, int Shift, int X, int Y);
    void imgToolSx_MouseMove(int Button, int Shift, int X, int Y);
    void imgToolDx_MouseDown(int Button, int Shift, int X, int Y);
    void imgToolDx_MouseMove(int Button, int Shift, int X, int Y);
    void imgPlayProg_Click();
    void imgStopProg_Click();
    void cbProgrammi_Click();
    // ==== end: head picture, eye LEDs, devices ====

    // ==== Manual panel: voice messages, phrases and sounds (panel/frmPrincipale_Messaggi.cpp,
    // _FrasiSuoni.cpp) ====
    // Voice messages; positions in twips.
    void cbMex_Click();
    void pulPlayMex_Click();
    void pulStopMex_Click();
    void pulRegistraMex_Click();
    void pulCancMex_Click();
    void pulPlayMex_MouseMove(int Button, int Shift, int X, int Y);
    void pulStopMex_MouseMove(int Button, int Shift, int X, int Y);
    void pulRegistraMex_MouseMove(int Button, int Shift, int X, int Y);
    void pulCancMex_MouseMove(int Button, int Shift, int X, int Y);

    // Phrases and sounds.
    void txtValFrase_Change();
    void txtValFrase_Click();
    void txtValFrase_LostFocus();
    void pulFrase_Click();
    void txtValSuono_Change();
    void txtValSuono_Click();
    void txtValSuono_LostFocus();
    void pulSuono_Click();
    // ==== end: voice messages, phrases and sounds ====

    // The head picture takes the focus, when the window is on the screen.
    void FuocoTesta();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Every manual action: recorded as a move-list line while recording, otherwise the command is sent
    // and, when there is a status text, the robot's answer awaited with it.
    void azioneManuale(const QString& riga, const std::function<void()>& comando, const QString& stato);
    void costruisciIndicatori(QWidget* area);
    void costruisciPannello(QWidget* area);    // modes, driving, label buttons
    void costruisciTesta(QWidget* area);       // head picture and eye LEDs
    void costruisciDispositivi(QWidget* area); // position LEDs, gripper, tools, stored programs
    void costruisciMessaggi(QWidget* area);    // voice messages
    void costruisciFrasiSuoni(QWidget* area);  // phrases and sounds
    void Form_Resize();
    void Form_Activate();
    bool Form_QueryUnload(bool richiestaUtente);
    void eseguiPulsante(int indice);
    void Disconnetti();

    // What the link shows here.
    void scriviStatoLink(const QString& testo) override;
    void scriviTipoMessaggio(int tipo) override;
    void impostaBarra(int valore) override;
    void abilitaConnessione(bool abilitato) override;
    void collegato() override;
    void premiConnessione() override;
    QWidget* finestraDialoghi() override { return this; }
    bool vuoleRigheVideo() override { return ModoCamera(); }
    bool splashVisibile() override;
    void scriviSplash(const QString& testo) override;
    void avviaAnimazioneSplash() override;
    bool rinunciaCollegamento() override;
    void azzeraRinunciaCollegamento() override;
    void mostraTemperatura(int gradi) override;
    void mostraBatterie(int logica, int motori) override;
    void mostraUltrasuoni(int destro, int centro, int sinistro) override;

    Collegamento* m_collegamento;
    Finestre m_finestre;

    BarraPulsanti* m_BarraPulsanti = nullptr;
    BarraStato* m_BarraStato = nullptr;
    QProgressBar* m_BarraCaricamento = nullptr;
    QWidget* m_ImgTesta = nullptr;

    QLabel* m_lblTemperatura = nullptr;
    Immagine* m_imgSensori = nullptr;
    Immagine* m_imgBattLogica = nullptr;
    Immagine* m_imgBattMotori = nullptr;
    QWidget* m_imgLivBattLogica = nullptr; // level bars (BarraLivello)
    QWidget* m_imgLivBattMotori = nullptr;
    Shape* m_shpUltrasuoniDx = nullptr;
    Shape* m_shpUltrasuoniCe = nullptr;
    Shape* m_shpUltrasuoniSx = nullptr;

    QString m_cartellaProgramma;
    bool m_chiusuraDiSistema = false;

    // ==== Manual panel: modes, driving, label buttons (members) ====
    enum class Modo { Base, Braccia, Testa };
    void impostaModo(Modo modo);
    bool modoBase() const;
    bool modoTesta() const;
    int posizioneModGiro() const;
    void collegaGuida();
    void costruisciPulsantiEtichetta(QWidget* area);

    class QRadioButton* m_opzTesta = nullptr;
    class QRadioButton* m_opzBraccia = nullptr;
    class QRadioButton* m_opzBase = nullptr;
    QComboBox* m_cbVelocita = nullptr;
    QComboBox* m_cbModGiro = nullptr;
    QComboBox* m_cbStepV = nullptr;
    QComboBox* m_cbStepO = nullptr;
    Immagine* m_Image1 = nullptr;
    Immagine* m_Image2 = nullptr;
    QLabel* m_lblOpzioni = nullptr;
    std::array<Immagine*, 11> m_imgFreccia{};
    QString m_StatoTasto;

    Etichetta* m_lblAccLED = nullptr;
    Shape* m_Shape3 = nullptr;
    Etichetta* m_lblSpLED = nullptr;
    Shape* m_Shape4 = nullptr;
    Etichetta* m_lblScattaFoto = nullptr;
    Shape* m_Shape12 = nullptr;
    Etichetta* m_lblStop = nullptr;
    Shape* m_shpStop = nullptr;
    // ==== end: modes, driving, label buttons (members) ====

    // ==== Manual panel: head picture, eye LEDs, devices (members) ====
    void comparsa_Click(ComparsaLED& c, int riga);

    QString m_LatoTesta;
    int m_PassoFrecce = 0;
    Etichetta* m_lblLED = nullptr;
    std::array<Immagine*, 4> m_imgfr{};
    GuardedTimer* m_tmrAnimazFrecce = nullptr;
    ComparsaLED* m_ComparsaOn = nullptr; // the eye-LED pop-ups
    ComparsaLED* m_ComparsaOff = nullptr;

    Immagine* m_imgLEDPos = nullptr;
    Immagine* m_imgPinzaAperta = nullptr;
    Immagine* m_imgPinzaChiusa = nullptr;
    Immagine* m_imgToolSx = nullptr;
    Immagine* m_imgToolDx = nullptr;
    Immagine* m_imgPlayProg = nullptr;
    Immagine* m_imgStopProg = nullptr;
    QComboBox* m_cbProgrammi = nullptr;
    // ==== end: head picture, eye LEDs, devices (members) ====

    // ==== Manual panel: voice messages, phrases and sounds (members) ====
    class QGroupBox* m_corMex = nullptr;
    QComboBox* m_cbMex = nullptr;
    Immagine* m_pulPlayMex = nullptr;
    Immagine* m_pulStopMex = nullptr;
    Immagine* m_pulRegistraMex = nullptr;
    Immagine* m_pulCancMex = nullptr;
    int numeroMex() const;

    class CasellaNumero* m_txtValFrase = nullptr;
    class QScrollBar* m_SuGiu1 = nullptr;
    class QPushButton* m_pulFrase = nullptr;
    class CasellaNumero* m_txtValSuono = nullptr;
    class QScrollBar* m_SuGiu2 = nullptr;
    class QPushButton* m_pulSuono = nullptr;
    // ==== end: voice messages, phrases and sounds (members) ====
};
