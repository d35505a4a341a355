#include "movelists/frmEditor.h"

#include "common/Twips.h"
#include "common/FinestraPigra.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QListWidget>
#include <QToolButton>

frmEditor::frmEditor(QWidget* principale) : QWidget(principale, Qt::Window) {
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Tarsel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(dimensioneTwips(2355, 7530));
    setWindowIcon(QIcon(QStringLiteral(":/pulsanti/4.svg")));

    m_lstMosse = new QListWidget(this);
    m_lstMosse->setObjectName(QStringLiteral("lstMosse"));
    m_lstMosse->setGeometry(rettangoloTwips(300, 300, 1755, 6510));
    m_lstMosse->setFont(QFont(QStringLiteral("Arial"), 10));
    m_lstMosse->setStyleSheet(QStringLiteral("QListWidget { color: rgb(192,192,0); background: rgb(64,0,0); }"));

    m_opzInsComandi = new QToolButton(this);
    m_opzInsComandi->setObjectName(QStringLiteral("opzInsComandi"));
    m_opzInsComandi->setGeometry(rettangoloTwips(0, 7080, 555, 495));
    m_opzInsComandi->setCheckable(true);
    m_opzInsComandi->setChecked(true);
    m_opzInsComandi->setIcon(QIcon(QStringLiteral(":/registra.svg")));
    m_opzInsComandi->setIconSize(QSize(24, 24));
    connect(m_opzInsComandi, &QToolButton::clicked, this, &frmEditor::opzInsComandi_Click);
    aggiornaInterruttore();

    // Load step: a new list is saved; then the window takes its place beside the main window.
    ListaSalvata = QStringLiteral("True");
    if (principale) {
        const QRect f = principale->frameGeometry();
        const QPoint p = posizioneAccanto(pixelInTwips(f.x()), pixelInTwips(f.y()), pixelInTwips(f.width()));
        move(twipsInPixel(p.x()), twipsInPixel(p.y()));
    }
}

QPoint frmEditor::posizioneAccanto(int sinistraPrincipale, int alto, int larghezza) {
    return QPoint(sinistraPrincipale + larghezza + 200, alto - 1300);
}

bool frmEditor::registrazioneAttiva() const { return m_opzInsComandi->isChecked(); }

void frmEditor::opzInsComandi_Click() { aggiornaInterruttore(); }

void frmEditor::aggiornaInterruttore() {
    const bool attivo = m_opzInsComandi->isChecked();
    m_opzInsComandi->setToolTip(attivo ? QStringLiteral("Inserisci comandi nella lista (Attivato)")
                                       : QStringLiteral("Inserisci comandi nella lista (Disattivato)"));
    m_opzInsComandi->setStyleSheet(attivo ? QStringLiteral("QToolButton { background: rgb(0,192,0); }")
                                          : QStringLiteral("QToolButton { background: rgb(128,0,0); }"));
}

void frmEditor::inserisciRiga(const QString& riga) {
    const int k = m_lstMosse->currentRow();
    m_lstMosse->insertItem(k + 1, riga);
    m_lstMosse->setCurrentRow(k + 1);
    ListaSalvata = QStringLiteral("False");
}

bool frmEditor::chiudi() { return close(); }

void frmEditor::closeEvent(QCloseEvent* e) {
    // A closed editor is discarded with its list; the next use builds a fresh one.
    e->accept();
    scaricaFinestra(this);
}
