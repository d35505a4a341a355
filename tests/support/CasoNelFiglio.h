#pragma once
// A case of the test program played in a child process of its own: by a helper that must fail the test
// (the child's failure is what the parent checks), or by a case that could block for ever (the parent
// gives up on the child at a limit, so the run fails instead of hanging). The child is the same test
// program, started with `variabile` set, running the test function (and row) named in `caso`.
#include <QProcess>
#include <QString>

void avviaNelFiglio(QProcess& figlio, const char* variabile, const QString& caso);

struct EsitoFiglio {
    bool finito = false; // false: still running at the limit, and then killed
    int codice = -1;     // the child's exit code: its failed test functions
    QString uscita;      // what it wrote, both channels
};
EsitoFiglio eseguiNelFiglio(const char* variabile, const QString& caso, int limiteMs);
