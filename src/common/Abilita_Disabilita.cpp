/*
 * Walks the controls in the order given and sets each one's Enabled or Visible state by its kind,
 * so one call can switch a mixed list of widgets, actions and timers. An element of no handled
 * kind, a null entry included, throws std::invalid_argument, and the elements before it stay
 * changed.
 */
#include "common/Abilita_Disabilita.h"

#include "common/GuardedTimer.h"

#include <QAction>
#include <QWidget>
#include <stdexcept>

namespace Abilita_Disabilita {

void AbilitaControlli(bool stato, const std::vector<QObject*>& controlli) {
    for (QObject* c : controlli) {
        if (auto* t = qobject_cast<GuardedTimer*>(c))
            t->setEnabled(stato);
        else if (auto* w = qobject_cast<QWidget*>(c))
            w->setEnabled(stato);
        else if (auto* a = qobject_cast<QAction*>(c))
            a->setEnabled(stato);
        else
            throw std::invalid_argument("elemento senza la proprietà Enabled");
    }
}

void MostraControlli(bool stato, const std::vector<QObject*>& controlli) {
    for (QObject* c : controlli) {
        if (auto* w = qobject_cast<QWidget*>(c))
            w->setVisible(stato);
        else if (auto* a = qobject_cast<QAction*>(c))
            a->setVisible(stato);
        else
            throw std::invalid_argument("elemento senza la proprietà Visible");
    }
}

} // namespace Abilita_Disabilita
