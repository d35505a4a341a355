#pragma once
// The start-condition dialog: five sections (time, ultrasonic sensors, temperature, logic and motor
// batteries), each switched on and off by its frame or its tick picture. In the normal mode it edits a
// processor row's condition, which the caller takes from condizione() after OK; in the default mode
// (Predefinita) OK writes the condition into Prog.dat itself.
#include "movelists/StatoImpCondizioni.h"

#include <QDialog>
#include <array>

class Immagine;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class frmImpCondizioni : public QDialog {
    Q_OBJECT
public:
    enum class Modo { Riga, Predefinita };

    // `condizione` and `testoRiga` are the current row's (empty without one); `fileProg` is where Prog.dat
    // lives.
    frmImpCondizioni(Modo modo, const QString& condizione, const QString& testoRiga, const QString& fileProg,
                     QWidget* padre = nullptr);

    Modo modo() const { return m_modo; }
    // Closed with OK (Annulla, Esc and the close box leave it false).
    bool accettata() const { return m_accettata; }
    // The condition the dialog stands for (the row's new condition after OK).
    QString condizione() const { return m_stato.CreaCondizione(); }
    const StatoImpCondizioni& stato() const { return m_stato; }

    QGroupBox* frame(int k) const { return m_frame.at(k - 1); }          // 1..5
    Immagine* imgCasella(int k) const { return m_imgCasella.at(k - 1); } // 1..5
    QCheckBox* opzSens(int k) const { return m_opzSens.at(k - 1); }      // 1..3
    QLineEdit* casella(StatoImpCondizioni::Casella c) const { return m_caselle.at(c); }
    QScrollBar* spinner(StatoImpCondizioni::Casella c) const { return m_spinner.at(c); }

    static QColor coloreAttiva();
    static QColor coloreSpenta();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    // Handlers.
    void frame_Click(int k);
    void imgCasella_Click(int k) { frame_Click(k); }
    void opzSens_Click(int k);
    void cbTemperatura_Click();
    void cbBattLogica_Click();
    void cbBattMotori_Click();
    void SuGiu_Change(StatoImpCondizioni::Casella c);
    void casella_LostFocus(StatoImpCondizioni::Casella c);
    void pulOK_Click();
    void pulAnnulla_Click();

    void creaSezioni();
    void creaOrario(QGroupBox* f);
    // Puts the state on the controls; a section switched on or off gives OK the focus when it is enabled.
    void mostraStato(bool sezioniCambiate);
    template <class F> void agisci(F&& azione);

    Modo m_modo;
    QString m_fileProg;
    bool m_accettata = false;
    StatoImpCondizioni m_stato;

    QLabel* m_lblSpiegazione = nullptr;
    std::array<QGroupBox*, 5> m_frame{};
    std::array<Immagine*, 5> m_imgCasella{};
    std::array<QLineEdit*, 3> m_caselle{};
    std::array<QScrollBar*, 3> m_spinner{};
    std::array<QCheckBox*, 3> m_opzSens{};
    QComboBox* m_cbTemperatura = nullptr;
    QComboBox* m_cbBattLogica = nullptr;
    QComboBox* m_cbBattMotori = nullptr;
    QPushButton* m_pulOK = nullptr;
    QPushButton* m_pulAnnulla = nullptr;
};
