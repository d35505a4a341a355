/*
 * Builds the main window first, and around it the access objects of the other windows, each given
 * the main window's link and the main window itself. The constructor then writes their pointers
 * into the main window's set of windows, which is how the main window reaches them. The destructor
 * takes them out of that set before destroying them. Each accessor passes through to a lazy
 * window: get() builds it, and seCaricata() only asks whether it exists.
 */
#include "app/Applicazione.h"

#include "app/AccessoSplash.h"
#include "camera/AccessoCamera.h"
#include "camera/AccessoImmaginiAcquisite.h"
#include "camera/LibreriaImmagini.h"
#include "esploratore/AccessoEsploratore.h"
#include "link/Collegamento.h"
#include "movelists/AccessoEditor.h"
#include "movelists/AccessoProcessore.h"
#include "principale/frmPrincipale.h"

#include <QDir>

// Members are built in declaration order, not in the order of this list. m_principale comes first
// because linea() and every lambda here read it. m_editor is declared before m_processore, which
// takes *m_editor.
Applicazione::Applicazione(SerialPort* porta)
    : m_principale(std::make_unique<frmPrincipale>(porta)), m_splash(std::make_unique<AccessoSplash>()),
      m_editor(std::make_unique<AccessoEditor>(m_principale.get(), linea(), m_principale->finestre(),
                                               [p = m_principale.get()] { p->mostraCamera(); })),
      m_esploratore(std::make_unique<AccessoEsploratore>(linea(), m_principale.get())),
      // The load step makes the program's folder the current one before anything reaches the processor.
      m_processore(std::make_unique<AccessoProcessore>(
          m_principale.get(), [] { return QDir::currentPath(); }, *m_editor, linea(),
          [p = m_principale.get()] { p->pulConnetti_Click(); })) {
    // The library exists before the acquired-images object and the camera, because both are given
    // it.
    m_libreria = std::make_unique<LibreriaImmagini>();
    m_immaginiAcquisite = std::make_unique<AccessoImmaginiAcquisite>(*m_libreria, m_principale.get());
    ContestoCamera contesto;
    contesto.ModoCamera = [p = m_principale.get()] { return p->ModoCamera(); };
    contesto.impostaModoCamera = [p = m_principale.get()](bool camera) { p->impostaModoCamera(camera); };
    contesto.libreria = m_libreria.get();
    m_camera = std::make_unique<AccessoCamera>(linea(), contesto, *m_immaginiAcquisite, m_principale.get());
    // A library that cannot be read stays empty; the program goes on without it.
    m_principale->caricaLibreriaImmagini = [this] { m_libreria->Carica(frmNomeImmagine::FileLibreria); };

    // A copy of the main window's set goes back through impostaFinestre, with these six entries
    // filled in and the rest kept as they were.
    Finestre f = m_principale->finestre();
    f.splash = m_splash.get();
    f.editor = m_editor.get();
    f.esploratore = m_esploratore.get();
    f.camera = m_camera.get();
    f.immaginiAcquisite = m_immaginiAcquisite.get();
    f.processore = m_processore.get();
    m_principale->impostaFinestre(f);
}

Applicazione::~Applicazione() {
    // The windows go before the main window that some of them belong to; the link stops handing the
    // robot's messages to them first.
    Finestre f = m_principale->finestre();
    // These four entries go back to what a default-built Finestre holds, so the main window no
    // longer reaches those objects once they are destroyed below.
    f.esploratore = Finestre().esploratore;
    f.processore = Finestre().processore;
    f.camera = Finestre().camera;
    f.immaginiAcquisite = Finestre().immaginiAcquisite;
    m_principale->impostaFinestre(f);
    // The lambda captures this, so it is cleared before its owner goes.
    m_principale->caricaLibreriaImmagini = nullptr;
    // The camera goes before the acquired-images object, whose reference its name-dialog factory
    // holds, and the processor goes before the editor it was given. m_principale, declared first,
    // is destroyed last.
    m_camera.reset();
    m_immaginiAcquisite.reset();
    m_esploratore.reset();
    m_processore.reset();
    m_editor.reset();
    m_splash.reset();
}

LineaRobot& Applicazione::linea() {
    return m_principale->collegamento();
}

frmSchermataIniziale* Applicazione::splash() {
    return m_splash->finestra().get();
}
bool Applicazione::splashCaricato() const {
    return m_splash->finestra().seCaricata();
}
frmEditor* Applicazione::editor() {
    return m_editor->finestra().get();
}
bool Applicazione::editorCaricato() const {
    return m_editor->finestra().seCaricata();
}
// Builds the camera window without Form_Load; mostra is the path that runs it.
frmCamera* Applicazione::camera() {
    return m_camera->finestra().get();
}
bool Applicazione::cameraCaricata() const {
    return m_camera->finestra().seCaricata();
}
frmNomeImmagine* Applicazione::nomeImmagine() {
    return m_camera->nomeImmagine().get();
}
bool Applicazione::nomeImmagineCaricato() const {
    return m_camera->nomeImmagine().seCaricata();
}
frmImmaginiAcquisite* Applicazione::immaginiAcquisite() {
    return m_immaginiAcquisite->finestra().get();
}
bool Applicazione::immaginiAcquisiteCaricata() const {
    return m_immaginiAcquisite->finestra().seCaricata();
}
frmEsploraFile* Applicazione::esploratore() {
    return m_esploratore->finestra().get();
}
bool Applicazione::esploratoreCaricato() const {
    return m_esploratore->finestra().seCaricata();
}
frmProcessor* Applicazione::processore() {
    return m_processore->finestra().get();
}
bool Applicazione::processoreCaricato() const {
    return m_processore->finestra().seCaricata();
}

// The main window's initialize and load steps run before it is shown.
void Applicazione::avvia() {
    m_principale->Form_Initialize();
    m_principale->Form_Load();
    m_principale->show();
}
