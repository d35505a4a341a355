#pragma once
// The real program on the desktop tests' screen, as a user runs it: the built cordane (CORDANE_BIN)
// copied into a fresh program folder that holds the simulated robot as its port 3, started on the layer's
// display with the window manager, connected, its main window found and active. ferma() ends it as the
// system does (SIGTERM) and checks that it said goodbye to the robot and ended cleanly, without a word on
// its standard error (where Qt writes its warnings).
#include "DesktopSchermo.h"
#include "SimRobot.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class ProgrammaSulDesktop {
public:
    ProgrammaSulDesktop();
    ~ProgrammaSulDesktop();
    ProgrammaSulDesktop(const ProgrammaSulDesktop&) = delete;
    ProgrammaSulDesktop& operator=(const ProgrammaSulDesktop&) = delete;

    SimRobot robot;
    SchermoX& schermo;
    FinestraX principale; // the main window, once avvia() found it

    // The program's folder (the robot's), and its files.
    QString cartella() const { return robot.cartella(); }
    QString file(const QString& nome) const;
    bool scrivi(const QString& nome, const QByteArray& dati) const;
    QByteArray leggi(const QString& nome) const; // "<missing>" when there is no such file

    // Starts the simulator with its extra options, then the program; true once the program has
    // connected (its sensor polls reach the robot) and its main window is the active one. False, with
    // errore() saying why, otherwise.
    bool avvia(const QStringList& opzioniRobot = {});
    // The same with Prog.dat telling the program not to connect at start-up: true once its main window is
    // the active one.
    bool avviaSenzaCollegare(const QStringList& opzioniRobot = {});
    // Ends the program with SIGTERM; true when it ended with exit code 0, the goodbye byte 04 last at the
    // robot and nothing on its standard error.
    bool ferma();
    QString errore() const { return m_errore; }
    qint64 pid() const { return m_programma.processId(); }

    // Clicks button `numero` of the main window's toolbar (1 to 8, 3 being the separator) where the design
    // puts it.
    void clicBarra(int numero);

    // A window of the program titled `titolo` (other than `tranne`), waited for; invalid when none came
    // within limiteMs.
    FinestraX attendi(const QString& titolo, int limiteMs = 5000, const FinestraX& tranne = {});
    // Waits until `finestra` is the active window and the program has seen it become so.
    bool attendiAttiva(const FinestraX& finestra);

    // Opens menu `menu` (0 the first) of `finestra`'s menu bar with the mouse, walks down to its item
    // `voce` (1 the first) with the arrow keys and takes it with Enter. The menu bar lies over the
    // window's designed client area, `altezzaProgettata` pixels high. False when no menu opened.
    bool scegliNelMenu(const FinestraX& finestra, int altezzaProgettata, int menu, int voce);
    // In the file dialog titled `titolo`: types `percorso` into its name box and presses Enter; true once
    // the dialog has gone.
    bool scegliFile(const QString& titolo, const QString& percorso);
    // The program's windows, for failure messages.
    QString finestre() { return schermo.descrivi(pid()); }

    // How many bytes the robot has received so far: a starting point for attendiRicevuti.
    int ricevutiFinora() const { return int(robot.ricevuti().size()); }

private:
    void leggiErrori();
    // The simulator, then the program; the main window found and active once it has connected, if
    // `collega`.
    bool parti(const QStringList& opzioniRobot, bool collega);

    // The program's own XDG folders: Qt warns without a runtime folder, and its file dialogs keep their
    // history in the user's settings, which no test may read or change.
    QTemporaryDir m_xdg;
    QProcess m_programma;
    QByteArray m_errori;
    QString m_errore;
};
