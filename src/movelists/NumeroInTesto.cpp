/*
 * Scans from the start: only spaces are skipped as blanks, and the first non-digit ends the
 * number.
 */
#include "movelists/NumeroInTesto.h"

namespace NumeroInTesto {

qint64 leggi(QStringView testo) {
    qsizetype i = 0;
    while (i < testo.size() && testo[i] == QLatin1Char(' '))
        ++i;
    qint64 valore = 0;
    for (; i < testo.size(); ++i) {
        const char16_t c = testo[i].unicode();
        if (c < u'0' || c > u'9') break;
        // From 10^17 on, the value jumps to Tetto and stays there, so any run of digits ends at
        // Tetto at most.
        valore = valore >= Tetto / 10 ? Tetto : valore * 10 + (c - u'0');
    }
    return valore;
}

} // namespace NumeroInTesto
