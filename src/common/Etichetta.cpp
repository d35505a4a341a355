#include "common/Etichetta.h"

using namespace EventiMouse;

Etichetta::Etichetta(const QString& nome, const QString& testo, QWidget* padre) : QLabel(testo, padre) {
    setObjectName(nome);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Etichetta::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(pulsante(e->button()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
}

void Etichetta::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(pulsante(e->button()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
    const bool doppio = m_doppioClic;
    m_doppioClic = false;
    if (!doppio && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void Etichetta::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(pulsanti(e->buttons()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
}

// The second press of a double click is a double click only: no mouse-down, and no click on its release.
void Etichetta::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    m_doppioClic = true;
    emit DblClick();
}
