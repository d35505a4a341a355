// Position LEDs, gripper, tools and the programs stored in the robot.
#include "panel/PannelloManuale.h"

#include "common/Caratteri.h"
#include "common/Etichetta.h"
#include "common/Immagine.h"
#include "common/Twips.h"
#include "link/ComandiOrvek.h"
#include "link/LineaRobot.h"

#include <QComboBox>
#include <QFont>

namespace {
// Makes one device picture with the given object name and puts it at a rectangle already turned
// into pixels by rettangoloTwips. It loads the SVG from the dispositivi resource folder, so
// "ledpos" becomes ":/dispositivi/ledpos.svg", and sets the tooltip. The panel is passed as its
// parent.
Immagine* figura(const char* nome, const char* file, const char* suggerimento, QWidget* area, QRect posto) {
    auto* i = new Immagine(QString::fromLatin1(nome), area);
    i->setGeometry(posto);
    i->setImmagine(QStringLiteral(":/dispositivi/%1.svg").arg(QLatin1String(file)));
    i->setToolTip(QString::fromUtf8(suggerimento));
    return i;
}

// A caption held in no member, since nothing reads or changes it after it is built. It is centred
// text in Times New Roman at the given points, with a transparent background so the panel shows
// through.
void didascalia(const char* testo, QWidget* area, QRect posto, double punti) {
    auto* e = new Etichetta(QString(), QString::fromLatin1(testo), area);
    e->setGeometry(posto);
    e->setAlignment(Qt::AlignCenter);
    e->setFont(Caratteri::carattere(QStringLiteral("Times New Roman"), punti, true));
    e->setStyleSheet(QStringLiteral("QLabel { color: #14243e; background: transparent; }"));
}

// The last word of a recorded on/off line, as in "Tool Sinistro ON".
QString acceso(bool si) {
    return si ? QStringLiteral("ON") : QStringLiteral("OFF");
}
} // namespace

void PannelloManuale::costruisciDispositivi() {
    // Under the head picture: the position LEDs, then the stored programs.
    m_imgLEDPos =
        figura("imgLEDPos", "ledpos", "LED di posizione. Click sinistro: accendi. Click destro: spegni", this,
               rettangoloTwips(6120, 2190, 1560, 360));
    // Of the pictures built here, only the position LEDs get a border.
    m_imgLEDPos->setBordo(true);
    didascalia("Programma", this, rettangoloTwips(5790, 2610, 2220, 210), 9);
    // Starts empty; Form_Load fills it with "1" to "10" and selects the first.
    m_cbProgrammi = new QComboBox(this);
    m_cbProgrammi->setObjectName(QStringLiteral("cbProgrammi"));
    m_cbProgrammi->setGeometry(rettangoloTwips(6030, 2835, 795, 345));
    m_cbProgrammi->setFont(Caratteri::carattere(QStringLiteral("Verdana"), 9.75, true));
    // The second rule styles the drop-down list as well, so the open list keeps the red and yellow
    // of the closed box.
    m_cbProgrammi->setStyleSheet(QStringLiteral(
        "QComboBox { background: rgb(255,0,0); color: rgb(255,255,0); border: 1px solid #30405a; "
        "border-radius: 3px; padding-left: 6px; }"
        "QComboBox QAbstractItemView { background: rgb(255,0,0); "
        "color: rgb(255,255,0); }"));
    m_imgPlayProg = figura("imgPlayProg", "play", "Fai partire il programma memorizzato nel ROBOT", this,
                           rettangoloTwips(6900, 2835, 405, 405));
    m_imgStopProg = figura("imgStopProg", "stop", "Stoppa il programma memorizzato nel ROBOT", this,
                           rettangoloTwips(7380, 2835, 405, 405));

    // Beside the pelvis arrows: the gripper, then the two tools one over the other.
    didascalia("Pinza", this, rettangoloTwips(4800, 2430, 900, 210), 9);
    m_imgPinzaAperta = figura("imgPinzaAperta", "pinza_aperta", "Apri la pinza", this,
                              rettangoloTwips(4815, 2655, 420, 420));
    m_imgPinzaChiusa = figura("imgPinzaChiusa", "pinza_chiusa", "Chiudi la pinza", this,
                              rettangoloTwips(5265, 2655, 420, 420));
    // Both tools share this tooltip; the "Sinistro" and "Destro" captions above them tell them
    // apart.
    const char* suggerimentoTool = "Click sinistro: accendi tool. Click destro: spegni tool.";
    didascalia("Tool", this, rettangoloTwips(4800, 3240, 900, 210), 9);
    didascalia("Sinistro", this, rettangoloTwips(4800, 3465, 900, 195), 7.5);
    m_imgToolSx =
        figura("imgToolSx", "tool_sx", suggerimentoTool, this, rettangoloTwips(5040, 3660, 420, 420));
    didascalia("Destro", this, rettangoloTwips(4800, 4140, 900, 195), 7.5);
    m_imgToolDx =
        figura("imgToolDx", "tool_dx", suggerimentoTool, this, rettangoloTwips(5040, 4335, 420, 420));

    // The LED and tool pictures react on the press, so the button can be read. The gripper and
    // program pictures need only a full click.
    connect(m_imgLEDPos, &Immagine::MouseDown, this, &PannelloManuale::imgLEDPos_MouseDown);
    connect(m_imgLEDPos, &Immagine::MouseMove, this, &PannelloManuale::imgLEDPos_MouseMove);
    connect(m_imgPinzaAperta, &Immagine::Click, this, &PannelloManuale::imgPinzaAperta_Click);
    connect(m_imgPinzaChiusa, &Immagine::Click, this, &PannelloManuale::imgPinzaChiusa_Click);
    connect(m_imgToolSx, &Immagine::MouseDown, this, &PannelloManuale::imgToolSx_MouseDown);
    connect(m_imgToolSx, &Immagine::MouseMove, this, &PannelloManuale::imgToolSx_MouseMove);
    connect(m_imgToolDx, &Immagine::MouseDown, this, &PannelloManuale::imgToolDx_MouseDown);
    connect(m_imgToolDx, &Immagine::MouseMove, this, &PannelloManuale::imgToolDx_MouseMove);
    connect(m_imgPlayProg, &Immagine::Click, this, &PannelloManuale::imgPlayProg_Click);
    connect(m_imgStopProg, &Immagine::Click, this, &PannelloManuale::imgStopProg_Click);
    // Only the user's choice: the load step's selection leaves the focus alone.
    connect(m_cbProgrammi, &QComboBox::activated, this, &PannelloManuale::cbProgrammi_Click);
}

void PannelloManuale::imgLEDPos_MouseDown(int Button, int, int, int) {
    // A left press (Button 1) turns the LEDs on; any other button turns them off. For example, a
    // right press records "LED Posizione OFF" or sends the command and waits with "LED di
    // posizione spenti". Capturing `on` by reference is enough because azioneManuale runs the
    // command before it returns.
    const bool on = Button == 1;
    azioneManuale(
        QStringLiteral("LED Posizione ") + acceso(on), [&] { ComandiOrvek::LEDPosizione(m_linea, on); },
        QStringLiteral("LED di posizione ") + (on ? QStringLiteral("accesi") : QStringLiteral("spenti")));
}

// Over the position LEDs no side of the head is chosen: the eye-LED arrows go at their next tick.
void PannelloManuale::imgLEDPos_MouseMove(int, int, int, int) {
    m_LatoTesta.clear();
}

void PannelloManuale::imgPinzaAperta_Click() {
    // The status text is empty, so the command is sent without waiting for the robot's answer.
    azioneManuale(
        QStringLiteral("Pinza Apri"), [&] { ComandiOrvek::Pinza(m_linea, true); }, QString());
}

void PannelloManuale::imgPinzaChiusa_Click() {
    azioneManuale(
        QStringLiteral("Pinza Chiudi"), [&] { ComandiOrvek::Pinza(m_linea, false); }, QString());
}

void PannelloManuale::imgToolDx_MouseDown(int Button, int, int, int) {
    // The right tool is tool 1 in the command, and the left tool is tool 2.
    const bool on = Button == 1;
    azioneManuale(
        QStringLiteral("Tool Destro ") + acceso(on), [&] { ComandiOrvek::Tool(m_linea, 1, on); },
        QStringLiteral("Tool destro") + (on ? QStringLiteral(" acceso") : QStringLiteral(" spento")));
}

void PannelloManuale::imgToolSx_MouseDown(int Button, int, int, int) {
    const bool on = Button == 1;
    azioneManuale(
        QStringLiteral("Tool Sinistro ") + acceso(on), [&] { ComandiOrvek::Tool(m_linea, 2, on); },
        QStringLiteral("Tool sinistro") + (on ? QStringLiteral(" acceso") : QStringLiteral(" spento")));
}

void PannelloManuale::imgToolDx_MouseMove(int, int, int, int) {
    // The pointer over a tool only names it in the status line; nothing is sent.
    m_linea.scriviStato(QStringLiteral("Tool destro"));
}
void PannelloManuale::imgToolSx_MouseMove(int, int, int, int) {
    m_linea.scriviStato(QStringLiteral("Tool sinistro"));
}

void PannelloManuale::imgPlayProg_Click() {
    // The text is read once and serves both the recorded line and the number sent. For example,
    // "3" records "Prog interno 3" or starts program 3. If the box is empty, toInt gives 0, the
    // same number the stop button sends.
    const QString numero = m_cbProgrammi->currentText();
    azioneManuale(
        QStringLiteral("Prog interno ") + numero,
        [&] { ComandiOrvek::ProgrammaInterno(m_linea, numero.toInt()); },
        QStringLiteral("Programma interno del ROBOT avviato."));
}

void PannelloManuale::imgStopProg_Click() {
    // Program number 0 stops the program that is running.
    azioneManuale(
        QStringLiteral("Prog interno Stop"), [&] { ComandiOrvek::ProgrammaInterno(m_linea, 0); },
        QStringLiteral("Programma interno del ROBOT arrestato."));
}

void PannelloManuale::cbProgrammi_Click() {
    // After a choice, the focus goes back to the head picture so the arrow keys drive the robot
    // again; this does nothing while the panel is hidden.
    FuocoTesta();
}
