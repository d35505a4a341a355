#pragma once
// The writing on the head picture: its captions and the eye-LED lists use the design's bold serif faces,
// and its captions are transparent labels in one colour.
#include <QColor>
#include <QFont>
#include <QRect>

class Etichetta;
class QWidget;

namespace ScritteTesta {

// The design's face, bold, drawn with its stand-in.
QFont carattere(const char* famiglia, double punti);

Etichetta* etichetta(const char* nome, const char* testo, QWidget* padre, QRect posto, QColor colore,
                     const QFont& font, Qt::Alignment allineamento);

} // namespace ScritteTesta
