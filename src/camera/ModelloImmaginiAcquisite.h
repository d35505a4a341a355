#pragma once
// The acquired-pictures list as a model over the picture library: row i is picture i, its name read from
// the library when the view draws it, and one tick bit per row. A library of millions of pictures then
// costs the list a bit each, not an item each.
#include <QAbstractListModel>
#include <vector>

class LibreriaImmagini;

class ModelloImmaginiAcquisite : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModelloImmaginiAcquisite(const LibreriaImmagini& libreria, QObject* padre = nullptr);

    // One row per picture of the library as it is now, every tick cleared.
    void Aggiorna();
    bool spuntata(int riga) const;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    const LibreriaImmagini& m_libreria;
    // The rows are fixed at each refill: the library may grow meanwhile without the list knowing. The
    // view asks for the count once per row while it lays them out, so it is kept at hand.
    int m_righe = 0;
    std::vector<bool> m_spunte;
};
