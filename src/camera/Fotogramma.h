#pragma once
// One camera frame: 80 x 60 packed colours (R + 256 G + 65536 B), addressed (column, row) from 1, and
// the RGB565 pixel decoding the robot's rows need.
#include <QImage>
#include <array>
#include <cstdint>

namespace Video {

constexpr int Colonne = 80;
constexpr int Righe = 60;

// Packed colour of one RGB565 pixel, high byte first; each channel scaled to 0..255 truncating.
std::uint32_t CalcolaColore(unsigned char alto, unsigned char basso);

// The packed colour as Qt wants it for drawing. Bits above the blue byte are ignored.
inline QRgb rgbDaColore(std::uint32_t colore) {
    return qRgb(int(colore & 0xFF), int((colore >> 8) & 0xFF), int((colore >> 16) & 0xFF));
}

// A picture of w x h packed colours stored row by row, as a QImage of the same size.
QImage immagineDaColori(const std::uint32_t* colori, int larghezza, int altezza);

class Fotogramma {
public:
    // Column 1..80, row 1..60; anything outside reads 0 and writes nothing.
    std::uint32_t colore(int colonna, int riga) const {
        return dentro(colonna, riga) ? m_colori[indice(colonna, riga)] : 0;
    }
    void imposta(int colonna, int riga, std::uint32_t colore) {
        if (dentro(colonna, riga)) m_colori[indice(colonna, riga)] = colore;
    }
    static bool dentro(int colonna, int riga) {
        return colonna >= 1 && colonna <= Colonne && riga >= 1 && riga <= Righe;
    }
    // Row by row, 80 x 60: pixel (c, r) at (r - 1) * 80 + c - 1.
    const std::uint32_t* dati() const { return m_colori.data(); }
    // 80 x 60 pixels; the window draws it scaled by the zoom.
    QImage immagine() const { return immagineDaColori(m_colori.data(), Colonne, Righe); }

private:
    static int indice(int colonna, int riga) { return (riga - 1) * Colonne + (colonna - 1); }
    std::array<std::uint32_t, Colonne * Righe> m_colori{};
};

} // namespace Video
