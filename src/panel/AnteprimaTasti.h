#pragma once
// The key preview of a window: every key that reaches one of its controls is seen once, before that
// control gets it, and handed on in the key codes the handlers speak; a release that turns out to be the
// keyboard's own repeat is told apart.
class QWidget;

class RicevitoreTasti {
public:
    virtual ~RicevitoreTasti() = default;
    virtual void Form_KeyDown(int KeyCode, int Shift) = 0;
    virtual void Form_KeyUp(int KeyCode, int Shift) = 0;
    // A release that turned out to be the keyboard's repeat: the key is still held.
    virtual void tastoAncoraTenuto() = 0;
};

namespace AnteprimaTasti {

// The key codes of the arrows and Space; digits and letters have the same value as in Qt.
constexpr int TastoSpazio = 32;
constexpr int TastoSinistra = 37;
constexpr int TastoSu = 38;
constexpr int TastoDestra = 39;
constexpr int TastoGiu = 40;

// Watches the whole application, since a key goes to whichever control has the focus; the watch goes
// with the window.
void installa(QWidget* finestra, RicevitoreTasti& ricevitore);

} // namespace AnteprimaTasti
