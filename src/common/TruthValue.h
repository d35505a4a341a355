#pragma once
#include <QString>

// States kept as texts ("True", "-1", "0", "False", ...) are read as a truth value through this one rule:
// "True" and non-zero numbers are true; "False", "0" and anything else are false.
bool leggiVerita(const QString& testo);
inline QString testoVerita(bool valore) {
    return valore ? QStringLiteral("True") : QStringLiteral("False");
}
