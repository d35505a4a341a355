// The camera window: loading and closing with the video, the rows and frames, the zoom.
#include "camera/frmCamera.h"

#include "camera/Riquadro.h"
#include "camera/SchermoCamera.h"
#include "camera/frmNomeImmagine.h"
#include "common/ErroreProgramma.h"
#include "common/Twips.h"
#include "common/Waits.h"
#include "link/ComandiOrvek.h"
#include "link/LineaRobot.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QScreen>

using namespace ComandiOrvek;

namespace {
// The window's top on the screen, in twips; it is centred across.
constexpr int AltoIniziale = 1200;
} // namespace

frmCamera::frmCamera(LineaRobot& linea, const ContestoCamera& contesto, QWidget* principale)
    : QWidget(principale, Qt::Window), m_linea(linea), m_contesto(contesto) {
    setObjectName(QStringLiteral("frmCamera"));
    setWindowTitle(QStringLiteral("Camera"));
    setWindowIcon(QIcon(QStringLiteral(":/pulsanti/3.svg")));
    // Closing this window does not quit the application.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_Schermo = new SchermoCamera(this);
    // Both frames and the label are children of the picture box, so their geometry is in its
    // pixels, the same ones the mouse signals carry.
    m_shpSelezione = new Riquadro(QStringLiteral("shpSelezione"), QPen(QColor(0, 128, 0), 1, Qt::DotLine),
                                  QBrush(QColor(0, 192, 0), Qt::FDiagPattern), false, m_Schermo);
    m_shpImgRilevata = new Riquadro(QStringLiteral("shpImgRilevata"), QPen(QColor(0, 192, 0), 2),
                                    QBrush(QColor(128, 255, 255), Qt::DiagCrossPattern), true, m_Schermo);
    m_lblNomeImmagine = new QLabel(m_Schermo);
    m_lblNomeImmagine->setObjectName(QStringLiteral("lblNomeImmagine"));
    m_lblNomeImmagine->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette testo = m_lblNomeImmagine->palette();
    testo.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_lblNomeImmagine->setPalette(testo);
    QFont carattere(QStringLiteral("Comic Sans MS"));
    carattere.setPointSizeF(9.75);
    carattere.setBold(true);
    carattere.setItalic(true);
    m_lblNomeImmagine->setFont(carattere);
    m_lblNomeImmagine->hide();

    connect(m_Schermo, &SchermoCamera::Resize, this, &frmCamera::Schermo_Resize);
    connect(m_Schermo, &SchermoCamera::DblClick, this, &frmCamera::Schermo_DblClick);
    connect(m_Schermo, &SchermoCamera::MouseDown, this, &frmCamera::Schermo_MouseDown);
    connect(m_Schermo, &SchermoCamera::MouseMove, this, &frmCamera::Schermo_MouseMove);
    connect(m_Schermo, &SchermoCamera::MouseUp, this, &frmCamera::Schermo_MouseUp);

    // The box then covers the whole client area, and Form_Resize keeps it that way.
    resize(dimensioneIniziale());
    m_Schermo->setGeometry(rect());
}

frmCamera::~frmCamera() = default;

QSize frmCamera::dimensioneIniziale() {
    // 4 screen pixels per camera pixel, the frame one zoom step in from the corner, a step's margin
    // around it.
    constexpr int zoom = 4;
    // (80 + 2) x 4 + 4 by (60 + 2) x 4 gives 332 x 248 pixels.
    return QSize((Video::Colonne + 2) * zoom + 4, (Video::Righe + 2) * zoom);
}

bool frmCamera::Form_Load() {
    if (!m_contesto.ModoCamera()) return false;
    // Without a primary screen, the centring assumes a screen 12000 twips wide.
    int larghezzaSchermo = 12000;
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        larghezzaSchermo = pixelInTwips(schermo->geometry().width());
    const int larghezza = pixelInTwips(frameGeometry().width());
    move(twipsInPixel(larghezzaSchermo / 2 - larghezza / 2), twipsInPixel(AltoIniziale));
    AvviaVideo();
    return true;
}

void frmCamera::AvviaVideo() {
    m_FattoreRisoluzione = Video::FattoreVideo;
    QPointer<frmCamera> io(this);
    const bool partito = PartenzaVideo(m_linea, m_linea, Video::FattoreVideo, 0);
    // If the window is destroyed during the start, the guard returns before touching any member.
    if (!io) return;
    if (!partito) {
        // Factor 0 makes row handling, mouse selection and picture-box resizes do nothing, and
        // makes activation print Fallito.
        m_FattoreRisoluzione = 0;
        m_linea.scriviStato(QString());
        return;
    }
    // The zoom follows the picture's size from now on; a start after a failed one must not draw at 0.
    calcolaIngrandimento();
}

void frmCamera::AzzeraRicezione() {
    // Pending input is dropped and the row count reset, so the next row received lands in row 1 of
    // a new frame.
    m_linea.scartaInArrivo();
    CalcolaRiga(QByteArrayLiteral("Azzera"));
    Waits::cediEventi();
}

bool frmCamera::event(QEvent* e) {
    const bool esito = QWidget::event(e);
    // The base handling runs first; activation then prints Fallito if the video did not start.
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return esito;
}

void frmCamera::Form_Activate() {
    if (m_FattoreRisoluzione == 0) m_Schermo->stampa(QStringLiteral("Fallito"));
}

void frmCamera::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmCamera::Form_Resize() {
    // The size of a minimised window is skipped, so the box keeps its last geometry.
    if (!isMinimized()) m_Schermo->setGeometry(rect());
}

void frmCamera::Schermo_Resize() {
    if (m_FattoreRisoluzione == 0) return;
    // A new size clears the view and recomputes the zoom from the box width; the next complete
    // frame is drawn at that zoom.
    m_Schermo->Cls();
    calcolaIngrandimento();
}

void frmCamera::calcolaIngrandimento() {
    m_Ingrandimento = Video::Ingrandimento(pixelInTwips(m_Schermo->width()), m_FattoreRisoluzione);
}

void frmCamera::Schermo_DblClick() {
    QPointer<frmCamera> io(this);
    FermaVideo(m_linea);
    AzzeraRicezione();
    // The guards after the reset and after the start return if the window went away during them.
    if (!io) return;
    // The picture of the new start is drawn on an empty view: "Fallito" printed before it would stay in
    // the border the frame leaves.
    m_Schermo->Cls();
    AvviaVideo();
    if (!io) return;
    // A selection released before the restart is dropped rather than captured from the new video's
    // first frame.
    m_SelezioneDaAcquisire = false;
    m_Schermo->update();
}

void frmCamera::closeEvent(QCloseEvent* e) {
    e->accept();
    // Only the first close runs the unload steps; later ones are only accepted.
    if (m_inChiusura) return;
    m_inChiusura = true;
    Form_Unload();
    scaricaFinestra(this);
}

void frmCamera::Form_Unload() {
    // The stop commands are sent only when the link is open and the video started.
    if (m_linea.isOpen() && m_FattoreRisoluzione != 0) {
        FermaVideo(m_linea);
        m_linea.scriviStato(QStringLiteral("Video interrotto"));
        Comando1D(m_linea);
        Comando1C(m_linea);
    }
    m_contesto.impostaModoCamera(false);
    AzzeraRicezione();
}

void frmCamera::CalcolaRiga(const QByteArray& Riga) {
    // Rows are ignored until the video has started, and while the window is hidden.
    if (m_FattoreRisoluzione == 0 || !isVisible()) return;
    try {
        if (m_ricezione.CalcolaRiga(Riga) == Video::RicezioneVideo::Esito::FotogrammaCompleto)
            fotogrammaCompleto();
    } catch (const ErroreProgramma&) {
        m_linea.scriviStato(TestoErrore);
    }
}

void frmCamera::fotogrammaCompleto() {
    // The capture and the search both read the frame just drawn, before the next row can overwrite
    // it.
    m_Schermo->disegnaFotogramma(m_ricezione.fotogramma().immagine(), m_Ingrandimento);
    if (m_SelezioneDaAcquisire) AcquisisciSelezione();
    CercaImmagini();
}
