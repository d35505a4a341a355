#pragma once
// Switches a set of controls on or off, or shows and hides them, in the order given.
#include <QObject>
#include <initializer_list>
#include <vector>

namespace Abilita_Disabilita {
void AbilitaControlli(bool stato, const std::vector<QObject*>& controlli);
void MostraControlli(bool stato, const std::vector<QObject*>& controlli);
} // namespace Abilita_Disabilita
