/*
 * Builds the editor window at fixed, twips-based positions: a menu bar above a client area with
 * the background picture, the file label, the move list (VistaMosse over ModelloMosse, drawn by
 * DelegatoMosse), six picture buttons, the recording toggle, the run button and the processor
 * icon. Each edit goes through the model, then sets the flags m_ListaSalvata, m_Spostata and
 * m_ModificheCedute through listaModificata, listaSpostata and listaComeNelFile; ChiediSalvataggio
 * reads them when closing. While a list runs, the event filter keeps clicks from moving the
 * selection. Closing asks about saving, offers to stop a running processor, stops the run timer
 * and discards the window.
 */
#include "movelists/frmEditor.h"

#include "common/FinestraOccupata.h"
#include "common/FinestraPigra.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "common/MessageBoxes.h"
#include "common/Shape.h"
#include "common/Twips.h"
#include "movelists/DelegatoMosse.h"
#include "movelists/DomandaSalvataggio.h"
#include "movelists/ModelloMosse.h"
#include "movelists/VistaMosse.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {
// A picture button's object name, its left edge in twips and its tooltip text.
struct PulsanteImmagine {
    const char* nome;
    int sinistra;
    const char* suggerimento;
};
// In the order of their pictures, 1 to 6.
const PulsanteImmagine Pulsanti[6] = {
    {"pulCanc", 300, "Cancella il comando selezionato"},
    {"pulPausa", 600, "Aggiunge una pausa"},
    {"pulSu", 900, "Sposta in su il comando selezionato"},
    {"pulGiu", 1200, "Sposta in giu il comando selezionato"},
    {"pulFrase", 1500, "Aggiunge una frase"},
    {"pulSuono", 1740, "Aggiunge un suono"},
};
// Inside this margin the hovered button shows its highlighted picture.
constexpr int MargineEvidenza = 50; // twips inside each edge of a picture button
} // namespace

frmEditor::frmEditor(QWidget* principale, Contesto contesto)
    : QWidget(principale, Qt::Window), m_contesto(std::move(contesto)) {
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Tarsel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon(QStringLiteral(":/editor/icona.svg")));

    m_barraMenu = new QMenuBar(this);
    m_barraMenu->setObjectName(QStringLiteral("barraMenu"));
    // The menu bar is drawn inside the window so its height can be measured and the client area
    // placed under it.
    m_barraMenu->setNativeMenuBar(false);
    costruisciMenu();
    const int altezzaMenu = m_barraMenu->sizeHint().height();

    // The client area as designed, under the menu bar.
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("areaEditor"));
    // The area is 2355 by 7530 twips; the window is fixed at the area's size plus the menu bar's
    // height.
    m_area->setGeometry(QRect(QPoint(0, altezzaMenu), dimensioneTwips(2355, 7530)));
    m_barraMenu->setGeometry(0, 0, m_area->width(), altezzaMenu);
    setFixedSize(m_area->width(), m_area->height() + altezzaMenu);
    costruisciControlli(m_area);

    m_tmrEseguiMosse =
        new GuardedTimer(QStringLiteral("tmrEseguiMosse"), 2000, false, this, GuardedTimer::Cadenza::Fissa);
    connect(m_tmrEseguiMosse, &GuardedTimer::timer, this, &frmEditor::tmrEseguiMosse_Timer);

    // Enter anywhere in the window presses the run button, as a window's default button.
    for (const int tasto : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        // m_pulEsegui must already exist here, which is why the controls are built before these
        // shortcuts are connected.
        auto* invio = new QShortcut(QKeySequence(tasto), this);
        invio->setContext(Qt::WindowShortcut);
        // animateClick shows the button pressed, then emits clicked, so Enter acts as a click on
        // ESEGUI.
        connect(invio, &QShortcut::activated, m_pulEsegui, &QPushButton::animateClick);
    }

    // Load step: the window takes its place beside the main window, once.
    if (principale) {
        const QRect f = principale->frameGeometry();
        // Measured in twips: the editor's left edge goes 200 twips right of the main window's
        // right edge, its top 1300 twips above the main window's top; a main window at left 1000,
        // width 5000, top 2000 places it at 6200, 700.
        const QPoint p = posizioneAccanto(pixelInTwips(f.x()), pixelInTwips(f.y()), pixelInTwips(f.width()));
        move(twipsInPixel(p.x()), twipsInPixel(p.y()));
    }
}

frmEditor::~frmEditor() = default;

void frmEditor::costruisciControlli(QWidget* area) {
    m_sfondo = new Immagine(QStringLiteral("imgSfondo"), area);
    m_sfondo->setGeometry(area->rect());
    m_sfondo->setImmagine(QStringLiteral(":/editor/sfondo.svg"));
    // Moving over the background puts every button back to its normal picture.
    connect(m_sfondo, &Immagine::MouseMove, this, [this] { Form_MouseMove(); });

    m_lblFile = new QLabel(area);
    m_lblFile->setObjectName(QStringLiteral("lblFile"));
    m_lblFile->setGeometry(rettangoloTwips(15, 0, 2385, 285));
    m_lblFile->setAlignment(Qt::AlignCenter);
    QFont carattereFile(QStringLiteral("Times New Roman"));
    carattereFile.setPointSizeF(12);
    carattereFile.setBold(true);
    m_lblFile->setFont(carattereFile);
    m_lblFile->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,0,192); background: transparent; }"));
    impostaEtichettaFile(QString());

    // The model belongs to the window, not to the view.
    m_modello = new ModelloMosse(this);
    m_lstMosse = new VistaMosse(area);
    m_lstMosse->setObjectName(QStringLiteral("lstMosse"));
    m_lstMosse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstMosse->setItemDelegate(new DelegatoMosse(*m_modello, m_lstMosse));
    m_lstMosse->setModel(m_modello);
    m_lstMosse->setGeometry(rettangoloTwips(300, 300, 1755, 6510));
    QFont carattereLista(QStringLiteral("Arial"));
    carattereLista.setPointSizeF(9.75);
    m_lstMosse->setFont(carattereLista);
    // The model is given the same font the list draws with.
    m_modello->impostaCarattere(m_lstMosse->font());
    m_lstMosse->setStyleSheet(
        QStringLiteral("VistaMosse { color: rgb(192,192,0); background: rgb(64,0,0); }"));
    m_lstMosse->setMouseTracking(true);
    // The view gets key events and its viewport gets mouse events, both seen by eventFilter.
    m_lstMosse->installEventFilter(this);
    m_lstMosse->viewport()->installEventFilter(this);

    m_Shape1 = new Shape(QStringLiteral("Shape1"), Shape::Forma::Ovale, area);
    m_Shape1->setGeometry(rettangoloTwips(300, 6780, 1755, 315));
    m_Shape1->setRiempimento(QColor(0, 0, 64));

    // Button n shows picture n normally and picture n + 6 while hovered.
    for (int n = 1; n <= 6; ++n) {
        const PulsanteImmagine& d = Pulsanti[n - 1];
        auto* p = new Immagine(QString::fromLatin1(d.nome), area);
        p->setGeometry(rettangoloTwips(d.sinistra, 6840, 240, 240));
        p->setToolTip(QString::fromUtf8(d.suggerimento));
        p->setImmagine(percorsoPulsante(n));
        connect(p, &Immagine::MouseMove, this,
                [this, n](int, int, int x, int y) { pulsante_MouseMove(n, x, y); });
        m_pulsanti[n - 1] = p;
    }
    connect(m_pulsanti[0], &Immagine::Click, this, &frmEditor::pulCanc_Click);
    connect(m_pulsanti[1], &Immagine::Click, this, &frmEditor::pulPausa_Click);
    connect(m_pulsanti[2], &Immagine::Click, this, &frmEditor::pulSu_Click);
    // Double clicks on the arrows also move, so two quick clicks move a line two places.
    connect(m_pulsanti[2], &Immagine::DblClick, this, &frmEditor::pulSu_Click);
    connect(m_pulsanti[3], &Immagine::Click, this, &frmEditor::pulGiu_Click);
    connect(m_pulsanti[3], &Immagine::DblClick, this, &frmEditor::pulGiu_Click);
    connect(m_pulsanti[4], &Immagine::Click, this, &frmEditor::pulFrase_Click);
    connect(m_pulsanti[5], &Immagine::Click, this, &frmEditor::pulSuono_Click);

    m_opzInsComandi = new QToolButton(area);
    m_opzInsComandi->setObjectName(QStringLiteral("opzInsComandi"));
    m_opzInsComandi->setGeometry(rettangoloTwips(0, 7080, 555, 495));
    m_opzInsComandi->setCheckable(true);
    // Recording starts switched on.
    m_opzInsComandi->setChecked(true);
    m_opzInsComandi->setIcon(QIcon(QStringLiteral(":/registra.svg")));
    m_opzInsComandi->setIconSize(QSize(24, 24));
    connect(m_opzInsComandi, &QToolButton::clicked, this, &frmEditor::opzInsComandi_Click);
    aggiornaInterruttore();

    m_pulEsegui = new QPushButton(QStringLiteral("ESEGUI"), area);
    m_pulEsegui->setObjectName(QStringLiteral("pulEsegui"));
    m_pulEsegui->setGeometry(rettangoloTwips(600, 7080, 1155, 375));
    QFont carattereEsegui(QStringLiteral("Times New Roman"));
    carattereEsegui.setPointSizeF(11.25);
    carattereEsegui.setBold(true);
    m_pulEsegui->setFont(carattereEsegui);
    m_pulEsegui->setDefault(true);
    m_pulEsegui->setMouseTracking(true);
    m_pulEsegui->installEventFilter(this);
    connect(m_pulEsegui, &QPushButton::clicked, this, &frmEditor::pulEsegui_Click);

    m_imgOmb = new Immagine(QStringLiteral("imgOmb"), area);
    m_imgOmb->setGeometry(rettangoloTwips(1740, 7080, 630, 420));
    m_imgOmb->setToolTip(QStringLiteral("Apri il Ombrel"));
    impostaIconaOmb(IconaOmb::Fermo);
    connect(m_imgOmb, &Immagine::Click, this, &frmEditor::imgOmb_Click);

    setTabOrder(m_lstMosse, m_pulEsegui);
}

QString frmEditor::percorsoPulsante(int numero) {
    return QStringLiteral(":/editor/%1.svg").arg(numero);
}

QPoint frmEditor::posizioneAccanto(int sinistraPrincipale, int alto, int larghezza) {
    return QPoint(sinistraPrincipale + larghezza + 200, alto - 1300);
}

bool frmEditor::registrazioneAttiva() const {
    return m_opzInsComandi->isChecked();
}

void frmEditor::opzInsComandi_Click() {
    aggiornaInterruttore();
}

void frmEditor::aggiornaInterruttore() {
    const bool attivo = m_opzInsComandi->isChecked();
    m_opzInsComandi->setToolTip(attivo ? QStringLiteral("Inserisci comandi nella lista (Attivato)")
                                       : QStringLiteral("Inserisci comandi nella lista (Disattivato)"));
    m_opzInsComandi->setStyleSheet(attivo ? QStringLiteral("QToolButton { background: rgb(0,192,0); }")
                                          : QStringLiteral("QToolButton { background: rgb(128,0,0); }"));
}

QAbstractItemView* frmEditor::lstMosse() const {
    return m_lstMosse;
}

void frmEditor::impostaEtichettaFile(const QString& testo) {
    m_lblFile->setText(testo);
    m_lblFile->setToolTip(QStringLiteral("File aperto: ") + testo);
}

void frmEditor::inserisciRiga(const QString& riga) {
    const int k = rigaSelezionata();
    // The line goes after the selected one; with none selected (-1) it becomes the first.
    m_modello->inserisci(k + 1, riga);
    selezionaRiga(k + 1);
    listaModificata();
}

QStringList frmEditor::righe() const {
    return m_modello->righe().testi();
}

int frmEditor::rigaSelezionata() const {
    const QModelIndex corrente = m_lstMosse->currentIndex();
    // A current row that is not selected counts as no selection.
    return corrente.isValid() && m_lstMosse->selectionModel()->isSelected(corrente) ? corrente.row() : -1;
}

void frmEditor::selezionaRiga(int indice) {
    // An index outside the rows clears both current row and selection; deleting the last row thus
    // leaves nothing selected.
    if (indice >= 0 && indice < m_modello->rowCount()) {
        m_lstMosse->setCurrentIndex(m_modello->index(indice));
    } else {
        m_lstMosse->setCurrentIndex(QModelIndex());
        m_lstMosse->clearSelection();
    }
}

// ---- Deleting and moving lines ----

void frmEditor::pulCanc_Click() {
    // The pressed button returns to its normal picture.
    m_pulsanti[0]->setImmagine(percorsoPulsante(1));
    const int i = rigaSelezionata();
    // The row that followed the deleted one takes its index and becomes selected.
    if (i >= 0 && i < m_modello->rowCount()) m_modello->rimuovi(i);
    selezionaRiga(i);
    // Marked modified even when nothing was selected, as the delete step goes on past a missing line.
    listaModificata();
}

void frmEditor::pulSu_Click() {
    m_pulsanti[2]->setImmagine(percorsoPulsante(3));
    const int i = rigaSelezionata();
    // The first row cannot move up, and with no selection (-1) nothing moves.
    if (i < 1 || i >= m_modello->rowCount()) return;
    m_modello->scambia(i, i - 1);
    selezionaRiga(i - 1);
    listaSpostata();
}

void frmEditor::pulGiu_Click() {
    m_pulsanti[3]->setImmagine(percorsoPulsante(4));
    const int i = rigaSelezionata();
    // The last row cannot move down.
    if (i < 0 || i >= m_modello->rowCount() - 1) return;
    m_modello->scambia(i, i + 1);
    selezionaRiga(i + 1);
    listaSpostata();
}

// ---- Hover pictures ----

void frmEditor::pulsante_MouseMove(int numero, int X, int Y) {
    Immagine* p = m_pulsanti.at(numero - 1);
    // The button's size is turned into twips, the unit X and Y are compared in.
    const int W = pixelInTwips(p->width());
    const int H = pixelInTwips(p->height());
    const bool fuori =
        X < MargineEvidenza || Y < MargineEvidenza || X > W - MargineEvidenza || Y > H - MargineEvidenza;
    // Inside the margin on all four sides the highlighted picture shows.
    p->setImmagine(percorsoPulsante(fuori ? numero : numero + 6));
}

void frmEditor::Form_MouseMove() {
    immaginiNormali();
}

void frmEditor::immaginiNormali() {
    for (int n = 1; n <= 6; ++n)
        m_pulsanti[n - 1]->setImmagine(percorsoPulsante(n));
}

// ---- The lock while a list runs ----

void frmEditor::lstMosse_MouseDown() {
    // While a list runs, the selection goes back to the running row and focus to the run button.
    selezionaRiga(m_RigaInEsecuzione);
    m_pulEsegui->setFocus();
}

bool frmEditor::eventFilter(QObject* oggetto, QEvent* e) {
    if (oggetto == m_lstMosse->viewport()) {
        if (e->type() == QEvent::MouseMove) {
            Form_MouseMove();
        } else if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
                   listaInEsecuzione()) {
            lstMosse_MouseDown();
            return true; // the click does not move the selection
        }
    } else if (oggetto == m_lstMosse && e->type() == QEvent::KeyPress) {
        // Delete is always consumed, but deletes only while no list runs.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
            if (!listaInEsecuzione()) pulCanc_Click();
            return true;
        }
    } else if (oggetto == m_pulEsegui && e->type() == QEvent::MouseMove) {
        Form_MouseMove();
    }
    return QWidget::eventFilter(oggetto, e);
}

// ---- The save question and closing ----

bool frmEditor::ListaVuota(bool MostraAvviso) {
    const bool vuota = m_modello->rowCount() == 0;
    if (vuota && MostraAvviso)
        MessageBoxes::mostra(QStringLiteral("Non c'è niente da salvare!"), windowTitle(),
                             MessageBoxes::Icona::Informazione, MessageBoxes::Pulsanti::OK, this);
    return vuota;
}

bool frmEditor::ChiediSalvataggio(bool ancheSpostate) {
    // Asks only when the list differs from the file (moved lines count only with ancheSpostate)
    // and is not empty; Form_Unload stops closing when this returns true.
    if (!(ancheSpostate ? ListaDiversa() : !m_ListaSalvata) || ListaVuota(false)) return false;
    // Without a file name in the label the question asks to save the list, otherwise to save the
    // last changes.
    const QString domanda = m_lblFile->text().isEmpty() ? QStringLiteral("Vuoi salvare la lista?")
                                                        : QStringLiteral("Vuoi salvare le ultime modifiche?");
    return DomandaSalvataggio::Chiedi(
        domanda, QStringLiteral("Tarsel"), [this] { return mnuFileSalva_Click(); }, this);
}

void frmEditor::listaModificata() {
    m_ListaSalvata = false;
    // Both edits and moves clear m_ModificheCedute.
    m_ModificheCedute = false;
}

void frmEditor::listaSpostata() {
    // Still saved for the closing question; not for a trigger that would replace it.
    m_Spostata = true;
    m_ModificheCedute = false;
}

void frmEditor::listaComeNelFile() {
    // The list matches its file again, neither changed nor moved.
    m_ListaSalvata = true;
    m_Spostata = false;
}

bool frmEditor::occupato() const {
    return FinestraOccupata::occupata(this);
}

bool frmEditor::Form_Unload() {
    if (ChiediSalvataggio()) return false;
    FinestraProcessore* processore = m_contesto.finestre.processore;
    // With the processor running, closing needs a Yes and then stops it; any other answer keeps
    // the window open.
    if (processore->StatoProcessore() == FinestraProcessore::Stato::Avviato) {
        const auto risposta = MessageBoxes::mostra(
            QStringLiteral(
                "Il Ombrel è in esecuzione, se chiudi il Tarsel il Ombrel verrà stoppato, chiudere?"),
            QStringLiteral("Tarsel"), MessageBoxes::Icona::Domanda, MessageBoxes::Pulsanti::SiNo, this);
        if (risposta != MessageBoxes::Risposta::Si) return false;
        processore->Stoppa();
    }
    return true;
}

bool frmEditor::chiudi() {
    return close();
}

void frmEditor::seguiPrincipale(bool minimizzata, bool normale) {
    // Shows again only a window hidden by this method, not one the user closed.
    if (normale && m_EditorNascosto) show();
    if (isVisible() && minimizzata) {
        hide();
        m_EditorNascosto = true;
    }
}

void frmEditor::closeEvent(QCloseEvent* e) {
    if (!Form_Unload()) {
        e->ignore();
        return;
    }
    // A closed editor is discarded with its list and its timers; the next use builds a fresh one.
    e->accept();
    // The run timer is stopped before the window is discarded, so no tick reaches it afterwards.
    m_tmrEseguiMosse->setEnabled(false);
    scaricaFinestra(this);
}

void frmEditor::imgOmb_Click() {
    m_contesto.finestre.processore->mostra();
}

void frmEditor::impostaIconaOmb(IconaOmb stato) {
    m_StatoIconaOmb = stato;
    // The picture path carries the state's number.
    m_imgOmb->setImmagine(QStringLiteral(":/editor/omb%1.svg").arg(int(stato)));
}
