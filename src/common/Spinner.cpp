#include "common/Spinner.h"

QScrollBar* creaSpinner(const QString& nome, QWidget* padre, int minimo, int massimo) {
    auto* s = new QScrollBar(Qt::Vertical, padre);
    s->setObjectName(nome);
    s->setRange(minimo, massimo);
    s->setValue(minimo);
    // Drawn upside down, a scroll bar still steps down with its upper arrow, so its arrows and trough
    // step the other way round here. Keys stay with the box and the window.
    s->setInvertedAppearance(true);
    s->setInvertedControls(false);
    s->setFocusPolicy(Qt::NoFocus);
    QObject::connect(s, &QAbstractSlider::actionTriggered, s, [s](int azione) {
        switch (azione) {
        case QAbstractSlider::SliderSingleStepAdd:
            s->setSliderPosition(s->value() - s->singleStep());
            break;
        case QAbstractSlider::SliderSingleStepSub:
            s->setSliderPosition(s->value() + s->singleStep());
            break;
        case QAbstractSlider::SliderPageStepAdd:
            s->setSliderPosition(s->value() - s->pageStep());
            break;
        case QAbstractSlider::SliderPageStepSub:
            s->setSliderPosition(s->value() + s->pageStep());
            break;
        default:
            break;
        }
    });
    return s;
}
