// The editor's menus and the insert commands: fixed lines, lines whose number the value dialog asks
// for, and a line that starts another program. Every one inserts after the selected line, whatever the
// recording switch says and also while a list plays.
#include "movelists/frmEditor.h"

#include "common/CasellaNumero.h"
#include "common/FileDialogs.h"
#include "common/FinestraOccupata.h"
#include "common/Immagine.h"
#include "movelists/RegoleValore.h"
#include "movelists/frmValore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {
// Adds an action with the given menu text and sets its object name. voceMenu later finds the
// action by that name with findChild on the menu bar.
QAction* voce(QMenu* menu, const char* nome, const QString& testo) {
    QAction* a = menu->addAction(testo);
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}
} // namespace

// Builds the File and Inserisci menus on m_barraMenu. Each action's object name is the key
// voceMenu looks up, so renaming an entry here breaks those lookups.
void frmEditor::costruisciMenu() {
    QMenu* file = m_barraMenu->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(voce(file, "mnuFileNuovo", QStringLiteral("Nuovo")), &QAction::triggered, this,
            &frmEditor::mnuFileNuovo_Click);
    connect(voce(file, "mnuFileApri", QStringLiteral("Apri")), &QAction::triggered, this,
            &frmEditor::mnuFileApri_Click);
    file->addSeparator();
    connect(voce(file, "mnuFileSalva", QStringLiteral("Salva")), &QAction::triggered, this,
            &frmEditor::mnuFileSalva_Click);
    connect(voce(file, "mnuFileSalvacome", QStringLiteral("Salva con nome")), &QAction::triggered, this,
            &frmEditor::mnuFileSalvacome_Click);
    file->addSeparator();
    connect(voce(file, "mnuFileEsci", QStringLiteral("Esci")), &QAction::triggered, this,
            &frmEditor::mnuFileEsci_Click);

    QMenu* ins = m_barraMenu->addMenu(QStringLiteral("Inserisci"));
    ins->setObjectName(QStringLiteral("mnuIns"));
    connect(voce(ins, "mnuInsPausa", QStringLiteral("Pausa")), &QAction::triggered, this,
            &frmEditor::mnuInsPausa_Click);
    connect(voce(ins, "mnuInsFrase", QStringLiteral("Frase")), &QAction::triggered, this,
            &frmEditor::mnuInsFrase_Click);
    connect(voce(ins, "mnuInsSuono", QStringLiteral("Suono")), &QAction::triggered, this,
            &frmEditor::mnuInsSuono_Click);

    // One fixed insert command: the action's object name, its menu text, and the exact line text
    // that inserisciRiga receives.
    struct RigaFissa {
        const char* nome;
        const char* testo;
        const char* riga;
    };
    // Each line is turned into a QString and captured by value, so every slot carries its own text
    // after the initializer list is gone.
    auto fisse = [this](QMenu* menu, std::initializer_list<RigaFissa> righe) {
        for (const RigaFissa& r : righe) {
            const QString riga = QString::fromUtf8(r.riga);
            connect(voce(menu, r.nome, QString::fromUtf8(r.testo)), &QAction::triggered, this,
                    [this, riga] { inserisciRiga(riga); });
        }
    };
    QMenu* testa = ins->addMenu(QStringLiteral("Testa"));
    testa->setObjectName(QStringLiteral("mnuInsT"));
    // Example: choosing "Destra (2 st)" inserts the line "Testa destra 2". The menu text and the
    // inserted line can differ.
    fisse(testa, {{"mnuInsTDx", "Destra (2 st)", "Testa destra 2"},
                  {"mnuInsTSx", "Sinistra (2 st)", "Testa sinistra 2"},
                  {"mnuInsTSu", "Su (2 st)", "Testa su 2"},
                  {"mnuInsTGiu", "Giu (2 st)", "Testa giu 2"}});
    QMenu* base = ins->addMenu(QStringLiteral("Base"));
    base->setObjectName(QStringLiteral("mnuInsB"));
    fisse(base, {{"mnuInsBAvanti", "Avanti veloce", "Avanti veloce"},
                 {"mnuInsBIndietro", "Indietro veloce", "Indietro veloce"},
                 {"mnuInsBDx", "Destra", "Destra"},
                 {"mnuInsBSx", "Sinistra", "Sinistra"},
                 {"mnuInsBStop", "Stop", "Stop"}});
    // A fixed entry placed straight on Inserisci rather than in a submenu: "Visione camera"
    // inserts the line "Camera".
    fisse(ins, {{"mnuInsCamera", "Visione camera", "Camera"}});
    connect(voce(ins, "mnuInsProg", QStringLiteral("Apri un programma...")), &QAction::triggered, this,
            &frmEditor::mnuInsProg_Click);
    connect(voce(ins, "mnuInsRipeti", QStringLiteral("Ripeti comandi...")), &QAction::triggered, this,
            &frmEditor::mnuInsRipeti_Click);
    ins->addSeparator();
    connect(voce(ins, "mnuInsCondizione", QStringLiteral("Condizione di avvio")), &QAction::triggered, this,
            &frmEditor::mnuInsCondizione_Click);
}

// Searches every action under the menu bar by object name and returns null when no action has that
// name.
QAction* frmEditor::voceMenu(const QString& nome) const {
    return m_barraMenu->findChild<QAction*>(nome);
}

// Runs the shared value dialog for one kind of line and inserts the line built from the answer. A
// cancelled dialog inserts nothing.
void frmEditor::chiediValore(RegoleValore::TipoValore tipo) {
    frmValore* valore = m_contesto.valore();
    // The dialog is the editor's own: when it closes, the window manager gives the editor back its focus.
    if (valore->parentWidget() != this) valore->setParent(this, valore->windowFlags());
    // The kind is set before exec, and rigaPerRisposta gets the same kind afterwards to build the
    // line from the answer.
    valore->impostaTipoValore(tipo);
    // vivo becomes null if the editor is destroyed during exec, which the check after exec depends
    // on.
    const QPointer<frmEditor> vivo(this);
    // Held across the modal wait and released on every return path, the early one included.
    const FinestraOccupata occupata(this);
    valore->exec();
    // Timers run while the dialog waits: the editor may have been closed meanwhile.
    if (!vivo || valore->annullato()) return;
    // The text box, the combo's index and the combo's text are all handed over. RegoleValore
    // decides which of them the line uses for this kind.
    inserisciRiga(RegoleValore::rigaPerRisposta(tipo, valore->txtValore()->text(),
                                                valore->cbInfo()->currentIndex(),
                                                valore->cbInfo()->currentText()));
}

void frmEditor::mnuInsPausa_Click() {
    chiediValore(RegoleValore::TipoValore::Pausa);
}
void frmEditor::mnuInsFrase_Click() {
    chiediValore(RegoleValore::TipoValore::Frase);
}
void frmEditor::mnuInsSuono_Click() {
    chiediValore(RegoleValore::TipoValore::Suono);
}
void frmEditor::mnuInsRipeti_Click() {
    chiediValore(RegoleValore::TipoValore::Ripeti);
}

void frmEditor::pulPausa_Click() {
    // The toolbar handlers set the picture of button index i to percorsoPulsante(i + 1), e.g.
    // button 1 gets picture 2. They then run the same command as the menu entry.
    m_pulsanti[1]->setImmagine(percorsoPulsante(2));
    mnuInsPausa_Click();
}

void frmEditor::pulFrase_Click() {
    m_pulsanti[4]->setImmagine(percorsoPulsante(5));
    mnuInsFrase_Click();
}

void frmEditor::pulSuono_Click() {
    m_pulsanti[5]->setImmagine(percorsoPulsante(6));
    mnuInsSuono_Click();
}

// The program's dialog is its own: the open move-list file stays the one File > Salva writes to.
void frmEditor::mnuInsProg_Click() {
    const QString percorso =
        FileDialogs::scegli(FileDialogs::Tipo::ApriProgramma, this, QStringLiteral("Apri un programma..."),
                            QStringLiteral("Applicazioni|*.exe"));
    // The chosen path is appended to "Programma " as it is. An empty result, such as a cancelled
    // dialog, inserts no line.
    if (!percorso.isEmpty()) inserisciRiga(QStringLiteral("Programma ") + percorso);
}

void frmEditor::mnuInsCondizione_Click() {
    // Hands the editor's file name to the processor window. That window shows itself, and when the
    // name matches one of its rows it ticks that row and opens the row's condition dialog. An
    // empty name only shows the window.
    m_contesto.finestre.processore->CondizioneDiAvvio(m_nomeFile);
}
