#pragma once
// The main window's status bar: three text panels, numbered 1 to 3, each keeping its text until the next
// write.
#include <QLabel>
#include <QStatusBar>
#include <array>

class BarraStato : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraStato(QWidget* padre);

    QString testo(int pannello) const;
    void impostaTesto(int pannello, const QString& testo);

private:
    std::array<QLabel*, 3> m_pannelli{};
};
