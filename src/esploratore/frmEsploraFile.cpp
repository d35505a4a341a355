/*
 * Builds the robot explorer window and connects it to an EsploratoreFile that receives its
 * activations, clicks and double clicks. The window in turn carries out that object's
 * VistaEsploraFile calls on the lists, the wait animation, the status line and the photo area.
 * Positions live in m_disposizione in twips, carried from one resize to the next so that Disponi
 * can keep earlier sizes. Every change passes through applicaDisposizione, which also recomputes
 * the file list's columns. m_larghezzaNomi, the widest file name seen since the last emptying,
 * sets how narrow those columns may get.
 */
#include "esploratore/frmEsploraFile.h"

#include "common/FinestraPigra.h"
#include "common/Twips.h"
#include "esploratore/NomeFileScaricato.h"
#include "link/LineaRobot.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>

namespace {
// The frame of a sizable window (its borders and caption), which the layout counts in the outer size:
// with these the lists and the photo end a few pixels inside the client area.
constexpr int CorniceOrizzontale = 120;
constexpr int CorniceVerticale = 380;
constexpr int ColonneFile = 3;
constexpr int LatoFotogramma = 18; // pixels

QLabel* didascalia(const char* nome, const QString& testo, QWidget* padre, QRect geometria) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(geometria);
    return l;
}
} // namespace

// The download folder is the current folder at the time the window is built; a later change of the
// current folder does not move it.
frmEsploraFile::frmEsploraFile(LineaRobot& linea, QWidget* principale)
    : QWidget(principale, Qt::Window), m_linea(linea), m_disposizione(DisposizioneIniziale()),
      m_esploratore(linea, *this, QDir::currentPath(), NomeFileScaricato::NomeEseguibileCorrente()) {
    setObjectName(QStringLiteral("frmEsploraFile"));
    setWindowTitle(QStringLiteral("Esplora Risorse"));
    setWindowIcon(QIcon(QStringLiteral(":/pulsanti/7.svg")));

    didascalia("Label1", QStringLiteral("Cartelle"), this, rettangoloTwips(60, 120, 2475, 240));
    didascalia("Label2", QStringLiteral("File"), this, rettangoloTwips(2640, 120, 1500, 240));

    m_lstCartelle = new QListWidget(this);
    m_lstCartelle->setObjectName(QStringLiteral("lstCartelle"));
    QFont grassetto = m_lstCartelle->font();
    grassetto.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    grassetto.setPointSize(12);
    grassetto.setBold(true);
    m_lstCartelle->setFont(grassetto);
    m_lstCartelle->setStyleSheet(QStringLiteral("QListWidget { background: white; }"));
    connect(m_lstCartelle, &QListWidget::itemDoubleClicked, this, [this] { lstCartelle_DblClick(); });

    // Names run down the first column and on into the next ones, three to the list's width, or as wide as
    // the longest name, which is never cut: the list then scrolls sideways.
    m_lstFile = new QListWidget(this);
    m_lstFile->setObjectName(QStringLiteral("lstFile"));
    m_lstFile->setFlow(QListView::TopToBottom);
    m_lstFile->setWrapping(true);
    m_lstFile->setResizeMode(QListView::Adjust);
    m_lstFile->setUniformItemSizes(true);
    // By pixels: a column wider than the list scrolls to its end, not only from column to column.
    m_lstFile->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(m_lstFile, &QListWidget::itemDoubleClicked, this, [this] { lstFile_DblClick(); });

    m_pulHome = new QToolButton(this);
    m_pulHome->setObjectName(QStringLiteral("pulHome"));
    m_pulHome->setIcon(QIcon(QStringLiteral(":/esploratore/home.svg")));
    m_pulHome->setIconSize(dimensioneTwips(285, 285));
    m_pulHome->setAutoRaise(false);
    m_pulHome->setToolTip(QStringLiteral("Torna alla radice"));
    connect(m_pulHome, &QToolButton::clicked, this, &frmEsploraFile::pulHome_Click);

    m_imgAttesa = new QLabel(this);
    m_imgAttesa->setObjectName(QStringLiteral("imgAttesa"));
    m_imgAttesa->setAlignment(Qt::AlignCenter);
    m_imgAttesa->hide();

    m_imgFoto = new QLabel(this);
    m_imgFoto->setObjectName(QStringLiteral("imgFoto"));
    m_imgFoto->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_imgFoto->setScaledContents(true);
    m_imgFoto->hide();

    m_lblNomeFoto = new QLabel(this);
    m_lblNomeFoto->setObjectName(QStringLiteral("lblNomeFoto"));
    m_lblNomeFoto->setAlignment(Qt::AlignCenter);
    m_lblNomeFoto->hide();

    // Applied once by hand before the first resize. Then the designed outer size of 7335 x 5000
    // twips, less the fixed frame (120 x 380, the result for an empty client area), becomes the
    // client size in pixels.
    applicaDisposizione();
    const QSize esterna = dimensioneEsternaTwips(QSize());
    resize(dimensioneTwips(7335 - esterna.width(), 5000 - esterna.height()));
}

QString frmEsploraFile::percorsoFotogramma(int passo) {
    return QStringLiteral(":/esploratore/attesa%1.svg").arg(passo);
}

QSize frmEsploraFile::dimensioneEsternaTwips(QSize client) {
    return QSize(pixelInTwips(client.width()) + CorniceOrizzontale,
                 pixelInTwips(client.height()) + CorniceVerticale);
}

// The base class handles the event first and its result is returned unchanged; activation is only
// observed here.
bool frmEsploraFile::event(QEvent* e) {
    const bool fatto = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return fatto;
}

void frmEsploraFile::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmEsploraFile::closeEvent(QCloseEvent* e) {
    // A closed explorer is discarded with its lists and any request; the next opening starts afresh.
    e->accept();
    scaricaFinestra(this);
}

void frmEsploraFile::Form_Activate() {
    m_esploratore.Attivata();
}

void frmEsploraFile::Form_Resize() {
    // Uses isHidden, not isVisible: the photo's own flag, which still holds while the window
    // itself is not shown.
    const QSize W_H = dimensioneEsternaTwips(size());
    m_disposizione = Disponi(m_disposizione, W_H.width(), W_H.height(), !m_imgFoto->isHidden());
    applicaDisposizione();
}

void frmEsploraFile::pulHome_Click() {
    m_esploratore.ListaRadice();
}

void frmEsploraFile::lstCartelle_DblClick() {
    if (const QListWidgetItem* voce = m_lstCartelle->currentItem()) m_esploratore.ApriCartella(voce->text());
}

void frmEsploraFile::lstFile_DblClick() {
    if (const QListWidgetItem* voce = m_lstFile->currentItem()) m_esploratore.ScaricaFile(voce->text());
}

// Each twip rectangle is converted on its own. The columns follow, because the file list's width
// may just have changed.
void frmEsploraFile::applicaDisposizione() {
    auto metti = [](QWidget* w, const QRect& r) {
        w->setGeometry(rettangoloTwips(r.x(), r.y(), r.width(), r.height()));
    };
    metti(m_lstCartelle, m_disposizione.lstCartelle);
    metti(m_lstFile, m_disposizione.lstFile);
    metti(m_pulHome, m_disposizione.pulHome);
    metti(m_imgAttesa, m_disposizione.imgAttesa);
    metti(m_imgFoto, m_disposizione.imgFoto);
    metti(m_lblNomeFoto, m_disposizione.lblNomeFoto);
    aggiornaColonne();
}

void frmEsploraFile::aggiornaColonne() {
    // For example, a 900-pixel content width gives 300 per column, but a 340-pixel widest name
    // gives 340, and the list scrolls sideways. The 1 keeps the grid width positive when the list
    // has collapsed to nothing.
    const int larghezza = std::max({1, m_lstFile->contentsRect().width() / ColonneFile, m_larghezzaNomi});
    const QSize griglia(larghezza, m_lstFile->fontMetrics().height() + 2);
    // Set only on a change, so a resize that leaves the width alone does not lay the list out
    // again.
    if (m_lstFile->gridSize() != griglia) m_lstFile->setGridSize(griglia);
}

void frmEsploraFile::aggiungiCartella(const QString& nome) {
    m_lstCartelle->addItem(nome);
}
void frmEsploraFile::aggiungiFile(const QString& nome) {
    m_lstFile->addItem(nome);
    // The room the list's own drawing asks for the name, its margins included.
    const int larghezza =
        m_lstFile->sizeHintForIndex(m_lstFile->model()->index(m_lstFile->count() - 1, 0)).width();
    // The width only grows while names arrive; svuotaListe resets it to 0.
    if (larghezza <= m_larghezzaNomi) return;
    m_larghezzaNomi = larghezza;
    aggiornaColonne();
}

void frmEsploraFile::svuotaListe() {
    m_lstCartelle->clear();
    m_lstFile->clear();
    m_larghezzaNomi = 0;
    aggiornaColonne();
}

void frmEsploraFile::mostraAttesa(bool visibile, int passo) {
    // A step below 1 has no frame to load; hiding keeps the last pixmap.
    if (visibile && passo >= 1)
        m_imgAttesa->setPixmap(
            QIcon(percorsoFotogramma(passo)).pixmap(QSize(LatoFotogramma, LatoFotogramma)));
    m_imgAttesa->setVisible(visibile);
}

void frmEsploraFile::abilitaFinestra(bool abilitata) {
    setEnabled(abilitata);
}

// The text goes to the link's status line, not to a bar of this window.
void frmEsploraFile::scriviStato(const QString& testo) {
    m_linea.scriviStato(testo);
}

void frmEsploraFile::mostraAreaFoto(bool visibile) {
    m_imgFoto->setVisible(visibile);
    m_lblNomeFoto->setVisible(visibile);
    // A window too narrow for the photo beside the file list grows, so the photo never covers the list.
    const int larghezza = LarghezzaConFoto(m_disposizione);
    const QSize esterna = dimensioneEsternaTwips(size());
    if (visibile && esterna.width() < larghezza)
        resize(width() + (larghezza - esterna.width() + TwipsPerPixel - 1) / TwipsPerPixel, height());
    // Called even when nothing was resized, since the file list's width depends on whether the
    // photo is shown.
    Form_Resize();
}

void frmEsploraFile::mostraFoto(const QImage& immagine, const QString& nome) {
    // A picture that failed to load clears the area, while the name is still shown.
    if (immagine.isNull())
        m_imgFoto->clear();
    else
        m_imgFoto->setPixmap(QPixmap::fromImage(immagine));
    m_lblNomeFoto->setText(nome);
}
