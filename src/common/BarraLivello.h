#pragma once
// A level bar: a picture whose width follows a reading. The picture is rendered once at the bar's full
// size and drawn squeezed to the width of the moment, so a reading that changes all the time costs a
// cheap redraw, never a new rendering, and no memory.
#include <QPixmap>
#include <QWidget>

class BarraLivello : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int rendering READ rendering)
public:
    // `piena`: the bar's place and size at its full level. `percorso`: an SVG resource.
    BarraLivello(const QString& nome, const QString& percorso, const QRect& piena, QWidget* padre);

    QString immagine() const { return m_percorso; }
    // How many times the picture was rendered; the next width of the bar leaves this alone.
    int rendering() const { return m_rendering; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_percorso;
    QSize m_piena;
    QPixmap m_figura; // at the full size, in device pixels
    int m_rendering = 0;
};
