#include "common/SoloEseguibili.h"

#include <QFileInfo>
#include <QFileSystemModel>

namespace {
// Asked of the disk itself, file by file.
QFileInfo informazioni(const QAbstractItemModel* modello, const QModelIndex& indice) {
    const auto* fileSystem = qobject_cast<const QFileSystemModel*>(modello);
    return fileSystem ? QFileInfo(fileSystem->filePath(indice)) : QFileInfo();
}
} // namespace

bool SoloEseguibili::filterAcceptsRow(int riga, const QModelIndex& padre) const {
    const QFileInfo voce = informazioni(sourceModel(), sourceModel()->index(riga, 0, padre));
    return voce.isDir() || (voce.isFile() && voce.isExecutable());
}

bool SoloEseguibili::lessThan(const QModelIndex& sinistra, const QModelIndex& destra) const {
    if (sinistra.column() == 0 && destra.column() == 0) {
        const bool cartellaS = informazioni(sourceModel(), sinistra).isDir();
        const bool cartellaD = informazioni(sourceModel(), destra).isDir();
        if (cartellaS != cartellaD) return cartellaS;
    }
    return QSortFilterProxyModel::lessThan(sinistra, destra);
}
