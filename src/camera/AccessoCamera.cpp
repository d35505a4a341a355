/*
 * Holds two lazily built windows, the picture-name dialog and the camera, and gives the camera the
 * name dialog's holder through its context. Showing runs the camera's load step only when the
 * camera is first built. Closing and line handling act only on a camera that already exists.
 */
#include "camera/AccessoCamera.h"

#include "link/LineaRobot.h"

#include <QPointer>

AccessoCamera::AccessoCamera(LineaRobot& linea, ContestoCamera contesto,
                             FinestraImmaginiAcquisite& immaginiAcquisite, QWidget* principale)
    : m_nomeImmagine([&linea, libreria = contesto.libreria, &immaginiAcquisite, principale] {
          return new frmNomeImmagine(*libreria, immaginiAcquisite, linea, principale);
      }),
      m_camera([this, &linea, contesto, principale]() mutable {
          contesto.nomeImmagine = &m_nomeImmagine;
          return new frmCamera(linea, contesto, principale);
      }) {}

void AccessoCamera::mostra() {
    const bool nuova = !m_camera.seCaricata();
    QPointer<frmCamera> camera = m_camera.get();
    // The QPointer turns null if the window is destroyed during Form_Load. A false result unloads
    // it, so the next mostra builds and loads it again.
    if (nuova) {
        // The load step waits for the robot twice; the window may be gone when it returns.
        const bool resta = camera->Form_Load();
        if (!camera) return;
        if (!resta) {
            m_camera.scarica();
            return;
        }
    }
    if (camera->isMinimized())
        camera->showNormal();
    else
        camera->show();
    camera->raise();
    camera->activateWindow();
}

bool AccessoCamera::mostrata() {
    return m_camera.seCaricata() && m_camera.get()->isVisible();
}

void AccessoCamera::chiudi() {
    if (m_camera.seCaricata()) m_camera.get()->close();
}

void AccessoCamera::CalcolaRiga(const QByteArray& riga) {
    if (m_camera.seCaricata()) m_camera.get()->CalcolaRiga(riga);
}
