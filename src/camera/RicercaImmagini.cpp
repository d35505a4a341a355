/*
 * Looks for flagged library pictures in a camera frame and turns a hit into the outline and label
 * drawn over the zoomed picture. CercaImmagini tries each model from ModelliDaCercare in turn
 * through ScansionaImmagine, and SegnoPer scales the hit by the zoom.
 */
#include "camera/RicercaImmagini.h"

#include "camera/LibreriaImmagini.h"

namespace Video {

std::optional<QPoint> ScansionaImmagine(const Fotogramma& fotogramma,
                                        const RecordImmagine::Immagine& modello) {
    const int w = modello.larghezza;
    const int h = modello.altezza;
    // A model whose colour count does not match its size is never scanned, so every index into
    // colori stays in range.
    if (w < 1 || w > Colonne || h < 1 || h > Righe || modello.colori.size() != size_t(w) * size_t(h))
        return std::nullopt;

    // The loops go on from whatever the body leaves in x and y, as the candidate moves them. Reads stay
    // inside: a candidate starts at row 60-H at the latest and finds on its H-th row completion.
    const std::uint32_t* quadro = fotogramma.dati();
    const std::uint32_t* colori = modello.colori.data();
    int a = 1, b = 1; // the picture's pixel being compared
    int sx = 0, sy = 0;
    bool aperto = false;
    for (int y = 1; y <= Righe - h; ++y) {
        for (int x = 1; x <= Colonne - w; ++x) {
            Q_ASSERT(y >= 1 && y <= Righe && a >= 1 && a <= w && b >= 1 && b <= h);
            const long long f = quadro[(y - 1) * Colonne + (x - 1)];
            const long long m = colori[(b - 1) * w + (a - 1)];
            // The values are compared as long long, so m - Tolleranza can go below 0 instead of
            // wrapping; a colour within Tolleranza either side counts as a match.
            if (f < m - Tolleranza || f > m + Tolleranza) {
                a = 1;
                b = 1;
                // On a miss inside a candidate, x and y go back to the candidate's start, and the
                // loop's ++x then tries the next column along.
                if (aperto) {
                    x = sx;
                    y = sy;
                    aperto = false;
                }
                continue;
            }
            if (!aperto) {
                aperto = true;
                sx = x;
                sy = y;
            }
            // A model row is done: a becomes 1 after the ++a below, x goes back to sx - 1 so the
            // loop's ++x lands on sx, and y moves down one row.
            if (a == w) {
                a = 0;
                ++b;
                x = sx - 1;
                ++y;
                // The result is the frame column and row, counted from 1, of the match's top-left
                // pixel.
                if (b > h) return QPoint(sx, sy);
            }
            ++a;
        }
    }
    return std::nullopt;
}

std::optional<ImmagineTrovata> CercaImmagini(const Fotogramma& fotogramma, const LibreriaImmagini& libreria) {
    // The first model found, in library order, wins; the rest are not scanned.
    for (const auto& [p, modello] : libreria.ModelliDaCercare()) {
        if (const std::optional<QPoint> dove = ScansionaImmagine(fotogramma, *modello))
            return ImmagineTrovata{p, dove->x(), dove->y(), modello->larghezza, modello->altezza};
    }
    return std::nullopt;
}

SegnoRilevamento SegnoPer(const ImmagineTrovata& trovata, int zoom) {
    SegnoRilevamento s;
    // Example: zoom 4 and an 8 x 6 hit at 10, 5 give the outline 40, 20, 32 x 24 and the label
    // point 36, 40 at 12 points.
    s.contorno =
        QRect(zoom * trovata.colonna, zoom * trovata.riga, zoom * trovata.larghezza, zoom * trovata.altezza);
    s.etichetta = QPoint(s.contorno.left() - zoom, s.contorno.top() + s.contorno.height() - zoom);
    s.puntiCarattere = 3 * zoom;
    return s;
}

} // namespace Video
