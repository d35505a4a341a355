/*
 * The two overloads that append strings to a combo box or a list widget.
 */
#pragma once
#include <QStringList>

class QComboBox;
class QListWidget;

namespace AggiungiALista {
void AggiungiElementi(QComboBox* lista, const QStringList& elementi);
void AggiungiElementi(QListWidget* lista, const QStringList& elementi);
} // namespace AggiungiALista
