#pragma once
// The base of the picture and label controls: a QLabel that reports the mouse as the window handlers
// expect it (MouseDown, MouseUp, MouseMove with button, shift state and position in twips; Click;
// DblClick). The second press of a double click is a double click only: no mouse-down, and no click on
// its release.
#include <QLabel>

class ControlloMouse : public QLabel {
    Q_OBJECT
public:
    ControlloMouse(const QString& nome, const QString& testo, QWidget* padre);

signals:
    void MouseDown(int pulsante, int maiuscole, int x, int y);
    void MouseUp(int pulsante, int maiuscole, int x, int y);
    void MouseMove(int pulsante, int maiuscole, int x, int y);
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool m_doppioClic = false;
};
