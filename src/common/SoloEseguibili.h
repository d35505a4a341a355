#pragma once
// What a program dialog lists: the folders to walk into and the files that can be run, nothing else.
// Sits between a QFileDialog and its file-system model (QFileDialog::setProxyModel).
#include <QSortFilterProxyModel>

class SoloEseguibili : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // The file-system model sorts as the dialog does without a filter (folders first, sizes as numbers);
    // the rows keep its order.
    void sort(int colonna, Qt::SortOrder ordine = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int riga, const QModelIndex& padre) const override;
};
