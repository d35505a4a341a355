/*
 * Passes the splash calls through to the start-up window, which get() builds on the first call
 * when it is absent.
 */
#include "app/AccessoSplash.h"

#include "common/GuardedTimer.h"

#include <QLabel>

AccessoSplash::AccessoSplash() : m_splash([] { return new frmSchermataIniziale; }) {}

void AccessoSplash::scrivi(const QString& testo) {
    m_splash.get()->lblColl()->setText(testo);
}

void AccessoSplash::avviaAnimazione() {
    m_splash.get()->tmrAnimazione()->setEnabled(true);
}
