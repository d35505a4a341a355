// The head picture and the eye LEDs: the side chosen with the pointer, the four arrows that close in on
// the chosen eye, and the two pop-ups that switch one LED on or off.
#include "panel/PannelloManuale.h"

#include "common/Etichetta.h"
#include "common/EventiMouse.h"
#include "common/FiltroEventi.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "common/Shape.h"
#include "common/Twips.h"
#include "link/ComandiOrvek.h"
#include "link/LineaRobot.h"
#include "panel/ComparsaLED.h"
#include "panel/ScritteTesta.h"

#include <QMouseEvent>

namespace {
const QString Destro = QStringLiteral("destro");
const QString Sinistro = QStringLiteral("sinistro");

// The top band of the head picture ends with the bottom of the "Accendi tutti" button.
constexpr int FondoFasciaAlta = 240 + 255;

} // namespace

void PannelloManuale::costruisciTesta() {
    // The head picture is the resting focus, from where the keys drive the robot.
    auto* testa = new Immagine(QStringLiteral("ImgTesta"), this);
    testa->setGeometry(rettangoloTwips(5760, 0, 2355, 2055));
    testa->setImmagine(QStringLiteral(":/testa/testa.svg"));
    testa->setFocusPolicy(Qt::StrongFocus);
    testa->setToolTip(QStringLiteral("Click sinistro: accendi LED. Click destro: spegni LED"));
    m_ImgTesta = testa;
    connect(testa, &Immagine::MouseMove, this, &PannelloManuale::ImgTesta_MouseMove);
    connect(testa, &Immagine::MouseDown, this, &PannelloManuale::ImgTesta_MouseDown);

    // Built from the bottom up: each control lies over the ones before it. The label buttons of the top
    // band are put beneath all of these.
    m_ComparsaOn = new ComparsaLED(true, testa);
    m_ComparsaOff = new ComparsaLED(false, testa);

    const QRect frecce[] = {rettangoloTwips(180, 1440, 315, 600), rettangoloTwips(120, 480, 315, 615),
                            rettangoloTwips(840, 540, 375, 435), rettangoloTwips(900, 1380, 435, 435)};
    for (int i = 0; i < 4; ++i) {
        auto* f = new Immagine(QStringLiteral("imgfr(%1)").arg(i), testa);
        f->setGeometry(frecce[i]);
        f->setImmagine(QStringLiteral(":/testa/freccia%1.svg").arg(i));
        f->hide();
        connect(f, &Immagine::MouseDown, this,
                [this, i](int b, int s, int x, int y) { imgfr_MouseDown(i, b, s, x, y); });
        m_imgfr[i] = f;
    }

    m_lblLED = ScritteTesta::etichetta("lblLED", "LED", testa, rettangoloTwips(60, 0, 2115, 195),
                                       QColor(255, 255, 0), ScritteTesta::carattere("Times New Roman", 9.75),
                                       Qt::AlignCenter);

    // The lists go on top of everything else in the picture. They reach the panel's handlers through an
    // object the panel removes before its members go.
    auto* tramite = new QObject(this);
    tramite->setObjectName(FiltroEventi::Nome);
    for (ComparsaLED* c : {m_ComparsaOn, m_ComparsaOff}) {
        c->raise();
        connect(c, &ComparsaLED::passaggio, tramite,
                [this](const QString& testo) { m_linea.scriviStato(testo + m_LatoTesta); });
        connect(c, &ComparsaLED::scelta, tramite, [this, c](int riga) { comparsa_Click(*c, riga); });
    }

    m_tmrAnimazFrecce = new GuardedTimer(QStringLiteral("tmrAnimazFrecce"), 100, false, this);
    connect(m_tmrAnimazFrecce, &GuardedTimer::timer, this, &PannelloManuale::tmrAnimazFrecce_Timer);

    // Moves over the bare panel (no control under the pointer) clear the side.
    setMouseTracking(true);
    FiltroEventi::su(this, [this](QObject*, QEvent* e) {
        if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (!childAt(m->position().toPoint()))
                Form_MouseMove(EventiMouse::pulsanti(m->buttons()), EventiMouse::maiuscole(m->modifiers()),
                               EventiMouse::xTwips(m), EventiMouse::yTwips(m));
        }
        return false;
    });
}

void PannelloManuale::ImgTesta_MouseMove(int, int, int X, int Y) {
    if (Y <= FondoFasciaAlta) {
        m_LatoTesta.clear(); // the arrows go at the next tick
        return;
    }
    m_LatoTesta = 2 * X >= pixelInTwips(m_ImgTesta->width()) ? Sinistro : Destro;
    for (Immagine* f : m_imgfr)
        f->show();
    m_tmrAnimazFrecce->setEnabled(true);
}

void PannelloManuale::Form_MouseMove(int, int, int, int) {
    m_LatoTesta.clear();
}

void PannelloManuale::tmrAnimazFrecce_Timer() {
    m_PassoFrecce = m_PassoFrecce > 200 ? 0 : m_PassoFrecce + 30;
    const int k = m_PassoFrecce;
    const int alto = k + 300;
    const int basso = 1500 - k;
    int sinistra;
    int destra;
    if (m_LatoTesta == Destro) {
        sinistra = k + 30;
        destra = 1000 - k;
    } else if (m_LatoTesta == Sinistro) {
        sinistra = k + 900;
        destra = pixelInTwips(m_ImgTesta->width()) - 500 - k;
    } else {
        for (Immagine* f : m_imgfr)
            f->hide();
        m_tmrAnimazFrecce->setEnabled(false);
        return;
    }
    m_imgfr[1]->move(twipsInPixel(sinistra), twipsInPixel(alto));
    m_imgfr[2]->move(twipsInPixel(destra), twipsInPixel(alto));
    m_imgfr[0]->move(twipsInPixel(sinistra), twipsInPixel(basso));
    m_imgfr[3]->move(twipsInPixel(destra), twipsInPixel(basso));
}

void PannelloManuale::ImgTesta_MouseDown(int Button, int, int, int) {
    if (m_ComparsaOn->isVisible()) {
        m_ComparsaOn->hide();
        return;
    }
    if (m_ComparsaOff->isVisible()) {
        m_ComparsaOff->hide();
        return;
    }
    if (Button == 1)
        m_ComparsaOn->show();
    else if (Button == 2)
        m_ComparsaOff->show();
}

// A click on an arrow is a click on the head picture.
void PannelloManuale::imgfr_MouseDown(int, int Button, int Shift, int X, int Y) {
    ImgTesta_MouseDown(Button, Shift, X, Y);
}

// A colour chosen in a pop-up: that LED on the chosen side ("s" also when none is), and the pop-up closes
// once the robot has answered.
void PannelloManuale::comparsa_Click(ComparsaLED& c, int riga) {
    const bool accendi = c.accendi();
    const QString led =
        ComparsaLED::lettera(riga) + (m_LatoTesta == Destro ? QStringLiteral("d") : QStringLiteral("s"));
    azioneManuale(
        QStringLiteral("Testa LED ") + led + (accendi ? QStringLiteral(" on") : QStringLiteral(" off")),
        [&] { ComandiOrvek::LEDTesta(m_linea, accendi, led); },
        QStringLiteral("LED ") + ComparsaLED::parola(riga) + m_LatoTesta +
            (accendi ? QStringLiteral(" acceso") : QStringLiteral(" spento")));
    c.hide();
}
