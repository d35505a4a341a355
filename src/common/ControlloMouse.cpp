/*
 * Turns Qt mouse events into the handlers' form through EventiMouse; m_doppioClic carries a double
 * click from its second press to its release.
 */
#include "common/ControlloMouse.h"

#include "common/EventiMouse.h"

using namespace EventiMouse;

ControlloMouse::ControlloMouse(const QString& nome, const QString& testo, QWidget* padre)
    : QLabel(testo, padre) {
    setObjectName(nome);
    // With tracking on, MouseMove fires with no button held.
    setMouseTracking(true);
}

void ControlloMouse::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(pulsante(e->button()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
}

void ControlloMouse::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(pulsante(e->button()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
    const bool doppio = m_doppioClic;
    m_doppioClic = false;
    // Clicks only on a left release inside the control, and not on the release that ends a double
    // click; the flag is cleared first.
    if (!doppio && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

void ControlloMouse::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(pulsanti(e->buttons()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
}

void ControlloMouse::mouseDoubleClickEvent(QMouseEvent* e) {
    // A right or middle double press counts as a plain press.
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    m_doppioClic = true;
    emit DblClick();
}
