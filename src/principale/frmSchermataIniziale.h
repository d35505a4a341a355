#pragma once
// The splash shown while the program starts (and connects, when the settings ask for it).
#include <QWidget>

class GuardedTimer;
class Immagine;
class QLabel;
class QPushButton;

class frmSchermataIniziale : public QWidget {
    Q_OBJECT
public:
    static constexpr int Fotogrammi = 6;

    explicit frmSchermataIniziale(QWidget* padre = nullptr);

    QLabel* lblColl() const { return m_lblColl; }
    QLabel* lblVersion() const { return m_lblVersion; }
    GuardedTimer* tmrAnimazione() const { return m_tmrAnimazione; }
    QPushButton* pulNonCollegare() const { return m_pulNonCollegare; }
    Immagine* imgAttesa() const { return m_imgAttesa; }

    // The user gave up the connection; the connect attempt clears it when it fails.
    bool RinunciaCollegamento() const { return m_RinunciaCollegamento; }
    void impostaRinunciaCollegamento(bool rinuncia) { m_RinunciaCollegamento = rinuncia; }
    int FotogrammaAttesa = 0;

    static QString percorsoFotogramma(int numero);
    // "Versione " + major.minor.revision of the program ("5.6.0.3" and "5.6.3" both show 5.6.3).
    static QString testoVersione(const QString& versione);

protected:
    // Closing it from the window manager gives the connection up, as "Non collegare" does; start-up
    // takes it off the screen once the attempt has ended.
    void closeEvent(QCloseEvent* e) override;

private:
    void tmrAnimazione_Timer();
    void pulNonCollegare_Click();

    QLabel* m_lblColl;
    QLabel* m_lblVersion;
    GuardedTimer* m_tmrAnimazione;
    QPushButton* m_pulNonCollegare;
    Immagine* m_imgAttesa;
    bool m_RinunciaCollegamento = false;
};
