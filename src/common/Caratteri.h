#pragma once
// The fonts the windows are designed with, each drawn with the face that stands in for it (installed by
// tools/deps.sh), so that no caption is drawn in whatever font the machine picks by default.
#include <QFont>
#include <QString>

namespace Caratteri {

// The face that stands in for a design font, metric for metric where one exists: Times New Roman is drawn
// as Liberation Serif, Arial and MS Sans Serif (the windows' own font) as Liberation Sans, and so on. A
// face of its own (Liberation Sans Narrow) stands for itself.
QString sostituto(const QString& famigliaProgetto);

// The design font at its size and style. The stand-in comes first; the design font follows it for a
// machine that has the original and not the stand-in.
QFont carattere(const QString& famigliaProgetto, qreal punti, bool grassetto = false, bool corsivo = false);

// The windows' own font, MS Sans Serif 8 pt, for captions the design gives no font of their own.
QFont finestra(bool grassetto = false);

} // namespace Caratteri
