/*
 * Turns a rectangle drawn over the zoomed picture into a region of the 80 x 60 frame and copies
 * that region out of a frame. The copy is then served as single colours, as a stored record body,
 * as a QImage and as a preview that grows a few rows at a time.
 */
#include "camera/Acquisizione.h"

#include <algorithm>

namespace Video {

Selezione RegioneDaSelezione(int sinistra, int alto, int larghezza, int altezza, int zoom) {
    Selezione s;
    // This is checked before any division, and the region is left zeroed.
    if (zoom <= 0) {
        s.esito = Selezione::Esito::ZoomNullo;
        return s;
    }
    RegioneAcquisita& r = s.regione;
    // Whole numbers, no 8-bit wrap: a tall picture box must not fold a low selection back to the top.
    r.x = std::max(sinistra, 0) / zoom;
    r.y = std::max(alto, 0) / zoom;
    if (r.x == 0) r.x = 1;
    if (r.y == 0) r.y = 1;
    r.larghezza = std::max(larghezza, 0) / zoom;
    r.altezza = std::max(altezza, 0) / zoom;
    // With x at 80 or y at 60 nothing is left to copy, because the captured pixel c reads frame
    // column x + c.
    if (r.x >= Colonne || r.y >= Righe) {
        s.esito = Selezione::Esito::Vuota;
        return s;
    }
    // Example: 200, 30, 100, 60 at zoom 3 gives x 66, y 10 and 33 x 20; 66 + 33 passes 80, so the
    // width is cut to 14 and the result is Valida.
    if (r.x + r.larghezza > Colonne) r.larghezza = Colonne - r.x;
    if (r.y + r.altezza > Righe) r.altezza = Righe - r.y;
    s.esito = (r.larghezza > 0 && r.altezza > 0) ? Selezione::Esito::Valida : Selezione::Esito::Vuota;
    return s;
}

ImmagineCatturata::ImmagineCatturata(const Fotogramma& fotogramma, const RegioneAcquisita& regione) {
    // The region is clamped again so that any region passed in stays inside the frame; with x at
    // 80 the width clamps to 0.
    const int x = std::clamp(regione.x, 0, Colonne);
    const int y = std::clamp(regione.y, 0, Righe);
    m_larghezza = std::clamp(regione.larghezza, 0, Colonne - x);
    m_altezza = std::clamp(regione.altezza, 0, Righe - y);
    // A zero side empties both, so the sizes never describe a picture with no pixels.
    if (m_larghezza == 0 || m_altezza == 0) m_larghezza = m_altezza = 0;
    m_colori.reserve(size_t(m_larghezza) * size_t(m_altezza));
    for (int r = 1; r <= m_altezza; ++r)
        for (int c = 1; c <= m_larghezza; ++c)
            m_colori.push_back(fotogramma.colore(x + c, y + r));
}

std::uint32_t ImmagineCatturata::colore(int colonna, int riga) const {
    if (colonna < 1 || colonna > m_larghezza || riga < 1 || riga > m_altezza) return 0;
    return m_colori[size_t(riga - 1) * size_t(m_larghezza) + size_t(colonna - 1)];
}

QByteArray ImmagineCatturata::DatiAcquisiti() const {
    // Example: a 2 x 1 capture of colours 5 and 7 gives 2,1,5,7.
    QByteArray dati = QByteArray::number(m_larghezza) + ',' + QByteArray::number(m_altezza);
    for (const std::uint32_t c : m_colori)
        dati += ',' + QByteArray::number(c);
    return dati;
}

QImage ImmagineCatturata::immagine() const {
    return immagineDaColori(m_colori.data(), m_larghezza, m_altezza);
}

int ImmagineCatturata::AvanzaAnteprima() {
    // Each call adds two rows, capped at the height: a 5-row picture goes 2, 4, 5, 5.
    m_righePronte = std::min(m_righePronte + 2, m_altezza);
    return m_righePronte;
}

} // namespace Video
