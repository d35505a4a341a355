/*
 * Paints a rectangle that fills the widget, rounded or square, with the given pen and hatch brush.
 * The constructor leaves it hidden, so the owner must set its geometry and show it.
 */
#include "camera/Riquadro.h"

#include <QPainter>

Riquadro::Riquadro(const QString& nome, const QPen& bordo, const QBrush& tratteggio, bool arrotondato,
                   QWidget* padre)
    : QWidget(padre), m_bordo(bordo), m_tratteggio(tratteggio), m_arrotondato(arrotondato) {
    setObjectName(nome);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void Riquadro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int spessore = qMax(1, int(m_bordo.widthF()));
    // The border lies inside the frame's size, as a shape's does.
    const QRectF r =
        QRectF(rect()).adjusted(spessore / 2.0, spessore / 2.0, -spessore / 2.0, -spessore / 2.0);
    p.setPen(m_bordo);
    p.setBrush(m_tratteggio);
    if (m_arrotondato) {
        // The radius is a sixth of the shorter inner side: an inner 60 x 30 gives 5.
        const qreal raggio = qMin(r.width(), r.height()) / 6;
        p.drawRoundedRect(r, raggio, raggio);
    } else {
        p.drawRect(r);
    }
}
