#pragma once
// A picture control: shows a picture stretched to its size (or none), with a tooltip, an optional
// single-line border, and the mouse events of the window handlers (ControlloMouse). The pictures are
// drawn for this program as SVG and compiled in.
#include "common/ControlloMouse.h"

class Immagine : public ControlloMouse {
    Q_OBJECT
public:
    Immagine(const QString& nome, QWidget* padre);

    // A resource path such as ":/pulsanti/1.svg"; "" clears the picture.
    void setImmagine(const QString& percorso);
    QString immagine() const { return m_percorso; }

    void setBordo(bool bordo);
    bool bordo() const { return m_bordo; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ridisegna();
    QString m_percorso;
    bool m_bordo = false;
};
