#include "common/Immagine.h"

#include <QIcon>
#include <QResizeEvent>

using namespace EventiMouse;

Immagine::Immagine(const QString& nome, QWidget* padre) : QLabel(padre) {
    setObjectName(nome);
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
}

void Immagine::setImmagine(const QString& percorso) {
    m_percorso = percorso;
    ridisegna();
}

void Immagine::setBordo(bool bordo) {
    if (m_bordo == bordo)
        return;
    m_bordo = bordo;
    setFrameStyle(bordo ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    ridisegna();
}

void Immagine::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    ridisegna();
}

void Immagine::ridisegna() {
    if (m_percorso.isEmpty() || width() <= 0 || height() <= 0) {
        clear();
        return;
    }
    const QSize dimensione = contentsRect().size();
    setPixmap(QIcon(m_percorso).pixmap(dimensione).scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Immagine::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(pulsante(e->button()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
}

void Immagine::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(pulsante(e->button()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
    const bool doppio = m_doppioClic;
    m_doppioClic = false;
    if (!doppio && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void Immagine::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(pulsanti(e->buttons()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
}

// The second press of a double click is a double click only: no mouse-down, and no click on its release.
void Immagine::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    m_doppioClic = true;
    emit DblClick();
}
