/*
 * The value dialog's code: the constructor builds its controls at fixed twip positions, and each
 * showing (Form_Activate) fills the title, label and list from RegoleValore's settings for the
 * kind set by impostaTipoValore. After that, txtValore_Change and cbInfo_Click keep the number box
 * and the list in step, each writing only when the other differs, so their signals stop after one
 * round. OK first runs the box's correction and then controllaNumero, which either hides the
 * dialog, ending exec(), or explains the refusal.
 */
#include "movelists/frmValore.h"

#include "common/CasellaNumero.h"

#include "common/AggiungiALista.h"
#include "common/MessageBoxes.h"
#include "common/Shape.h"
#include "common/Twips.h"
#include "movelists/RegoleValore.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

frmValore::frmValore(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmValore"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Modal, so exec() holds the caller until the dialog is hidden by OK's checks or by the close
    // box.
    setModal(true);
    setFixedSize(dimensioneTwips(6225, 645));
    move(twipsInPixel(7905), twipsInPixel(3195));

    m_Shape2 = new Shape(QStringLiteral("Shape2"), Shape::Forma::Ovale, this);
    m_Shape2->setGeometry(rettangoloTwips(60, 180, 1095, 375));
    m_Shape2->setBordo(QColor(128, 0, 0));
    m_Shape2->setRiempimento(QColor(255, 0, 0));

    m_pulOK = new QPushButton(QStringLiteral("OK"), this);
    m_pulOK->setObjectName(QStringLiteral("pulOK"));
    m_pulOK->setGeometry(rettangoloTwips(1080, 180, 855, 375));
    m_pulOK->setDefault(true);
    connect(m_pulOK, &QPushButton::clicked, this, &frmValore::pulOK_Click);

    // The shared number box: digits and Backspace only; leaving it runs the correction.
    m_txtValore = new CasellaNumero(QStringLiteral("txtValore"), QStringLiteral("1"), this);
    m_txtValore->setGeometry(rettangoloTwips(240, 225, 795, 240));
    m_txtValore->setFrame(false);
    m_txtValore->setCorrezione([this] {
        txtValore_LostFocus();
        return true;
    });
    connect(m_txtValore, &QLineEdit::textChanged, this, &frmValore::txtValore_Change);

    m_cbInfo = new QComboBox(this);
    m_cbInfo->setObjectName(QStringLiteral("cbInfo"));
    m_cbInfo->setGeometry(rettangoloTwips(2040, 240, 4155, 315));
    connect(m_cbInfo, &QComboBox::currentIndexChanged, this, &frmValore::cbInfo_Click);

    m_lblInfo = new QLabel(QStringLiteral("Informazioni:"), this);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setGeometry(rettangoloTwips(2040, 0, 4185, 255));
    QFont etichetta(QStringLiteral("Times New Roman"));
    etichetta.setPointSizeF(11.25);
    m_lblInfo->setFont(etichetta);
    m_lblInfo->setAutoFillBackground(true);
    QPalette tavolozza = m_lblInfo->palette();
    tavolozza.setColor(QPalette::WindowText, QColor(128, 255, 128));
    // The label's background takes the dialog's own active highlight colour, so it follows the
    // platform palette rather than a fixed colour.
    tavolozza.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    m_lblInfo->setPalette(tavolozza);

    setTabOrder(m_pulOK, m_txtValore);
    setTabOrder(m_txtValore, m_cbInfo);
    // Focus starts on OK, so a first Tab goes to the number box.
    m_pulOK->setFocus();
}

void frmValore::impostaTipoValore(RegoleValore::TipoValore tipo) {
    m_TipoValore = tipo;
    // A cancel from the previous use must not survive into the next question.
    m_annullato = false;
}

void frmValore::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

void frmValore::Form_Activate() {
    const auto imp = RegoleValore::impostazione(m_TipoValore);
    setWindowTitle(imp.titolo);
    m_lblInfo->setText(imp.etichetta);
    m_cbInfo->clear();
    AggiungiALista::AggiungiElementi(m_cbInfo, imp.voci);
    m_cbInfo->setCurrentIndex(0);
    cbInfo_Click(); // the first item was selected already as it went in: the number follows it all the same
}

void frmValore::txtValore_Change() {
    const auto indice = RegoleValore::indicePerNumero(m_TipoValore, m_txtValore->text());
    // The index must exist in the list; a number with no item leaves the list's choice as it was.
    // Setting the index fires cbInfo_Click, which writes nothing back because the text already
    // matches.
    if (indice && *indice < m_cbInfo->count() && m_cbInfo->currentIndex() != *indice)
        m_cbInfo->setCurrentIndex(*indice);
}

void frmValore::cbInfo_Click() {
    const auto testo = RegoleValore::numeroPerIndice(m_TipoValore, m_cbInfo->currentIndex());
    // Writing only a different text keeps textChanged from starting another round through
    // txtValore_Change.
    if (testo && m_txtValore->text() != *testo) m_txtValore->setText(*testo);
}

void frmValore::txtValore_LostFocus() {
    const QString testo = RegoleValore::testoAllUscita(m_TipoValore, m_txtValore->text(), ValoreMassimo());
    // setText is skipped when the corrected text is unchanged, so the list is brought in line
    // explicitly on the next line.
    if (testo != m_txtValore->text()) m_txtValore->setText(testo);
    txtValore_Change();
}

void frmValore::pulOK_Click() {
    m_txtValore->correggiPrimaDiAgire();
    controllaNumero();
}

void frmValore::controllaNumero() {
    const QString messaggio = RegoleValore::messaggioOK(m_TipoValore, m_txtValore->text(), ValoreMassimo());
    // An empty message means the number passed; hiding the modal dialog returns control to the
    // caller of exec().
    if (messaggio.isEmpty()) {
        hide();
        return;
    }
    MessageBoxes::mostra(messaggio, MessageBoxes::TitoloProgramma, MessageBoxes::Icona::Nessuna,
                         MessageBoxes::Pulsanti::OK, this);
    // Focus goes back to the box, so leaving it again runs the correction before the next try.
    m_txtValore->setFocus();
}

void frmValore::keyPressEvent(QKeyEvent* e) {
    // Enter presses OK without leaving the box: the number reaches the checks as typed.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m_pulOK->isEnabled()) {
        e->accept();
        controllaNumero();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmValore::closeEvent(QCloseEvent* e) {
    // The close box only cancels: the dialog stays, hidden, for the next question.
    e->ignore();
    // The caller reads this flag through annullato() after exec() returns.
    m_annullato = true;
    hide();
}
