#pragma once
// The camera window "Camera": starts the robot's video when it loads and stops it when it closes, gathers
// the rows the input processor hands over into frames, draws every complete frame enlarged, captures the
// selection the user drags over the picture and outlines the first flagged library picture it finds.
#include "camera/RicezioneVideo.h"
#include "common/FinestraPigra.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

class LineaRobot;
class LibreriaImmagini;
class QLabel;
class Riquadro;
class SchermoCamera;
class frmNomeImmagine;

// What the camera window reaches besides the link: the toolbar's camera mode, the picture library and
// the naming dialog (which outlives the camera window, so a preview goes on after the camera closes).
struct ContestoCamera {
    std::function<bool()> ModoCamera;
    std::function<void(bool)> impostaModoCamera;
    LibreriaImmagini* libreria = nullptr;
    FinestraPigra<frmNomeImmagine>* nomeImmagine = nullptr;
};

class frmCamera : public QWidget {
    Q_OBJECT
public:
    frmCamera(LineaRobot& linea, const ContestoCamera& contesto, QWidget* principale = nullptr);
    ~frmCamera() override;

    static inline const QString TestoErrore =
        QStringLiteral("Attenzione: errore nella visualizzazione delle immagini della videocamera!");

    // The load step: false when the camera mode is "" and the window must unload at once; otherwise it
    // centres itself and starts the video (waiting twice for the robot's answer).
    bool Form_Load();
    // The input processor's rows, and "Azzera".
    void CalcolaRiga(const QByteArray& Riga);

    // State, for the toolbar's callers and the tests.
    int FattoreRisoluzione() const { return m_FattoreRisoluzione; }
    int Ingrandimento() const { return m_Ingrandimento; }
    int RigaCorrente() const { return m_ricezione.rigaCorrente(); }
    bool SelezioneDaAcquisire() const { return m_SelezioneDaAcquisire; } // taken with the next picture
    const Video::Fotogramma& fotogramma() const { return m_ricezione.fotogramma(); }
    SchermoCamera* Schermo() const { return m_Schermo; }
    Riquadro* shpSelezione() const { return m_shpSelezione; }
    Riquadro* shpImgRilevata() const { return m_shpImgRilevata; }
    QLabel* lblNomeImmagine() const { return m_lblNomeImmagine; }

    // The window's client size when it opens: the zoom is then 4 and the whole frame shows.
    static QSize dimensioneIniziale();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Handlers.
    void Form_Activate();
    void Form_Resize();
    void Schermo_Resize();
    void Schermo_DblClick();
    void Schermo_MouseDown(int Button, int X, int Y);
    void Schermo_MouseMove(int Button, int X, int Y);
    void Schermo_MouseUp(int Button, int X, int Y);

    void AvviaVideo();
    void AzzeraRicezione();
    void Form_Unload();
    void calcolaIngrandimento();
    void fotogrammaCompleto();
    void AcquisisciSelezione();
    void CercaImmagini();
    bool nomeImmagineVisibile() const;

    LineaRobot& m_linea;
    ContestoCamera m_contesto;
    Video::RicezioneVideo m_ricezione;
    int m_FattoreRisoluzione = 0;
    int m_Ingrandimento = 0;
    bool m_SelezioneDaAcquisire = false;
    bool m_inChiusura = false;

    SchermoCamera* m_Schermo;
    QLabel* m_lblNomeImmagine;
    Riquadro* m_shpImgRilevata;
    Riquadro* m_shpSelezione;
};
