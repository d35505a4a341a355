#include "common/Caratteri.h"

#include <QHash>

namespace Caratteri {

QString sostituto(const QString& famigliaProgetto) {
    static const QHash<QString, QString> Sostituti = {
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
        {QStringLiteral("Palatino Linotype"), QStringLiteral("P052")},
        // No face has Verdana's metrics; DejaVu Sans, drawn from the same wide model, comes closest.
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
    };
    // A name not in the table, the empty one included, comes back unchanged and stands for itself.
    return Sostituti.value(famigliaProgetto, famigliaProgetto);
}

QFont carattere(const QString& famigliaProgetto, qreal punti, bool grassetto, bool corsivo) {
    QFont f;
    const QString sostituta = sostituto(famigliaProgetto);
    f.setFamilies(sostituta == famigliaProgetto ? QStringList{sostituta}
                                                : QStringList{sostituta, famigliaProgetto});
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

QFont finestra(bool grassetto) {
    return carattere(QStringLiteral("MS Sans Serif"), 8, grassetto);
}

} // namespace Caratteri
