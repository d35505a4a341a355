/*
 * Converts Qt buttons, modifiers and positions into the handlers' numeric codes and twips.
 */
#include "common/EventiMouse.h"

#include "common/Twips.h"

namespace EventiMouse {
int pulsante(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int pulsanti(Qt::MouseButtons b) {
    // Held buttons combine as bits, so left and middle together give 5; other buttons are dropped.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int maiuscole(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

int xTwips(const QMouseEvent* e) {
    // The fractional position is truncated to whole pixels before the conversion.
    return pixelInTwips(int(e->position().x()));
}
int yTwips(const QMouseEvent* e) {
    return pixelInTwips(int(e->position().y()));
}
} // namespace EventiMouse
