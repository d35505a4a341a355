#pragma once
// A hatched frame drawn over the camera picture: the user's selection and the outline of a recognised
// picture. It never takes the mouse, so presses and drags reach the picture beneath.
#include <QBrush>
#include <QPen>
#include <QWidget>

class Riquadro : public QWidget {
    Q_OBJECT
public:
    Riquadro(const QString& nome, const QPen& bordo, const QBrush& tratteggio, bool arrotondato,
             QWidget* padre);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPen m_bordo;
    QBrush m_tratteggio;
    bool m_arrotondato;
};
