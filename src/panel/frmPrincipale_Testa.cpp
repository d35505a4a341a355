// The head picture and the eye LEDs: the side chosen with the pointer, the four arrows that close in on
// the chosen eye, and the two pop-ups that switch one LED on or off.
#include "principale/frmPrincipale.h"

#include "common/Etichetta.h"
#include "common/EventiMouse.h"
#include "common/FiltroEventi.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "common/Shape.h"
#include "common/Twips.h"
#include "link/ComandiOrvek.h"

#include <QFont>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
const QString Destro = QStringLiteral("destro");
const QString Sinistro = QStringLiteral("sinistro");

// The top band of the head picture ends with the bottom of the "Accendi tutti" button.
constexpr int FondoFasciaAlta = 240 + 255;

struct ColoreLED {
    const char* voce;
    const char* lettera;
    const char* parola; // in the status text
};
const ColoreLED Colori[] = {
    {"Verde", "V", "verde "},
    {"Giallo", "G", "giallo "},
    {"Rosso", "R", "rosso "},
    {"Blu", "B", "dell'orecchio "}, // the blue LEDs sit on the ears
};

// The design's font first, then look-alikes of its size for machines without it: the captions and the
// lists are sized for the narrow faces.
QFont carattere(const char* famiglia, double punti) {
    QFont f;
    QStringList famiglie{QString::fromLatin1(famiglia)};
    if (famiglie[0] == QLatin1String("Palatino Linotype"))
        famiglie << QStringLiteral("Palatino") << QStringLiteral("TeX Gyre Pagella")
                 << QStringLiteral("P052");
    else
        famiglie << QStringLiteral("Liberation Serif") << QStringLiteral("Tinos");
    famiglie << QStringLiteral("DejaVu Serif Condensed");
    f.setFamilies(famiglie);
    f.setPointSizeF(punti);
    f.setBold(true);
    return f;
}

Etichetta* etichetta(const char* nome, const char* testo, QWidget* padre, QRect posto, QColor colore,
                     QFont font, Qt::Alignment allineamento) {
    auto* e = new Etichetta(QString::fromLatin1(nome), QString::fromUtf8(testo), padre);
    e->setGeometry(posto);
    e->setFont(font);
    e->setAlignment(allineamento);
    e->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colore.name()));
    return e;
}
} // namespace

void frmPrincipale::costruisciTesta(QWidget* area) {
    // The head picture is the window's resting focus, from where the keys drive the robot.
    auto* testa = new Immagine(QStringLiteral("ImgTesta"), area);
    testa->setGeometry(rettangoloTwips(5760, 0, 2355, 2055));
    testa->setImmagine(QStringLiteral(":/testa/testa.svg"));
    testa->setFocusPolicy(Qt::StrongFocus);
    testa->setToolTip(QStringLiteral("Click sinistro: accendi LED. Click destro: spegni LED"));
    m_ImgTesta = testa;
    connect(testa, &Immagine::MouseMove, this, &frmPrincipale::ImgTesta_MouseMove);
    connect(testa, &Immagine::MouseDown, this, &frmPrincipale::ImgTesta_MouseDown);

    // Built from the bottom up: each control lies over the ones before it. The label buttons of the top
    // band are put beneath all of these.
    costruisciComparsa(m_ComparsaOn, testa, true);
    costruisciComparsa(m_ComparsaOff, testa, false);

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

    m_lblLED = etichetta("lblLED", "LED", testa, rettangoloTwips(60, 0, 2115, 195), QColor(255, 255, 0),
                         carattere("Times New Roman", 9.75), Qt::AlignCenter);

    // The lists go on top of everything else in the picture. Only the pointer concerns them; the other
    // events also come while the window is being torn down, when its handlers are no longer there.
    for (ComparsaLED* c : {&m_ComparsaOn, &m_ComparsaOff}) {
        c->lista->raise();
        c->lista->viewport()->installEventFilter(new FiltroEventi(c->lista, [this, c](QObject*, QEvent* e) {
            return e->isPointerEvent() && filtraComparsa(*c, e);
        }));
    }

    m_tmrAnimazFrecce = new GuardedTimer(QStringLiteral("tmrAnimazFrecce"), 100, false, this);
    connect(m_tmrAnimazFrecce, &GuardedTimer::timer, this, &frmPrincipale::tmrAnimazFrecce_Timer);

    // Moves over the bare window (no control under the pointer) clear the side.
    area->setMouseTracking(true);
    FiltroEventi::su(area, [this, area](QObject*, QEvent* e) {
        if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (!area->childAt(m->position().toPoint()))
                Form_MouseMove(EventiMouse::pulsanti(m->buttons()), EventiMouse::maiuscole(m->modifiers()),
                               EventiMouse::xTwips(m), EventiMouse::yTwips(m));
        }
        return false;
    });
}

void frmPrincipale::costruisciComparsa(ComparsaLED& c, Immagine* testa, bool accendi) {
    c.accendi = accendi;
    c.cappello = new Shape(accendi ? QStringLiteral("shCappelloOn") : QStringLiteral("shCappelloOff"),
                           Shape::Forma::Ovale, testa);
    c.cappello->setGeometry(rettangoloTwips(420, 240, 1455, 435));
    c.cappello->setBordo(QColor(0, 0, 0));
    c.cappello->setRiempimento(accendi ? QColor(192, 64, 0) : QColor(0, 0, 128));
    c.cappello->hide();

    c.titolo =
        accendi
            ? etichetta("lblOn", "Accendi LED", testa, rettangoloTwips(480, 300, 1335, 375),
                        QColor(0, 255, 0), carattere("Times New Roman", 11.25), Qt::AlignLeft | Qt::AlignTop)
            : etichetta("lblOff", "Spegni LED", testa, rettangoloTwips(540, 300, 1335, 375),
                        QColor(255, 0, 0), carattere("Times New Roman", 11.25), Qt::AlignLeft | Qt::AlignTop);
    c.titolo->hide();

    c.lista = new QListWidget(testa);
    c.lista->setObjectName(accendi ? QStringLiteral("mnuComparsaOn") : QStringLiteral("mnuComparsaOff"));
    c.lista->setGeometry(rettangoloTwips(720, 600, accendi ? 855 : 795, 1290));
    c.lista->setFont(carattere("Palatino Linotype", 11.25));
    // The rows are drawn as high as the hover counts them, so the highlight stays under the pointer.
    const int altezzaRiga = twipsInPixel(altezzaRigaComparsa(c));
    for (const ColoreLED& colore : Colori) {
        auto* voce = new QListWidgetItem(QString::fromLatin1(colore.voce), c.lista);
        voce->setSizeHint(QSize(0, altezzaRiga));
    }
    c.lista->setTextElideMode(Qt::ElideNone);
    // The last row runs past the bottom edge; the list never scrolls, or its rows would leave the hover's.
    c.lista->setAutoScroll(false);
    c.lista->setStyleSheet(
        accendi ? QStringLiteral("QListWidget { background: rgb(192,64,0); color: rgb(0,0,128); }")
                : QStringLiteral("QListWidget { background: rgb(0,0,128); color: rgb(0,255,0); }"));
    c.lista->setFrameShape(QFrame::NoFrame);
    c.lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keys stay with the head picture, which drives the robot.
    c.lista->setFocusPolicy(Qt::NoFocus);
    c.lista->viewport()->setMouseTracking(true);
    c.lista->hide();
}

// The list's mouse: moves are the hover; a left press and release on it is its click. Qt's own selection
// by the mouse is kept out, so rows are always counted the hover's way.
bool frmPrincipale::filtraComparsa(ComparsaLED& c, QEvent* e) {
    using namespace EventiMouse;
    switch (e->type()) {
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        comparsa_MouseMove(c, yTwips(m));
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton) {
            // As in any list the press picks the row under the pointer, here by the hover's rows: the
            // pop-up may have opened under a pointer that has not moved since.
            c.lista->setCurrentRow(rigaComparsa(c, yTwips(m)));
            c.premuta = true;
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && c.premuta) {
            c.premuta = false;
            if (c.lista->isVisible() && c.lista->viewport()->rect().contains(m->position().toPoint()))
                comparsa_Click(c);
        }
        return true;
    }
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

void frmPrincipale::mostraComparsa(ComparsaLED& c, bool visibile) {
    c.cappello->setVisible(visibile);
    c.titolo->setVisible(visibile);
    c.lista->setVisible(visibile);
}

void frmPrincipale::ImgTesta_MouseMove(int, int, int X, int Y) {
    if (Y <= FondoFasciaAlta) {
        m_LatoTesta.clear(); // the arrows go at the next tick
        return;
    }
    m_LatoTesta = 2 * X >= pixelInTwips(m_ImgTesta->width()) ? Sinistro : Destro;
    for (Immagine* f : m_imgfr)
        f->show();
    m_tmrAnimazFrecce->setEnabled(true);
}

void frmPrincipale::Form_MouseMove(int, int, int, int) {
    m_LatoTesta.clear();
}

void frmPrincipale::tmrAnimazFrecce_Timer() {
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

void frmPrincipale::ImgTesta_MouseDown(int Button, int, int, int) {
    if (m_ComparsaOn.lista->isVisible()) {
        mostraComparsa(m_ComparsaOn, false);
        return;
    }
    if (m_ComparsaOff.lista->isVisible()) {
        mostraComparsa(m_ComparsaOff, false);
        return;
    }
    if (Button == 1)
        mostraComparsa(m_ComparsaOn, true);
    else if (Button == 2)
        mostraComparsa(m_ComparsaOff, true);
}

// A click on an arrow is a click on the head picture.
void frmPrincipale::imgfr_MouseDown(int, int Button, int Shift, int X, int Y) {
    ImgTesta_MouseDown(Button, Shift, X, Y);
}

void frmPrincipale::mnuComparsaOn_MouseMove(int, int, int, int Y) {
    comparsa_MouseMove(m_ComparsaOn, Y);
}
void frmPrincipale::mnuComparsaOff_MouseMove(int, int, int, int Y) {
    comparsa_MouseMove(m_ComparsaOff, Y);
}
void frmPrincipale::mnuComparsaOn_Click() {
    comparsa_Click(m_ComparsaOn);
}
void frmPrincipale::mnuComparsaOff_Click() {
    comparsa_Click(m_ComparsaOff);
}

// Rows of the font's height in points times 30 twips: 338 for 11.25 pt.
int frmPrincipale::altezzaRigaComparsa(const ComparsaLED& c) const {
    return int(std::nearbyint(c.lista->font().pointSizeF() * 30));
}

// The row under Y (twips within the list); -1 is no row.
int frmPrincipale::rigaComparsa(const ComparsaLED& c, int Y) const {
    // Only a drag that leaves the list gets past its four rows: the last row below, none above.
    return std::clamp(Y / altezzaRigaComparsa(c), -1, c.lista->count() - 1);
}

void frmPrincipale::comparsa_MouseMove(ComparsaLED& c, int Y) {
    c.ClickConsentito = QStringLiteral("NO");
    c.lista->setCurrentRow(rigaComparsa(c, Y));
    const int scelta = c.lista->currentRow();
    QString testo;
    if (scelta >= 0)
        testo = (c.accendi ? QStringLiteral("Accendi il LED ") : QStringLiteral("Spegni il LED ")) +
                QString::fromLatin1(Colori[scelta].parola);
    scriviStato(testo + m_LatoTesta);
    c.ClickConsentito = QStringLiteral("SI");
}

void frmPrincipale::comparsa_Click(ComparsaLED& c) {
    if (c.ClickConsentito == QLatin1String("NO")) return;
    const int riga = c.lista->currentRow();
    if (riga < 0 || riga >= int(std::size(Colori))) return; // no colour chosen
    const QString led = QString::fromLatin1(Colori[riga].lettera) +
                        (m_LatoTesta == Destro ? QStringLiteral("d") : QStringLiteral("s"));
    if (InserimentoAttivo()) {
        Aggiungi(QStringLiteral("Testa LED ") + led +
                 (c.accendi ? QStringLiteral(" on") : QStringLiteral(" off")));
    } else {
        ComandiOrvek::LEDTesta(COM(), c.accendi, led);
        AllaRisposta(QStringLiteral("LED ") + QString::fromLatin1(Colori[riga].parola) + m_LatoTesta +
                     (c.accendi ? QStringLiteral(" acceso") : QStringLiteral(" spento")));
    }
    mostraComparsa(c, false);
}
