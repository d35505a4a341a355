#include "camera/frmImmaginiAcquisite.h"

#include "camera/LibreriaImmagini.h"
#include "camera/ModelloImmaginiAcquisite.h"
#include "common/FinestraPigra.h"
#include "common/Twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPainter>

frmImmaginiAcquisite::frmImmaginiAcquisite(LibreriaImmagini& libreria, QWidget* principale)
    : QWidget(principale, Qt::Window), m_libreria(libreria) {
    setObjectName(QStringLiteral("frmImmaginiAcquisite"));
    setWindowTitle(QStringLiteral("Immagini acquisite"));
    // A window of the main window would carry its icon; this one has none of its own.
    setWindowIcon(QIcon());
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(dimensioneTwips(4740, 2535));

    m_modello = new ModelloImmaginiAcquisite(m_libreria, this);
    m_lstImgAcquisite = new QListView(this);
    m_lstImgAcquisite->setObjectName(QStringLiteral("lstImgAcquisite"));
    m_lstImgAcquisite->setGeometry(rettangoloTwips(2700, 540, 1875, 1860));
    // Every row has the height of the first: the view then never measures millions of names.
    m_lstImgAcquisite->setUniformItemSizes(true);
    m_lstImgAcquisite->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstImgAcquisite->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstImgAcquisite->setModel(m_modello);

    m_imgSelezionata = new QLabel(this);
    m_imgSelezionata->setObjectName(QStringLiteral("imgSelezionata"));
    m_imgSelezionata->setGeometry(rettangoloTwips(60, 540, 2400, 1800));
    m_imgSelezionata->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_imgSelezionata->setAutoFillBackground(true);

    // What the user does to an entry shows it and copies its tick: a click, a move of the selection with
    // the keys, a tick changed. The current row the view sets by itself when it takes the focus is none of
    // these (it selects nothing), so opening the window changes no flag.
    connect(m_lstImgAcquisite, &QListView::clicked, this,
            [this](const QModelIndex& voce) { lstImgAcquisite_Click(voce.row()); });
    connect(m_lstImgAcquisite->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& scelte) {
                if (!scelte.indexes().isEmpty()) lstImgAcquisite_Click(scelte.indexes().constFirst().row());
            });
    connect(m_modello, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& da, const QModelIndex&, const QList<int>& ruoli) {
                if (ruoli.contains(Qt::CheckStateRole)) lstImgAcquisite_Click(da.row());
            });

    Aggiorna();
}

void frmImmaginiAcquisite::Aggiorna() {
    m_modello->Aggiorna();
}

void frmImmaginiAcquisite::lstImgAcquisite_Click(int p) {
    if (p < 0 || p >= m_modello->rowCount()) return;
    // Twice the size from the point (2, 2); a record that is no picture draws nothing.
    QPixmap disegno(m_imgSelezionata->size());
    disegno.fill(m_imgSelezionata->palette().color(QPalette::Window));
    if (const std::optional<RecordImmagine::Immagine> immagine = m_libreria.immagine(p)) {
        QPainter pittore(&disegno);
        pittore.drawImage(QRect(2, 2, 2 * immagine->larghezza, 2 * immagine->altezza), immagine->immagine());
    }
    m_imgSelezionata->setPixmap(disegno);
    m_libreria.ImpostaImmagineDaCercare(p, m_modello->spuntata(p) ? -1 : 0);
}

void frmImmaginiAcquisite::closeEvent(QCloseEvent* e) {
    e->accept();
    scaricaFinestra(this);
}
