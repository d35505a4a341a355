#pragma once
// A number written inside a move-list line or typed into a number box: leading blanks skipped, then the
// decimal digits up to the first other character; 0 when there are none. Hand-made files can hold any
// number of digits, so the value stops growing at Tetto instead of overflowing.
#include <QStringView>
#include <QtGlobal>

namespace NumeroInTesto {

constexpr qint64 Tetto = Q_INT64_C(1000000000000000000);

qint64 leggi(QStringView testo);

} // namespace NumeroInTesto
