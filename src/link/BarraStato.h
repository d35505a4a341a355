#pragma once
// The main window's status bar: three text panels, numbered 1 to 3, each keeping its text until the next
// write. A text too long for the part of its panel that shows in the window is shortened there, and shown
// whole in the panel's tooltip.
#include <QLabel>
#include <QStatusBar>
#include <array>

class BarraStato : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraStato(QWidget* padre);

    QString testo(int pannello) const; // the whole text, as it was written
    void impostaTesto(int pannello, const QString& testo);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void mostra(int indice); // the whole text or what fits of it, and the tooltip

    std::array<QLabel*, 3> m_pannelli{};
    std::array<QString, 3> m_testi;
};
