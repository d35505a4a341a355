#pragma once
// The main window's toolbar. Buttons are numbered 1 to 8 from the left (3 is a separator); each shows one
// of the eight pictures of imgPulsanti, and clicks are dispatched on that picture number.
#include <QToolBar>
#include <QToolButton>
#include <array>

class BarraPulsanti : public QToolBar {
    Q_OBJECT
public:
    static constexpr int NumeroPulsanti = 8;
    static constexpr int Separatore = 3;

    explicit BarraPulsanti(QWidget* padre);

    QToolButton* pulsante(int indice) const; // nullptr for the separator
    int immagine(int indice) const;
    void impostaImmagine(int indice, int immagine);
    static QString percorsoImmagine(int immagine); // picture n of imgPulsanti

    // From the camera button (or a move list's camera line) until the camera window closes.
    bool ModoCamera() const { return m_ModoCamera; }
    void impostaModoCamera(bool camera) { m_ModoCamera = camera; }

signals:
    void ButtonClick(int indice);

private:
    std::array<QToolButton*, NumeroPulsanti + 1> m_pulsanti{};
    std::array<int, NumeroPulsanti + 1> m_immagini{};
    bool m_ModoCamera = false;
};
