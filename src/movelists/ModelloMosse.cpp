#include "movelists/ModelloMosse.h"

ModelloMosse::ModelloMosse(QObject* padre) : QAbstractListModel(padre) {}

void ModelloMosse::sostituisci(RigheMosse righe) {
    beginResetModel();
    m_righe = std::move(righe);
    m_piuLunga = -1;
    endResetModel();
}

void ModelloMosse::inserisci(int riga, const QString& testo) {
    beginInsertRows(QModelIndex(), riga, riga);
    m_righe.inserisci(riga, testo);
    m_piuLunga = -1;
    endInsertRows();
}

void ModelloMosse::rimuovi(int riga) {
    beginRemoveRows(QModelIndex(), riga, riga);
    m_righe.rimuovi(riga);
    m_piuLunga = -1;
    endRemoveRows();
}

void ModelloMosse::scambia(int riga, int altra) {
    m_righe.scambia(riga, altra);
    m_piuLunga = -1;
    emit dataChanged(index(riga), index(riga), {Qt::DisplayRole});
    emit dataChanged(index(altra), index(altra), {Qt::DisplayRole});
}

int ModelloMosse::rigaPiuLunga() const {
    if (m_piuLunga < 0 && !m_righe.isEmpty()) {
        m_piuLunga = 0;
        for (qsizetype i = 1; i < m_righe.size(); ++i)
            if (m_righe.lunghezza(i) > m_righe.lunghezza(m_piuLunga)) m_piuLunga = int(i);
    }
    return m_piuLunga;
}

int ModelloMosse::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : int(m_righe.size());
}

QVariant ModelloMosse::data(const QModelIndex& indice, int ruolo) const {
    if (ruolo != Qt::DisplayRole ||
        !checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString inizio = m_righe.inizio(indice.row(), CaratteriMostrati + 1);
    return inizio.size() > CaratteriMostrati ? inizio.left(CaratteriMostrati) + QChar(0x2026) : inizio;
}

Qt::ItemFlags ModelloMosse::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
