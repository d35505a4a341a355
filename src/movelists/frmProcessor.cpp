// The window, its rows and ticks, the condition dialog of a row, and the list-set files.
#include "movelists/frmProcessor.h"

#include "common/FileDialogs.h"
#include "common/FinestraPigra.h"
#include "common/GuardedTimer.h"
#include "common/MessageBoxes.h"
#include "common/Twips.h"
#include "common/VisErrori.h"
#include "movelists/CondizionePredefinita.h"
#include "movelists/DomandaSalvataggio.h"
#include "movelists/FileProcessore.h"
#include "movelists/frmImpCondizioni.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

namespace {
// Size of the central widget; the window adds the menu bar's height to it.
constexpr int LarghezzaClient = 5715;
constexpr int AltezzaClient = 3465;
} // namespace

frmProcessor::frmProcessor(const QString& cartella, FinestraEditor& editor, LineaRobot& linea,
                           std::function<void()> collega, QWidget* principale)
    : QMainWindow(principale, Qt::Window), m_cartella(cartella), m_editor(editor), m_linea(linea),
      m_collega(std::move(collega)) {
    setObjectName(QStringLiteral("frmProcessor"));
    setWindowTitle(Titolo);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    creaControlli();
    creaMenu();
    // The central widget covers only the client area, so the menu bar's height is added to fix the
    // window's full size.
    setFixedSize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());

    m_tmrAttivaAut = new GuardedTimer(QStringLiteral("tmrAttivaAut"), 1000, false, this);
    connect(m_tmrAttivaAut, &GuardedTimer::timer, this, &frmProcessor::tmrAttivaAut_Timer);

    // The rows are loaded last, after the list, buttons and timer exist.
    carica();
}

frmProcessor::~frmProcessor() = default;

void frmProcessor::creaControlli() {
    auto* centrale = new QWidget(this);
    centrale->setFixedSize(dimensioneTwips(LarghezzaClient, AltezzaClient));
    setCentralWidget(centrale);

    m_lstFile = new QListWidget(centrale);
    m_lstFile->setObjectName(QStringLiteral("lstFile"));
    m_lstFile->setGeometry(rettangoloTwips(0, 0, 5595, 2910));
    // A fixed-width font, so the summaries form a column after the name column.
    QFont fisso(QStringLiteral("Courier New"));
    fisso.setStyleHint(QFont::TypeWriter);
    fisso.setFixedPitch(true);
    fisso.setPointSizeF(9.75);
    m_lstFile->setFont(fisso);
    m_lstFile->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list's click: a tick changed (mouse or Space), or a row clicked with the mouse. Rows the program
    // makes current or ticks itself do not count.
    connect(m_lstFile, &QListWidget::itemChanged, this, [this] { lstFile_Click(); });
    connect(m_lstFile, &QListWidget::itemClicked, this, [this] { lstFile_Click(); });
    // A double-click opens the condition dialog of the current row.
    connect(m_lstFile, &QListWidget::itemDoubleClicked, this, [this] { lstFile_DblClick(); });

    auto pulsante = [&](const QString& nome, const QString& testo, int sinistra, int larghezza) {
        auto* p = new QPushButton(testo, centrale);
        p->setObjectName(nome);
        p->setGeometry(rettangoloTwips(sinistra, 3000, larghezza, 375));
        p->setAutoDefault(false);
        return p;
    };
    m_pulAnnulla = pulsante(QStringLiteral("pulAnnulla"), QStringLiteral("Annulla"), 60, 1035);
    m_pulSalva = pulsante(QStringLiteral("pulSalva"), QStringLiteral("Salva"), 2400, 1035);
    // Avvia gets no text here; mostraPulsante(false) sets its look. It stays disabled until some
    // row is ticked.
    m_pulAvvia = pulsante(QStringLiteral("pulAvvia"), QString(), 4740, 915);
    m_pulAvvia->setEnabled(false);
    mostraPulsante(false);
    // Annulla and File > Esci both only close the window, so the save question always comes from
    // closeEvent.
    connect(m_pulAnnulla, &QPushButton::clicked, this, &QWidget::close);
    // The lambda drops the bool that mnuFileSalva_Click returns, which a button click cannot use.
    connect(m_pulSalva, &QPushButton::clicked, this, [this] { mnuFileSalva_Click(); });
    connect(m_pulAvvia, &QPushButton::clicked, this, &frmProcessor::pulAvvia_Click);
}

void frmProcessor::creaMenu() {
    auto voce = [this](QMenu* menu, const QString& nome, const QString& testo) {
        QAction* a = menu->addAction(testo);
        a->setObjectName(nome);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(voce(file, QStringLiteral("mnuFileNuovo"), QStringLiteral("Nuovo")), &QAction::triggered, this,
            &frmProcessor::mnuFileNuovo_Click);
    connect(voce(file, QStringLiteral("mnuFileApri"), QStringLiteral("Apri")), &QAction::triggered, this,
            &frmProcessor::mnuFileApri_Click);
    file->addSeparator();
    connect(voce(file, QStringLiteral("mnuFileSalva"), QStringLiteral("Salva")), &QAction::triggered, this,
            [this] { mnuFileSalva_Click(); });
    connect(voce(file, QStringLiteral("mnuFileSalvacome"), QStringLiteral("Salva con nome")),
            &QAction::triggered, this, [this] { mnuFileSalvacome_Click(); });
    file->addSeparator();
    connect(voce(file, QStringLiteral("mnuFileEsci"), QStringLiteral("Esci")), &QAction::triggered, this,
            &QWidget::close);

    QMenu* opzioni = menuBar()->addMenu(QStringLiteral("Opzioni"));
    opzioni->setObjectName(QStringLiteral("mnuOpz"));
    m_mnuOpzRiduci =
        voce(opzioni, QStringLiteral("mnuOpzRiduci"), QStringLiteral("Riduci a icona nel Tarsel all'avvio"));
    m_mnuOpzRiduci->setCheckable(true);
    m_mnuOpzRiduci->setChecked(false);
    m_mnuOpzDeselezionaAut = voce(opzioni, QStringLiteral("mnuOpzDeselezionaAut"),
                                  QStringLiteral("Deseleziona le liste una volta eseguite"));
    m_mnuOpzDeselezionaAut->setCheckable(true);
    // Defaults: minimizing at start is off, and unticking lists once played is on.
    m_mnuOpzDeselezionaAut->setChecked(true);
    opzioni->addSeparator();
    connect(voce(opzioni, QStringLiteral("mnuOpzCondizionePred"),
                 QStringLiteral("Imposta condizione predefinita")),
            &QAction::triggered, this, &frmProcessor::mnuOpzCondizionePred_Click);
}

QString frmProcessor::fileProg() const {
    // Prog.dat in the program's folder: the default condition is read from it when rows are built,
    // and written to it by the default-condition dialog.
    return QDir(m_cartella).filePath(QStringLiteral("Prog.dat"));
}

void frmProcessor::mostraNormale() {
    aggiornaDallaCartella();
    // Clears only the minimized and maximized bits, keeping any other window state.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    activateWindow();
}

// ---- Rows ----

void frmProcessor::carica() {
    // Rows come from the folder's move files together with the default condition in Prog.dat;
    // RigheProcessore decides the initial ticks and conditions.
    riempi(RigheProcessore::RigheIniziali(RigheProcessore::ElencoFileMosse(m_cartella),
                                          CondizionePredefinita::Leggi(fileProg())));
}

void frmProcessor::riempi(const QVector<RigaProcessore>& nuove) {
    // m_nomi, m_condizioni and the list items are parallel: index i of each is the same row.
    // Signals are blocked, so filling never reaches lstFile_Click or marks the set as changed.
    const QSignalBlocker blocco(m_lstFile);
    m_lstFile->clear();
    m_nomi.clear();
    m_condizioni.clear();
    for (const RigaProcessore& riga : nuove) {
        m_nomi << riga.nome;
        m_condizioni << riga.condizione;
        auto* item = new QListWidgetItem(RigheProcessore::TestoRiga(riga), m_lstFile);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(riga.spuntata ? Qt::Checked : Qt::Unchecked);
    }
}

void frmProcessor::aggiornaDallaCartella() {
    // While it runs the rows stay as they are: its triggers go by them.
    if (m_StatoProcessore == Stato::Avviato) return;
    const QVector<RigaProcessore> prima = righe();
    const QVector<RigaProcessore> dopo = RigheProcessore::AggiornaConCartella(
        prima, RigheProcessore::ElencoFileMosse(m_cartella), CondizionePredefinita::Leggi(fileProg()));
    // Equal rows leave the list untouched, keeping the current row and the ticks as they are.
    if (dopo == prima) return;
    // The current row is remembered by name, because rows may be added or removed. If the name is
    // gone, indexOf gives -1 and no row stays current.
    const int corrente = m_lstFile->currentRow();
    const QString nomeCorrente = corrente >= 0 && corrente < m_nomi.size() ? m_nomi.at(corrente) : QString();
    riempi(dopo);
    if (!nomeCorrente.isEmpty()) m_lstFile->setCurrentRow(int(m_nomi.indexOf(nomeCorrente)));
    // The last ticked row may be gone. Whether the set counts as saved stays as it was: a list-set file
    // skips names that have no row and gives new rows the default, as this does.
    m_pulAvvia->setEnabled(qualcheSpuntata());
}

QVector<RigaProcessore> frmProcessor::righe() const {
    // Rebuilds the rows from the parallel arrays, reading each tick off its list item. Saving and
    // the folder refresh both work from this.
    QVector<RigaProcessore> r;
    for (int i = 0; i < m_nomi.size(); ++i)
        r.push_back({m_nomi.at(i), m_lstFile->item(i)->checkState() == Qt::Checked, m_condizioni.at(i)});
    return r;
}

void frmProcessor::impostaRiga(int i, bool spuntata) {
    // Ticks without signals, so a tick set by code does not count as a user change.
    const QSignalBlocker blocco(m_lstFile);
    m_lstFile->item(i)->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
}

void frmProcessor::aggiornaTesto(int i) {
    const QSignalBlocker blocco(m_lstFile);
    // The tick is passed as false here; the item's check state is left as it was.
    m_lstFile->item(i)->setText(RigheProcessore::TestoRiga({m_nomi.at(i), false, m_condizioni.at(i)}));
}

bool frmProcessor::qualcheSpuntata() const {
    for (int i = 0; i < m_lstFile->count(); ++i)
        if (m_lstFile->item(i)->checkState() == Qt::Checked) return true;
    return false;
}

void frmProcessor::aggiornaAvvia() {
    // With no ticked row, Avvia is disabled and Stoppa is called.
    if (qualcheSpuntata()) {
        m_pulAvvia->setEnabled(true);
    } else {
        m_pulAvvia->setEnabled(false);
        Stoppa();
    }
}

void frmProcessor::lstFile_Click() {
    // Any user click or tick marks the set unsaved, even a click that changes nothing.
    m_ListeSalvate = false;
    aggiornaAvvia();
}

void frmProcessor::lstFile_DblClick() {
    // Example: double-clicking a ticked row and then pressing Annulla unticks it. If it was the
    // last ticked row, aggiornaAvvia disables Avvia and calls Stoppa. After OK, the row gets the
    // new condition, is ticked and its text is rewritten.
    const int riga = m_lstFile->currentRow();
    if (riga < 0 || riga >= m_nomi.size()) return;
    QPointer<frmProcessor> vivo(this);
    // Held in a QPointer because the dialog is a child of this window and would go with it if the
    // window were destroyed during exec.
    QPointer<frmImpCondizioni> dialogo = new frmImpCondizioni(
        frmImpCondizioni::Modo::Riga, m_condizioni.at(riga), m_lstFile->item(riga)->text(), fileProg(), this);
    dialogo->exec();
    if (!vivo || !dialogo) return;
    // The rows cannot change while the dialog is up, but the window may have been reloaded meanwhile.
    if (riga < m_nomi.size()) {
        if (dialogo->accettata()) {
            m_condizioni[riga] = dialogo->condizione();
            impostaRiga(riga, true);
            aggiornaTesto(riga);
        } else {
            impostaRiga(riga, false);
        }
    }
    // Deleted here because, as a child of the window, it would otherwise live until the window
    // goes.
    delete dialogo.data();
    m_ListeSalvate = false;
    aggiornaAvvia();
}

void frmProcessor::CondizioneDiAvvio(const QString& fileEditor) {
    mostraNormale();
    if (fileEditor.isEmpty()) return;
    // A bare name is a file of the program's folder, where the processor plays its lists.
    const QString percorso = QFileInfo(QDir(m_cartella), fileEditor).absoluteFilePath();
    for (int i = 0; i < m_nomi.size(); ++i) {
        if (QDir(m_cartella).absoluteFilePath(m_nomi.at(i)).compare(percorso, Qt::CaseInsensitive) == 0) {
            // Ticked before the dialog opens; pressing Annulla there unticks the row again.
            impostaRiga(i, true);
            m_lstFile->setCurrentRow(i);
            lstFile_DblClick();
            return;
        }
    }
}

void frmProcessor::mnuOpzCondizionePred_Click() {
    const int riga = m_lstFile->currentRow();
    const bool corrente = riga >= 0 && riga < m_nomi.size();
    // Seeded from the current row when there is one, else empty. The rows themselves are not
    // changed here; the next aggiornaDallaCartella reads Prog.dat again.
    QPointer<frmImpCondizioni> dialogo = new frmImpCondizioni(
        frmImpCondizioni::Modo::Predefinita, corrente ? m_condizioni.at(riga) : QString(),
        corrente ? m_lstFile->item(riga)->text() : QString(), fileProg(), this);
    dialogo->exec();
    delete dialogo.data();
}

// ---- List-set files ----

bool frmProcessor::ChiediSalvataggio() {
    // A true result makes the caller stop. With nothing unsaved it returns false at once, without
    // asking. The wording depends on whether a file name has been added to the title.
    if (m_ListeSalvate) return false;
    const QString domanda = windowTitle() == Titolo
                                ? QStringLiteral("Vuoi salvare le impostazioni delle liste?")
                                : QStringLiteral("Vuoi salvare le ultime modifiche?");
    return DomandaSalvataggio::Chiedi(
        domanda, Titolo, [this] { return mnuFileSalva_Click(); }, this);
}

void frmProcessor::nuovoInsieme() {
    setWindowTitle(Titolo);
    m_fileInsieme.clear();
    carica();
    // A fresh set straight from the folder counts as saved, so closing it asks nothing.
    m_ListeSalvate = true;
}

void frmProcessor::mnuFileNuovo_Click() {
    if (ChiediSalvataggio()) return;
    nuovoInsieme();
    aggiornaAvvia();
}

void frmProcessor::mnuFileApri_Click() {
    if (ChiediSalvataggio()) return;
    // The current set is replaced before the file dialog, so cancelling leaves a fresh set rather
    // than the old one.
    nuovoInsieme();
    QPointer<frmProcessor> vivo(this);
    const QString percorso =
        FileDialogs::scegli(FileDialogs::Tipo::Apri, this, QStringLiteral("Apri"), FileProcessore::Filtro);
    if (!vivo) return;
    if (percorso.isEmpty()) {
        aggiornaAvvia();
        return;
    }
    const FileProcessore::Lettura lettura = FileProcessore::Leggi(percorso);
    QVector<RigaProcessore> nuove = righe();
    // The records are applied on top of the fresh rows, then each row's condition, tick and text
    // are written back by index.
    FileProcessore::ApplicaRecord(nuove, lettura.record);
    for (int i = 0; i < nuove.size(); ++i) {
        m_condizioni[i] = nuove.at(i).condizione;
        impostaRiga(i, nuove.at(i).spuntata);
        aggiornaTesto(i);
    }
    if (lettura.riuscita()) {
        m_fileInsieme = percorso;
        setWindowTitle(Titolo + QLatin1Char(' ') + QFileInfo(percorso).fileName());
        m_ListeSalvate = true;
    } else {
        // The rows read before the fault keep what they got; the file is not taken as this set's, so a
        // later Salva asks for a name instead of writing over it.
        VisErrori::MostraErrore(lettura.errore, QString(), this);
    }
    // vivo is checked again because the error box runs its own event loop.
    if (vivo) aggiornaAvvia();
}

bool frmProcessor::mnuFileSalva_Click() {
    // True only for a complete write. Parziale counts as false, so a caller asking to save before
    // discarding stops.
    if (m_fileInsieme.isEmpty()) return mnuFileSalvacome_Click();
    return scriviInsieme() == Scrittura::Completa;
}

bool frmProcessor::mnuFileSalvacome_Click() {
    QPointer<frmProcessor> vivo(this);
    const QString percorso =
        FileDialogs::scegli(FileDialogs::Tipo::Salva, this, QStringLiteral("Salva con nome"),
                            FileProcessore::Filtro, m_fileInsieme);
    if (!vivo || percorso.isEmpty()) return false;
    const QString prima = m_fileInsieme;
    // Set before writing because scriviInsieme writes to m_fileInsieme. It is put back only on
    // Fallita, so a partial write keeps the new name.
    m_fileInsieme = percorso;
    const Scrittura esito = scriviInsieme();
    // A name that was never written is not the set's file.
    if (esito == Scrittura::Fallita) m_fileInsieme = prima;
    return esito == Scrittura::Completa;
}

// Three outcomes: Fallita when nothing was written, Parziale when some rows were left out,
// Completa when every row was saved. The title takes the file name in the last two cases.
frmProcessor::Scrittura frmProcessor::scriviInsieme() {
    QString errore;
    QStringList esclusi;
    if (!FileProcessore::Salva(m_fileInsieme, righe(), &errore, &esclusi)) {
        // The file keeps its old content and the set stays changed.
        VisErrori::MostraErrore(errore, QString(), this);
        return Scrittura::Fallita;
    }
    setWindowTitle(Titolo + QLatin1Char(' ') + QFileInfo(m_fileInsieme).fileName());
    if (!esclusi.isEmpty()) {
        // The rows left out are not saved anywhere: the set stays changed, and the user learns which.
        m_ListeSalvate = false;
        VisErrori::MostraErrore(FileProcessore::TestoEsclusi(esclusi), QString(), this);
        return Scrittura::Parziale;
    }
    m_ListeSalvate = true;
    return Scrittura::Completa;
}

// ---- Closing ----

void frmProcessor::closeEvent(QCloseEvent* e) {
    QPointer<frmProcessor> vivo(this);
    // The close is refused when the save question says stop, or when the window was destroyed
    // while the question was up.
    if (ChiediSalvataggio() || !vivo) {
        e->ignore();
        return;
    }
    e->accept();
    // The processor stops with its window; a list being played goes on to its end in the editor.
    m_StatoProcessore = Stato::Fermo;
    // After accepting the close, the editor's icon is set to Fermo and the timer is disabled
    // before the window is unloaded.
    m_editor.impostaIconaOmb(IconaOmb::Fermo);
    m_tmrAttivaAut->setEnabled(false);
    scaricaFinestra(this);
}
