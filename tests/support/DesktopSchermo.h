#pragma once
// The virtual X display of the desktop tests (tests/desktop/schermo.sh starts it for the layer, with its
// window manager, and names it in the file CORDANE_SCHERMO points to), seen and driven from outside as a
// user does: windows found by title, where they are and which is active, their pixels, and keys and mouse
// buttons through the XTEST extension. Every wait has a time limit and fails instead of hanging.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

struct _XDisplay;

// A top-level window as the window manager lists it.
struct FinestraX {
    unsigned long id = 0;
    QString titolo;
    QRect area; // the client area on the screen, without the window manager's frame
    bool valida() const { return id != 0; }
};

class SchermoX {
public:
    // The layer's display, opened at the first call: aperto() says whether it could be, errore() why not.
    static SchermoX& istanza();
    bool aperto() const { return m_display != nullptr; }
    QString errore() const { return m_errore; }
    QString nome() const { return m_nome; } // ":N", for the program's environment

    // The windows the window manager manages, of the process `pid` (of every process when 0).
    QList<FinestraX> finestre(qint64 pid = 0);
    // The first managed window of `pid` titled exactly `titolo` (other than `tranne`), waited for up to
    // limiteMs; invalid when none came.
    FinestraX attendiFinestra(const QString& titolo, qint64 pid, int limiteMs = 5000,
                              unsigned long tranne = 0);
    // Waits until the window is no longer managed (closed or hidden).
    bool attendiScomparsa(unsigned long id, int limiteMs = 5000);
    bool gestita(unsigned long id);
    unsigned long attiva(); // the active window, as the window manager says
    bool attendiAttiva(unsigned long id, int limiteMs = 5000);
    // Waits until the program that owns the window has handled the input the display sent it before this
    // call (_NET_WM_PING round trips), or has stopped in a dialog of its own while handling it.
    bool attendiProgramma(unsigned long id, int limiteMs = 5000);
    // Waits for a pop-up menu of `pid` on the screen.
    bool attendiMenu(qint64 pid, int limiteMs = 5000);
    // Waits for a tooltip of `pid` on the screen; where it shows (invalid when none came).
    QRect attendiSuggerimento(qint64 pid, int limiteMs = 5000);
    // The titles of `pid`'s windows, the active one marked: what a failure message shows.
    QString descrivi(qint64 pid);

    // Keys by their X names ("Up", "Return", "Escape", "BackSpace", "a"). A delay makes the display wait
    // that long before the event, after the ones before it: it times a sequence of keys itself.
    void premi(const char* tasto, int ritardoMs = 0);
    void rilascia(const char* tasto, int ritardoMs = 0);
    void tasto(const char* tasto);
    void tastoCon(const char* modificatore, const char* tasto); // "Alt_L" + "F4"
    // Types printable ASCII text, with Shift where the keyboard layout needs it.
    void scrivi(const QString& testo);

    // A click on the window's title bar, drawn by the window manager: the way back to a window that
    // touches none of its controls.
    void clicTitolo(const FinestraX& finestra);
    // The keyboard's repeat of a held key: the delay before the first repeat and the interval after.
    int ritardoRipetizioneMs();
    int intervalloRipetizioneMs();

    // The mouse. Each action returns once the window manager has passed the buttons on (it holds a
    // press on a window until it has handled it, while keys go straight to the program).
    void muovi(QPoint punto);
    void clic(QPoint punto);
    void doppioClic(QPoint punto);
    // Left button pressed at `da`, moved in a few steps to `a`, released there.
    void trascina(QPoint da, QPoint a);

    // The screen's pixels in `rettangolo` (screen coordinates).
    QImage cattura(const QRect& rettangolo);
    // The whole screen saved as `nome`.png beside the layer's screen file; the file's path.
    QString salva(const QString& nome);

    ~SchermoX();
    SchermoX(const SchermoX&) = delete;
    SchermoX& operator=(const SchermoX&) = delete;

private:
    SchermoX();
    void invia();
    unsigned long atomo(const char* nome);
    // A property of the window made of 32-bit items (windows, atoms, numbers); empty when it has none.
    QList<unsigned long> proprieta(unsigned long finestra, const char* nome, unsigned long tipo,
                                   long quanti = 1);
    // A client message `tipo` about `finestra`, sent to `destinazione` for the clients that listen with
    // `maschera`.
    void messaggio(unsigned long destinazione, unsigned long finestra, const char* tipo,
                   const QList<long>& dati, long maschera);
    QList<unsigned long> elencoGestite();
    QString titolo(unsigned long id);
    qint64 pid(unsigned long id);
    QRect area(unsigned long id);
    // Waits for an unmanaged window of `pid` shown with one of these window types (menus, tooltips: shown
    // straight on the root window, above the rest); where it shows, invalid when none came.
    QRect attendiComparsa(qint64 pid, const QList<unsigned long>& tipi, int limiteMs);
    bool ping(unsigned long id, int limiteMs);
    unsigned int codice(const char* tasto);
    void chiave(unsigned int codice, bool giu, int ritardoMs = 0);
    void pulsante(bool giu);
    bool attendiGestore();

    _XDisplay* m_display = nullptr;
    QString m_nome;
    QString m_errore;
    QString m_cartella; // where the screen file is
    long m_ping = 0;    // the mark of the last ping sent
    // A window of this connection, never shown, whose frame the window manager is asked for.
    unsigned long m_sonda = 0;
};

// The screen point at the centre of a control designed at `controllo` (pixels, from its twips through
// rettangoloTwips) in `finestra`. A window whose designed client area is `altezzaProgettata` pixels high
// has it at the bottom of its client area, under its menu bar; 0 means the whole client area.
QPoint centroControllo(const FinestraX& finestra, const QRect& controllo, int altezzaProgettata = 0);
// The same for a point of the designed client area.
QPoint puntoProgettato(const FinestraX& finestra, QPoint punto, int altezzaProgettata = 0);
