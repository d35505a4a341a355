/*
 * Opens the file explorer window for the main window and forwards the connection's file messages
 * to it. mostra() is the only method here that calls get() without first asking seCaricata().
 * Every forwarder asks first, so messages are dropped while seCaricata() is false.
 */
#include "esploratore/AccessoEsploratore.h"

AccessoEsploratore::AccessoEsploratore(Collegamento& collegamento, QWidget* principale)
    : m_esploratore([&collegamento, principale] { return new frmEsploraFile(collegamento, principale); }) {}

void AccessoEsploratore::mostra() {
    frmEsploraFile* finestra = m_esploratore.get();
    if (finestra->isMinimized())
        finestra->showNormal();
    else
        finestra->show();
    // Activating brings it to the front too, and starts the root listing of a fresh window.
    finestra->activateWindow();
}

bool AccessoEsploratore::mostrato() {
    return m_esploratore.seCaricata() && m_esploratore.get()->isVisible();
}

int AccessoEsploratore::canaleInScaricamento() {
    // -1 stands for no channel while seCaricata() is false.
    return m_esploratore.seCaricata() ? m_esploratore.get()->esploratore().canaleInScaricamento() : -1;
}

void AccessoEsploratore::StatoFile(int numFile, int stato) {
    if (m_esploratore.seCaricata()) m_esploratore.get()->StatoFile(numFile, stato);
}

void AccessoEsploratore::DatiFile(int numFile, const QByteArray& dati) {
    if (m_esploratore.seCaricata()) m_esploratore.get()->DatiFile(numFile, dati);
}

void AccessoEsploratore::VisualizzaElenco(int numFile, int tipo, const QByteArray& nome) {
    if (m_esploratore.seCaricata()) m_esploratore.get()->VisualizzaElenco(numFile, tipo, nome);
}

void AccessoEsploratore::ImmagineAttesa(bool attivo) {
    if (m_esploratore.seCaricata()) m_esploratore.get()->ImmagineAttesa(attivo);
}
