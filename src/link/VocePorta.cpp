#include "link/VocePorta.h"

#include "common/MessageBoxes.h"
#include "common/Shape.h"
#include "common/Spinner.h"
#include "common/Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

VocePorta::VocePorta(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("VocePorta"));
    setFixedSize(dimensioneTwips(1800, 720));

    m_Shape2 = new Shape(QStringLiteral("Shape2"), Shape::Forma::Ovale, this);
    m_Shape2->setRiempimento(QColor(255, 0, 0));
    m_Shape2->setBordo(QColor(128, 0, 0));
    m_Shape2->setGeometry(rettangoloTwips(0, 0, 1440, 720));

    m_txtPorta = new QLineEdit(QStringLiteral("1"), this);
    m_txtPorta->setObjectName(QStringLiteral("txtPorta"));
    m_txtPorta->setGeometry(rettangoloTwips(300, 180, 840, 360));
    m_txtPorta->setAlignment(Qt::AlignCenter);
    m_txtPorta->setFrame(false);
    QFont carattere(QStringLiteral("Verdana"), 12, QFont::Bold);
    m_txtPorta->setFont(carattere);
    m_txtPorta->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255,0,0); color: rgb(255,255,0); }"));
    // Typing is filtered key by key below; the validator keeps pasted text to digits as well.
    m_txtPorta->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_txtPorta->installEventFilter(this);
    connect(m_txtPorta, &QLineEdit::textChanged, this, [this] { m_messaggioMostrato = false; });

    m_SuGiu = creaSpinner(QStringLiteral("SuGiu"), this, Minimo, Massimo);
    m_SuGiu->setGeometry(rettangoloTwips(1500, 0, 255, 720));
    connect(m_SuGiu, &QScrollBar::valueChanged, this,
            [this](int valore) { m_txtPorta->setText(QString::number(valore)); });
}

QString VocePorta::testo() const { return m_txtPorta->text(); }
void VocePorta::impostaTesto(const QString& testo) { m_txtPorta->setText(testo); }

long long VocePorta::numero(const QString& testo) {
    QString cifre = testo.trimmed();
    while (cifre.size() > 1 && cifre.startsWith(QLatin1Char('0')))
        cifre.remove(0, 1);
    if (cifre.size() > 12)
        return 999999999999LL;
    return cifre.toLongLong();
}

bool VocePorta::valida() {
    if (m_txtPorta->text().isEmpty()) {
        m_inValidazione = true;
        MessageBoxes::mostra(QStringLiteral("Devi impostare un numero di porta!"), MessageBoxes::TitoloProgramma);
        m_txtPorta->setFocus();
        m_inValidazione = false;
        m_messaggioMostrato = true;
        emit validazioneFallita();
        return false;
    }
    if (numero(m_txtPorta->text()) > Massimo)
        m_txtPorta->setText(QString::number(Massimo));
    if (numero(m_txtPorta->text()) == 0)
        m_txtPorta->setText(QString::number(Minimo));
    m_SuGiu->setValue(int(numero(m_txtPorta->text())));
    return true;
}

bool VocePorta::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == m_txtPorta) {
        if (evento->type() == QEvent::KeyPress) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            const QString t = tasto->text();
            const bool tastoDiFinestra = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter ||
                                         tasto->key() == Qt::Key_Escape || tasto->key() == Qt::Key_Tab ||
                                         tasto->key() == Qt::Key_Backtab;
            const bool carattere = !t.isEmpty() && !(tasto->modifiers() & Qt::ControlModifier);
            if (carattere && !tastoDiFinestra) {
                const QChar c = t.at(0);
                if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QChar(8))
                    return true; // dropped
            }
        } else if (evento->type() == QEvent::FocusOut && !m_inValidazione) {
            const auto* fuoco = static_cast<QFocusEvent*>(evento);
            // Focus going to a popup or to our own message box is not the user leaving the box.
            if (fuoco->reason() != Qt::PopupFocusReason && fuoco->reason() != Qt::ActiveWindowFocusReason)
                valida();
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}
