#pragma once
// The rows of the editor's list: all of one size, that of the widest line as far as a row shows it, so the
// view measures one row instead of every line and every line can be scrolled to whole.
#include <QStyledItemDelegate>

class ModelloMosse;

class DelegatoMosse : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegatoMosse(const ModelloMosse& modello, QObject* padre);
    QSize sizeHint(const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const override;

private:
    const ModelloMosse& m_modello;
};
