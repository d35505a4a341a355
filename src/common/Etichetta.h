#pragma once
// A label with the mouse events of the window handlers (positions in twips); transparent unless a
// background is set. Used for captions and for the buttons drawn as a label on a shape.
#include "common/EventiMouse.h"

#include <QLabel>

class Etichetta : public QLabel {
    Q_OBJECT
public:
    Etichetta(const QString& nome, const QString& testo, QWidget* padre);

signals:
    EVENTI_MOUSE_SEGNALI

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool m_doppioClic = false;
};
