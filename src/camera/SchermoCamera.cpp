/*
 * Keeps the last frame, its zoom and the printed lines, and repaints them when asked. It also
 * turns Qt's resize and mouse events into the window's signals. disegnaFotogramma, stampa and Cls
 * only store state and schedule a repaint.
 */
#include "camera/SchermoCamera.h"

#include "camera/Fotogramma.h"
#include "common/EventiMouse.h"

#include <QMouseEvent>
#include <QPainter>

SchermoCamera::SchermoCamera(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Schermo"));
    setToolTip(QStringLiteral("Doppio click: chiusura e riavvio ricezione delle immagini."));
    setAutoFillBackground(true);
    // paintEvent fills the whole rect itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SchermoCamera::disegnaFotogramma(const QImage& fotogramma, int zoom) {
    m_fotogramma = fotogramma;
    m_zoom = zoom;
    update();
}

void SchermoCamera::stampa(const QString& testo) {
    m_stampate << testo;
    update();
}

void SchermoCamera::Cls() {
    m_fotogramma = QImage();
    m_zoom = 0;
    m_stampate.clear();
    update();
}

void SchermoCamera::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // Nothing is drawn at zoom 0. At zoom 4 the frame fills 320 x 240 pixels from (4, 4).
    if (!m_fotogramma.isNull() && m_zoom > 0)
        p.drawImage(QRect(m_zoom, m_zoom, m_zoom * Video::Colonne, m_zoom * Video::Righe), m_fotogramma);
    // Lines stack from the top, one font height apart, and are painted over the frame.
    const int riga = fontMetrics().height();
    for (int i = 0; i < m_stampate.size(); ++i)
        p.drawText(QPoint(0, i * riga + fontMetrics().ascent()), m_stampate[i]);
}

void SchermoCamera::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    emit Resize();
}

void SchermoCamera::mousePressEvent(QMouseEvent* e) {
    // Positions are truncated to whole pixels of the box.
    emit MouseDown(EventiMouse::pulsante(e->button()), int(e->position().x()), int(e->position().y()));
}

void SchermoCamera::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(EventiMouse::pulsanti(e->buttons()), int(e->position().x()), int(e->position().y()));
}

void SchermoCamera::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(EventiMouse::pulsante(e->button()), int(e->position().x()), int(e->position().y()));
}

// The second press of a double click is the double click only, as the window's handlers expect.
void SchermoCamera::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double click with any other button counts as one more press.
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    emit DblClick();
}
