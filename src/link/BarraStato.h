#pragma once
// The main window's status bar: three text panels, numbered 1 to 3, each keeping its text until the next
// write. A text too long for the part of its panel that shows in the window is shortened there, and shown
// whole in the panel's tooltip.
#include "link/TestoConNome.h"

#include <QLabel>
#include <QStatusBar>
#include <array>

class BarraStato : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraStato(QWidget* padre);

    QString testo(int pannello) const; // the whole text, as it was written
    void impostaTesto(int pannello, const QString& testo);
    // A text with a name at the "%1" of `modello`: where it does not fit, the name loses its middle and
    // the rest of the text shows whole.
    void impostaTesto(int pannello, const QString& modello, const QString& nome);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void mostra(int indice); // the whole text or what fits of it, and the tooltip

    void imposta(int pannello, const TestoConNome& testo);

    std::array<QLabel*, 3> m_pannelli{};
    std::array<TestoConNome, 3> m_testi;
};
