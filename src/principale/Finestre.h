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
    virtual QString RinunciaCollegamento() { return QStringLiteral("False"); }
    virtual void impostaRinunciaCollegamento(const QString& /*testo*/) {}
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
};

class FinestraProcessore : public RicevitoreSensori {
public:
    virtual void mostra() {}
    virtual void Stoppa() {}
    // What the editor asks of it: whether a row is still ticked (a list it started has ended), the tick
    // of the editor's time trigger, and the editor's menu "Condizione di avvio" with the open file.
    virtual bool righeSpuntate() { return false; }
    virtual void attivazioneOraria() {}
    virtual void apriCondizione(const QString& /*fileEditor*/) {}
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
