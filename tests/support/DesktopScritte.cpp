/*
 * Draws a text as a reference picture and scores how well it appears in a screenshot: scritta
 * paints it black on white with a margin, and differenze slides that picture over every position
 * of the grayscale screen and keeps the lowest count of pixels that differ.
 */
#include "DesktopScritte.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int Margine = 2;
}

QImage scritta(const QString& testo) {
    const QFont font(QStringLiteral("Sans Serif"), 9);
    const QFontMetrics metriche(font);
    QImage immagine(metriche.horizontalAdvance(testo) + 2 * Margine, metriche.height() + 2 * Margine,
                    QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.setFont(font);
    pittore.setPen(Qt::black);
    pittore.drawText(QPoint(Margine, Margine + metriche.ascent()), testo);
    return immagine;
}

int differenze(const QImage& schermo, const QImage& testo) {
    const QImage s = schermo.convertToFormat(QImage::Format_Grayscale8);
    const QImage t = testo.convertToFormat(QImage::Format_Grayscale8);
    // Starts at the worst count, every pixel of the text differing; a screen smaller than the text
    // either way leaves it so.
    int migliore = t.width() * t.height();
    for (int y = 0; y + t.height() <= s.height(); ++y)
        for (int x = 0; x + t.width() <= s.width(); ++x) {
            int diverse = 0;
            // Stops scanning rows once this position already matches the best so far, since it can
            // no longer beat it.
            for (int j = 0; j < t.height() && diverse < migliore; ++j) {
                const uchar* rs = s.constScanLine(y + j) + x;
                const uchar* rt = t.constScanLine(j);
                for (int i = 0; i < t.width(); ++i)
                    diverse += qAbs(int(rs[i]) - int(rt[i])) > 96;
            }
            migliore = qMin(migliore, diverse);
        }
    return migliore;
}
