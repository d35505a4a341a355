#pragma once
// The value dialog: asks the editor's insert commands for one number (a pause, a phrase, a sound, how
// many repeats). The number box and the list beside it follow each other; OK checks the number against
// the kind's maximum. The caller sets the kind, shows it with exec(), then asks whether it was cancelled
// (the close box) and otherwise reads the box's text and the list's choice. It is made once and only
// hidden, so the box keeps its text from one use to the next.
#include "movelists/RegoleValore.h"

#include <QDialog>

class QComboBox;
class QLabel;
class CasellaNumero;
class QPushButton;
class Shape;

class frmValore : public QDialog {
    Q_OBJECT
public:
    explicit frmValore(QWidget* padre = nullptr);

    // What the next showing asks for; set before every exec(), it also forgets the last cancel.
    void impostaTipoValore(RegoleValore::TipoValore tipo);
    // The user closed the dialog with the close box instead of answering.
    bool annullato() const { return m_annullato; }

    QPushButton* pulOK() const { return m_pulOK; }
    CasellaNumero* txtValore() const { return m_txtValore; }
    QComboBox* cbInfo() const { return m_cbInfo; }
    QLabel* lblInfo() const { return m_lblInfo; }

    // There is no cancel: Esc does nothing.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The largest accepted number for the kind asked (the number box's tag).
    int ValoreMassimo() const { return RegoleValore::impostazione(m_TipoValore).valoreMassimo; }
    // OK's checks on the number as it stands: hides the dialog, or shows why not and goes back to the box.
    // Enter comes here directly, the number as typed.
    void controllaNumero();
    // The controls' handlers, connected in the constructor (leaving the box runs txtValore_LostFocus);
    // Form_Activate runs at every show.
    void Form_Activate();
    void txtValore_Change();
    void cbInfo_Click();
    void txtValore_LostFocus();
    // A click on OK: the box is left first, so its correction runs before the checks whatever the focus
    // did (a press on an inactive window moves no focus).
    void pulOK_Click();

    RegoleValore::TipoValore m_TipoValore = RegoleValore::TipoValore::Pausa;
    bool m_annullato = false;

    QPushButton* m_pulOK;
    CasellaNumero* m_txtValore;
    QComboBox* m_cbInfo;
    QLabel* m_lblInfo;
    Shape* m_Shape2;
};
