#include "panel/ComparsaLED.h"

#include "common/Etichetta.h"
#include "common/EventiMouse.h"
#include "common/Shape.h"
#include "common/Twips.h"
#include "panel/ScritteTesta.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
struct ColoreLED {
    const char* voce;
    const char* lettera;
    const char* parola; // in the status texts
};
const ColoreLED Colori[] = {
    {"Verde", "V", "verde "},
    {"Giallo", "G", "giallo "},
    {"Rosso", "R", "rosso "},
    {"Blu", "B", "dell'orecchio "}, // the blue LEDs sit on the ears
};
constexpr int NumeroColori = int(std::size(Colori));
} // namespace

ComparsaLED::ComparsaLED(bool accendi, QWidget* testa) : QListWidget(testa), m_accendi(accendi) {
    using ScritteTesta::carattere;
    m_cappello = new ::Shape(accendi ? QStringLiteral("shCappelloOn") : QStringLiteral("shCappelloOff"),
                             ::Shape::Forma::Ovale, testa);
    m_cappello->setGeometry(rettangoloTwips(420, 240, 1455, 435));
    m_cappello->setBordo(QColor(0, 0, 0));
    m_cappello->setRiempimento(accendi ? QColor(192, 64, 0) : QColor(0, 0, 128));

    m_titolo =
        accendi ? ScritteTesta::etichetta("lblOn", "Accendi LED", testa, rettangoloTwips(480, 300, 1335, 375),
                                          QColor(0, 255, 0), carattere("Times New Roman", 11.25),
                                          Qt::AlignLeft | Qt::AlignTop)
                : ScritteTesta::etichetta("lblOff", "Spegni LED", testa, rettangoloTwips(540, 300, 1335, 375),
                                          QColor(255, 0, 0), carattere("Times New Roman", 11.25),
                                          Qt::AlignLeft | Qt::AlignTop);

    setObjectName(accendi ? QStringLiteral("mnuComparsaOn") : QStringLiteral("mnuComparsaOff"));
    setGeometry(rettangoloTwips(720, 600, accendi ? 855 : 795, 1290));
    setFont(carattere("Palatino Linotype", 11.25));
    // The rows are drawn where the hover counts them, so the highlight stays under the pointer. The
    // hover's last row runs past the list's bottom edge: drawn, it ends there, so its colour is seen
    // whole, in the middle of what is seen of it.
    const int fondo = height();
    for (int r = 0; r < NumeroColori; ++r) {
        auto* voce = new QListWidgetItem(QString::fromLatin1(Colori[r].voce), this);
        voce->setSizeHint(QSize(0, std::min(inizioRiga(r + 1), fondo) - inizioRiga(r)));
    }
    setTextElideMode(Qt::ElideNone);
    // The list never scrolls, or its rows would leave the hover's.
    setAutoScroll(false);
    setStyleSheet(accendi ? QStringLiteral("QListWidget { background: rgb(192,64,0); color: rgb(0,0,128); }")
                          : QStringLiteral("QListWidget { background: rgb(0,0,128); color: rgb(0,255,0); }"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keys stay with the head picture, which drives the robot.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setMouseTracking(true);
    hide();
}

QString ComparsaLED::lettera(int riga) {
    return riga >= 0 && riga < NumeroColori ? QString::fromLatin1(Colori[riga].lettera) : QString();
}

QString ComparsaLED::parola(int riga) {
    return riga >= 0 && riga < NumeroColori ? QString::fromLatin1(Colori[riga].parola) : QString();
}

void ComparsaLED::setVisible(bool visibile) {
    if (m_cappello) m_cappello->setVisible(visibile);
    if (m_titolo) m_titolo->setVisible(visibile);
    QListWidget::setVisible(visibile);
}

// Rows of the font's height in points times 30 twips: 338 for 11.25 pt.
int ComparsaLED::altezzaRiga() const {
    return int(std::nearbyint(font().pointSizeF() * 30));
}

int ComparsaLED::inizioRiga(int riga) const {
    // The first pixel whose Y in twips reaches the row.
    return (riga * altezzaRiga() + TwipsPerPixel - 1) / TwipsPerPixel;
}

int ComparsaLED::riga(int Y) const {
    // Only a drag that leaves the list gets past its four rows: the last row below, none above.
    return std::clamp(Y / altezzaRiga(), -1, count() - 1);
}

void ComparsaLED::MouseMove(int Y) {
    m_ClickConsentito = false;
    setCurrentRow(riga(Y));
    const int r = currentRow();
    QString testo;
    if (r >= 0)
        testo =
            (m_accendi ? QStringLiteral("Accendi il LED ") : QStringLiteral("Spegni il LED ")) + parola(r);
    emit passaggio(testo);
    m_ClickConsentito = true;
}

void ComparsaLED::Click() {
    if (!m_ClickConsentito) return;
    const int r = currentRow();
    if (r < 0 || r >= NumeroColori) return; // no colour chosen
    emit scelta(r);
}

void ComparsaLED::mouseMoveEvent(QMouseEvent* e) {
    MouseMove(EventiMouse::yTwips(e));
}

void ComparsaLED::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // As in any list the press picks the row under the pointer, here by the hover's rows: the pop-up may
    // have opened under a pointer that has not moved since.
    setCurrentRow(riga(EventiMouse::yTwips(e)));
    m_premuta = true;
}

void ComparsaLED::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
}

void ComparsaLED::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !m_premuta) return;
    m_premuta = false;
    if (isVisible() && viewport()->rect().contains(e->position().toPoint())) Click();
}

void ComparsaLED::wheelEvent(QWheelEvent*) {}
