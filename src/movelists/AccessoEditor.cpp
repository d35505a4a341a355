#include "movelists/AccessoEditor.h"

AccessoEditor::AccessoEditor(QWidget* principale) : m_editor([principale] { return new frmEditor(principale); }) {}

void AccessoEditor::seguiPrincipale(bool minimizzata, bool normale) {
    frmEditor* editor = m_editor.get();
    if (normale && editor->EditorNascosto == QStringLiteral("Aperto"))
        editor->show();
    if (editor->isVisible() && minimizzata) {
        editor->hide();
        editor->EditorNascosto = QStringLiteral("Aperto");
    }
}

bool AccessoEditor::chiudi() {
    if (!m_editor.seCaricata())
        return true;
    m_editor.get()->chiudi();
    return !m_editor.seCaricata() || !m_editor.get()->isVisible();
}
