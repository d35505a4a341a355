#include "Etichetta.h"

using namespace EventiMouse;

Etichetta::Etichetta(const QString& nome, const QString& testo, QWidget* padre) : QLabel(testo, padre) {
    setObjectName(nome);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Etichetta::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(pulsante(e->button()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
}

void Etichetta::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(pulsante(e->button()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void Etichetta::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(pulsanti(e->buttons()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
}

void Etichetta::mouseDoubleClickEvent(QMouseEvent* e) {
    emit MouseDown(pulsante(e->button()), maiuscole(e->modifiers()), xTwips(e), yTwips(e));
    if (e->button() == Qt::LeftButton)
        emit DblClick();
}
