#pragma once
// The program's own failures (the port's, a file's): a number and a readable text. Handlers that are
// meant to go on past a failure catch these, and only these.
#include <QDebug>
#include <QString>
#include <exception>

struct ErroreProgramma {
    ErroreProgramma(int n, QString testo) : numero(n), descrizione(std::move(testo)) {}
    int numero;
    QString descrizione;
};

// Runs f and goes on past the program's own failures; anything else is a fault, logged and not hidden.
template <class F> void ignoraErrori(F&& f) {
    try {
        f();
    } catch (const ErroreProgramma&) {
    } catch (const std::exception& e) {
        qWarning("Errore imprevisto: %s", e.what());
    }
}
