#pragma once
// Asks for the port number when "Porta COM" is missing. It closes only through OK.
#include <QDialog>

class QPushButton;
class VocePorta;

class frmImpostaPorta : public QDialog {
    Q_OBJECT
public:
    explicit frmImpostaPorta(QWidget* padre = nullptr);

    VocePorta* voce() const { return m_voce; }

protected:
    void reject() override {} // no Esc, no close box
    void closeEvent(QCloseEvent* e) override;

private:
    void pulOK_Click();

    VocePorta* m_voce;
    QPushButton* m_pulOK;
};
