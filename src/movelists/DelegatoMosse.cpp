#include "movelists/DelegatoMosse.h"

#include "movelists/ModelloMosse.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QtMath>

DelegatoMosse::DelegatoMosse(const ModelloMosse& modello, QObject* padre)
    : QStyledItemDelegate(padre), m_modello(modello) {}

QSize DelegatoMosse::sizeHint(const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const {
    QStyleOptionViewItem opzione = opzioni;
    initStyleOption(&opzione, indice);
    opzione.text = m_modello.testoPiuLargo();
    opzione.features |= QStyleOptionViewItem::HasDisplay;
    const QWidget* vista = opzione.widget;
    QStyle* stile = vista ? vista->style() : QApplication::style();
    QSize dimensione = stile->sizeFromContents(QStyle::CT_ItemViewItem, &opzione, QSize(), vista);
    // The lines were compared by their characters' advances; should the widest of them look wider so
    // than laid out, that is the width.
    const double inPiu =
        m_modello.larghezzaPiuLarga() - QFontMetricsF(opzione.font).horizontalAdvance(opzione.text);
    if (inPiu > 0) dimensione.rwidth() += qCeil(inPiu);
    return dimensione;
}
