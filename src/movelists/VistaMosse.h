#pragma once
// The editor's list: one column of rows of one size, the size the delegate gives, drawn only where they
// are seen. It keeps nothing per row: Qt's list view keeps 8 bytes a row and lays every row out again on
// each reset, which for fifty million lines is seconds and hundreds of megabytes. Scrolls by rows up and
// down, by pixels sideways; selects one row at a time.
#include <QAbstractItemView>

class VistaMosse : public QAbstractItemView {
    Q_OBJECT
public:
    explicit VistaMosse(QWidget* padre = nullptr);

    void setModel(QAbstractItemModel* modello) override;
    QRect visualRect(const QModelIndex& indice) const override;
    void scrollTo(const QModelIndex& indice, ScrollHint suggerimento = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& punto) const override;

protected:
    QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& indice) const override;
    void setSelection(const QRect& rettangolo, QItemSelectionModel::SelectionFlags comando) override;
    QRegion visualRegionForSelection(const QItemSelection& selezione) const override;
    void paintEvent(QPaintEvent* e) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int righe() const;
    int altezzaRiga() const { return qMax(1, m_riga.height()); }
    int righeVisibili() const;
    // The row at height y of the viewport (any number: above or below the rows too).
    qint64 rigaA(int y) const;
    // The rows from `da` to `a` as the viewport has them, kept within a row of its edges.
    QRect rettangoloRighe(int da, int a) const;
    void aggiorna();

    QSize m_riga; // every row's size
};
