// The voice messages: the robot keeps ten recorded messages; the frame "Messaggi" chooses one and plays,
// records, stops or deletes it. None of these waits for the robot or writes a status text.
#include "panel/PannelloManuale.h"

#include "common/Caratteri.h"
#include "common/Immagine.h"
#include "common/MessageBoxes.h"
#include "common/Twips.h"
#include "link/ComandiOrvek.h"
#include "link/LineaRobot.h"
#include "panel/Registrazione.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>

namespace {
// A picture shows its border only while the pointer is at least this far inside each of its edges.
constexpr int MargineBordo = 50; // twips

void bordoAlPassaggio(Immagine* figura, int X, int Y) {
    const int W = pixelInTwips(figura->width());
    const int H = pixelInTwips(figura->height());
    figura->setBordo(!(X < MargineBordo || Y < MargineBordo || X > W - MargineBordo || Y > H - MargineBordo));
}
} // namespace

void PannelloManuale::costruisciMessaggi() {
    m_corMex = new QGroupBox(QStringLiteral("Messaggi"), this);
    m_corMex->setObjectName(QStringLiteral("corMex"));
    m_corMex->setGeometry(rettangoloTwips(60, 3240, 1680, 1230));
    m_corMex->setStyleSheet(QStringLiteral("QGroupBox#corMex { color: rgb(0,0,255); }"));
    m_corMex->setFont(Caratteri::finestra());

    // Positions inside the frame.
    m_cbMex = new QComboBox(m_corMex);
    m_cbMex->setObjectName(QStringLiteral("cbMex"));
    m_cbMex->setGeometry(rettangoloTwips(435, 300, 810, 390));
    m_cbMex->setFont(Caratteri::carattere(QStringLiteral("Verdana"), 12, true));
    // The open list is a window of its own: it takes the box's colours only when told.
    m_cbMex->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255,0,0); color: rgb(255,255,0); }"
                                          "QComboBox QAbstractItemView { background: rgb(255,0,0); "
                                          "color: rgb(255,255,0); }"));
    // Only the user's choice: the load step selects the first number without moving the focus.
    connect(m_cbMex, &QComboBox::activated, this, &PannelloManuale::cbMex_Click);

    const auto pulsante = [&](const char* nome, const char* figura, const char* suggerimento, int sinistra,
                              int altezza, void (PannelloManuale::*click)(),
                              void (PannelloManuale::*movimento)(int, int, int, int)) {
        auto* p = new Immagine(QString::fromLatin1(nome), m_corMex);
        p->setGeometry(rettangoloTwips(sinistra, 840, 225, altezza));
        p->setImmagine(QStringLiteral(":/messaggi/%1.svg").arg(QLatin1String(figura)));
        p->setToolTip(QString::fromLatin1(suggerimento));
        connect(p, &Immagine::Click, this, click);
        connect(p, &Immagine::MouseMove, this, movimento);
        return p;
    };
    m_pulPlayMex = pulsante("pulPlayMex", "play", "Play", 165, 240, &PannelloManuale::pulPlayMex_Click,
                            &PannelloManuale::pulPlayMex_MouseMove);
    m_pulStopMex = pulsante("pulStopMex", "stop", "Stop", 540, 240, &PannelloManuale::pulStopMex_Click,
                            &PannelloManuale::pulStopMex_MouseMove);
    m_pulRegistraMex =
        pulsante("pulRegistraMex", "registra", "Registra", 915, 225, &PannelloManuale::pulRegistraMex_Click,
                 &PannelloManuale::pulRegistraMex_MouseMove);
    m_pulCancMex = pulsante("pulCancMex", "cancella", "Cancella", 1290, 240,
                            &PannelloManuale::pulCancMex_Click, &PannelloManuale::pulCancMex_MouseMove);
}

// The robot takes the number as a byte; the recorded lines carry the combo's text.
int PannelloManuale::numeroMex() const {
    return m_cbMex->currentText().toInt();
}

void PannelloManuale::cbMex_Click() {
    FuocoTesta();
}

void PannelloManuale::pulPlayMex_Click() {
    azioneManuale(
        QStringLiteral("Mex ") + m_cbMex->currentText() + QStringLiteral(" play"),
        [&] { ComandiOrvek::PlayMessaggio(m_linea, numeroMex()); }, QString());
}

void PannelloManuale::pulRegistraMex_Click() {
    azioneManuale(
        QStringLiteral("Mex ") + m_cbMex->currentText() + QStringLiteral(" registra"),
        [&] { ComandiOrvek::RegistraMessaggio(m_linea, numeroMex()); }, QString());
}

void PannelloManuale::pulStopMex_Click() {
    azioneManuale(
        QStringLiteral("Mex stop"), [&] { ComandiOrvek::StopMessaggio(m_linea); }, QString());
}

void PannelloManuale::pulCancMex_Click() {
    // While recording, the line goes in without the question: nothing is deleted now.
    if (m_registrazione.InserimentoAttivo()) {
        m_registrazione.Aggiungi(QStringLiteral("Mex ") + m_cbMex->currentText() +
                                 QStringLiteral(" cancella"));
        return;
    }
    const int numero = numeroMex();
    if (MessageBoxes::mostra(QStringLiteral("Sei sicuro di voler cancellare il messaggio?"), QString(),
                             MessageBoxes::Icona::Domanda,
                             MessageBoxes::Pulsanti::SiNo) == MessageBoxes::Risposta::Si)
        ComandiOrvek::CancellaMessaggio(m_linea, numero);
}

void PannelloManuale::pulPlayMex_MouseMove(int, int, int X, int Y) {
    bordoAlPassaggio(m_pulPlayMex, X, Y);
}
void PannelloManuale::pulStopMex_MouseMove(int, int, int X, int Y) {
    bordoAlPassaggio(m_pulStopMex, X, Y);
}
void PannelloManuale::pulRegistraMex_MouseMove(int, int, int X, int Y) {
    bordoAlPassaggio(m_pulRegistraMex, X, Y);
}
void PannelloManuale::pulCancMex_MouseMove(int, int, int X, int Y) {
    bordoAlPassaggio(m_pulCancMex, X, Y);
}
