/*
 * Serves the move lines to a list view as text cut at CaratteriMostrati characters, with "…"
 * added. It also keeps the widest shown line and its estimated width for DelegatoMosse to size
 * every row. A font change or a new content searches all lines again. Inserting measures only the
 * new line, and swapping leaves the widest as it is.
 */
#include "movelists/ModelloMosse.h"

ModelloMosse::ModelloMosse(QObject* padre) : QAbstractListModel(padre) {}

void ModelloMosse::impostaCarattere(const QFont& carattere) {
    m_larghezze = LarghezzaTesto(carattere);
    RigheMosse::PiuLarga cerca{m_larghezze, CaratteriMostrati};
    m_righe.cercaPiuLarga(cerca);
    // The width is reset to -1 before the search, so the old font's width cannot outlast the
    // change and any new width beats it.
    m_larghezzaPiuLarga = -1;
    m_testoPiuLargo.clear();
    if (cerca.riga >= 0) piuLarga(mostrato(cerca.riga), cerca.stima);
}

void ModelloMosse::sostituisci(RigheMosse righe) {
    RigheMosse::PiuLarga cerca{m_larghezze, CaratteriMostrati};
    righe.cercaPiuLarga(cerca);
    sostituisci(std::move(righe), cerca);
}

// The caller can pass a widest line found while reading, sparing a second pass; its index is
// checked against the new lines first.
void ModelloMosse::sostituisci(RigheMosse righe, const RigheMosse::PiuLarga& piuLarga) {
    beginResetModel();
    m_righe = std::move(righe);
    m_larghezzaPiuLarga = -1;
    m_testoPiuLargo.clear();
    if (piuLarga.riga >= 0 && piuLarga.riga < m_righe.size())
        this->piuLarga(mostrato(piuLarga.riga), piuLarga.stima);
    endResetModel();
}

void ModelloMosse::inserisci(int riga, const QString& testo) {
    beginInsertRows(QModelIndex(), riga, riga);
    m_righe.inserisci(riga, testo);
    const QString t = mostrato(riga);
    piuLarga(t, m_larghezze.testo(t));
    endInsertRows();
}

void ModelloMosse::rimuovi(int riga) {
    beginRemoveRows(QModelIndex(), riga, riga);
    m_righe.rimuovi(riga);
    endRemoveRows();
}

void ModelloMosse::scambia(int riga, int altra) {
    m_righe.scambia(riga, altra);
    emit dataChanged(index(riga), index(riga), {Qt::DisplayRole});
    emit dataChanged(index(altra), index(altra), {Qt::DisplayRole});
}

void ModelloMosse::piuLarga(const QString& mostrato, double larghezza) {
    // Only a strictly wider line replaces the kept one, so on a tie the first one found stays.
    if (larghezza <= m_larghezzaPiuLarga) return;
    m_larghezzaPiuLarga = larghezza;
    m_testoPiuLargo = mostrato;
}

QString ModelloMosse::mostrato(qsizetype riga) const {
    // One character beyond the limit is asked for only to learn whether the line is longer: N + 1
    // characters mean cutting to N and adding "…".
    const QString inizio = m_righe.inizio(riga, CaratteriMostrati + 1);
    return inizio.size() > CaratteriMostrati ? inizio.left(CaratteriMostrati) + QChar(0x2026) : inizio;
}

int ModelloMosse::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : int(m_righe.size());
}

QVariant ModelloMosse::data(const QModelIndex& indice, int ruolo) const {
    if (ruolo != Qt::DisplayRole ||
        !checkIndex(indice, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return mostrato(indice.row());
}

Qt::ItemFlags ModelloMosse::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
