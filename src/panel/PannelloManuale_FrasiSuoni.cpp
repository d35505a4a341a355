// Phrases and sounds: two number boxes with spinners; while a number changes the status line shows its
// phrase or sound, and the buttons make the robot speak or play it (or record the line).
#include "panel/PannelloManuale.h"

#include "common/Caratteri.h"
#include "common/CasellaNumero.h"
#include "common/FiltroEventi.h"
#include "common/Twips.h"
#include "link/ComandiOrvek.h"
#include "link/LineaRobot.h"
#include "panel/ElencoFrasi.h"
#include "panel/ElencoSuoni.h"
#include "panel/Registrazione.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace {
// The number the text stands for when it is written exactly as "1" to the limit; 0 otherwise (empty,
// "0", leading zeros, beyond the limit).
int numeroEsatto(const QString& testo, int limite) {
    bool ok = false;
    const int n = testo.toInt(&ok);
    return ok && n >= 1 && n <= limite && QString::number(n) == testo ? n : 0;
}

// Leaving a box: an empty box or one below 1 becomes "1", one beyond the limit becomes the limit, and
// the spinner takes the number (which rewrites the box only when the spinner moves).
void correggi(CasellaNumero* casella) {
    QScrollBar* SuGiu = casella->spinner();
    if (casella->text().isEmpty()) casella->setText(QStringLiteral("1"));
    if (CasellaNumero::numero(casella->text()) > SuGiu->maximum())
        casella->setText(QString::number(SuGiu->maximum()));
    if (CasellaNumero::numero(casella->text()) < SuGiu->minimum())
        casella->setText(QString::number(SuGiu->minimum()));
    SuGiu->setValue(int(CasellaNumero::numero(casella->text())));
}

CasellaNumero* casellaNumero(const char* nome, QWidget* area, QRect posto) {
    auto* c = new CasellaNumero(QString::fromLatin1(nome), QStringLiteral("1"), area);
    c->setGeometry(posto);
    return c;
}

QScrollBar* spinner(CasellaNumero* casella, const char* nome, QRect posto, int massimo) {
    QScrollBar* s = casella->aggiungiSpinner(QString::fromLatin1(nome), 1, massimo);
    s->setGeometry(posto);
    return s;
}

// A left click released on the box.
bool cliccata(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(evento);
    return mouse->button() == Qt::LeftButton &&
           static_cast<QWidget*>(oggetto)->rect().contains(mouse->position().toPoint());
}

QPushButton* pulsante(const char* nome, const char* testo, QWidget* area, QRect posto) {
    auto* p = new QPushButton(QString::fromLatin1(testo), area);
    p->setObjectName(QString::fromLatin1(nome));
    p->setGeometry(posto);
    p->setFont(Caratteri::finestra());
    return p;
}
} // namespace

void PannelloManuale::costruisciFrasiSuoni() {
    // Each side: the number box with its spinner (which writes its number into the box), and the button
    // under them.
    m_txtValFrase = casellaNumero("txtValFrase", this, rettangoloTwips(6360, 3420, 810, 390));
    m_SuGiu1 = spinner(m_txtValFrase, "SuGiu1", rettangoloTwips(7170, 3420, 255, 390), ElencoFrasi::Quante);
    m_pulFrase = pulsante("pulFrase", "Pronuncia frase", this, rettangoloTwips(6060, 3870, 1680, 375));
    m_txtValSuono = casellaNumero("txtValSuono", this, rettangoloTwips(6360, 4395, 810, 390));
    m_SuGiu2 = spinner(m_txtValSuono, "SuGiu2", rettangoloTwips(7170, 4395, 255, 390), ElencoSuoni::Quante);
    m_pulSuono = pulsante("pulSuono", "Esegui suono", this, rettangoloTwips(6060, 4845, 1680, 375));

    connect(m_txtValFrase, &QLineEdit::textChanged, this, &PannelloManuale::txtValFrase_Change);
    connect(m_pulFrase, &QPushButton::clicked, this, &PannelloManuale::pulFrase_Click);
    m_txtValFrase->setCorrezione([this] {
        txtValFrase_LostFocus();
        return true;
    });
    FiltroEventi::su(m_txtValFrase, [this](QObject* o, QEvent* e) {
        if (cliccata(o, e)) txtValFrase_Click();
        return false;
    });

    connect(m_txtValSuono, &QLineEdit::textChanged, this, &PannelloManuale::txtValSuono_Change);
    connect(m_pulSuono, &QPushButton::clicked, this, &PannelloManuale::pulSuono_Click);
    m_txtValSuono->setCorrezione([this] {
        txtValSuono_LostFocus();
        return true;
    });
    FiltroEventi::su(m_txtValSuono, [this](QObject* o, QEvent* e) {
        if (cliccata(o, e)) txtValSuono_Click();
        return false;
    });
}

// Phrases.

void PannelloManuale::txtValFrase_Change() {
    const int n = numeroEsatto(m_txtValFrase->text(), m_SuGiu1->maximum());
    m_linea.scriviStato(n ? QLatin1Char('"') + ElencoFrasi::testo(n) + QLatin1Char('"') : QString());
}

void PannelloManuale::txtValFrase_Click() {
    txtValFrase_Change();
}

void PannelloManuale::txtValFrase_LostFocus() {
    correggi(m_txtValFrase);
}

void PannelloManuale::pulFrase_Click() {
    // The number is corrected first, whatever happened to the focus (coming back to the window, the focus
    // goes to the head picture without passing by the box).
    m_txtValFrase->correggi();
    m_ImgTesta->setFocus();
    if (m_registrazione.InserimentoAttivo()) {
        m_registrazione.Aggiungi(QStringLiteral("Frase ") + m_txtValFrase->text());
        return;
    }
    ComandiOrvek::EseguiSuono(m_linea,
                              ElencoFrasi::codice(int(CasellaNumero::numero(m_txtValFrase->text()))));
}

// Sounds.

void PannelloManuale::txtValSuono_Change() {
    const int n = numeroEsatto(m_txtValSuono->text(), m_SuGiu2->maximum());
    m_linea.scriviStato(n ? ElencoSuoni::testo(n) : QString());
}

void PannelloManuale::txtValSuono_Click() {
    txtValSuono_Change();
}

void PannelloManuale::txtValSuono_LostFocus() {
    correggi(m_txtValSuono);
}

void PannelloManuale::pulSuono_Click() {
    m_txtValSuono->correggi();
    m_ImgTesta->setFocus();
    if (m_registrazione.InserimentoAttivo()) {
        m_registrazione.Aggiungi(QStringLiteral("Suono ") + m_txtValSuono->text());
        return;
    }
    ComandiOrvek::EseguiSuono(m_linea,
                              ElencoSuoni::codice(int(CasellaNumero::numero(m_txtValSuono->text()))));
}
