#include "camera/frmImmaginiAcquisite.h"

#include "camera/LibreriaImmagini.h"
#include "common/FinestraPigra.h"
#include "common/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>

frmImmaginiAcquisite::frmImmaginiAcquisite(LibreriaImmagini& libreria, QWidget* principale)
    : QWidget(principale, Qt::Window), m_libreria(libreria) {
    setObjectName(QStringLiteral("frmImmaginiAcquisite"));
    setWindowTitle(QStringLiteral("Immagini acquisite"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(dimensioneTwips(4740, 2535));

    m_lstImgAcquisite = new QListWidget(this);
    m_lstImgAcquisite->setObjectName(QStringLiteral("lstImgAcquisite"));
    m_lstImgAcquisite->setGeometry(rettangoloTwips(2700, 540, 1875, 1860));

    m_imgSelezionata = new QLabel(this);
    m_imgSelezionata->setObjectName(QStringLiteral("imgSelezionata"));
    m_imgSelezionata->setGeometry(rettangoloTwips(60, 540, 2400, 1800));
    m_imgSelezionata->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_imgSelezionata->setAutoFillBackground(true);

    // A click, a move of the selection with the keys, or a tick changed with the space bar: each shows the
    // entry and copies its tick.
    connect(m_lstImgAcquisite, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* voce) { lstImgAcquisite_Click(m_lstImgAcquisite->row(voce)); });
    connect(m_lstImgAcquisite, &QListWidget::currentRowChanged, this,
            &frmImmaginiAcquisite::lstImgAcquisite_Click);
    connect(m_lstImgAcquisite, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* voce) { lstImgAcquisite_Click(m_lstImgAcquisite->row(voce)); });

    Aggiorna();
}

void frmImmaginiAcquisite::Aggiorna() {
    const QSignalBlocker blocco(m_lstImgAcquisite);
    m_lstImgAcquisite->clear();
    for (int p = 0; p < m_libreria.conta(); ++p) {
        auto* voce = new QListWidgetItem(m_libreria.nomeTesto(p), m_lstImgAcquisite);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(Qt::Unchecked);
    }
}

void frmImmaginiAcquisite::lstImgAcquisite_Click(int p) {
    const QListWidgetItem* voce = m_lstImgAcquisite->item(p);
    if (!voce) return;
    // Twice the size from the point (2, 2); a record that is no picture draws nothing.
    QPixmap disegno(m_imgSelezionata->size());
    disegno.fill(m_imgSelezionata->palette().color(QPalette::Window));
    if (const std::optional<RecordImmagine::Immagine> immagine = m_libreria.immagine(p)) {
        QPainter pittore(&disegno);
        pittore.drawImage(QRect(2, 2, 2 * immagine->larghezza, 2 * immagine->altezza), immagine->immagine());
    }
    m_imgSelezionata->setPixmap(disegno);
    m_libreria.ImpostaImmagineDaCercare(p, voce->checkState() == Qt::Checked ? -1 : 0);
}

void frmImmaginiAcquisite::closeEvent(QCloseEvent* e) {
    e->accept();
    scaricaFinestra(this);
}
