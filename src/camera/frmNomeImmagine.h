#pragma once
// The naming dialog "Dai un nome all'immagine": draws the captured picture two rows per timer tick from
// its own copy, filters the typed name, and on OK appends the picture to the library under a new name.
// It does not block the other windows: the camera keeps running meanwhile.
#include "camera/Acquisizione.h"

#include <QDialog>

class AttesaRisposta;
class FinestraImmaginiAcquisite;
class GuardedTimer;
class LibreriaImmagini;
class QLabel;
class QLineEdit;
class QPushButton;

class frmNomeImmagine : public QDialog {
    Q_OBJECT
public:
    static inline const QString FileLibreria = QStringLiteral("Immagini.dat");

    // `stato` writes status-bar panel 3 (a store that failed says so there).
    frmNomeImmagine(LibreriaImmagini& libreria, FinestraImmaginiAcquisite& immaginiAcquisite,
                    AttesaRisposta& stato, QWidget* principale = nullptr);

    // A capture: the first two rows at once, then the dialog shows and the timer draws the rest.
    void AcquisisciImmagine(const Video::ImmagineCatturata& catturata);
    const Video::ImmagineCatturata& ImmagineCatturata() const { return m_catturata; }

    QWidget* imgAcquisita() const { return m_imgAcquisita; }
    QLabel* lblAttesa() const { return m_lblAttesa; }
    QLineEdit* txtNomeImmagine() const { return m_txtNomeImmagine; }
    QPushButton* pulOK() const { return m_pulOK; }
    QPushButton* pulAnnulla() const { return m_pulAnnulla; }
    GuardedTimer* tmrAcquisizione() const { return m_tmrAcquisizione; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // Handlers.
    void tmrAcquisizione_Timer();
    void pulOK_Click();
    void pulAnnulla_Click();
    void Form_Activate();

    void passoAnteprima();

    LibreriaImmagini& m_libreria;
    FinestraImmaginiAcquisite& m_immaginiAcquisite;
    AttesaRisposta& m_stato;
    Video::ImmagineCatturata m_catturata;

    QWidget* m_imgAcquisita;
    QLabel* m_lblAttesa;
    QLineEdit* m_txtNomeImmagine;
    QPushButton* m_pulOK;
    QPushButton* m_pulAnnulla;
    GuardedTimer* m_tmrAcquisizione;
};
