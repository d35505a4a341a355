#pragma once
// A vertical scroll bar used as a number spinner: the highest number at the top, the upper arrow and the
// wheel turned up raise the number.
#include <QScrollBar>

QScrollBar* creaSpinner(const QString& nome, QWidget* padre, int minimo, int massimo);
