#pragma once
// What a program dialog lists: the folders to walk into and the files that can be run, nothing else.
// Sits between a QFileDialog and its file-system model (QFileDialog::setProxyModel).
#include <QSortFilterProxyModel>

class SoloEseguibili : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int riga, const QModelIndex& padre) const override;
    // Folders before files, as the dialog lists them without a filter.
    bool lessThan(const QModelIndex& sinistra, const QModelIndex& destra) const override;
};
