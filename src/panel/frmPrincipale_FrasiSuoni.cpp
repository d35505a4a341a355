// Phrases and sounds: two number boxes with spinners; while a number changes the status line shows its
// phrase or sound, and the buttons make the robot speak or play it (or record the line).
#include "principale/frmPrincipale.h"

#include "common/Spinner.h"

#include "link/ComandiOrvek.h"
#include "panel/ElencoFrasi.h"
#include "panel/ElencoSuoni.h"
#include "common/Immagine.h"
#include "common/Twips.h"

#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <cmath>
#include <functional>

namespace {
// Routes a number box's typed characters, clicks and loss of focus to the window's handlers.
class EventiCasella : public QObject {
public:
    EventiCasella(QLineEdit* casella, std::function<bool(QChar)> KeyPress, std::function<void()> Click,
                  std::function<void()> LostFocus)
        : QObject(casella), m_KeyPress(std::move(KeyPress)), m_Click(std::move(Click)),
          m_LostFocus(std::move(LostFocus)) {
        setObjectName(frmPrincipale::NomeFiltroEventi);
        casella->installEventFilter(this);
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // A box on its way out is no longer a QLineEdit: its last focus change is not the user's.
        auto* casella = qobject_cast<QLineEdit*>(oggetto);
        if (!casella) return false;
        switch (evento->type()) {
        case QEvent::KeyPress: {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter)
                return !m_KeyPress(QChar(13));
            // Editing keys, focus keys and shortcuts (paste is held to digits by the validator) are not
            // typed characters.
            const QString testo = tasto->text();
            if (testo.isEmpty() || tasto->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
                return false;
            const QChar carattere = testo.at(0);
            if (!carattere.isPrint() && carattere != QChar(8)) return false;
            return !m_KeyPress(carattere);
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            if (mouse->button() == Qt::LeftButton && casella->rect().contains(mouse->position().toPoint()))
                m_Click();
            return false;
        }
        case QEvent::FocusOut: {
            // A context menu or another application taking the focus is not leaving the box.
            const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) m_LostFocus();
            return false;
        }
        default:
            return false;
        }
    }

private:
    std::function<bool(QChar)> m_KeyPress;
    std::function<void()> m_Click;
    std::function<void()> m_LostFocus;
};

// What the numeric value of a box's text is: its leading digits (the validator keeps out anything else).
double valore(const QString& testo) {
    double v = 0;
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// The number the text stands for when it is written exactly as "1" to the limit; 0 otherwise (empty,
// "0", leading zeros, beyond the limit).
int numeroEsatto(const QString& testo, int limite) {
    bool ok = false;
    const int n = testo.toInt(&ok);
    return ok && n >= 1 && n <= limite && QString::number(n) == testo ? n : 0;
}

bool cifraOCancella(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(8);
}

// Leaving a box: an empty box or one below 1 becomes "1", one beyond the limit becomes the limit, and
// the spinner takes the number (which rewrites the box only when the spinner moves).
void correggi(QLineEdit* casella, QScrollBar* SuGiu) {
    if (casella->text().isEmpty()) casella->setText(QStringLiteral("1"));
    if (valore(casella->text()) > SuGiu->maximum()) casella->setText(QString::number(SuGiu->maximum()));
    if (valore(casella->text()) < SuGiu->minimum()) casella->setText(QString::number(SuGiu->minimum()));
    SuGiu->setValue(int(std::lround(valore(casella->text()))));
}

QLineEdit* casellaNumero(const char* nome, QWidget* area, QRect posto) {
    auto* c = new QLineEdit(QStringLiteral("1"), area);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(posto);
    c->setAlignment(Qt::AlignCenter);
    c->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    c->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255,0,0); color: rgb(255,255,0); }"));
    c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), c));
    return c;
}

QScrollBar* spinner(const char* nome, QWidget* area, QRect posto, int massimo) {
    QScrollBar* s = creaSpinner(QString::fromLatin1(nome), area, 1, massimo);
    s->setGeometry(posto);
    return s;
}

QPushButton* pulsante(const char* nome, const char* testo, QWidget* area, QRect posto) {
    auto* p = new QPushButton(QString::fromLatin1(testo), area);
    p->setObjectName(QString::fromLatin1(nome));
    p->setGeometry(posto);
    return p;
}
} // namespace

void frmPrincipale::costruisciFrasiSuoni(QWidget* area) {
    // Each side: the number box with its spinner, and the button under them.
    m_txtValFrase = casellaNumero("txtValFrase", area, rettangoloTwips(6360, 3420, 810, 390));
    m_SuGiu1 = spinner("SuGiu1", area, rettangoloTwips(7170, 3420, 255, 390), ElencoFrasi::Quante);
    m_pulFrase = pulsante("pulFrase", "Pronuncia frase", area, rettangoloTwips(6060, 3870, 1680, 375));
    m_txtValSuono = casellaNumero("txtValSuono", area, rettangoloTwips(6360, 4395, 810, 390));
    m_SuGiu2 = spinner("SuGiu2", area, rettangoloTwips(7170, 4395, 255, 390), ElencoSuoni::Quante);
    m_pulSuono = pulsante("pulSuono", "Esegui suono", area, rettangoloTwips(6060, 4845, 1680, 375));

    connect(m_txtValFrase, &QLineEdit::textChanged, this, &frmPrincipale::txtValFrase_Change);
    connect(m_SuGiu1, &QScrollBar::valueChanged, this, &frmPrincipale::SuGiu1_Change);
    connect(m_pulFrase, &QPushButton::clicked, this, &frmPrincipale::pulFrase_Click);
    new EventiCasella(
        m_txtValFrase, [this](QChar c) { return txtValFrase_KeyPress(c); }, [this] { txtValFrase_Click(); },
        [this] { txtValFrase_LostFocus(); });

    connect(m_txtValSuono, &QLineEdit::textChanged, this, &frmPrincipale::txtValSuono_Change);
    connect(m_SuGiu2, &QScrollBar::valueChanged, this, &frmPrincipale::SuGiu2_Change);
    connect(m_pulSuono, &QPushButton::clicked, this, &frmPrincipale::pulSuono_Click);
    new EventiCasella(
        m_txtValSuono, [this](QChar c) { return txtValSuono_KeyPress(c); }, [this] { txtValSuono_Click(); },
        [this] { txtValSuono_LostFocus(); });
}

// Phrases.

bool frmPrincipale::txtValFrase_KeyPress(QChar KeyAscii) {
    return cifraOCancella(KeyAscii);
}

void frmPrincipale::txtValFrase_Change() {
    const int n = numeroEsatto(m_txtValFrase->text(), m_SuGiu1->maximum());
    scriviStato(n ? QLatin1Char('"') + ElencoFrasi::testo(n) + QLatin1Char('"') : QString());
}

void frmPrincipale::txtValFrase_Click() {
    txtValFrase_Change();
}

void frmPrincipale::txtValFrase_LostFocus() {
    correggi(m_txtValFrase, m_SuGiu1);
}

void frmPrincipale::SuGiu1_Change() {
    m_txtValFrase->setText(QString::number(m_SuGiu1->value()));
}

void frmPrincipale::pulFrase_Click() {
    // Taking the focus from the box corrects its number first, should the button not have taken it.
    m_ImgTesta->setFocus();
    if (InserimentoAttivo()) {
        Aggiungi(QStringLiteral("Frase ") + m_txtValFrase->text());
        return;
    }
    ComandiOrvek::EseguiSuono(COM(), ElencoFrasi::codice(int(std::lround(valore(m_txtValFrase->text())))));
}

// Sounds.

bool frmPrincipale::txtValSuono_KeyPress(QChar KeyAscii) {
    return cifraOCancella(KeyAscii);
}

void frmPrincipale::txtValSuono_Change() {
    const int n = numeroEsatto(m_txtValSuono->text(), m_SuGiu2->maximum());
    scriviStato(n ? ElencoSuoni::testo(n) : QString());
}

void frmPrincipale::txtValSuono_Click() {
    txtValSuono_Change();
}

void frmPrincipale::txtValSuono_LostFocus() {
    correggi(m_txtValSuono, m_SuGiu2);
}

void frmPrincipale::SuGiu2_Change() {
    m_txtValSuono->setText(QString::number(m_SuGiu2->value()));
}

void frmPrincipale::pulSuono_Click() {
    m_ImgTesta->setFocus();
    if (InserimentoAttivo()) {
        Aggiungi(QStringLiteral("Suono ") + m_txtValSuono->text());
        return;
    }
    ComandiOrvek::EseguiSuono(COM(), ElencoSuoni::codice(int(std::lround(valore(m_txtValSuono->text())))));
}
