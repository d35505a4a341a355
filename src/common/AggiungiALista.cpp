/*
 * Appends each string, in the list's order, after whatever the combo box or list widget already
 * holds; an empty list changes nothing.
 */
#include "common/AggiungiALista.h"

#include <QComboBox>
#include <QListWidget>

namespace AggiungiALista {
void AggiungiElementi(QComboBox* lista, const QStringList& elementi) {
    for (const QString& e : elementi)
        lista->addItem(e);
}
void AggiungiElementi(QListWidget* lista, const QStringList& elementi) {
    for (const QString& e : elementi)
        lista->addItem(e);
}
} // namespace AggiungiALista
