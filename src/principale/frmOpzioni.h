#pragma once
// The options: the serial port number ("Porta COM") and whether to connect at start-up (Prog.dat).
// Each opening builds it afresh; OK saves, "Annulla" and Esc write nothing.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class VocePorta;

class frmOpzioni : public QDialog {
    Q_OBJECT
public:
    explicit frmOpzioni(QWidget* padre = nullptr);

    VocePorta* voce() const { return m_voce; }
    QCheckBox* opzCollegaAut() const { return m_opzCollegaAut; }
    QLabel* lblSpiegazioneCOM() const { return m_lblSpiegazioneCOM; }
    QLabel* lblAttenzionePorta() const { return m_lblAttenzionePorta; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Activate();
    void pulOK_Click();
    void pulAnnulla_Click();

    VocePorta* m_voce;
    QCheckBox* m_opzCollegaAut;
    QLabel* m_lblSpiegazioneCOM;
    QLabel* m_lblAttenzionePorta;
    QPushButton* m_pulOK;
    QPushButton* m_pulAnnulla;
    bool m_caricato = false;
};
