#pragma once
// The manual panel: the three modes with the arrows that drive the robot, the head picture with its eye
// LEDs, the devices beside it, the label buttons, the voice messages, the phrases and the sounds. It lies
// over the whole client area of the window that holds it, every control at its design place, and it meets
// that window only through the link it sends on and the recording it adds lines to. Its handlers are
// spread over several files by concern.
#include "panel/AnteprimaTasti.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class CasellaNumero;
class ComparsaLED;
class Etichetta;
class GuardedTimer;
class Immagine;
class LineaRobot;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Registrazione;
class Shape;

class PannelloManuale : public QWidget, public RicevitoreTasti {
    Q_OBJECT
public:
    PannelloManuale(LineaRobot& linea, Registrazione& registrazione, QWidget* padre = nullptr);
    ~PannelloManuale() override;

    // The panel's part of the window's load step: the lists filled with their first choices, and the
    // pictures of the pelvis and arm arrows.
    void Form_Load();
    // The head picture is the resting focus, from where the keys drive the robot; it takes the focus when
    // the panel is on the screen.
    QWidget* ImgTesta() const { return m_ImgTesta; }
    void FuocoTesta();

    // What other code reads of the panel.
    Immagine* imgFreccia(int indice) const; // 1..10
    QComboBox* cbVelocita() const { return m_cbVelocita; }
    QComboBox* cbModGiro() const { return m_cbModGiro; }
    QComboBox* cbStepV() const { return m_cbStepV; }
    QComboBox* cbStepO() const { return m_cbStepO; }
    QComboBox* cbMex() const { return m_cbMex; }
    QComboBox* cbProgrammi() const { return m_cbProgrammi; }
    // Pictures of the arrows and mode icons: 1-4 arrows up, left, right, down; 5-8 the same pressed;
    // 9 vertical head steps, 10 speed, 11 horizontal head steps, 12 kind of turn.
    static QString ListaImg(int indice);
    // Pressed while a key that has acted is held, released after a release, none at start.
    enum class Tasto { Nessuno, Premuto, Rilasciato };
    Tasto StatoTasto() const { return m_StatoTasto; }
    // The side of the head the pointer last chose (the head picture's tag, named in the status texts):
    // "destro" (left half of the picture, the robot faces the user), "sinistro" or "" for none.
    QString LatoTesta() const { return m_LatoTesta; }

private:
    // Keys as the window sees them before the focused control (AnteprimaTasti): key codes 37-40 the
    // arrows, 32 Space.
    void Form_KeyDown(int KeyCode, int Shift) override;
    void Form_KeyUp(int KeyCode, int Shift) override;
    void tastoAncoraTenuto() override;

    // Every manual action: recorded as a move-list line while recording, otherwise the command is sent
    // and, when there is a status text, the robot's answer awaited with it.
    void azioneManuale(const QString& riga, const std::function<void()>& comando, const QString& stato);
    void costruisciModi();        // modes, driving, label buttons
    void costruisciTesta();       // head picture and eye LEDs
    void costruisciDispositivi(); // position LEDs, gripper, tools, stored programs
    void costruisciMessaggi();    // voice messages
    void costruisciFrasiSuoni();  // phrases and sounds

    // ==== Modes, driving, label buttons (_Modi.cpp, _Guida.cpp, _PulsantiEtichetta.cpp) ====
    enum class Modo { Base, Braccia, Testa };
    void impostaModo(Modo modo);
    bool modoBase() const;
    bool modoTesta() const;
    int posizioneModGiro() const;
    void collegaGuida();
    void costruisciPulsantiEtichetta();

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

    QRadioButton* m_opzTesta = nullptr;
    QRadioButton* m_opzBraccia = nullptr;
    QRadioButton* m_opzBase = nullptr;
    QComboBox* m_cbVelocita = nullptr;
    QComboBox* m_cbModGiro = nullptr;
    QComboBox* m_cbStepV = nullptr;
    QComboBox* m_cbStepO = nullptr;
    Immagine* m_Image1 = nullptr;
    Immagine* m_Image2 = nullptr;
    QLabel* m_lblOpzioni = nullptr;
    std::array<Immagine*, 11> m_imgFreccia{};
    Tasto m_StatoTasto = Tasto::Nessuno;

    Etichetta* m_lblAccLED = nullptr;
    Shape* m_Shape3 = nullptr;
    Etichetta* m_lblSpLED = nullptr;
    Shape* m_Shape4 = nullptr;
    Etichetta* m_lblScattaFoto = nullptr;
    Shape* m_Shape12 = nullptr;
    Etichetta* m_lblStop = nullptr;
    Shape* m_shpStop = nullptr;

    // ==== Head picture, eye LEDs, devices (_Testa.cpp, _Dispositivi.cpp) ====
    // Positions in twips.
    void ImgTesta_MouseMove(int Button, int Shift, int X, int Y);
    void ImgTesta_MouseDown(int Button, int Shift, int X, int Y);
    void tmrAnimazFrecce_Timer();
    void imgfr_MouseDown(int Index, int Button, int Shift, int X, int Y);
    void Form_MouseMove(int Button, int Shift, int X, int Y); // over no control
    void comparsa_Click(ComparsaLED& c, int riga);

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

    QWidget* m_ImgTesta = nullptr;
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

    // ==== Voice messages, phrases and sounds (_Messaggi.cpp, _FrasiSuoni.cpp) ====
    // Positions in twips.
    void cbMex_Click();
    void pulPlayMex_Click();
    void pulStopMex_Click();
    void pulRegistraMex_Click();
    void pulCancMex_Click();
    void pulPlayMex_MouseMove(int Button, int Shift, int X, int Y);
    void pulStopMex_MouseMove(int Button, int Shift, int X, int Y);
    void pulRegistraMex_MouseMove(int Button, int Shift, int X, int Y);
    void pulCancMex_MouseMove(int Button, int Shift, int X, int Y);
    int numeroMex() const;

    void txtValFrase_Change();
    void txtValFrase_Click();
    void txtValFrase_LostFocus();
    void pulFrase_Click();
    void txtValSuono_Change();
    void txtValSuono_Click();
    void txtValSuono_LostFocus();
    void pulSuono_Click();

    QGroupBox* m_corMex = nullptr;
    QComboBox* m_cbMex = nullptr;
    Immagine* m_pulPlayMex = nullptr;
    Immagine* m_pulStopMex = nullptr;
    Immagine* m_pulRegistraMex = nullptr;
    Immagine* m_pulCancMex = nullptr;

    CasellaNumero* m_txtValFrase = nullptr;
    QScrollBar* m_SuGiu1 = nullptr;
    QPushButton* m_pulFrase = nullptr;
    CasellaNumero* m_txtValSuono = nullptr;
    QScrollBar* m_SuGiu2 = nullptr;
    QPushButton* m_pulSuono = nullptr;

    LineaRobot& m_linea;
    Registrazione& m_registrazione;
};
