/*
 * Helpers that let a test tell whether a list item is drawn whole: voceDisegnata paints one item
 * through the view's own delegate into an image of a chosen width, filled first with the view's
 * Base colour, and inchiostro then bounds the pixels that stand out from that colour, so the ink
 * of two drawings can be compared.
 */
#include "VociDisegnate.h"

#include <QPainter>
#include <QStyleOptionViewItem>

QRect inchiostro(const QImage& immagine, const QColor& sfondo) {
    QRect r;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            const int scarto = qAbs(c.red() - sfondo.red()) + qAbs(c.green() - sfondo.green()) +
                               qAbs(c.blue() - sfondo.blue());
            // A pixel is ink when its summed RGB distance passes 96: differences of 40, 40 and 20
            // give 100 and count, 30 in each channel gives 90 and does not; with no such pixel r
            // stays a null rect.
            if (scarto > 96) r |= QRect(x, y, 1, 1);
        }
    return r;
}

QImage voceDisegnata(QAbstractItemView* vista, const QModelIndex& indice, int larghezza) {
    QStyleOptionViewItem opzione;
    opzione.initFrom(vista);
    opzione.font = vista->font();
    opzione.rect = QRect(0, 0, larghezza, vista->visualRect(indice).height());
    QImage disegno(opzione.rect.size(), QImage::Format_RGB32);
    disegno.fill(vista->palette().color(QPalette::Base));
    QPainter pittore(&disegno);
    vista->itemDelegate()->paint(&pittore, opzione, indice);
    return disegno;
}
