/*
 * Makes the processor window on first use from the captured folder, editor, line and connect
 * callbacks. Calls that need no window either do nothing or only set the editor's icon.
 */
#include "movelists/AccessoProcessore.h"

AccessoProcessore::AccessoProcessore(QWidget* principale, std::function<QString()> cartella,
                                     FinestraEditor& editor, LineaRobot& linea, std::function<void()> collega)
    : m_editor(editor), m_processore([principale, cartella = std::move(cartella), &editor, &linea,
                                      collega = std::move(collega)] {
          return new frmProcessor(cartella(), editor, linea, collega, principale);
      }) {}

void AccessoProcessore::VerificaCondizioni(const QString& ValoreInput) {
    // This never makes the window; with none made, the sensor value is simply dropped.
    if (m_processore.seCaricata()) m_processore.get()->VerificaCondizioni(ValoreInput);
}

void AccessoProcessore::Stoppa() {
    // With no window made, stopping only shows the stopped icon.
    if (m_processore.seCaricata())
        m_processore.get()->Stoppa();
    else
        m_editor.impostaIconaOmb(IconaOmb::Fermo);
}

void AccessoProcessore::ListaFinita() {
    // A closed processor left the icon stopped already; nothing runs that could wait.
    if (m_processore.seCaricata())
        m_processore.get()->ListaFinita();
    else
        m_editor.impostaIconaOmb(IconaOmb::Fermo);
}
