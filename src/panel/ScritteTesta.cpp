/*
 * Builds the head picture's writing: one font helper for the design's bold faces, and a caption
 * maker that places a named label and gives it its font, alignment and one colour over a
 * transparent background.
 */
#include "panel/ScritteTesta.h"

#include "common/Caratteri.h"
#include "common/Etichetta.h"

namespace ScritteTesta {

QFont carattere(const char* famiglia, double punti) {
    return Caratteri::carattere(QString::fromLatin1(famiglia), punti, true);
}

Etichetta* etichetta(const char* nome, const char* testo, QWidget* padre, QRect posto, QColor colore,
                     const QFont& font, Qt::Alignment allineamento) {
    // The name is read as Latin-1 and the text as UTF-8, so accented captions keep their
    // characters.
    auto* e = new Etichetta(QString::fromLatin1(nome), QString::fromUtf8(testo), padre);
    e->setGeometry(posto);
    e->setFont(font);
    e->setAlignment(allineamento);
    e->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colore.name()));
    return e;
}

} // namespace ScritteTesta
