#include "panel/AnteprimaTasti.h"

#include "common/EventiMouse.h"
#include "common/FiltroEventi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace AnteprimaTasti {
namespace {
// The key codes the handlers speak: Space, digits and letters have the same value as in Qt.
int codiceTasto(int tasto) {
    switch (tasto) {
    case Qt::Key_Left:
        return TastoSinistra;
    case Qt::Key_Up:
        return TastoSu;
    case Qt::Key_Right:
        return TastoDestra;
    case Qt::Key_Down:
        return TastoGiu;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        return tasto >= Qt::Key_Space && tasto <= Qt::Key_Z ? tasto : 0;
    }
}

// It acts on a key event once, where it first reaches a control of the window (an event nobody takes
// travels on up to the window), and never takes the event away from that control.
class Anteprima {
public:
    Anteprima(QWidget* finestra, RicevitoreTasti& ricevitore)
        : m_finestra(finestra), m_ricevitore(ricevitore) {}

    bool operator()(QObject* oggetto, QEvent* e) {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        if (!oggetto->isWidgetType()) return false;
        auto* destinatario = static_cast<QWidget*>(oggetto);
        if (destinatario->window() != m_finestra) return false;
        if (e == m_evento && m_ultimo && destinatario == m_ultimo->parentWidget()) {
            passaOltre(e, destinatario);
            return false;
        }
        passaOltre(e, destinatario);
        auto* tasto = static_cast<QKeyEvent*>(e);
        // A held key repeats as key-downs only: the releases in between are the keyboard's, not the user's.
        if (e->type() == QEvent::KeyRelease && tasto->isAutoRepeat()) return false;
        const int codice = codiceTasto(tasto->key());
        const int maiuscole = EventiMouse::maiuscole(tasto->modifiers());
        if (e->type() == QEvent::KeyPress) {
            // X delivers a repeat as a release and a press with one time stamp; when the press comes in
            // too late for Qt to pair them, the release has already gone through as the user's.
            const bool ripetizione = tasto->timestamp() != 0 && tasto->key() == m_rilascio.tasto &&
                                     tasto->timestamp() == m_rilascio.istante;
            m_rilascio = {};
            if (ripetizione) {
                m_ricevitore.tastoAncoraTenuto();
                return false;
            }
            m_ricevitore.Form_KeyDown(codice, maiuscole);
        } else {
            m_rilascio = {tasto->key(), tasto->timestamp()};
            m_ricevitore.Form_KeyUp(codice, maiuscole);
        }
        // Keys handled inside the answer wait have passed through meanwhile; this one goes on from here.
        passaOltre(e, destinatario);
        return false;
    }

private:
    void passaOltre(const QEvent* e, QWidget* destinatario) {
        // At the window the event's way ends.
        m_evento = destinatario->isWindow() ? nullptr : e;
        m_ultimo = destinatario;
    }

    QWidget* m_finestra;
    RicevitoreTasti& m_ricevitore;
    struct {
        int tasto = 0;
        quint64 istante = 0;
    } m_rilascio;                     // the last release handled
    const QEvent* m_evento = nullptr; // only compared, never read
    QPointer<QWidget> m_ultimo;
};
} // namespace

void installa(QWidget* finestra, RicevitoreTasti& ricevitore) {
    qApp->installEventFilter(new FiltroEventi(finestra, Anteprima(finestra, ricevitore)));
}

} // namespace AnteprimaTasti
