#pragma once
// Mouse events in the form the window handlers expect: button 1 left, 2 right, 4 middle; shift 1 Shift,
// 2 Ctrl, 4 Alt; position in twips from the control's top-left corner.
#include <QMouseEvent>

namespace EventiMouse {
int pulsante(Qt::MouseButton b);
int pulsanti(Qt::MouseButtons b); // for moves: the buttons held
int maiuscole(Qt::KeyboardModifiers m);
int xTwips(const QMouseEvent* e);
int yTwips(const QMouseEvent* e);
} // namespace EventiMouse
