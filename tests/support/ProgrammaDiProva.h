#pragma once
// The program started in a fresh folder without connecting (its start-up run with "0;" in Prog.dat),
// its main window on the screen and active, and the fake port open on a robot that answers each command
// (set `robot.ritardoMs` to answer later, `robot.muto` not at all).
#include "CartellaProgramma.h"
#include "FakePort.h"
#include "RobotFinto.h"
#include "ScriptedBoxes.h"
#include "TrovaControllo.h"
#include "app/Applicazione.h"
#include "principale/frmPrincipale.h"

#include <QStringList>

class ProgrammaDiProva {
public:
    ProgrammaDiProva();

    CartellaProgramma cartella;
    FakePort* porta;
    Applicazione app;
    RobotFinto robot{porta};
    ScriptedBoxes box;

    frmPrincipale& w() { return app.principale(); }
    // A control of the main window by name; a missing one ends the test program with its name.
    template <class T = QWidget> T* c(const QString& nome) { return trovaControllo<T>(&w(), nome); }
    QString stato();     // status-bar panel 3
    void registra();     // shows the editor, so the manual actions are recorded
    QStringList righe(); // the editor's move list
};
