#include "movelists/DelegatoMosse.h"

#include "movelists/ModelloMosse.h"

DelegatoMosse::DelegatoMosse(const ModelloMosse& modello, QObject* padre)
    : QStyledItemDelegate(padre), m_modello(modello) {}

QSize DelegatoMosse::sizeHint(const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const {
    const int piuLunga = m_modello.rigaPiuLunga();
    return QStyledItemDelegate::sizeHint(opzioni, piuLunga < 0 ? indice : m_modello.index(piuLunga));
}
