/*
 * Shows only the folders and executable files of a QFileSystemModel, and leaves the sorting to
 * that model.
 */
#include "common/SoloEseguibili.h"

#include <QFileInfo>
#include <QFileSystemModel>

void SoloEseguibili::sort(int colonna, Qt::SortOrder ordine) {
    if (sourceModel()) sourceModel()->sort(colonna, ordine);
}

bool SoloEseguibili::filterAcceptsRow(int riga, const QModelIndex& padre) const {
    const auto* fileSystem = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Any other source model shows no rows at all.
    if (!fileSystem) return false;
    // Asked of the disk itself, file by file.
    const QFileInfo voce(fileSystem->filePath(fileSystem->index(riga, 0, padre)));
    return voce.isDir() || (voce.isFile() && voce.isExecutable());
}
