/*
 * Both windows are made lazily. The editor reaches the value dialog through a lambda, so the
 * editor asking for it is what makes the value dialog.
 */
#include "movelists/AccessoEditor.h"

AccessoEditor::AccessoEditor(QWidget* principale, LineaRobot& linea, const Finestre& finestre,
                             std::function<void()> apriCamera)
    : m_valore([principale] { return new frmValore(principale); }),
      m_editor([this, principale, &linea, &finestre, apriCamera] {
          return new frmEditor(principale, frmEditor::Contesto{linea, finestre, apriCamera,
                                                               [this] { return m_valore.get(); }});
      }) {}

bool AccessoEditor::chiudi() {
    if (!m_editor.seCaricata()) return true;
    m_editor.get()->chiudi();
    // The editor may close and be forgotten, or it may refuse and stay open; true means it is
    // either gone or hidden.
    return !m_editor.seCaricata() || !m_editor.get()->isVisible();
}
