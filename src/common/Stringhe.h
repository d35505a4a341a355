#pragma once
#include <QString>

namespace Stringhe {
// How far from the right end the last occurrence of `cercato` in `testo` begins, counting that
// occurrence's first character and the last character (a\b\c.zvm and "\" give 6); 0 when absent.
// With mostraErrore, a miss shows an error box and ends the program.
int InStrDx(const QString& testo, const QString& cercato, bool mostraErrore);
} // namespace Stringhe
