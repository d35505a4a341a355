#pragma once
// Termination signals (a task manager, the session ending, Ctrl+C in a terminal) reach the program as a
// close asked for by the system.
#include <functional>

namespace SegnaliChiusura {
void installa(std::function<void()> allaChiusura);
}
