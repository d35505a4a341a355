// The push buttons drawn as a label lying on a shape: "Accendi tutti" and "Spegni tutti" in the head
// picture, "Scatta" and "STOP". Pressed, shape and label move 50 twips right and down; released, they go
// back to their rest place; the click then runs the action.
#include "principale/frmPrincipale.h"

#include "common/Caratteri.h"
#include "common/Etichetta.h"
#include "common/Shape.h"
#include "common/Twips.h"
#include "link/ComandiOrvek.h"

#include <QFont>
#include <QLabel>

namespace {
constexpr int Spostamento = 50; // twips, right and down, while pressed

// A button's rest place: the top-left corner, in twips, that a release puts its shape back to.
struct Riposo {
    int sinistra;
    int alto;
};
constexpr Riposo RiposoAccLED{60, 240};
constexpr Riposo RiposoSpLED{1140, 240};
constexpr Riposo RiposoScattaFoto{4500, 2040};
constexpr Riposo RiposoStop{2490, 3915};

// Bold 9-point Times New Roman, shared by the three button labels other than STOP, which gets its
// own Comic Sans face.
QFont fontPulsante() {
    return Caratteri::carattere(QStringLiteral("Times New Roman"), 9, true);
}

Etichetta* etichetta(const char* nome, const char* testo, QWidget* padre, const QColor& colore,
                     const QFont& font, QRect geometria) {
    auto* e = new Etichetta(QString::fromLatin1(nome), QString::fromLatin1(testo), padre);
    e->setGeometry(geometria);
    e->setAlignment(Qt::AlignCenter);
    e->setFont(font);
    // The stylesheet sets the text colour and a transparent background, so the shape beneath the
    // label shows through around the text.
    e->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colore.name()));
    return e;
}

Shape* forma(const char* nome, Shape::Forma tipo, QWidget* padre, const QColor& riempimento,
             QRect geometria) {
    auto* s = new Shape(QString::fromLatin1(nome), tipo, padre);
    s->setRiempimento(riempimento);
    s->setGeometry(geometria);
    return s;
}

// Moves by twips from where the control stands now.
void premi(QWidget* etichetta, QWidget* forma) {
    // Works from the shape's current place, not its rest place. A shape at 60,240 twips goes to
    // 110,290, and a second press before any release would add another 50 on top.
    forma->move(twipsInPixel(pixelInTwips(forma->x()) + Spostamento),
                twipsInPixel(pixelInTwips(forma->y()) + Spostamento));
    // The label takes the shape's top-left corner. After a press, STOP's label, which was designed
    // 15 twips below the oval, lines up with it.
    etichetta->move(forma->pos());
}

void rilascia(QWidget* etichetta, QWidget* forma, Riposo riposo) {
    // Goes to the fixed rest place whatever the number of presses, so a release always ends in the
    // same spot.
    forma->move(twipsInPixel(riposo.sinistra), twipsInPixel(riposo.alto));
    etichetta->move(forma->pos());
}
} // namespace

// Relies on m_ImgTesta already being set by costruisciTesta, since the two LED buttons are made
// children of the head picture.
void frmPrincipale::costruisciPulsantiEtichetta(QWidget* area) {
    const auto blu = QColor(0, 0, 255);
    const auto arrotondato = Shape::Forma::RettangoloArrotondato;

    // In the head picture's top band, beneath everything else the head picture holds.
    m_Shape3 =
        forma("Shape3", arrotondato, m_ImgTesta, QColor(255, 128, 0), rettangoloTwips(60, 240, 1035, 255));
    // Shape and label share the corner 60,240 twips. The shape is 255 twips tall and the label
    // 240, so the shape's lower 15 twips show beneath the label.
    m_lblAccLED = etichetta("lblAccLED", "Accendi tutti", m_ImgTesta, blu, fontPulsante(),
                            rettangoloTwips(60, 240, 1035, 240));
    m_Shape4 =
        forma("Shape4", arrotondato, m_ImgTesta, QColor(0, 0, 128), rettangoloTwips(1140, 240, 1035, 240));
    m_lblSpLED = etichetta("lblSpLED", "Spegni tutti", m_ImgTesta, QColor(0, 255, 0), fontPulsante(),
                           rettangoloTwips(1140, 240, 1035, 240));
    // Each lower() sends its widget to the bottom in turn, so the last one ends lowest. From the
    // bottom up the order becomes Shape3, lblAccLED, Shape4, lblSpLED: each label sits above its
    // own shape.
    for (QWidget* w : {static_cast<QWidget*>(m_lblSpLED), static_cast<QWidget*>(m_Shape4),
                       static_cast<QWidget*>(m_lblAccLED), static_cast<QWidget*>(m_Shape3)})
        w->lower();

    // A plain caption above the Scatta button, with no mouse handlers connected.
    auto* foto = new QLabel(QStringLiteral("Foto"), area);
    foto->setObjectName(QStringLiteral("lblFoto"));
    foto->setGeometry(rettangoloTwips(4500, 1800, 675, 240));
    foto->setAlignment(Qt::AlignCenter);
    foto->setFont(Caratteri::finestra(true));
    // Created before its label, so the label, made later as a sibling, is drawn over it.
    m_Shape12 =
        forma("Shape12", arrotondato, area, QColor(255, 192, 128), rettangoloTwips(4500, 2040, 675, 255));
    m_lblScattaFoto = etichetta("lblScattaFoto", "Scatta", area, blu, fontPulsante(),
                                rettangoloTwips(4500, 2040, 675, 240));

    // The oval's design place is 15 twips above its label; its first release aligns them.
    m_shpStop =
        forma("shpStop", Shape::Forma::Ovale, area, QColor(255, 0, 0), rettangoloTwips(2490, 3900, 855, 375));
    m_shpStop->setBordo(QColor(128, 0, 0));
    m_lblStop = etichetta("lblStop", "STOP", area, QColor(255, 255, 0),
                          Caratteri::carattere(QStringLiteral("Comic Sans MS"), 11.25, true, true),
                          rettangoloTwips(2490, 3915, 855, 315));
    m_lblStop->setToolTip(QStringLiteral("Stoppa il robot"));

    // Holds pointers to member functions. Their (int,int,int,int) and () signatures must be
    // compatible with the Etichetta signals for the pointer-based connect calls below to compile.
    struct Gestori {
        Etichetta* etichetta;
        void (frmPrincipale::*giu)(int, int, int, int);
        void (frmPrincipale::*su)(int, int, int, int);
        void (frmPrincipale::*clic)();
    };
    const Gestori gestori[] = {
        {m_lblAccLED, &frmPrincipale::lblAccLED_MouseDown, &frmPrincipale::lblAccLED_MouseUp,
         &frmPrincipale::lblAccLED_Click},
        {m_lblSpLED, &frmPrincipale::lblSpLED_MouseDown, &frmPrincipale::lblSpLED_MouseUp,
         &frmPrincipale::lblSpLED_Click},
        {m_lblScattaFoto, &frmPrincipale::lblScattaFoto_MouseDown, &frmPrincipale::lblScattaFoto_MouseUp,
         &frmPrincipale::lblScattaFoto_Click},
        {m_lblStop, &frmPrincipale::lblStop_MouseDown, &frmPrincipale::lblStop_MouseUp,
         &frmPrincipale::lblStop_Click},
    };
    for (const Gestori& g : gestori) {
        // Only the label is connected, so a press on the strip of a shape that its label does not
        // cover does nothing.
        connect(g.etichetta, &Etichetta::MouseDown, this, g.giu);
        connect(g.etichetta, &Etichetta::MouseUp, this, g.su);
        connect(g.etichetta, &Etichetta::Click, this, g.clic);
    }
}

// The button and coordinates are ignored, so any mouse button presses the control.
void frmPrincipale::lblAccLED_MouseDown(int, int, int, int) {
    premi(m_lblAccLED, m_Shape3);
}
void frmPrincipale::lblAccLED_MouseUp(int, int, int, int) {
    rilascia(m_lblAccLED, m_Shape3, RiposoAccLED);
}
void frmPrincipale::lblSpLED_MouseDown(int, int, int, int) {
    premi(m_lblSpLED, m_Shape4);
}
void frmPrincipale::lblSpLED_MouseUp(int, int, int, int) {
    rilascia(m_lblSpLED, m_Shape4, RiposoSpLED);
}
void frmPrincipale::lblScattaFoto_MouseDown(int, int, int, int) {
    premi(m_lblScattaFoto, m_Shape12);
}
void frmPrincipale::lblScattaFoto_MouseUp(int, int, int, int) {
    rilascia(m_lblScattaFoto, m_Shape12, RiposoScattaFoto);
}
void frmPrincipale::lblStop_MouseDown(int, int, int, int) {
    premi(m_lblStop, m_shpStop);
}
void frmPrincipale::lblStop_MouseUp(int, int, int, int) {
    rilascia(m_lblStop, m_shpStop, RiposoStop);
}

// linea() is called once, and the lambda captures the channel by reference to pass it to the
// all-LEDs command with true; lblSpLED_Click does the same with false.
void frmPrincipale::lblAccLED_Click() {
    CanaleComandi& porta = linea();
    azioneManuale(
        QStringLiteral("Testa LED tutti on"), [&] { ComandiOrvek::LEDTestaTutti(porta, true); },
        QStringLiteral("Tutti i LED sono stati accesi"));
}

void frmPrincipale::lblSpLED_Click() {
    CanaleComandi& porta = linea();
    azioneManuale(
        QStringLiteral("Testa LED tutti off"), [&] { ComandiOrvek::LEDTestaTutti(porta, false); },
        QStringLiteral("Tutti i LED sono stati spenti"));
}

void frmPrincipale::lblScattaFoto_Click() {
    CanaleComandi& porta = linea();
    azioneManuale(
        QStringLiteral("Foto"), [&] { ComandiOrvek::ScattaFoto(porta); },
        QStringLiteral("Orvek ha scattato una foto!"));
}

// In base mode STOP stops the wheels; shown otherwise only in arms mode, it stops both arms.
void frmPrincipale::lblStop_Click() {
    CanaleComandi& porta = linea();
    // modoBase() is read at click time, so the same control sends a different command depending on
    // the mode in force when it is clicked.
    if (modoBase()) {
        azioneManuale(
            QStringLiteral("Stop"), [&] { ComandiOrvek::StopBase(porta); }, QStringLiteral("Robot stoppato"));
    } else {
        azioneManuale(
            QStringLiteral("Braccia Stop"),
            [&] {
                // Arm 0 and then arm 1 are each sent with a second argument of 0, inside one
                // azioneManuale call, so both sends share one description and one result text.
                ComandiOrvek::Braccio(porta, 0, 0);
                ComandiOrvek::Braccio(porta, 1, 0);
            },
            QStringLiteral("Braccia stoppate"));
    }
}
