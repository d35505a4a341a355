/*
 * Renders the bar's SVG once into a cached pixmap at full size and draws it stretched into the
 * widget's current rectangle.
 */
#include "common/BarraLivello.h"

#include <QPainter>
#include <QSvgRenderer>

BarraLivello::BarraLivello(const QString& nome, const QString& percorso, const QRect& piena, QWidget* padre)
    : QWidget(padre), m_percorso(percorso), m_piena(piena.size()) {
    setObjectName(nome);
    setGeometry(piena);
}

void BarraLivello::paintEvent(QPaintEvent*) {
    // A bar of zero width draws nothing and renders nothing.
    if (width() <= 0 || height() <= 0) return;
    // Rendered again only when the screen's pixel ratio is another.
    const qreal rapporto = devicePixelRatioF();
    const QSize pixel = (QSizeF(m_piena) * rapporto).toSize();
    // The size is compared in device pixels: a 100x10 bar on a 2.0 screen needs 200x20, so a move
    // to a 1.0 screen renders again and raises m_rendering, while a resize alone does not.
    if (m_figura.size() != pixel) {
        QPixmap figura(pixel);
        figura.fill(Qt::transparent);
        QPainter pittore(&figura);
        QSvgRenderer(m_percorso).render(&pittore);
        pittore.end();
        figura.setDevicePixelRatio(rapporto);
        m_figura = figura;
        ++m_rendering;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_figura);
}
