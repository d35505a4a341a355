#include "panel/ScritteTesta.h"

#include "common/Etichetta.h"

#include <QStringList>

namespace ScritteTesta {

QFont carattere(const char* famiglia, double punti) {
    QFont f;
    QStringList famiglie{QString::fromLatin1(famiglia)};
    if (famiglie[0] == QLatin1String("Palatino Linotype"))
        famiglie << QStringLiteral("Palatino") << QStringLiteral("TeX Gyre Pagella")
                 << QStringLiteral("P052");
    else
        famiglie << QStringLiteral("Liberation Serif") << QStringLiteral("Tinos");
    famiglie << QStringLiteral("DejaVu Serif Condensed");
    f.setFamilies(famiglie);
    f.setPointSizeF(punti);
    f.setBold(true);
    return f;
}

Etichetta* etichetta(const char* nome, const char* testo, QWidget* padre, QRect posto, QColor colore,
                     const QFont& font, Qt::Alignment allineamento) {
    auto* e = new Etichetta(QString::fromLatin1(nome), QString::fromUtf8(testo), padre);
    e->setGeometry(posto);
    e->setFont(font);
    e->setAlignment(allineamento);
    e->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colore.name()));
    return e;
}

} // namespace ScritteTesta
