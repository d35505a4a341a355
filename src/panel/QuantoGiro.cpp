/*
 * Maps a turn text's first character to how far it turns.
 */
#include "panel/QuantoGiro.h"

namespace QuantoGiro {
int delTesto(QStringView testo) {
    if (testo.startsWith(u'½')) return Mezzo;
    if (testo.startsWith(u'¼')) return Quarto;
    return Continuo;
}
} // namespace QuantoGiro
