#pragma once
// A status text about something named (a list, a file): the name sits at the "%1" of the text's pattern.
// Where the text does not fit its panel, the name is what gets shortened, so the rest stays readable.
#include <QString>

struct TestoConNome {
    TestoConNome() = default;
    // A pattern without "%1" has the name at its end.
    TestoConNome(const QString& modello, const QString& nome);
    // A text with no name in it, taken as it is ("%1" included).
    static TestoConNome semplice(const QString& testo);

    QString intero() const { return prima + nome + dopo; }

    QString prima;
    QString nome;
    QString dopo;
};
