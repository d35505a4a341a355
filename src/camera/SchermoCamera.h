#pragma once
// The camera window's picture box "Schermo": the last complete frame, enlarged by the zoom and drawn one
// zoom step in from the top-left corner, and the lines printed on it ("Fallito"). It measures in pixels
// and passes its mouse events on to the window.
#include <QImage>
#include <QStringList>
#include <QWidget>

class SchermoCamera : public QWidget {
    Q_OBJECT
public:
    explicit SchermoCamera(QWidget* padre);

    // Draws a frame of 80 x 60 camera pixels, each as a box z pixels wide from (z c, z r).
    void disegnaFotogramma(const QImage& fotogramma, int zoom);
    // Prints a line of text below the ones printed since the last clear.
    void stampa(const QString& testo);
    // Clears the picture and the printed text.
    void Cls();

    const QImage& fotogramma() const { return m_fotogramma; }
    int zoomDisegno() const { return m_zoom; }
    const QStringList& righeStampate() const { return m_stampate; }

signals:
    // Pixels from the picture's top-left corner; button 1 left, 2 right, 4 middle (the buttons held, for
    // moves).
    void MouseDown(int pulsante, int x, int y);
    void MouseMove(int pulsanti, int x, int y);
    void MouseUp(int pulsante, int x, int y);
    void DblClick();
    void Resize();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage m_fotogramma;
    int m_zoom = 0;
    QStringList m_stampate;
};
