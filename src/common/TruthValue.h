#pragma once
#include <QString>

// A text read as a truth value ("True", "-1", "0", "False", ...) follows this one rule: "True" and
// non-zero numbers are true; "False", "0" and anything else are false.
bool leggiVerita(const QString& testo);
inline QString testoVerita(bool valore) {
    return valore ? QStringLiteral("True") : QStringLiteral("False");
}
