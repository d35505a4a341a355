#pragma once
// The program as main() builds it (Applicazione, a real serial port) in the program folder of the
// simulated robot, which it finds as COM3 on a pseudo-terminal: the end-to-end tests' main window
// connected to the simulator. The folder is the working folder while the fixture lives, and the one from
// before comes back after it; message boxes, file dialogs and the program's end are scripted.
//
// avvia() is the usual start: the simulator, then the program, connected at its start-up. The steps one
// by one let a test put files in the folder or steer the simulator before the program starts, or start
// it without connecting.
#include "ScriptedBoxes.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedProgramEnd.h"
#include "SimRobot.h"
#include "app/Applicazione.h"
#include "principale/Finestre.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class frmPrincipale;

class ProgrammaSulSimulatore {
public:
    ProgrammaSulSimulatore() = default;
    ~ProgrammaSulSimulatore();
    ProgrammaSulSimulatore(const ProgrammaSulSimulatore&) = delete;
    ProgrammaSulSimulatore& operator=(const ProgrammaSulSimulatore&) = delete;

    // Declared first, so the program goes before the simulator and the folder.
    SimRobot robot;
    ScriptedBoxes box;
    ScriptedFileDialogs dialoghiFile; // open and save dialogs: `scelte` holds the paths chosen
    ScriptedProgramEnd fine;
    std::unique_ptr<Applicazione> app;

    // The simulator with these options, then the program, connected at its start-up. False, with
    // errore() saying why, when the simulator did not start or the program did not connect.
    bool avvia(const QStringList& opzioni = {});
    // The simulator (as avviaSimulatore) and the program started without connecting, as the user finds it
    // with a Prog.dat that says so; the test connects when it wants.
    bool avviaScollegato(const QStringList& opzioni = {}, const QString& porta = QStringLiteral("3"));

    // The simulator with these options as COM3; "Porta COM" names port `porta` (no file when it is null).
    bool avviaSimulatore(const QStringList& opzioni = {}, const QString& porta = QStringLiteral("3"));
    enum Avvio {
        CollegaAllAvvio, // no Prog.dat: the start-up connects
        SenzaCollegarsi  // a Prog.dat that says not to connect (unless the test wrote its own)
    };
    // The program built and started as main() does it.
    void avviaProgramma(Avvio avvio);
    // The toolbar's connect; true when it connected.
    bool collega();

    QString errore() const { return m_errore.isEmpty() ? robot.errore() : m_errore; }
    frmPrincipale& w() { return app->principale(); }
    QString cartella() const { return robot.cartella(); }
    // Writes these bytes into a file of the program folder; its path.
    QString scrivi(const QString& nome, const QByteArray& dati) const;

    // Stand-ins for windows the main window reaches; the program's own are put back before it goes.
    void sostituisciFinestre(const Finestre& finestre);

private:
    std::optional<Finestre> m_originali;
    QString m_errore;
};
