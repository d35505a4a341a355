/*
 * Test doubles for the main window's child windows: each overrides the window interface by
 * forwarding to a std::function member whose default does nothing or returns a neutral value
 * (false, Stato::Fermo, -1), so a test replaces only the calls it watches. FinestreFinte owns one
 * of each, and installa copies the main window's current set, puts its own addresses in, and hands
 * the set back; because that set carries their addresses, a FinestreFinte has to live as long as
 * the window may call them.
 */
#pragma once
// Stand-ins for the windows the link and the disconnect routine reach, each call answered by a function
// the test sets; installa() puts them in place on a main window.
#include "principale/Finestre.h"
#include "principale/frmPrincipale.h"

#include <functional>

// By default the splash is hidden and never told to give up linking; impostaRinuncia drops its
// value, so a test that wants rinuncia to follow it wires both.
struct SplashFinto : FinestraSplash {
    std::function<bool()> visibileF = [] { return false; };
    std::function<void(const QString&)> scriviF = [](const QString&) {};
    std::function<void()> animazione = [] {};
    std::function<bool()> rinuncia = [] { return false; };
    std::function<void(bool)> impostaRinuncia = [](bool) {};
    bool visibile() override { return visibileF(); }
    void scrivi(const QString& t) override { scriviF(t); }
    void avviaAnimazione() override { animazione(); }
    bool RinunciaCollegamento() override { return rinuncia(); }
    void impostaRinunciaCollegamento(bool r) override { impostaRinuncia(r); }
};

struct EditorFinto : FinestraEditor {
    std::function<void()> apertura = [] {};
    void mostra() override { apertura(); }
};

struct ImmaginiFinte : FinestraImmaginiAcquisite {
    std::function<void()> apertura = [] {};
    void mostra() override { apertura(); }
};

struct ProcessoreFinto : FinestraProcessore {
    std::function<void()> apertura = [] {};
    void mostra() override { apertura(); }
    // Fermo by default, so code that asks finds the processor idle.
    std::function<Stato()> stato = [] { return Stato::Fermo; };
    std::function<void(const QString&)> verifica = [](const QString&) {};
    std::function<void()> stoppa = [] {};
    Stato StatoProcessore() override { return stato(); }
    void VerificaCondizioni(const QString& t) override { verifica(t); }
    void Stoppa() override { stoppa(); }
};

struct CameraFinta : FinestraCamera {
    std::function<void()> apertura = [] {};
    void mostra() override { apertura(); }
    // Closed by default: mostrata answers false until the test sets aperta.
    std::function<bool()> aperta = [] { return false; };
    std::function<void()> chiusura = [] {};
    std::function<void(const QByteArray&)> riga = [](const QByteArray&) {};
    bool mostrata() override { return aperta(); }
    void chiudi() override { chiusura(); }
    void CalcolaRiga(const QByteArray& r) override { riga(r); }
};

struct EsploratoreFinto : FinestraEsploratore {
    std::function<void()> apertura = [] {};
    void mostra() override { apertura(); }
    std::function<bool()> aperto = [] { return false; };
    std::function<void()> chiusura = [] {};
    std::function<void(int, int)> stato = [](int, int) {};
    std::function<void(int, const QByteArray&)> dati = [](int, const QByteArray&) {};
    std::function<void(int, int, const QByteArray&)> elenco = [](int, int, const QByteArray&) {};
    std::function<void(bool)> attesa = [](bool) {};
    // Default -1; a test sets the channel a download is waiting on.
    std::function<int()> canale = [] { return -1; }; // a download waits for data on it
    bool mostrato() override { return aperto(); }
    int canaleInScaricamento() override { return canale(); }
    void chiudi() override { chiusura(); }
    void StatoFile(int n, int s) override { stato(n, s); }
    void DatiFile(int n, const QByteArray& d) override { dati(n, d); }
    void VisualizzaElenco(int n, int t, const QByteArray& nome) override { elenco(n, t, nome); }
    void ImmagineAttesa(bool a) override { attesa(a); }
};

// The camera, explorer, list processor and acquired pictures go in with installa(); the splash and the
// editor only when asked, since most tests keep the real ones.
struct FinestreFinte {
    ProcessoreFinto processore;
    CameraFinta camera;
    EsploratoreFinto esploratore;
    ImmaginiFinte immagini;
    SplashFinto splash;
    EditorFinto editor;

    void installa(frmPrincipale& w, bool ancheSplash = false, bool ancheEditor = false) {
        // Starts from the window's current set, so the splash and editor stay the real ones unless
        // asked for.
        Finestre f = w.finestre();
        f.processore = &processore;
        f.camera = &camera;
        f.esploratore = &esploratore;
        f.immaginiAcquisite = &immagini;
        if (ancheSplash) f.splash = &splash;
        if (ancheEditor) f.editor = &editor;
        // The whole set goes back in one call, so windows not replaced keep their real instances.
        w.impostaFinestre(f);
    }
};
