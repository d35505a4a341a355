#pragma once
// A window is busy while something the user started waits over it: a box or a file dialog it owns, a
// dialog of its own, a long load. Work that runs by itself (the list processor's triggers) asks first and
// leaves alone what that wait will act on when it ends. Held on the stack for as long as the wait lasts;
// nested ones count, and a window deleted meanwhile is simply forgotten.
#include <QPointer>
#include <QWidget>

class FinestraOccupata {
public:
    // Marks the window `parte` belongs to; a null `parte` marks nothing.
    explicit FinestraOccupata(QWidget* parte);
    ~FinestraOccupata();
    FinestraOccupata(const FinestraOccupata&) = delete;
    FinestraOccupata& operator=(const FinestraOccupata&) = delete;

    static bool occupata(const QWidget* parte);

private:
    QPointer<QWidget> m_finestra;
};
