#pragma once
// Items of a list drawn as the list draws them, to see whether one shows whole: drawn as wide as the list
// gives it, it must look as it does where nothing limits it (not shortened with "...").
#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QRect>

// Pixels of a drawing that differ from its background by more than anti-aliasing's faint edge: the ink.
QRect inchiostro(const QImage& immagine, const QColor& sfondo);

// An item of a list drawn by the list's own delegate, `larghezza` pixels wide, on the list's colour.
QImage voceDisegnata(QAbstractItemView* vista, const QModelIndex& indice, int larghezza);
