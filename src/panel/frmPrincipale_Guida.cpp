// Driving by keyboard and by the on-screen arrows. The window sees every key before the control that has
// the focus, and a key that has acted is not acted on again until some key is released.
#include "principale/frmPrincipale.h"

#include "common/EventiMouse.h"
#include "common/FiltroEventi.h"
#include "common/Immagine.h"
#include "link/ComandiOrvek.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

namespace {
const QString TastoPremuto = QStringLiteral("Tasto premuto");
const QString TastoRilasciato = QStringLiteral("Tasto rilasciato");

constexpr int TastoSinistra = 37;
constexpr int TastoSu = 38;
constexpr int TastoDestra = 39;
constexpr int TastoGiu = 40;
constexpr int TastoSpazio = 32;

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

// The on-screen arrows 1 to 4 stand for these keys.
constexpr int TastoDellaFreccia[] = {0, TastoSu, TastoSinistra, TastoDestra, TastoGiu};

int frecciaDelTasto(int KeyCode) {
    switch (KeyCode) {
    case TastoSu:
        return 1;
    case TastoSinistra:
        return 2;
    case TastoDestra:
        return 3;
    case TastoGiu:
        return 4;
    default:
        return 0;
    }
}

// A step count from a combo box's text; 0 when the text holds no number.
int passi(const QString& testo) {
    bool ok = false;
    const int n = testo.toInt(&ok);
    return ok && n >= 0 && n <= 255 ? n : 0;
}

// The key preview. It watches the whole application, since a key goes to whichever control has the focus;
// it acts on a key event once, where it first reaches a control of the window (an event nobody takes
// travels on up to the window), and never takes the event away from that control.
class AnteprimaTasti {
public:
    explicit AnteprimaTasti(frmPrincipale* finestra) : m_finestra(finestra) {}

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
                m_finestra->tastoAncoraTenuto();
                return false;
            }
            m_finestra->Form_KeyDown(codice, maiuscole);
        } else {
            m_rilascio = {tasto->key(), tasto->timestamp()};
            m_finestra->Form_KeyUp(codice, maiuscole);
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

    frmPrincipale* m_finestra;
    struct {
        int tasto = 0;
        quint64 istante = 0;
    } m_rilascio;                     // the last release handled
    const QEvent* m_evento = nullptr; // only compared, never read
    QPointer<QWidget> m_ultimo;
};
} // namespace

void frmPrincipale::collegaGuida() {
    qApp->installEventFilter(new FiltroEventi(this, AnteprimaTasti(this)));
    for (int i = 1; i <= 10; ++i) {
        connect(m_imgFreccia[i], &Immagine::MouseDown, this,
                [this, i](int b, int s, int x, int y) { imgFreccia_MouseDown(i, b, s, x, y); });
        connect(m_imgFreccia[i], &Immagine::MouseUp, this,
                [this, i](int b, int s, int x, int y) { imgFreccia_MouseUp(i, b, s, x, y); });
    }
}

void frmPrincipale::Form_KeyDown(int KeyCode, int) {
    if (m_StatoTasto == TastoPremuto) return;
    // Held from here on: the key's own repeats that come during the answer wait below find it so, and its
    // release during the wait is the last word.
    m_StatoTasto = TastoPremuto;
    if (const int freccia = frecciaDelTasto(KeyCode)) {
        m_imgFreccia[freccia]->setImmagine(ListaImg(freccia + 4));
        if (modoTesta()) {
            const bool verticale = KeyCode == TastoSu || KeyCode == TastoGiu;
            const QString N = (verticale ? m_cbStepV : m_cbStepO)->currentText();
            const int Passi = passi(N);
            CanaleComandi& porta = linea();
            switch (KeyCode) {
            case TastoSu:
                azioneManuale(
                    QStringLiteral("Testa su ") + N, [&] { ComandiOrvek::TestaSu(porta, Passi); },
                    QStringLiteral("Testa alzata di ") + N + QStringLiteral(" step"));
                break;
            case TastoGiu:
                azioneManuale(
                    QStringLiteral("Testa giu ") + N, [&] { ComandiOrvek::TestaGiu(porta, Passi); },
                    QStringLiteral("Testa abbassata di ") + N + QStringLiteral(" step"));
                break;
            case TastoSinistra:
                azioneManuale(
                    QStringLiteral("Testa sinistra ") + N, [&] { ComandiOrvek::TestaSinistra(porta, Passi); },
                    QStringLiteral("Testa spostata a sinistra di ") + N + QStringLiteral(" step"));
                break;
            case TastoDestra:
                azioneManuale(
                    QStringLiteral("Testa destra ") + N, [&] { ComandiOrvek::TestaDestra(porta, Passi); },
                    QStringLiteral("Testa spostata a destra di ") + N + QStringLiteral(" step"));
                break;
            }
        } else {
            // Base and arms mode both drive the base, with the speed and turn chosen in base mode.
            const QString velocita = m_cbVelocita->currentText();
            const int Velocita = m_cbVelocita->currentIndex() + 1;
            const QString T = m_cbModGiro->currentText();
            const int posizione = posizioneModGiro();
            const int Quanto = posizione + 1;
            const bool continua = posizione == 2; // "~": turns until stopped
            CanaleComandi& porta = linea();
            switch (KeyCode) {
            case TastoSu:
                azioneManuale(
                    QStringLiteral("Avanti ") + velocita, [&] { ComandiOrvek::Avanti(porta, Velocita); },
                    QStringLiteral("Orvek sta andando avanti"));
                break;
            case TastoGiu:
                azioneManuale(
                    QStringLiteral("Indietro ") + velocita, [&] { ComandiOrvek::Indietro(porta, Velocita); },
                    QStringLiteral("Orvek sta andando all'indietro"));
                break;
            case TastoSinistra:
                azioneManuale(
                    QStringLiteral("Sinistra ") + (continua ? QString() : T),
                    [&] { ComandiOrvek::RuotaSinistra(porta, Quanto); },
                    continua
                        ? QStringLiteral("Orvek sta girando verso sinistra")
                        : QStringLiteral("Robot svoltato a sinistra per ") + T + QStringLiteral(" di giro"));
                break;
            case TastoDestra:
                azioneManuale(
                    QStringLiteral("Destra ") + (continua ? QString() : T),
                    [&] { ComandiOrvek::RuotaDestra(porta, Quanto); },
                    continua
                        ? QStringLiteral("Orvek sta girando verso destra")
                        : QStringLiteral("Robot svoltato a destra per ") + T + QStringLiteral(" di giro"));
                break;
            }
        }
    } else if (KeyCode == TastoSpazio && modoBase()) {
        // The pressed look first, as a click gives it, so that a release during the answer wait puts it
        // back; it stays until the key is released.
        lblStop_MouseDown(0, 0, 0, 0);
        lblStop_Click();
    }
}

void frmPrincipale::Form_KeyUp(int, int) {
    for (int i = 1; i <= 4; ++i)
        m_imgFreccia[i]->setImmagine(ListaImg(i));
    if (modoBase()) lblStop_MouseUp(0, 0, 0, 0);
    m_StatoTasto = TastoRilasciato;
}

void frmPrincipale::tastoAncoraTenuto() {
    if (m_StatoTasto == TastoRilasciato) m_StatoTasto = TastoPremuto;
}

void frmPrincipale::imgFreccia_MouseDown(int Index, int, int, int, int) {
    if (Index >= 1 && Index <= 4) {
        Form_KeyDown(TastoDellaFreccia[Index], 0);
        return;
    }
    // The pelvis and arm arrows act on every press, whatever key is held.
    struct Movimento {
        int figura;
        const char* riga;
        const char* stato;
        int parte; // 0 the pelvis, else the arm's side + 1
        int valore;
    };
    static const Movimento movimenti[] = {
        {5, "Bacino Alza", "Bacino Alzato", 0, 1},
        {8, "Bacino Abbassa", "Bacino Abbassato", 0, 2},
        {5, "Braccio Sx Alza", "Braccio sinistro alzato", 1, 2},
        {5, "Braccio Dx Alza", "Braccio destro alzato", 2, 2},
        {8, "Braccio Sx Abbassa", "Braccio sinistro abbassato", 1, 4},
        {8, "Braccio Dx Abbassa", "Braccio destro abbassato", 2, 4},
    };
    if (Index < 5 || Index > 10) return;
    const Movimento& m = movimenti[Index - 5];
    m_imgFreccia[Index]->setImmagine(ListaImg(m.figura));
    CanaleComandi& porta = linea();
    azioneManuale(
        QString::fromLatin1(m.riga),
        [&] {
            if (m.parte == 0)
                ComandiOrvek::Bacino(porta, m.valore);
            else
                ComandiOrvek::Braccio(porta, m.parte - 1, m.valore);
        },
        QString::fromLatin1(m.stato));
}

void frmPrincipale::imgFreccia_MouseUp(int Index, int, int, int, int) {
    if (Index >= 1 && Index <= 4)
        Form_KeyUp(TastoDellaFreccia[Index], 0);
    else if (Index == 5 || Index == 7 || Index == 8)
        m_imgFreccia[Index]->setImmagine(ListaImg(1));
    else if (Index == 6 || Index == 9 || Index == 10)
        m_imgFreccia[Index]->setImmagine(ListaImg(4));
}
