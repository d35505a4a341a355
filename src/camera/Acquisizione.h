#pragma once
// Capture of a selection: from the rectangle the user drew over the enlarged picture to the frame's
// camera pixels, and the captured picture kept apart from later frames.
#include "camera/Fotogramma.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

namespace Video {

// The captured picture's pixel (c, r), c = 1..larghezza, r = 1..altezza, is the frame's (x + c, y + r).
struct RegioneAcquisita {
    int x = 0;
    int y = 0;
    int larghezza = 0;
    int altezza = 0;
};

struct Selezione {
    enum class Esito {
        Valida,
        ZoomNullo, // no zoom to divide by: the capture fails (the camera's error text)
        Vuota      // nothing to store: 0 pixels wide or high, or starting at or past the frame's edge
    };
    Esito esito = Esito::Vuota;
    RegioneAcquisita regione;
};

// The selection rectangle in the picture's pixels and the zoom. The left and top are divided by the zoom
// and 0 becomes 1 (the picture is drawn one zoom step in from the corner); a region reaching past the
// frame's right or bottom edge is cut there. The result never reaches outside 80 x 60.
Selezione RegioneDaSelezione(int sinistra, int alto, int larghezza, int altezza, int zoom);

// A copy of the selected region taken when the capture starts, so that later frames (or a closed camera
// window) do not touch it. The naming dialog draws it two rows per step.
class ImmagineCatturata {
public:
    ImmagineCatturata() = default;
    // The region is cut to the frame if it reaches outside it.
    ImmagineCatturata(const Fotogramma& fotogramma, const RegioneAcquisita& regione);

    int larghezza() const { return m_larghezza; }
    int altezza() const { return m_altezza; }
    // Column 1..larghezza, row 1..altezza; outside reads 0.
    std::uint32_t colore(int colonna, int riga) const;

    // The record's body after the name: width and height, then every colour row by row, joined by ",".
    QByteArray DatiAcquisiti() const;
    QImage immagine() const;

    // The preview's next step: two more rows ready (the last step may give one). Returns the rows ready.
    int AvanzaAnteprima();
    int righePronte() const { return m_righePronte; }
    bool completa() const { return m_righePronte >= m_altezza; }

private:
    int m_larghezza = 0;
    int m_altezza = 0;
    int m_righePronte = 0;
    std::vector<std::uint32_t> m_colori; // row by row
};

} // namespace Video
