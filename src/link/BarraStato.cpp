#include "link/BarraStato.h"

#include "common/Caratteri.h"
#include "common/Twips.h"

#include <QEvent>
#include <QSizeGrip>

#include <algorithm>

namespace {
constexpr int LarghezzePannelli[3] = {1200, 600, 6240}; // twips
constexpr int AltezzaBarra = 255;

// The width a label has for its text: a framed label keeps half an "x" free before it. Where the window's
// edge or the size grip hides the label's end, the text ends as far before them, past the frame's width.
int spazioTesto(const QLabel* l) {
    QRect visibile = l->rect();
    for (const QWidget* w = l; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* padre = w->parentWidget();
        visibile &= QRect(l->mapFrom(padre, QPoint(0, 0)), padre->size());
        for (const QSizeGrip* maniglia : padre->findChildren<QSizeGrip*>(Qt::FindDirectChildrenOnly)) {
            const QRect presa(l->mapFrom(padre, maniglia->pos()), maniglia->size());
            if (!maniglia->isHidden() && presa.intersects(visibile) && presa.left() > visibile.left())
                visibile.setRight(presa.left() - 1);
        }
    }
    int rientro = l->indent();
    if (rientro < 0)
        rientro = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const QRect contenuto = l->contentsRect();
    const int destra = std::min(contenuto.right(), visibile.right() - l->frameWidth() - rientro);
    return destra - contenuto.left() + 1 - 2 * l->margin() - rientro;
}

// What fits of `testo`. Our messages say the reason first and then the name it is about ("reason: name"):
// the reason stays whole and the name loses its middle, so its start and its end both show. Any other
// text loses its end.
QString accorciato(const QString& testo, const QFontMetrics& misure, int larghezza) {
    if (misure.horizontalAdvance(testo) <= larghezza) return testo;
    const qsizetype separatore = testo.indexOf(QLatin1String(": "));
    if (separatore >= 0) {
        const QString motivo = testo.left(separatore + 2);
        const int resto = larghezza - misure.horizontalAdvance(motivo);
        // Room for a few letters on either side of the ellipsis, or the name would be the ellipsis alone.
        if (resto >= misure.horizontalAdvance(QStringLiteral("mmm…mmm")))
            return motivo + misure.elidedText(testo.mid(separatore + 2), Qt::ElideMiddle, resto);
    }
    return misure.elidedText(testo, Qt::ElideRight, larghezza);
}

// What fits of a text about a name: the name loses its middle first. With too little room even for that,
// the text is shortened as any other.
QString accorciato(const TestoConNome& testo, const QFontMetrics& misure, int larghezza) {
    const QString intero = testo.intero();
    if (testo.nome.isEmpty() || misure.horizontalAdvance(intero) <= larghezza)
        return accorciato(intero, misure, larghezza);
    const int resto = larghezza - misure.horizontalAdvance(testo.prima + testo.dopo);
    if (resto < misure.horizontalAdvance(QStringLiteral("mmm…mmm")))
        return accorciato(intero, misure, larghezza);
    return testo.prima + misure.elidedText(testo.nome, Qt::ElideMiddle, resto) + testo.dopo;
}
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
        // The window may hide the panel's end: what shows is fitted again whenever the panel moves or
        // changes its size.
        pannello->installEventFilter(this);
        m_pannelli[i] = pannello;
    }
}

QString BarraStato::testo(int pannello) const {
    return pannello >= 1 && pannello <= 3 ? m_testi[pannello - 1].intero() : QString();
}

void BarraStato::impostaTesto(int pannello, const QString& testo) {
    imposta(pannello, TestoConNome::semplice(testo));
}

void BarraStato::impostaTesto(int pannello, const QString& modello, const QString& nome) {
    imposta(pannello, TestoConNome(modello, nome));
}

void BarraStato::imposta(int pannello, const TestoConNome& testo) {
    if (pannello < 1 || pannello > 3) return;
    m_testi[pannello - 1] = testo;
    mostra(pannello - 1);
}

void BarraStato::mostra(int indice) {
    QLabel* etichetta = m_pannelli[indice];
    const QString testo = m_testi[indice].intero();
    const QString mostrato = accorciato(m_testi[indice], etichetta->fontMetrics(), spazioTesto(etichetta));
    etichetta->setText(mostrato);
    etichetta->setToolTip(mostrato == testo ? QString() : testo);
}

bool BarraStato::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize) {
        for (int i = 0; i < 3; ++i)
            if (oggetto == m_pannelli[i]) mostra(i);
    }
    return QStatusBar::eventFilter(oggetto, evento);
}

void BarraStato::resizeEvent(QResizeEvent* evento) {
    QStatusBar::resizeEvent(evento);
    for (int i = 0; i < 3; ++i)
        mostra(i);
}
