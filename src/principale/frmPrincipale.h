#pragma once
// The main window: the toolbar, the status and progress bars, the sensor indicators, and the manual panel
// it composes with them. It owns the link to the robot, shows what the link reports, and records the
// panel's actions into the move list. Its handlers are spread over several files by concern.
#include "link/Collegamento.h"
#include "link/VistaCollegamento.h"
#include "panel/Registrazione.h"
#include "principale/Finestre.h"

#include <QMainWindow>
#include <functional>

class BarraPulsanti;
class BarraStato;
class GuardedTimer;
class Immagine;
class PannelloManuale;
class QLabel;
class QProgressBar;
class SerialPort;
class Shape;

class frmPrincipale : public QMainWindow, private VistaCollegamento, private Registrazione {
    Q_OBJECT
public:
    explicit frmPrincipale(SerialPort* COM, QWidget* padre = nullptr);
    ~frmPrincipale() override;

    // The link, which the other windows get as their LineaRobot; the names below forward to it.
    Collegamento& collegamento() { return *m_collegamento; }
    // The other windows; the link hands its messages to the camera, explorer and list processor here.
    const Finestre& finestre() const { return m_finestre; }
    void impostaFinestre(const Finestre& finestre);

    // Link life cycle.
    void pulConnetti_Click() { m_collegamento->pulConnetti_Click(); }
    void AllaRisposta(const QString& Stringa) { m_collegamento->AllaRisposta(Stringa); }
    void scriviStato(const QString& testo) override; // status-bar panel 3
    void scriviStatoConNome(const QString& modello, const QString& nome) override;
    bool connesso() const { return m_collegamento->connesso(); }
    GuardedTimer* tmrChiusuraAutomatica() const { return m_collegamento->tmrChiusuraAutomatica(); }
    GuardedTimer* tmrElabInput() const { return m_collegamento->tmrElabInput(); }
    GuardedTimer* tmrSensori() const { return m_collegamento->tmrSensori(); }
    GuardedTimer* tmrControllaConn() const { return m_collegamento->tmrControllaConn(); }

    // Toolbar.
    BarraPulsanti* barraPulsanti() const { return m_BarraPulsanti; }
    bool ModoCamera() const;
    void impostaModoCamera(bool camera);
    void mostraCamera(); // the camera button's routine: ModoCamera set, the camera window shown
    // The options dialog, modal; tests replace it.
    std::function<void()> mostraOpzioni;

    BarraStato* barraStato() const { return m_BarraStato; }
    QProgressBar* barraCaricamento() const { return m_BarraCaricamento; }

    // Start-up: the splash and the program folder, then the load step.
    void Form_Initialize();
    void Form_Load();
    void impostaCartellaProgramma(const QString& cartella) { m_cartellaProgramma = cartella; }
    // A close the system or another program asks for (session end, a termination signal): no question,
    // the goodbye byte, and the end.
    void chiudiDaSistema();
    // Where the window goes on a screen of the given size (all in twips).
    static QPoint posizioneIniziale(int larghezzaSchermo, int altezzaSchermo, int larghezza, int altezza);

    // Recording into the move list.
    bool InserimentoAttivo() override;
    void Aggiungi(const QString& Stringa) override;

    // The load step's picture library: the program installs it, the library being the camera's data.
    std::function<void()> caricaLibreriaImmagini;

    // The manual panel, which lies over the whole client area beneath the toolbar and the indicators.
    PannelloManuale* pannello() const { return m_pannello; }
    QWidget* ImgTesta() const;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void costruisciIndicatori(QWidget* area);
    void Form_Resize();
    void Form_Activate();
    bool Form_QueryUnload(bool richiestaUtente);
    // The toolbar's buttons, and the watchdog's press of button 1.
    void BarraPulsanti_ButtonClick(int indice);
    void eseguiPulsante(int indice);
    void Disconnetti();

    // What the link shows here.
    void scriviStatoLink(const QString& testo) override;
    void scriviTipoMessaggio(int tipo) override;
    void impostaBarra(int valore) override;
    void abilitaConnessione(bool abilitato) override;
    void collegato() override;
    void premiConnessione() override;
    QWidget* finestraDialoghi() override { return this; }
    bool vuoleRigheVideo() override { return ModoCamera(); }
    bool splashVisibile() override;
    void scriviSplash(const QString& testo) override;
    void avviaAnimazioneSplash() override;
    bool rinunciaCollegamento() override;
    void azzeraRinunciaCollegamento() override;
    void mostraTemperatura(int gradi) override;
    void mostraBatterie(int logica, int motori) override;
    void mostraUltrasuoni(int destro, int centro, int sinistro) override;

    Collegamento* m_collegamento;
    Finestre m_finestre;

    BarraPulsanti* m_BarraPulsanti = nullptr;
    BarraStato* m_BarraStato = nullptr;
    QProgressBar* m_BarraCaricamento = nullptr;

    QLabel* m_lblTemperatura = nullptr;
    Immagine* m_imgSensori = nullptr;
    Immagine* m_imgBattLogica = nullptr;
    Immagine* m_imgBattMotori = nullptr;
    QWidget* m_imgLivBattLogica = nullptr; // level bars (BarraLivello)
    QWidget* m_imgLivBattMotori = nullptr;
    Shape* m_shpUltrasuoniDx = nullptr;
    Shape* m_shpUltrasuoniCe = nullptr;
    Shape* m_shpUltrasuoniSx = nullptr;

    QString m_cartellaProgramma;
    bool m_chiusuraDiSistema = false;

    PannelloManuale* m_pannello = nullptr;
};
