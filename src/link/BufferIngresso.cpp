/*
 * Removing from the front only advances the start index. Emptying also bumps the generation that
 * parsers compare.
 */
#include "link/BufferIngresso.h"

#include <algorithm>

void BufferIngresso::rimuovi(int n) {
    n = std::clamp(n, 0, size());
    if (n == size()) {
        m_dati.clear();
        m_inizio = 0;
        return;
    }
    m_inizio += n;
    // Dead bytes are dropped only past 4096 and once they outweigh the rest: start 5000 with 3000
    // left drops 5000.
    if (m_inizio > 4096 && m_inizio > size()) {
        m_dati.remove(0, m_inizio);
        m_inizio = 0;
    }
}

void BufferIngresso::svuota() {
    m_dati.clear();
    m_inizio = 0;
    ++m_generazione;
}
