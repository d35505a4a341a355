#pragma once
// What the link shows on the main window and asks of it while it connects, watches and parses. The
// defaults show nothing, so the link also runs without a window.
#include "link/TestoConNome.h"

#include <QString>

class QWidget;

class VistaCollegamento {
public:
    virtual ~VistaCollegamento() = default;

    virtual void scriviStato(const QString& /*testo*/) {} // status-bar panel 3
    virtual void scriviStatoConNome(const QString& modello, const QString& nome) {
        scriviStato(TestoConNome(modello, nome).intero());
    }
    virtual void scriviStatoLink(const QString& /*testo*/) {} // panel 1: "Connesso", "Ricerca..."
    virtual void scriviTipoMessaggio(int /*tipo*/) {}         // panel 2
    virtual void impostaBarra(int /*valore*/) {}              // progress bar, 1..100000
    virtual void abilitaConnessione(bool /*abilitato*/) {}    // toolbar button 1
    virtual void collegato() {}                               // the attempt succeeded
    virtual void premiConnessione() {}                        // the watchdog gives up: button 1
    virtual bool vuoleRigheVideo() { return false; }          // camera rows go to the camera
    virtual QWidget* finestraDialoghi() { return nullptr; }   // owner of the port dialog

    // The splash while the start-up connects.
    virtual bool splashVisibile() { return false; }
    virtual void scriviSplash(const QString& /*testo*/) {}
    virtual void avviaAnimazioneSplash() {}
    virtual bool rinunciaCollegamento() { return false; }
    virtual void azzeraRinunciaCollegamento() {}

    // Readings the window shows.
    virtual void mostraTemperatura(int /*gradi*/) {}
    virtual void mostraBatterie(int /*logica*/, int /*motori*/) {}
    virtual void mostraUltrasuoni(int /*destro*/, int /*centro*/, int /*sinistro*/) {}
};
