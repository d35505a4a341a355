/*
 * A ControlloMouse that paints no background, so its parent shows through.
 */
#include "common/Etichetta.h"

Etichetta::Etichetta(const QString& nome, const QString& testo, QWidget* padre)
    : ControlloMouse(nome, testo, padre) {
    setAttribute(Qt::WA_TranslucentBackground);
}
