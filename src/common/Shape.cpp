/*
 * Paints a shape widget that ignores the mouse; each colour setter repaints it, and an invalid
 * colour leaves out the pen or brush.
 */
#include "common/Shape.h"

#include <QPainter>

Shape::Shape(const QString& nome, Forma forma, QWidget* padre) : QWidget(padre), m_forma(forma) {
    setObjectName(nome);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setRiempimento(const QColor& colore) {
    m_riempimento = colore;
    update();
}

void Shape::setBordo(const QColor& colore) {
    m_bordo = colore;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(m_bordo.isValid() ? QPen(m_bordo, 1) : QPen(Qt::NoPen));
    p.setBrush(m_riempimento.isValid() ? QBrush(m_riempimento) : QBrush(Qt::NoBrush));
    // The half-pixel inset puts the one-pixel border on pixel centres, wholly inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (m_forma) {
    case Forma::Rettangolo:
        p.drawRect(r);
        break;
    case Forma::Ovale:
        p.drawEllipse(r);
        break;
    case Forma::RettangoloArrotondato:
        // The corner radius is a quarter of the inset height: a widget 40 px high gives 39 / 4 =
        // 9.75.
        p.drawRoundedRect(r, r.height() / 4, r.height() / 4);
        break;
    }
}
