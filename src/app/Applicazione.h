#pragma once
// The program's windows: the main window, and the others built at their first use and forgotten when
// closed, wired into the main window.
#include <QPointer>
#include <memory>

class SerialPort;
class frmEditor;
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
    bool splashCaricato() const { return !m_splash.isNull(); }
    frmEditor* editor(); // created (hidden) at its first use
    bool editorCaricato() const;

    void mostraOpzioni();

private:
    void collegaFinestre();

    std::unique_ptr<frmPrincipale> m_principale;
    QPointer<frmSchermataIniziale> m_splash;
    QPointer<frmEditor> m_editor;
};
