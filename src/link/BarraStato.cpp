#include "link/BarraStato.h"

#include "common/Caratteri.h"
#include "common/Twips.h"

#include <algorithm>

namespace {
constexpr int LarghezzePannelli[3] = {1200, 600, 6240}; // twips
constexpr int AltezzaBarra = 255;
} // namespace

BarraStato::BarraStato(QWidget* padre) : QStatusBar(padre) {
    setObjectName(QStringLiteral("BarraStato"));
    setSizeGripEnabled(false);
    setFixedHeight(twipsInPixel(AltezzaBarra) + 2);
    for (int i = 0; i < 3; ++i) {
        auto* pannello = new QLabel(this);
        pannello->setObjectName(QStringLiteral("Pannello%1").arg(i + 1));
        pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pannello->setFont(Caratteri::finestra());
        // The link state's panel is never narrower than its longest text.
        int larghezza = twipsInPixel(LarghezzePannelli[i]);
        if (i == 0)
            larghezza = std::max(larghezza,
                                 pannello->fontMetrics().horizontalAdvance(QStringLiteral("Non connesso")) +
                                     2 * pannello->frameWidth() + 8);
        pannello->setFixedWidth(larghezza);
        pannello->setTextFormat(Qt::PlainText);
        addWidget(pannello, i == 2 ? 1 : 0);
        m_pannelli[i] = pannello;
    }
}

QString BarraStato::testo(int pannello) const {
    return pannello >= 1 && pannello <= 3 ? m_pannelli[pannello - 1]->text() : QString();
}

void BarraStato::impostaTesto(int pannello, const QString& testo) {
    if (pannello >= 1 && pannello <= 3) m_pannelli[pannello - 1]->setText(testo);
}
