#include "common/CentraSulloSchermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centraSulloSchermo(QWidget* finestra) {
    const QWidget* padre = finestra->parentWidget();
    const QScreen* schermo = padre ? padre->window()->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    // Moved by the program, a dialog is no longer placed over its owner when shown.
    finestra->move(schermo->geometry().center() - finestra->rect().center());
}
