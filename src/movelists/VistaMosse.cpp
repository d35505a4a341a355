/*
 * Lays out the list purely from two numbers: the vertical scroll value, counted in rows, is the
 * first row shown, and m_riga is the size the delegate gives row 0. Every position (rigaA,
 * rettangoloRighe, visualRect, indexAt) is derived from these, so nothing is stored per row. Model
 * signals reach aggiorna, which recomputes the row size and scroll ranges in updateGeometries and
 * repaints; paintEvent asks the delegate to draw only the rows crossing the damaged rectangle.
 */
#include "movelists/VistaMosse.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

VistaMosse::VistaMosse(QWidget* padre) : QAbstractItemView(padre) {
    setSelectionMode(SingleSelection);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

void VistaMosse::setModel(QAbstractItemModel* modello) {
    // Connections to the previous model are dropped so its signals no longer refresh this view.
    if (model()) disconnect(model(), nullptr, this, nullptr);
    QAbstractItemView::setModel(modello);
    if (!modello) return;
    // Rows come and go, and with them the widest line and the scroll range.
    for (auto segnale : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(modello, segnale, this, &VistaMosse::aggiorna);
    connect(modello, &QAbstractItemModel::modelReset, this, &VistaMosse::aggiorna);
    connect(modello, &QAbstractItemModel::layoutChanged, this, &VistaMosse::aggiorna);
    aggiorna();
}

void VistaMosse::aggiorna() {
    updateGeometries();
    viewport()->update();
}

int VistaMosse::righe() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int VistaMosse::righeVisibili() const {
    // At least one row even when the viewport is shorter than a row: 100 pixels with 16-pixel rows
    // gives 6.
    return qMax(1, viewport()->height() / altezzaRiga());
}

qint64 VistaMosse::rigaA(int y) const {
    // Rounded down, also above the first row shown.
    const int h = altezzaRiga();
    // C++ division truncates toward zero, so negative y is shifted first: with h = 16, y = -1
    // gives -16/16 = -1 and y = -17 gives -32/16 = -2, rows above the first one shown.
    return qint64(verticalScrollBar()->value()) + (y >= 0 ? y / h : (y - h + 1) / h);
}

QRect VistaMosse::rettangoloRighe(int da, int a) const {
    const qint64 h = altezzaRiga();
    const qint64 prima = verticalScrollBar()->value();
    // A row thousands of pages away would not fit the pixels of an int.
    const qint64 alto = std::clamp((da - prima) * h, -h, qint64(viewport()->height()) + h);
    const qint64 basso = std::clamp((a + 1 - prima) * h, -h, qint64(viewport()->height()) + h);
    // At least the viewport's width, so a row's highlight spans the view even when the text is
    // narrower.
    const int larghezza = qMax(m_riga.width(), viewport()->width());
    return QRect(-horizontalOffset(), int(alto), larghezza, int(basso - alto));
}

QRect VistaMosse::visualRect(const QModelIndex& indice) const {
    // Only rows of this model directly under the root have a rectangle; any other index gets an
    // empty one.
    if (!indice.isValid() || indice.model() != model() || indice.parent() != rootIndex()) return {};
    return rettangoloRighe(indice.row(), indice.row());
}

QModelIndex VistaMosse::indexAt(const QPoint& punto) const {
    const qint64 riga = rigaA(punto.y());
    // Points above the viewport, below the last row or left of the content give no index.
    if (punto.y() < 0 || riga >= righe() || punto.x() + horizontalOffset() < 0) return {};
    return model()->index(int(riga), 0, rootIndex());
}

void VistaMosse::scrollTo(const QModelIndex& indice, ScrollHint suggerimento) {
    if (!indice.isValid()) return;
    const int riga = indice.row();
    const int prima = verticalScrollBar()->value();
    const int visibili = righeVisibili();
    // EnsureVisible keeps the value when the row is already shown: first row 10, 20 visible, row
    // 35 gives 35 - 20 + 1 = 16; row 15 leaves 10.
    int valore = prima;
    switch (suggerimento) {
    case EnsureVisible:
        if (riga < prima)
            valore = riga;
        else if (riga >= prima + visibili)
            valore = riga - visibili + 1;
        break;
    case PositionAtTop:
        valore = riga;
        break;
    case PositionAtBottom:
        valore = riga - visibili + 1;
        break;
    case PositionAtCenter:
        valore = riga - visibili / 2;
        break;
    }
    // The scroll bar clamps the value to its range, so a negative result, such as the bottom
    // position for row 0, stops at 0.
    verticalScrollBar()->setValue(valore);
}

QModelIndex VistaMosse::moveCursor(CursorAction azione, Qt::KeyboardModifiers) {
    const int n = righe();
    if (n == 0) return {};
    const QModelIndex corrente = currentIndex();
    // With no current row, every action goes to the first row.
    if (!corrente.isValid()) return model()->index(0, 0, rootIndex());
    int riga = corrente.row();
    switch (azione) {
    case MoveUp:
    case MovePrevious:
        --riga;
        break;
    case MoveDown:
    case MoveNext:
        ++riga;
        break;
    case MovePageUp:
        riga -= righeVisibili();
        break;
    case MovePageDown:
        riga += righeVisibili();
        break;
    case MoveHome:
        riga = 0;
        break;
    case MoveEnd:
        riga = n - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Page moves are clamped to the list: row 3 with Page Up and 20 visible rows gives -17, then
    // 0.
    return model()->index(std::clamp(riga, 0, n - 1), 0, rootIndex());
}

int VistaMosse::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int VistaMosse::verticalOffset() const {
    // In pixels: first row shown times row height.
    return verticalScrollBar()->value() * altezzaRiga();
}

bool VistaMosse::isIndexHidden(const QModelIndex&) const {
    return false;
}

void VistaMosse::setSelection(const QRect& rettangolo, QItemSelectionModel::SelectionFlags comando) {
    if (!selectionModel()) return;
    const QRect r = rettangolo.normalized();
    // An empty selection is still passed with the command, so clearing flags take effect on a
    // rectangle outside the rows.
    const qint64 da = std::max<qint64>(rigaA(r.top()), 0);
    const qint64 a = std::min<qint64>(rigaA(r.bottom()), righe() - 1);
    QItemSelection selezione;
    if (da <= a)
        selezione.select(model()->index(int(da), 0, rootIndex()), model()->index(int(a), 0, rootIndex()));
    selectionModel()->select(selezione, comando);
}

QRegion VistaMosse::visualRegionForSelection(const QItemSelection& selezione) const {
    QRegion regione;
    for (const QItemSelectionRange& intervallo : selezione)
        if (intervallo.isValid() && intervallo.parent() == rootIndex())
            regione += rettangoloRighe(intervallo.top(), intervallo.bottom());
    return regione;
}

void VistaMosse::paintEvent(QPaintEvent* e) {
    QPainter pittore(viewport());
    const int n = righe();
    if (n == 0) return;
    QStyleOptionViewItem opzione;
    initViewItemOption(&opzione);
    // The base state is kept because the same option is reused and altered for each row.
    const QStyle::State stato = opzione.state;
    const bool abilitata = stato & QStyle::State_Enabled;
    const QModelIndex corrente = currentIndex();
    const bool fuoco = (hasFocus() || viewport()->hasFocus()) && corrente.isValid();
    // The row under the mouse, from the cursor's current position, gets the hover state.
    const QModelIndex sotto =
        viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    // Only the rows crossing the damaged rectangle, clipped to the list, are drawn.
    const int da = int(std::max<qint64>(rigaA(e->rect().top()), 0));
    const int a = int(std::min<qint64>(rigaA(e->rect().bottom()), n - 1));
    for (int riga = da; riga <= a; ++riga) {
        const QModelIndex indice = model()->index(riga, 0, rootIndex());
        opzione.rect = visualRect(indice);
        opzione.state = stato;
        if (selectionModel() && selectionModel()->isSelected(indice)) opzione.state |= QStyle::State_Selected;
        // Rows can show as disabled one by one only while the view itself is enabled.
        if (abilitata) {
            const bool voceAbilitata = model()->flags(indice) & Qt::ItemIsEnabled;
            opzione.state.setFlag(QStyle::State_Enabled, voceAbilitata);
            opzione.palette.setCurrentColorGroup(voceAbilitata ? QPalette::Normal : QPalette::Disabled);
        }
        if (fuoco && indice == corrente) opzione.state |= QStyle::State_HasFocus;
        opzione.state.setFlag(QStyle::State_MouseOver, indice == sotto);
        itemDelegateForIndex(indice)->paint(&pittore, opzione, indice);
    }
}

void VistaMosse::updateGeometries() {
    // The delegate gives every row the same size; one row is asked.
    QStyleOptionViewItem opzione;
    initViewItemOption(&opzione);
    // With no rows the delegate is asked about an invalid index.
    const QModelIndex prima = righe() > 0 ? model()->index(0, 0, rootIndex()) : QModelIndex();
    m_riga = itemDelegateForIndex(prima) ? itemDelegateForIndex(prima)->sizeHint(opzione, prima) : QSize();
    const int visibili = righeVisibili();
    // The range ends where the last page ends at the last row: 100 rows with 20 visible give
    // 0..80.
    verticalScrollBar()->setRange(0, qMax(0, righe() - visibili));
    verticalScrollBar()->setPageStep(visibili);
    verticalScrollBar()->setSingleStep(1);
    const int larghezza = viewport()->width();
    // Sideways the range is the row's width beyond the viewport, in pixels; the step is one row's
    // height.
    horizontalScrollBar()->setRange(0, qMax(0, m_riga.width() - larghezza));
    horizontalScrollBar()->setPageStep(larghezza);
    horizontalScrollBar()->setSingleStep(altezzaRiga());
    QAbstractItemView::updateGeometries();
}

void VistaMosse::scrollContentsBy(int, int) {
    // Positions are derived from the scroll values, so scrolling only repaints instead of moving
    // pixels.
    viewport()->update();
}
