// The push buttons drawn as a label lying on a shape: "Accendi tutti" and "Spegni tutti" in the head
// picture, "Scatta" and "STOP". Pressed, shape and label move 50 twips right and down; released, they go
// back to their rest place; the click then runs the action.
#include "panel/PannelloManuale.h"

#include "common/Caratteri.h"
#include "common/Etichetta.h"
#include "common/Shape.h"
#include "common/Twips.h"
#include "link/ComandiOrvek.h"
#include "link/LineaRobot.h"

#include <QFont>
#include <QLabel>

namespace {
constexpr int Spostamento = 50; // twips, right and down, while pressed

struct Riposo {
    int sinistra;
    int alto;
};
constexpr Riposo RiposoAccLED{60, 240};
constexpr Riposo RiposoSpLED{1140, 240};
constexpr Riposo RiposoScattaFoto{4500, 2040};
constexpr Riposo RiposoStop{2490, 3915};

QFont fontPulsante() {
    QFont f = Caratteri::carattere(QStringLiteral("Times New Roman"), 9, true);
    // At its full width "Accendi tutti" runs from one rounded end of its button to the other: its letters
    // a little closer leave the button's colour on either side.
    f.setLetterSpacing(QFont::PercentageSpacing, 94);
    return f;
}

Etichetta* etichetta(const char* nome, const char* testo, QWidget* padre, const QColor& colore,
                     const QFont& font, QRect geometria) {
    auto* e = new Etichetta(QString::fromLatin1(nome), QString::fromLatin1(testo), padre);
    e->setGeometry(geometria);
    e->setAlignment(Qt::AlignCenter);
    e->setFont(font);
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
    forma->move(twipsInPixel(pixelInTwips(forma->x()) + Spostamento),
                twipsInPixel(pixelInTwips(forma->y()) + Spostamento));
    etichetta->move(forma->pos());
}

void rilascia(QWidget* etichetta, QWidget* forma, Riposo riposo) {
    forma->move(twipsInPixel(riposo.sinistra), twipsInPixel(riposo.alto));
    etichetta->move(forma->pos());
}
} // namespace

void PannelloManuale::costruisciPulsantiEtichetta() {
    const auto blu = QColor(0, 0, 255);
    const auto arrotondato = Shape::Forma::RettangoloArrotondato;

    // In the head picture's top band, beneath everything else the head picture holds.
    m_Shape3 =
        forma("Shape3", arrotondato, m_ImgTesta, QColor(255, 128, 0), rettangoloTwips(60, 240, 1035, 255));
    m_lblAccLED = etichetta("lblAccLED", "Accendi tutti", m_ImgTesta, blu, fontPulsante(),
                            rettangoloTwips(60, 240, 1035, 240));
    m_Shape4 =
        forma("Shape4", arrotondato, m_ImgTesta, QColor(0, 0, 128), rettangoloTwips(1140, 240, 1035, 240));
    m_lblSpLED = etichetta("lblSpLED", "Spegni tutti", m_ImgTesta, QColor(0, 255, 0), fontPulsante(),
                           rettangoloTwips(1140, 240, 1035, 240));
    for (QWidget* w : {static_cast<QWidget*>(m_lblSpLED), static_cast<QWidget*>(m_Shape4),
                       static_cast<QWidget*>(m_lblAccLED), static_cast<QWidget*>(m_Shape3)})
        w->lower();

    auto* foto = new QLabel(QStringLiteral("Foto"), this);
    foto->setObjectName(QStringLiteral("lblFoto"));
    foto->setGeometry(rettangoloTwips(4500, 1800, 675, 240));
    foto->setAlignment(Qt::AlignCenter);
    foto->setFont(Caratteri::finestra(true));
    m_Shape12 =
        forma("Shape12", arrotondato, this, QColor(255, 192, 128), rettangoloTwips(4500, 2040, 675, 255));
    m_lblScattaFoto = etichetta("lblScattaFoto", "Scatta", this, blu, fontPulsante(),
                                rettangoloTwips(4500, 2040, 675, 240));

    // The oval's design place is 15 twips above its label; its first release aligns them.
    m_shpStop =
        forma("shpStop", Shape::Forma::Ovale, this, QColor(255, 0, 0), rettangoloTwips(2490, 3900, 855, 375));
    m_shpStop->setBordo(QColor(128, 0, 0));
    m_lblStop = etichetta("lblStop", "STOP", this, QColor(255, 255, 0),
                          Caratteri::carattere(QStringLiteral("Comic Sans MS"), 11.25, true, true),
                          rettangoloTwips(2490, 3915, 855, 315));
    m_lblStop->setToolTip(QStringLiteral("Stoppa il robot"));

    struct Gestori {
        Etichetta* etichetta;
        void (PannelloManuale::*giu)(int, int, int, int);
        void (PannelloManuale::*su)(int, int, int, int);
        void (PannelloManuale::*clic)();
    };
    const Gestori gestori[] = {
        {m_lblAccLED, &PannelloManuale::lblAccLED_MouseDown, &PannelloManuale::lblAccLED_MouseUp,
         &PannelloManuale::lblAccLED_Click},
        {m_lblSpLED, &PannelloManuale::lblSpLED_MouseDown, &PannelloManuale::lblSpLED_MouseUp,
         &PannelloManuale::lblSpLED_Click},
        {m_lblScattaFoto, &PannelloManuale::lblScattaFoto_MouseDown, &PannelloManuale::lblScattaFoto_MouseUp,
         &PannelloManuale::lblScattaFoto_Click},
        {m_lblStop, &PannelloManuale::lblStop_MouseDown, &PannelloManuale::lblStop_MouseUp,
         &PannelloManuale::lblStop_Click},
    };
    for (const Gestori& g : gestori) {
        connect(g.etichetta, &Etichetta::MouseDown, this, g.giu);
        connect(g.etichetta, &Etichetta::MouseUp, this, g.su);
        connect(g.etichetta, &Etichetta::Click, this, g.clic);
    }
}

void PannelloManuale::lblAccLED_MouseDown(int, int, int, int) {
    premi(m_lblAccLED, m_Shape3);
}
void PannelloManuale::lblAccLED_MouseUp(int, int, int, int) {
    rilascia(m_lblAccLED, m_Shape3, RiposoAccLED);
}
void PannelloManuale::lblSpLED_MouseDown(int, int, int, int) {
    premi(m_lblSpLED, m_Shape4);
}
void PannelloManuale::lblSpLED_MouseUp(int, int, int, int) {
    rilascia(m_lblSpLED, m_Shape4, RiposoSpLED);
}
void PannelloManuale::lblScattaFoto_MouseDown(int, int, int, int) {
    premi(m_lblScattaFoto, m_Shape12);
}
void PannelloManuale::lblScattaFoto_MouseUp(int, int, int, int) {
    rilascia(m_lblScattaFoto, m_Shape12, RiposoScattaFoto);
}
void PannelloManuale::lblStop_MouseDown(int, int, int, int) {
    premi(m_lblStop, m_shpStop);
}
void PannelloManuale::lblStop_MouseUp(int, int, int, int) {
    rilascia(m_lblStop, m_shpStop, RiposoStop);
}

void PannelloManuale::lblAccLED_Click() {
    azioneManuale(
        QStringLiteral("Testa LED tutti on"), [&] { ComandiOrvek::LEDTestaTutti(m_linea, true); },
        QStringLiteral("Tutti i LED sono stati accesi"));
}

void PannelloManuale::lblSpLED_Click() {
    azioneManuale(
        QStringLiteral("Testa LED tutti off"), [&] { ComandiOrvek::LEDTestaTutti(m_linea, false); },
        QStringLiteral("Tutti i LED sono stati spenti"));
}

void PannelloManuale::lblScattaFoto_Click() {
    azioneManuale(
        QStringLiteral("Foto"), [&] { ComandiOrvek::ScattaFoto(m_linea); },
        QStringLiteral("Orvek ha scattato una foto!"));
}

// In base mode STOP stops the wheels; shown otherwise only in arms mode, it stops both arms.
void PannelloManuale::lblStop_Click() {
    if (modoBase()) {
        azioneManuale(
            QStringLiteral("Stop"), [&] { ComandiOrvek::StopBase(m_linea); },
            QStringLiteral("Robot stoppato"));
    } else {
        azioneManuale(
            QStringLiteral("Braccia Stop"),
            [&] {
                ComandiOrvek::Braccio(m_linea, 0, 0);
                ComandiOrvek::Braccio(m_linea, 1, 0);
            },
            QStringLiteral("Braccia stoppate"));
    }
}
