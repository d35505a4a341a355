#pragma once
// The simulated robot (orvek-sim, found through ORVEK_SIM) in a temporary program folder, for end-to-end
// tests. The program finds it as COMn in that folder; the working folder from before comes back when the
// robot goes. Records what the robot received and sent, with the simulator's own times, and steers it
// through its control lines.
#include "CartellaProgramma.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>

class SimRobot : public QObject {
    Q_OBJECT
public:
    // One line of the simulator's log: milliseconds since it started and the bytes.
    struct Lettura {
        qint64 ms;
        QByteArray dati;
    };

    explicit SimRobot(QObject* padre = nullptr);
    ~SimRobot() override;

    // Starts the simulator as port `porta` in cartella() with the extra options given, and waits for it
    // to be ready. False (with errore() saying why) when it could not start.
    bool avvia(const QStringList& opzioni = {}, int porta = 3);
    QString errore() const { return m_errore; }

    QString cartella() const { return m_cartella.percorso(); }
    // Writes "Porta COM" in cartella() as the program does: the text and CR LF.
    void scriviFilePorta(const QString& testo) const;

    // Copies the real program (found through CORDANE_BIN) into cartella(), where it finds the robot as
    // COMn and keeps its files, and starts it from another folder with the given environment and output
    // channels. False (with errore() saying why) when it could not be copied or started.
    bool avviaProgramma(QProcess& programma, const QProcessEnvironment& ambiente,
                        QProcess::ProcessChannelMode canali = QProcess::ForwardedChannels);

    // Sends control lines and returns once the simulator has applied them; false when it refused one.
    bool comanda(const QString& riga);
    // Sends a control line without waiting (hangup ends the simulator, so nothing would come back).
    void scrivi(const QString& riga);

    // Puts a picture (packed colours as the program stores them, row by row) into the camera's image with
    // its top-left pixel at the program's frame pixel (colonna, riga), from the next frame on.
    bool mostraRettangolo(int colonna, int riga, int larghezza, int altezza, const QList<quint32>& colori);
    // A packed colour R + 256 G + 65536 B as the camera's RGB565, each channel to the nearest step.
    static quint16 inRgb565(quint32 colore);

    // The control lines the simulator refused ("err" lines other than the echo markers).
    const QList<QByteArray>& rifiutate() const { return m_rifiutate; }
    // The log's lines of other kinds (the camera's row counts), and the size of the whole log in bytes.
    const QList<QByteArray>& altre() const { return m_altre; }
    qint64 dimensioneLog() const { return m_dimensioneLog; }

    // Everything the robot received, joined, and the log lines it came in.
    QByteArray ricevuti() const { return m_ricevuti; }
    const QList<Lettura>& letture() const { return m_letture; }
    const QList<Lettura>& inviati() const { return m_inviati; }
    // When (simulator ms) each occurrence of `sequenza` in ricevuti() from `da` on was complete.
    QList<qint64> istanti(const QByteArray& sequenza, int da = 0) const;
    int quante(const QByteArray& sequenza, int da = 0) const { return int(istanti(sequenza, da).size()); }

    // Waits until the robot has received `n` occurrences of `sequenza` (from byte `da` on).
    bool attendiRicevuti(const QByteArray& sequenza, int n = 1, int da = 0, int limiteMs = 10000);

    bool inEsecuzione() const { return m_processo.state() != QProcess::NotRunning; }
    bool attendiFine(int limiteMs = 10000);

signals:
    void ricevuto(const QByteArray& dati);
    void inviato(const QByteArray& dati);

private:
    void leggiUscita();

    CartellaProgramma m_cartella;
    QProcess m_processo;
    QString m_errore;
    QByteArray m_ricevuti;
    QList<qint64> m_fineLettura; // the simulator's time of each byte of m_ricevuti
    QList<Lettura> m_letture;
    QList<Lettura> m_inviati;
    QList<QByteArray> m_rifiutate;
    QList<QByteArray> m_altre;
    qint64 m_dimensioneLog = 0;
    bool m_pronto = false;
    int m_ultimoEco = 0;
    int m_ecoVisto = 0;
};
