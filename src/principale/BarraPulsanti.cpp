/*
 * Builds a fixed, non-movable toolbar of eight numbered slots from the Iniziali table: slot 3 is a
 * separator and each other slot is a tool button with a tooltip and a picture number.
 * impostaImmagine records the picture number in m_immagini and sets the icon, so later calls can
 * swap a button's picture while immagine() reads the number back. A click emits ButtonClick with
 * the button's slot number, not its picture number.
 */
#include "principale/BarraPulsanti.h"

#include "common/Twips.h"

#include <QIcon>

namespace {
// Entries 0 and 3 are placeholders, so the table is indexed by slot number just like m_pulsanti.
struct PulsanteIniziale {
    int immagine;
    const char* tooltip;
};
// Button 3 is the separator.
const PulsanteIniziale Iniziali[BarraPulsanti::NumeroPulsanti + 1] = {
    {0, nullptr},
    {1, "Connetti ad Orvek"},
    {2, "Accedi alle opzioni"},
    {0, nullptr},
    {3, "Accedi alla visione della Videocamera di Orvek"},
    {4, "Accedi all'editor delle mosse Tarsel"},
    {5, "Accedi al Ombrel"},
    {7, "Esplora i file all'interno di Orvek"},
    {8, "Immagini acquisite"},
};
} // namespace

BarraPulsanti::BarraPulsanti(QWidget* padre) : QToolBar(padre) {
    setObjectName(QStringLiteral("BarraPulsanti"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= NumeroPulsanti; ++i) {
        if (i == Separatore) {
            addSeparator();
            continue;
        }
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Pulsante%1").arg(i));
        b->setFixedSize(dimensioneTwips(585, 570));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(Iniziali[i].tooltip));
        addWidget(b);
        m_pulsanti[i] = b;
        impostaImmagine(i, Iniziali[i].immagine);
        connect(b, &QToolButton::clicked, this, [this, i] { emit ButtonClick(i); });
    }
}

QString BarraPulsanti::percorsoImmagine(int immagine) {
    return QStringLiteral(":/pulsanti/%1.svg").arg(immagine);
}

QToolButton* BarraPulsanti::pulsante(int indice) const {
    // The separator's slot yields nullptr because its entry is never filled.
    return indice >= 1 && indice <= NumeroPulsanti ? m_pulsanti[indice] : nullptr;
}

int BarraPulsanti::immagine(int indice) const {
    return indice >= 1 && indice <= NumeroPulsanti ? m_immagini[indice] : 0;
}

void BarraPulsanti::impostaImmagine(int indice, int immagine) {
    if (!pulsante(indice)) return;
    m_immagini[indice] = immagine;
    m_pulsanti[indice]->setIcon(QIcon(percorsoImmagine(immagine)));
}
