/*
 * Serves the library's pictures to a list view. Aggiorna takes the row count from the library and
 * clears the ticks, data reads each name from the library when asked, and setData and flags let
 * the user tick rows.
 */
#include "camera/ModelloImmaginiAcquisite.h"

#include "camera/LibreriaImmagini.h"

ModelloImmaginiAcquisite::ModelloImmaginiAcquisite(const LibreriaImmagini& libreria, QObject* padre)
    : QAbstractListModel(padre), m_libreria(libreria) {}

void ModelloImmaginiAcquisite::Aggiorna() {
    // The reset brackets the change so that attached views drop every cached row before the count
    // moves.
    beginResetModel();
    m_righe = m_libreria.conta();
    m_spunte.assign(size_t(m_righe), false);
    endResetModel();
}

bool ModelloImmaginiAcquisite::spuntata(int riga) const {
    return riga >= 0 && riga < m_righe && m_spunte[size_t(riga)];
}

int ModelloImmaginiAcquisite::rowCount(const QModelIndex& padre) const {
    // A flat list: only the invisible root has children.
    return padre.isValid() ? 0 : m_righe;
}

QVariant ModelloImmaginiAcquisite::data(const QModelIndex& indice, int ruolo) const {
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (ruolo) {
    case Qt::DisplayRole:
        // The name is read from the library on every call; nothing is cached here.
        return m_libreria.nomeTesto(indice.row());
    case Qt::CheckStateRole:
        return spuntata(indice.row()) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool ModelloImmaginiAcquisite::setData(const QModelIndex& indice, const QVariant& valore, int ruolo) {
    // Only ticks can be edited. checkIndex bounds the row by m_righe, which matches m_spunte's
    // size because Aggiorna sets both together.
    if (ruolo != Qt::CheckStateRole ||
        !checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const bool spunta = valore.value<Qt::CheckState>() == Qt::Checked;
    // No signal is sent when the tick is unchanged, but true is still returned because the value
    // is accepted.
    if (m_spunte[size_t(indice.row())] != spunta) {
        m_spunte[size_t(indice.row())] = spunta;
        emit dataChanged(indice, indice, {Qt::CheckStateRole});
    }
    return true;
}

Qt::ItemFlags ModelloImmaginiAcquisite::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}
