/*
 * Trims, then accepts "True" in any case or any number other than zero: " -1 " is true, "abc" is
 * false.
 */
#include "common/TruthValue.h"

bool leggiVerita(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    bool numero = false;
    const double valore = t.toDouble(&numero);
    return numero && valore != 0.0;
}
