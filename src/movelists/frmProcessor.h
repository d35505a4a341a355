#pragma once
// The list processor "Ombrel": one row per move-list file of the program's folder with its start
// condition, the ticks that choose the rows taking part, list-set files (.zvp), and the processor itself:
// started with AVVIA, it plays a ticked row's list when the clock reaches the row's time (tmrAttivaAut,
// every second) or when a sensor reading meets the row's condition (VerificaCondizioni). The lists are
// played by the editor.
#include "movelists/OrologioAttivazione.h"
#include "movelists/RigaProcessore.h"
#include "principale/Finestre.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>

class LineaRobot;
class GuardedTimer;
class QAction;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmProcessor : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString Titolo = QStringLiteral("Ombrel");
    using Stato = FinestraProcessore::Stato;

    // `cartella` is the program's folder, where the move-list files and Prog.dat are; `collega` the
    // connect attempt AVVIA offers; `principale` the window this one belongs to.
    frmProcessor(const QString& cartella, FinestraEditor& editor, LineaRobot& linea,
                 std::function<void()> collega, QWidget* principale = nullptr);
    ~frmProcessor() override;

    Stato StatoProcessore() const { return m_StatoProcessore; }
    // The ticks and conditions are saved or unchanged; false after a change.
    bool ListeSalvate() const { return m_ListeSalvate; }

    // The rows as they stand: name, tick and condition.
    QVector<RigaProcessore> righe() const;
    QString fileInsieme() const { return m_fileInsieme; } // the list-set file, "" without one

    QListWidget* lstFile() const { return m_lstFile; }
    QPushButton* pulAvvia() const { return m_pulAvvia; }
    GuardedTimer* tmrAttivaAut() const { return m_tmrAttivaAut; }
    QAction* mnuOpzRiduci() const { return m_mnuOpzRiduci; }
    QAction* mnuOpzDeselezionaAut() const { return m_mnuOpzDeselezionaAut; }

    // Visible, neither minimised nor maximised (the toolbar and the editor's state icon); while stopped,
    // its rows are brought up to date with the folder first.
    void mostraNormale();
    // The editor's menu "Condizione di avvio".
    void CondizioneDiAvvio(const QString& fileEditor);

    // Running.
    void Stoppa();
    void VerificaCondizioni(const QString& ValoreInput);
    void EseguiLista(int I);
    void ListaFinita();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool ChiediSalvataggio(); // true = give up: the user cancelled, or the set was not saved

    // Running: AVVIA/STOP and the clock's tick.
    void pulAvvia_Click();
    void tmrAttivaAut_Timer();

    // Rows. A click in the list (on a row, or on its tick) marks the set changed.
    void lstFile_Click();
    void lstFile_DblClick();

    // Menus and buttons.
    void mnuFileNuovo_Click();
    void mnuFileApri_Click();
    // False unless the whole set was saved: nothing written, or rows left out (their names cannot be
    // stored in the file).
    bool mnuFileSalva_Click();
    bool mnuFileSalvacome_Click();
    void mnuOpzCondizionePred_Click();

    enum class Scrittura { Completa, Parziale, Fallita };
    // Writes the set to its file, telling the user of a failure or of rows left out.
    Scrittura scriviInsieme();
    void creaControlli();
    void creaMenu();
    void carica();
    void riempi(const QVector<RigaProcessore>& nuove); // the rows as given, no click reaction
    // New move-list files get rows, rows of files gone are dropped; nothing changes while it runs.
    void aggiornaDallaCartella();
    void nuovoInsieme();
    void impostaRiga(int i, bool spuntata);
    void aggiornaTesto(int i);
    // The list's click reaction without the changed mark: AVVIA enabled while a row is ticked; with none,
    // AVVIA disabled and the processor stopped.
    void aggiornaAvvia();
    bool qualcheSpuntata() const;
    void mostraPulsante(bool avviato);
    QString fileProg() const;

    Stato m_StatoProcessore = Stato::Fermo;
    bool m_ListeSalvate = true;
    QString m_cartella;
    FinestraEditor& m_editor;
    LineaRobot& m_linea;
    std::function<void()> m_collega;

    QStringList m_nomi;       // the folder's move-list files, one per row
    QStringList m_condizioni; // each row's start condition
    QString m_fileInsieme;

    QListWidget* m_lstFile = nullptr;
    QPushButton* m_pulAnnulla = nullptr;
    QPushButton* m_pulSalva = nullptr;
    QPushButton* m_pulAvvia = nullptr;
    QAction* m_mnuOpzRiduci = nullptr;
    QAction* m_mnuOpzDeselezionaAut = nullptr;
    GuardedTimer* m_tmrAttivaAut = nullptr;
    OrologioAttivazione m_orologio;
};
