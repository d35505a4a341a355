#pragma once
// One eye-LED pop-up of the head picture, "Accendi LED" or "Spegni LED". The widget is the colour list;
// its oval and caption lie beside it in the head picture, beneath the four arrows where the list lies above
// them, and the three are always shown and hidden together. The pointer over the list picks rows of the
// design's height, and the rows are drawn where it counts them; a left press and release on the list is
// its click.
#include <QListWidget>
#include <QPointer>

class Etichetta;
class Shape;

class ComparsaLED : public QListWidget {
    Q_OBJECT
public:
    // Builds the oval, the caption and the list in the head picture, all hidden.
    ComparsaLED(bool accendi, QWidget* testa);

    bool accendi() const { return m_accendi; }
    // False while the hover moves the selection and tells of it: a click then does nothing.
    bool ClickConsentito() const { return m_ClickConsentito; }

    // The colour of row 0..3: the LED's letter ("V", "G", "R", "B") and its word in the status texts.
    static QString lettera(int riga);
    static QString parola(int riga);

    // The oval and the caption go with the list.
    void setVisible(bool visibile) override;

signals:
    // The hover's status text without the side of the head ("Accendi il LED verde "); "" over no row.
    void passaggio(const QString& testo);
    // A colour clicked, row 0..3. The pop-up stays open until it is hidden.
    void scelta(int riga);

protected:
    // Qt's own selection by the mouse is kept out, so rows are always counted the hover's way.
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // The list's own events; Y in twips within the list.
    void MouseMove(int Y); // the hover: selects the row under Y
    void Click();          // the selected colour, unless the hover is moving the selection

    int altezzaRiga() const;        // twips
    int inizioRiga(int riga) const; // pixels from the list's top
    int riga(int Y) const;          // -1: none

    bool m_accendi;
    QPointer<::Shape> m_cappello; // "::": QFrame has a Shape of its own
    QPointer<Etichetta> m_titolo;
    bool m_ClickConsentito = true;
    bool m_premuta = false; // a left press on the list waits for its release
};
