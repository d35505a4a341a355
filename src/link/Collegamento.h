#pragma once
// The link to the robot: the port, the receive buffer, the link timers, the connect attempt, the
// watchdog, the answer wait, the link's part of the disconnect, and the input processor. It is no
// window; the main window owns it and shows what it reports (VistaCollegamento). The other windows get
// it as a LineaRobot.
#include "link/BufferIngresso.h"
#include "link/LineaRobot.h"

#include <QObject>
#include <QPointer>

class GuardedTimer;
class RicevitoreFile;
class RicevitoreSensori;
class RicevitoreVideo;
class SerialPort;
class VistaCollegamento;
class frmImpostaPorta;

class Collegamento : public QObject, public LineaRobot {
    Q_OBJECT
public:
    // Takes the port over.
    Collegamento(SerialPort* COM, VistaCollegamento& vista, QObject* padre = nullptr);
    ~Collegamento() override;

    SerialPort& COM() const { return *m_COM; }

    // Where the messages the window does not show go; null puts back the receiver that does nothing.
    void impostaRicevitori(RicevitoreVideo* video, RicevitoreFile* file, RicevitoreSensori* sensori);

    // Life cycle.
    void pulConnetti_Click(); // the connect attempt, to its success or failure
    void Disconnetti();       // timers off, the goodbye byte, the port closed with its bytes
    bool connesso() const;    // the watchdog runs and the port is open
    void AllaRisposta(const QString& Stringa) override;
    void scriviStato(const QString& testo) override;
    void scriviStatoConNome(const QString& modello, const QString& nome) override;

    // What the windows use of the port.
    void write(const QByteArray& dati) override;
    bool isOpen() const override;
    void scartaInArrivo() override;
    // The goodbye byte pushed onto the line at once, for a program that ends now.
    void congedoFinale();

    // The input processor and its buffer.
    void PrelevaInput();
    BufferIngresso& bufferIngresso() { return m_BufferIngresso; }

    GuardedTimer* tmrChiusuraAutomatica() const { return m_tmrChiusuraAutomatica; }
    GuardedTimer* tmrElabInput() const { return m_tmrElabInput; }
    GuardedTimer* tmrSensori() const { return m_tmrSensori; }
    GuardedTimer* tmrControllaConn() const { return m_tmrControllaConn; }

    // The port dialog, created at its first use and kept (hidden) for the rest of the run.
    frmImpostaPorta* finestraPorta();

private:
    // Connecting.
    void ApriPorta();
    QString ImpostaPorta();
    void passiFallimento();
    void passiSuccesso();
    void chiudiPorta(); // every end of the link: the port closed, its bytes dropped

    // Timers.
    void tmrChiusuraAutomatica_Timer();
    void tmrSensori_Timer();
    void tmrControllaConn_Timer();
    void tmrElabInput_Timer();

    // Input processor.
    enum class Esito { Fatto, Incompleto, Ricomincia };
    Esito elaboraMessaggio(int& LunghezzaMessaggio);
    bool attendiByte(int quanti);
    bool datiFileAttesi(bool& attesi);
    template <class F> void consegna(F&& f);
    void mostraTipoMessaggio();

    SerialPort* m_COM;
    VistaCollegamento& m_vista;
    RicevitoreVideo* m_video;
    RicevitoreFile* m_file;
    RicevitoreSensori* m_sensori;
    BufferIngresso m_BufferIngresso;

    GuardedTimer* m_tmrChiusuraAutomatica = nullptr;
    GuardedTimer* m_tmrElabInput = nullptr;
    GuardedTimer* m_tmrSensori = nullptr;
    GuardedTimer* m_tmrControllaConn = nullptr;
    QPointer<frmImpostaPorta> m_frmImpostaPorta;

    // Kept between calls of the link handlers.
    bool m_CollegamentoScaduto = false; // the time-out timer ended the connect attempt
    bool m_InvioFatto = false;
    bool m_MancataRisposta = false;
    int m_UltimoConteggio = 0;
    int m_tipoDaMostrare = -1; // the type panel 2 is still to show, -1 for none
};
