#pragma once
// The other windows as the main window reaches them: one small interface each. The defaults behave as a
// window that is not there, so no caller ever tests for a missing one; Applicazione puts the real ones in
// place.
#include "link/Ricevitori.h"

#include <QString>

class FinestraSplash {
public:
    virtual ~FinestraSplash() = default;
    virtual void mostra() {}
    virtual void chiudi() {}
    virtual bool visibile() { return false; }
    virtual void scrivi(const QString& /*testo*/) {} // its progress line
    virtual void avviaAnimazione() {}
    // Set when the user gives up the start-up connect ("Non collegare", Esc, the close box).
    virtual bool RinunciaCollegamento() { return false; }
    virtual void impostaRinunciaCollegamento(bool /*rinuncia*/) {}
};

// The editor's state icon of the list processor (imgOmb).
enum class IconaOmb { Fermo = 1, InAttesa = 2, InEsecuzione = 3 };

// What the editor did with a list the list processor asked it to play.
enum class AvvioLista {
    Avviata,
    GiaInEsecuzione,
    NonCaricata,
    ModificheNonSalvate, // its list holds changes the user has neither saved nor given up: left as it is
    RigheSpostate,       // its list differs from its file only by moved lines, not given up: left as it is
    Occupato             // something the user started in it is open (a dialog, a question): left as it is
};

class FinestraEditor {
public:
    virtual ~FinestraEditor() = default;
    virtual bool caricata() { return false; }
    virtual bool visibile() { return false; }
    virtual void mostra() {}
    // Recording: the switch is on, and the line that goes after the selected one.
    virtual bool registrazioneAttiva() { return false; }
    virtual void inserisciRiga(const QString& /*riga*/) {}
    // The main window was minimised or restored: the editor hides with it and comes back with it.
    virtual void seguiPrincipale(bool /*minimizzata*/, bool /*normale*/) {}
    // The editor's closing questions; false when the user kept it open.
    virtual bool chiudi() { return true; }

    // The list processor's end. Plays the move-list file `fileMosse` (a bare name in the program's
    // folder): nothing when it is the editor's file and the player runs; otherwise it is loaded (the
    // player stops first), made the editor's file and started. No box on failure, and no question: a list
    // that differs from what was last opened or saved, or that a dialog of the user's is acting on, is
    // not replaced.
    virtual AvvioLista EseguiLista(const QString& /*fileMosse*/) { return AvvioLista::NonCaricata; }
    // AVVIA of the list processor, which may replace the editor's list at any trigger: the save question
    // for a list that differs from its file, moved lines included. True when the processor must not start.
    virtual bool ChiediSalvataggioPerAvvio() { return false; }
    virtual bool inEsecuzione() { return false; } // the player runs
    virtual void impostaIconaOmb(IconaOmb /*stato*/) {}
};

class FinestraProcessore : public RicevitoreSensori {
public:
    // Avviato from AVVIA until it stops or its window closes.
    enum class Stato { Fermo, Avviato };
    virtual Stato StatoProcessore() { return Stato::Fermo; }
    // The readings are checked against the rows' conditions only while it runs.
    bool vuoleLetture() override { return StatoProcessore() == Stato::Avviato; }

    virtual void mostra() {} // visible, neither minimised nor maximised
    virtual void Stoppa() {}
    // The player ended a list while the editor's icon showed it executing: the processor waits for the
    // next trigger while a row is ticked, and stops otherwise.
    virtual void ListaFinita() {}
    // The editor's menu "Condizione di avvio" for the editor's file (full path, or bare name in the
    // program's folder): the window shown and, when the file is one of its rows, that row's condition
    // dialog.
    virtual void CondizioneDiAvvio(const QString& /*fileEditor*/) {}
};

class FinestraCamera : public RicevitoreVideo {
public:
    virtual bool mostrata() { return false; }
    virtual void mostra() {}
    virtual void chiudi() {}
};

class FinestraEsploratore : public RicevitoreFile {
public:
    virtual void mostra() {}
    virtual void chiudi() {}
};

class FinestraImmaginiAcquisite {
public:
    virtual ~FinestraImmaginiAcquisite() = default;
    virtual void mostra() {}
    // A picture was stored: a visible window refills its list.
    virtual bool visibile() { return false; }
    virtual void Aggiorna() {}
};

// The set the main window holds; every slot always points at a window or at its stand-in.
struct Finestre {
    Finestre();
    FinestraSplash* splash;
    FinestraEditor* editor;
    FinestraProcessore* processore;
    FinestraCamera* camera;
    FinestraEsploratore* esploratore;
    FinestraImmaginiAcquisite* immaginiAcquisite;
};
