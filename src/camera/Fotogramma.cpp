/*
 * Decodes RGB565 pixels into packed colours and turns a row-by-row array of packed colours into a
 * QImage.
 */
#include "camera/Fotogramma.h"

namespace Video {

std::uint32_t CalcolaColore(unsigned char alto, unsigned char basso) {
    // Example: the bytes 255, 255 split into 31, 63, 31; each is scaled to 255, so the result is
    // 255 + 256 * 255 + 65536 * 255.
    const std::uint32_t rosso5 = alto / 8;
    const std::uint32_t verde6 = (alto % 8) * 8 + basso / 32;
    const std::uint32_t blu5 = basso % 32;
    const std::uint32_t rosso = rosso5 * 255 / 31;
    const std::uint32_t verde = verde6 * 255 / 63;
    const std::uint32_t blu = blu5 * 255 / 31;
    return rosso + 256 * verde + 65536 * blu;
}

QImage immagineDaColori(const std::uint32_t* colori, int larghezza, int altezza) {
    if (larghezza <= 0 || altezza <= 0) return QImage();
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    for (int r = 0; r < altezza; ++r) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(r));
        for (int c = 0; c < larghezza; ++c)
            riga[c] = rgbDaColore(colori[r * larghezza + c]);
    }
    return img;
}

} // namespace Video
