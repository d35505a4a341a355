#pragma once
// A drawn shape as the window designs use them: rectangle, oval or rounded rectangle, with a fill and a
// border. It never takes the mouse, so clicks reach what lies beneath.
#include <QColor>
#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Forma { Rettangolo, Ovale, RettangoloArrotondato };

    Shape(const QString& nome, Forma forma, QWidget* padre);

    void setRiempimento(const QColor& colore); // an invalid colour means transparent
    void setBordo(const QColor& colore);       // an invalid colour means no border
    QColor riempimento() const { return m_riempimento; }
    QColor bordo() const { return m_bordo; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Forma m_forma;
    QColor m_riempimento;
    QColor m_bordo;
};
