// Driving by keyboard and by the on-screen arrows. The keys come from the window's key preview
// (AnteprimaTasti); a key that has acted is not acted on again until some key is released.
#include "panel/PannelloManuale.h"

#include "common/Immagine.h"
#include "link/ComandiOrvek.h"
#include "link/LineaRobot.h"
#include "panel/QuantoGiro.h"

#include <QComboBox>

using namespace AnteprimaTasti;

namespace {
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
} // namespace

void PannelloManuale::collegaGuida() {
    for (int i = 1; i <= 10; ++i) {
        connect(m_imgFreccia[i], &Immagine::MouseDown, this,
                [this, i](int b, int s, int x, int y) { imgFreccia_MouseDown(i, b, s, x, y); });
        connect(m_imgFreccia[i], &Immagine::MouseUp, this,
                [this, i](int b, int s, int x, int y) { imgFreccia_MouseUp(i, b, s, x, y); });
    }
}

void PannelloManuale::Form_KeyDown(int KeyCode, int) {
    if (m_StatoTasto == Tasto::Premuto) return;
    // Held from here on: the key's own repeats that come during the answer wait below find it so, and its
    // release during the wait is the last word.
    m_StatoTasto = Tasto::Premuto;
    if (const int freccia = frecciaDelTasto(KeyCode)) {
        m_imgFreccia[freccia]->setImmagine(ListaImg(freccia + 4));
        if (modoTesta()) {
            const bool verticale = KeyCode == TastoSu || KeyCode == TastoGiu;
            const QString N = (verticale ? m_cbStepV : m_cbStepO)->currentText();
            const int Passi = passi(N);
            switch (KeyCode) {
            case TastoSu:
                azioneManuale(
                    QStringLiteral("Testa su ") + N, [&] { ComandiOrvek::TestaSu(m_linea, Passi); },
                    QStringLiteral("Testa alzata di ") + N + QStringLiteral(" step"));
                break;
            case TastoGiu:
                azioneManuale(
                    QStringLiteral("Testa giu ") + N, [&] { ComandiOrvek::TestaGiu(m_linea, Passi); },
                    QStringLiteral("Testa abbassata di ") + N + QStringLiteral(" step"));
                break;
            case TastoSinistra:
                azioneManuale(
                    QStringLiteral("Testa sinistra ") + N,
                    [&] { ComandiOrvek::TestaSinistra(m_linea, Passi); },
                    QStringLiteral("Testa spostata a sinistra di ") + N + QStringLiteral(" step"));
                break;
            case TastoDestra:
                azioneManuale(
                    QStringLiteral("Testa destra ") + N, [&] { ComandiOrvek::TestaDestra(m_linea, Passi); },
                    QStringLiteral("Testa spostata a destra di ") + N + QStringLiteral(" step"));
                break;
            }
        } else {
            // Base and arms mode both drive the base, with the speed and turn chosen in base mode.
            const QString velocita = m_cbVelocita->currentText();
            const int Velocita = m_cbVelocita->currentIndex() + 1;
            const QString T = m_cbModGiro->currentText();
            const int posizione = posizioneModGiro();
            // A typed text selects no list position: it turns as the line it records plays.
            const int Quanto = posizione >= 0 ? posizione + 1 : QuantoGiro::delTesto(T);
            const bool continua = posizione == 2; // "~": turns until stopped
            switch (KeyCode) {
            case TastoSu:
                azioneManuale(
                    QStringLiteral("Avanti ") + velocita, [&] { ComandiOrvek::Avanti(m_linea, Velocita); },
                    QStringLiteral("Orvek sta andando avanti"));
                break;
            case TastoGiu:
                azioneManuale(
                    QStringLiteral("Indietro ") + velocita,
                    [&] { ComandiOrvek::Indietro(m_linea, Velocita); },
                    QStringLiteral("Orvek sta andando all'indietro"));
                break;
            case TastoSinistra:
                azioneManuale(
                    QStringLiteral("Sinistra ") + (continua ? QString() : T),
                    [&] { ComandiOrvek::RuotaSinistra(m_linea, Quanto); },
                    continua
                        ? QStringLiteral("Orvek sta girando verso sinistra")
                        : QStringLiteral("Robot svoltato a sinistra per ") + T + QStringLiteral(" di giro"));
                break;
            case TastoDestra:
                azioneManuale(
                    QStringLiteral("Destra ") + (continua ? QString() : T),
                    [&] { ComandiOrvek::RuotaDestra(m_linea, Quanto); },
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

void PannelloManuale::Form_KeyUp(int, int) {
    for (int i = 1; i <= 4; ++i)
        m_imgFreccia[i]->setImmagine(ListaImg(i));
    if (modoBase()) lblStop_MouseUp(0, 0, 0, 0);
    m_StatoTasto = Tasto::Rilasciato;
}

void PannelloManuale::tastoAncoraTenuto() {
    if (m_StatoTasto == Tasto::Rilasciato) m_StatoTasto = Tasto::Premuto;
}

void PannelloManuale::imgFreccia_MouseDown(int Index, int, int, int, int) {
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
    azioneManuale(
        QString::fromLatin1(m.riga),
        [&] {
            if (m.parte == 0)
                ComandiOrvek::Bacino(m_linea, m.valore);
            else
                ComandiOrvek::Braccio(m_linea, m.parte - 1, m.valore);
        },
        QString::fromLatin1(m.stato));
}

void PannelloManuale::imgFreccia_MouseUp(int Index, int, int, int, int) {
    if (Index >= 1 && Index <= 4)
        Form_KeyUp(TastoDellaFreccia[Index], 0);
    else if (Index == 5 || Index == 7 || Index == 8)
        m_imgFreccia[Index]->setImmagine(ListaImg(1));
    else if (Index == 6 || Index == 9 || Index == 10)
        m_imgFreccia[Index]->setImmagine(ListaImg(4));
}
