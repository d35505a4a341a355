#pragma once
// The move-list editor "Tarsel": the move list lstMosse with its modified state, the recording switch, the
// picture buttons, the File and Inserisci menus, the player (pulEsegui and its timer tmrEseguiMosse) and
// the list processor's state icon. Its handlers are spread over several files by concern.
#include "movelists/FileMosse.h"
#include "movelists/LettoreMosse.h"
#include "principale/Finestre.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class CaricamentoMosse;
class Immagine;
class LineaRobot;
class QAbstractItemView;
class QAction;
class QLabel;
class ModelloMosse;
class VistaMosse;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class Shape;
class GuardedTimer;
class frmValore;
namespace RegoleValore {
enum class TipoValore;
}

class frmEditor : public QWidget {
    Q_OBJECT
public:
    // What the editor reaches outside itself.
    struct Contesto {
        LineaRobot& linea;                  // commands, the answer wait, status-bar panel 3
        const Finestre& finestre;           // the camera and the list processor
        std::function<void()> apriCamera;   // what the toolbar's camera button does
        std::function<frmValore*()> valore; // the value dialog, made once for the whole run
    };

    frmEditor(QWidget* principale, Contesto contesto);
    ~frmEditor() override;

    // ==== Window and list (movelists/frmEditor.cpp) ====
    QAbstractItemView* lstMosse() const;
    ModelloMosse* modello() const { return m_modello; }
    QToolButton* opzInsComandi() const { return m_opzInsComandi; }
    QPushButton* pulEsegui() const { return m_pulEsegui; }
    QLabel* lblFile() const { return m_lblFile; }
    Immagine* imgOmb() const { return m_imgOmb; }
    QMenuBar* barraMenu() const { return m_barraMenu; }
    // Picture buttons by name: pulCanc, pulPausa, pulSu, pulGiu, pulFrase, pulSuono (1..6, as their
    // pictures are numbered).
    Immagine* pulsanteImmagine(int numero) const { return m_pulsanti.at(numero - 1); }
    // Picture n of imgPulsanti: 1..6 normal, 7..12 highlighted.
    static QString percorsoPulsante(int numero);

    // Nothing unsaved: true at creation and after a load, save or clear; false after a change.
    bool ListaSalvata() const { return m_ListaSalvata; }
    // The list is not what was last opened or saved, moved lines included (which ListaSalvata passes over).
    bool ListaDiversa() const { return !m_ListaSalvata || m_Spostata; }
    // Something the user started here is open: a dialog, a question, a box of the editor's.
    bool occupato() const;
    // Set once minimising the main window has hidden the editor; from then on restoring the main window
    // shows it.
    bool EditorNascosto() const { return m_EditorNascosto; }
    // The main window was minimised or restored: the editor hides with it and comes back with it.
    void seguiPrincipale(bool minimizzata, bool normale);

    bool registrazioneAttiva() const; // the switch is ticked

    // Aggiungi: inserts a line after the selected one (at the top when none is) and selects it.
    void inserisciRiga(const QString& riga);
    QStringList righe() const;
    // The selected line, -1 when none. The list's current item counts only while it is selected: the
    // list makes its first item current when it takes the focus, which selects nothing.
    int rigaSelezionata() const;

    // Asks the closing questions and closes; false when the user kept it open.
    bool chiudi();

    // Where the editor stands beside the main window, in twips: frame of the main window in twips.
    static QPoint posizioneAccanto(int sinistraPrincipale, int alto, int larghezza);

    // ==== File menu (movelists/frmEditor_File.cpp) ====
    // The open move-list file: its path as the dialogs gave it ("" when none); Salva writes there.
    QString nomeFile() const { return m_nomeFile; }
    void impostaNomeFile(const QString& nome) { m_nomeFile = nome; }
    // Replaces the list with the file's lines (a bare name is looked up in the current folder). After a
    // fault the lines read so far stay and the saved state keeps its value; the list then belongs to no
    // file (empty label and name), so no other file's name stands over it.
    FileMosse::Esito CaricaLista(const QString& nome);

    // ==== Insert menu (movelists/frmEditor_Inserisci.cpp) ====
    // A menu item by its name (mnuInsPausa, mnuFileSalva, ...).
    QAction* voceMenu(const QString& nome) const;

    // ==== Player (movelists/frmEditor_Esecuzione.cpp) ====
    bool listaInEsecuzione() const; // tmrEseguiMosse is on
    GuardedTimer* tmrEseguiMosse() const { return m_tmrEseguiMosse; }
    int RigaInEsecuzione() const { return m_RigaInEsecuzione; }
    const LettoreMosse& lettore() const { return m_lettore; }

    // The list processor's state icon.
    IconaOmb StatoIconaOmb() const { return m_StatoIconaOmb; }
    void impostaIconaOmb(IconaOmb stato);

    // The list processor starts one list: nothing when that file is playing already; otherwise it is
    // loaded (a running list stops first), becomes the open file and the player starts. No box when it
    // cannot be read: the processor reports it. Nothing happens, and the processor reports it, while the
    // user is in the middle of something here or the list differs from its file in a way the user has not
    // given up.
    AvvioLista EseguiLista(const QString& nome);
    // AVVIA of the list processor asks the save question, moved lines included; true when it must not
    // start. A No gives the list as it stands up to the processor's triggers (a close still asks about
    // unsaved changes).
    bool ChiediSalvataggioPerAvvio();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    // The save question; true when what asked must give up: the user chose Cancel, or Yes and the list was
    // not saved. Lines only moved draw it only when `ancheSpostate`.
    bool ChiediSalvataggio(bool ancheSpostate = false);
    bool ListaVuota(bool MostraAvviso);
    // ==== Handlers: connected to their controls, or called by eventFilter and closeEvent ====
    // Window and list (movelists/frmEditor.cpp).
    void opzInsComandi_Click();
    void pulCanc_Click();
    void pulSu_Click();
    void pulGiu_Click();
    // Hover pictures; positions in twips from the button's corner.
    void pulsante_MouseMove(int numero, int X, int Y);
    void Form_MouseMove(); // also lstMosse's and pulEsegui's: every button back to normal
    void lstMosse_MouseDown();
    void imgOmb_Click();
    // The closing questions; false when the window stays open.
    bool Form_Unload();

    // File menu (movelists/frmEditor_File.cpp).
    void mnuFileNuovo_Click();
    void mnuFileApri_Click();
    bool mnuFileSalva_Click();     // false when the list was not saved
    bool mnuFileSalvacome_Click(); // false when the list was not saved; the list keeps its file then
    void mnuFileEsci_Click();
    // A read that takes a while, waited for with the event loop going on; the editor takes no input
    // meanwhile, and after half a second a dialog shows how far it got and can cancel it.
    void attendiCaricamento(CaricamentoMosse& caricamento);

    // Insert menu (movelists/frmEditor_Inserisci.cpp).
    void mnuInsPausa_Click();
    void mnuInsFrase_Click();
    void mnuInsSuono_Click();
    void mnuInsRipeti_Click();
    void mnuInsProg_Click();
    void mnuInsCondizione_Click();
    void pulPausa_Click();
    void pulFrase_Click();
    void pulSuono_Click();

    // Player (movelists/frmEditor_Esecuzione.cpp).
    void pulEsegui_Click();
    void tmrEseguiMosse_Timer();

    void costruisciControlli(QWidget* area);
    void costruisciMenu();
    void aggiornaInterruttore();
    void impostaEtichettaFile(const QString& testo); // lblFile and its tooltip
    void immaginiNormali();
    void selezionaRiga(int indice);
    void chiediValore(RegoleValore::TipoValore tipo);
    void passo();
    void eseguiAzione(const AzioneRiga& azione);
    void aggiornaIconaOmb();
    void listaModificata();  // ListaSalvata false, and no longer given up
    void listaSpostata();    // a line moved: differs from its file, and no longer given up
    void listaComeNelFile(); // opened, saved or new: nothing unsaved, nothing moved

    Contesto m_contesto;
    QMenuBar* m_barraMenu = nullptr;
    QWidget* m_area = nullptr;
    Immagine* m_sfondo = nullptr;
    QLabel* m_lblFile = nullptr;
    VistaMosse* m_lstMosse = nullptr;
    ModelloMosse* m_modello = nullptr;
    Shape* m_Shape1 = nullptr;
    std::array<Immagine*, 6> m_pulsanti{};
    QToolButton* m_opzInsComandi = nullptr;
    QPushButton* m_pulEsegui = nullptr;
    Immagine* m_imgOmb = nullptr;
    GuardedTimer* m_tmrEseguiMosse = nullptr;

    QString m_nomeFile;
    bool m_ListaSalvata = true;
    // A line was moved since the list was last opened or saved.
    bool m_Spostata = false;
    // The user answered No to AVVIA's save question and has changed nothing since, moves included.
    bool m_ModificheCedute = false;
    bool m_EditorNascosto = false;
    int m_RigaInEsecuzione = 0;
    IconaOmb m_StatoIconaOmb = IconaOmb::Fermo;
    LettoreMosse m_lettore;
};
