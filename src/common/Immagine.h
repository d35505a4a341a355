#pragma once
// A picture control: shows a picture stretched to its size (or none), with a tooltip. The pictures are
// drawn for this program as SVG and compiled in.
#include <QLabel>

class Immagine : public QLabel {
    Q_OBJECT
public:
    Immagine(const QString& nome, QWidget* padre);

    // A resource path such as ":/pulsanti/1.svg"; "" clears the picture.
    void setImmagine(const QString& percorso);
    QString immagine() const { return m_percorso; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ridisegna();
    QString m_percorso;
};
