#pragma once
// The program's windows: the main window, which owns the link, and the others, each reached through its
// interface and built at its first use.
#include <memory>

class AccessoCamera;
class AccessoEditor;
class AccessoEsploratore;
class AccessoImmaginiAcquisite;
class AccessoProcessore;
class AccessoSplash;
class LibreriaImmagini;
class LineaRobot;
class SerialPort;
class frmCamera;
class frmEditor;
class frmEsploraFile;
class frmImmaginiAcquisite;
class frmNomeImmagine;
class frmProcessor;
class frmPrincipale;
class frmSchermataIniziale;

class Applicazione {
public:
    explicit Applicazione(SerialPort* porta);
    ~Applicazione();

    frmPrincipale& principale() { return *m_principale; }

    // Start-up as the program does it: the splash, the load step, then the main window on the screen.
    void avvia();

    frmSchermataIniziale* splash(); // created (hidden) when it does not exist
    bool splashCaricato() const;
    frmEditor* editor(); // created (hidden) at its first use
    bool editorCaricato() const;
    // The picture library, loaded by the main window's load step.
    LibreriaImmagini& libreriaImmagini() { return *m_libreria; }
    frmCamera* camera(); // created (hidden) at its first use, without its load step
    bool cameraCaricata() const;
    frmNomeImmagine* nomeImmagine();
    bool nomeImmagineCaricato() const;
    frmImmaginiAcquisite* immaginiAcquisite();
    bool immaginiAcquisiteCaricata() const;
    frmEsploraFile* esploratore(); // created (hidden) at its first use
    bool esploratoreCaricato() const;
    frmProcessor* processore(); // created (hidden) at its first use
    bool processoreCaricato() const;

private:
    LineaRobot& linea(); // the link as the other windows get it

    std::unique_ptr<frmPrincipale> m_principale;
    std::unique_ptr<AccessoSplash> m_splash;
    std::unique_ptr<AccessoEditor> m_editor;
    std::unique_ptr<LibreriaImmagini> m_libreria;
    std::unique_ptr<AccessoImmaginiAcquisite> m_immaginiAcquisite;
    std::unique_ptr<AccessoCamera> m_camera;
    std::unique_ptr<AccessoEsploratore> m_esploratore;
    std::unique_ptr<AccessoProcessore> m_processore;
};
