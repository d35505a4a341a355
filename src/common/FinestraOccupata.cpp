/*
 * Keeps a count of busy marks as an integer property of the top-level window; an unset property
 * reads 0, so the window is not busy.
 */
#include "common/FinestraOccupata.h"

namespace {
// Kept on the window itself, so it goes with it.
const char* const Occupazioni = "cordane_occupazioni";

int occupazioni(const QWidget* finestra) {
    return finestra->property(Occupazioni).toInt();
}
} // namespace

// Any control inside a window marks that window's one shared count.
FinestraOccupata::FinestraOccupata(QWidget* parte) : m_finestra(parte ? parte->window() : nullptr) {
    if (m_finestra) m_finestra->setProperty(Occupazioni, occupazioni(m_finestra) + 1);
}

FinestraOccupata::~FinestraOccupata() {
    if (m_finestra) m_finestra->setProperty(Occupazioni, occupazioni(m_finestra) - 1);
}

bool FinestraOccupata::occupata(const QWidget* parte) {
    return parte && occupazioni(parte->window()) > 0;
}
