#include "common/CasellaNumero.h"

#include "common/Spinner.h"

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>

CasellaNumero::CasellaNumero(const QString& nome, const QString& testo, QWidget* padre)
    : QLineEdit(testo, padre) {
    setObjectName(nome);
    setAlignment(Qt::AlignCenter);
    setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255,0,0); color: rgb(255,255,0); }"));
    // The keys are filtered below; this keeps pasted text to digits.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] { m_rifiutoDelClic = false; });
    connect(this, &QLineEdit::textEdited, this, [this] { m_daCorreggere = true; });
    m_sulFuoco = connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget*, QWidget* ora) { fuocoCambiato(ora); });
}

// The focus moves while the base widget is torn down; by then this box is no longer there to hear it.
CasellaNumero::~CasellaNumero() {
    disconnect(m_sulFuoco);
}

QScrollBar* CasellaNumero::aggiungiSpinner(const QString& nome, int minimo, int massimo) {
    auto* s = creaSpinner(nome, parentWidget(), minimo, massimo);
    connect(s, &QScrollBar::valueChanged, this, [this](int valore) { setText(QString::number(valore)); });
    m_spinner = s;
    return s;
}

bool CasellaNumero::correggi() {
    if (m_rifiutoDelClic) {
        m_rifiutoDelClic = false;
        return false;
    }
    return esegui();
}

bool CasellaNumero::correggiPrimaDiAgire() {
    return m_daCorreggere ? correggi() : true;
}

long long CasellaNumero::numero(const QString& testo) {
    constexpr long long Limite = 999999999999LL;
    long long valore = 0;
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        valore = valore * 10 + (c.unicode() - '0');
        if (valore > Limite) return Limite;
    }
    return valore;
}

bool CasellaNumero::esegui() {
    // A correction that shows a message is not run again from within it.
    if (m_inCorrezione) return false;
    if (!m_correzione) return true;
    m_inCorrezione = true;
    const bool accettata = m_correzione();
    m_inCorrezione = false;
    if (accettata)
        m_daCorreggere = false;
    else
        setFocus();
    return accettata;
}

void CasellaNumero::keyPressEvent(QKeyEvent* e) {
    m_rifiutoDelClic = false;
    if (e->matches(QKeySequence::Cut)) return; // dropped
    // Shortcuts (select all, copy, paste) and keys that type nothing (Backspace, Delete, arrows, Tab,
    // Enter) go on; of the typed characters only digits do.
    const QString testo = e->text();
    const bool scorciatoia = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!testo.isEmpty() && !scorciatoia) {
        const QChar c = testo.at(0);
        if (c.isPrint() && (c < QLatin1Char('0') || c > QLatin1Char('9'))) return; // dropped
    }
    QLineEdit::keyPressEvent(e);
}

void CasellaNumero::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    m_daCorreggere = true;
}

void CasellaNumero::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    m_rifiutoDelClic = false;
    // A box hidden or torn down with its window is not left by the user.
    if (m_inCorrezione || !isVisible()) return;
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) {
        // Another window or a pop-up: the box is left only when the focus comes back elsewhere in its window.
        m_uscitaInSospeso = true;
        return;
    }
    const bool accettata = esegui();
    m_rifiutoDelClic = !accettata && e->reason() == Qt::MouseFocusReason;
}

void CasellaNumero::fuocoCambiato(QWidget* ora) {
    if (!m_uscitaInSospeso || !ora) return;
    if (ora != this && ora->window() != window()) return;
    m_uscitaInSospeso = false;
    // Coming back, the window may hand the focus to another control: that is leaving the box.
    if (ora != this && isVisible()) esegui();
}

void CasellaNumero::dragEnterEvent(QDragEnterEvent* e) {
    e->ignore();
}
void CasellaNumero::dropEvent(QDropEvent* e) {
    e->ignore();
}
