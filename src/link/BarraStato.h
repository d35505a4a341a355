#pragma once
// The main window's status bar: three text panels, numbered 1 to 3, each keeping its text until the next
// write. A text too long for its panel is shortened where it shows, and shown whole in the panel's tooltip.
#include <QLabel>
#include <QStatusBar>
#include <array>

class BarraStato : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraStato(QWidget* padre);

    QString testo(int pannello) const; // the whole text, as it was written
    void impostaTesto(int pannello, const QString& testo);

private:
    std::array<QLabel*, 3> m_pannelli{};
    std::array<QString, 3> m_testi;
};
