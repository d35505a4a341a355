/*
 * Opens the acquired-pictures window, building it through the lazy holder the first time, and
 * brings it to the front.
 */
#include "camera/AccessoImmaginiAcquisite.h"

AccessoImmaginiAcquisite::AccessoImmaginiAcquisite(LibreriaImmagini& libreria, QWidget* principale)
    : m_finestra([&libreria, principale] { return new frmImmaginiAcquisite(libreria, principale); }) {}

void AccessoImmaginiAcquisite::mostra() {
    frmImmaginiAcquisite* finestra = m_finestra.get();
    // Under show() a minimized window would stay minimized, so it is restored first.
    if (finestra->isMinimized())
        finestra->showNormal();
    else
        finestra->show();
    finestra->raise();
    finestra->activateWindow();
}
