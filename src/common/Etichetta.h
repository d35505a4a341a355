#pragma once
// A label with the mouse events of the window handlers (ControlloMouse); transparent unless a background
// is set. Used for captions and for the buttons drawn as a label on a shape.
#include "common/ControlloMouse.h"

class Etichetta : public ControlloMouse {
    Q_OBJECT
public:
    Etichetta(const QString& nome, const QString& testo, QWidget* padre);
};
