// Start-up, activation, minimising and closing of the main window.
#include "principale/frmPrincipale.h"

#include "common/Gest_File.h"
#include "common/GuardedTimer.h"
#include "common/ProgramEnd.h"
#include "common/Twips.h"
#include "common/Waits.h"
#include "link/BarraStato.h"
#include "panel/PannelloManuale.h"
#include "principale/ImpostazioniFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

// The events are yielded so the splash can paint. Then the current folder becomes the program's,
// so the relative names "Porta COM" and Prog.dat resolve there.
void frmPrincipale::Form_Initialize() {
    m_finestre.splash->mostra();
    Waits::cediEventi();
    QDir::setCurrent(m_cartellaProgramma);
}

void frmPrincipale::Form_Load() {
    m_pannello->Form_Load();

    // Left empty when reading throws, and collegaAllAvvio then treats that as connect.
    std::optional<QByteArray> prog;
    try {
        prog = ImpostazioniFile::LeggiProg();
    } catch (const Gest_File::ErroreFile&) {
    }
    if (ImpostazioniFile::collegaAllAvvio(prog)) {
        pulConnetti_Click();
    } else {
        // Without a connection the automatic-close timer is stopped and status panel 1 says so.
        tmrChiusuraAutomatica()->setEnabled(false);
        m_BarraStato->impostaTesto(1, QStringLiteral("Non connesso"));
    }

    if (caricaLibreriaImmagini) caricaLibreriaImmagini();

    // These values are used when there is no primary screen.
    int larghezzaSchermo = 12000;
    int altezzaSchermo = 9000;
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        larghezzaSchermo = pixelInTwips(schermo->geometry().width());
        altezzaSchermo = pixelInTwips(schermo->geometry().height());
    }
    // Uses the frame size, so the border and title are included in the centring.
    const QSize esterna = frameGeometry().size();
    const QPoint posizione = posizioneIniziale(larghezzaSchermo, altezzaSchermo,
                                               pixelInTwips(esterna.width()), pixelInTwips(esterna.height()));
    move(twipsInPixel(posizione.x()), twipsInPixel(posizione.y()));

    m_finestre.splash->chiudi();
}

QPoint frmPrincipale::posizioneIniziale(int larghezzaSchermo, int altezzaSchermo, int larghezza,
                                        int altezza) {
    // On a 19200×10800 screen with an 8200×6000 window: top is 5400-3000+800=3200 and left is
    // 9600-4100=5500. At width 12000 the left is fixed at 1000 and the top is not shifted.
    int alto = altezzaSchermo / 2 - altezza / 2;
    int sinistra;
    if (larghezzaSchermo == 12000) {
        sinistra = 1000;
    } else {
        sinistra = larghezzaSchermo / 2 - larghezza / 2;
        alto += 800;
    }
    return QPoint(sinistra, alto);
}

void frmPrincipale::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    Form_Resize();
}

void frmPrincipale::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        Form_Resize();
    else if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmPrincipale::Form_Resize() {
    // Asking the editor to follow creates it (hidden) at the window's first resize.
    const bool minimizzata = windowState() & Qt::WindowMinimized;
    const bool normale =
        !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // Minimised and normal are reported separately, since maximised or full screen is neither.
    m_finestre.editor->seguiPrincipale(minimizzata, normale);
}

void frmPrincipale::Form_Activate() {
    m_pannello->ImgTesta()->setFocus();
}

void frmPrincipale::chiudiDaSistema() {
    m_chiusuraDiSistema = true;
    close();
}

void frmPrincipale::closeEvent(QCloseEvent* e) {
    // A system close passes false, so the editor is not asked and cannot keep the program open.
    if (Form_QueryUnload(!m_chiusuraDiSistema))
        e->accept();
    else
        e->ignore();
}

// False when the editor's questions kept the program open.
bool frmPrincipale::Form_QueryUnload(bool richiestaUtente) {
    // The editor is asked only when it is loaded and visible; its chiudi returning false cancels
    // the close.
    if (richiestaUtente && m_finestre.editor->caricata() && m_finestre.editor->visibile() &&
        !m_finestre.editor->chiudi())
        return false;
    // The link says goodbye before the immediate termination, after which nothing else runs.
    m_collegamento->congedoFinale();
    // At once: no other window's closing step runs, and nested waits are left behind.
    ProgramEnd::terminaSubito();
    return true;
}
