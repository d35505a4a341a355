/*
 * Builds the start-up splash: a frameless window of fixed size, laid out in twips, with the
 * program's name and version, a status label, a waiting image and a red "Non collegare" button.
 * The button, Esc and closing the window all set one give-up flag, which callers read through
 * RinunciaCollegamento and reset through impostaRinunciaCollegamento. A 200 ms timer cycles the
 * waiting image through frames 1 to Fotogrammi. Closing is refused, so the window stays until it
 * is taken off the screen by other means.
 */
#include "principale/frmSchermataIniziale.h"

#include "common/CentraSulloSchermo.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "common/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVersionNumber>

frmSchermataIniziale::frmSchermataIniziale(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmSchermataIniziale"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(dimensioneTwips(7320, 3885));
    // The wait cursor covers the whole window; the button sets its own arrow cursor below so it
    // still looks clickable.
    setCursor(Qt::WaitCursor);
    setStyleSheet(QStringLiteral("frmSchermataIniziale { background: #eef2f7; }"));

    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Frame1->setGeometry(rettangoloTwips(60, 60, 7200, 3765));

    auto* imgLogo = new Immagine(QStringLiteral("imgLogo"), Frame1);
    imgLogo->setGeometry(rettangoloTwips(240, 300, 1815, 2385));
    imgLogo->setImmagine(QStringLiteral(":/logo.svg"));

    auto* lblProductName = new QLabel(QStringLiteral("Cordane"), Frame1);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    lblProductName->setGeometry(rettangoloTwips(2400, 660, 4560, 900));
    QFont grande(QStringLiteral("Times New Roman"), 32, QFont::Bold, true);
    lblProductName->setFont(grande);
    lblProductName->setStyleSheet(QStringLiteral("color: #2e4e7e;"));

    auto* lblCompanyProduct = new QLabel(QStringLiteral("Controllo remoto per robot"), Frame1);
    lblCompanyProduct->setObjectName(QStringLiteral("lblCompanyProduct"));
    lblCompanyProduct->setGeometry(rettangoloTwips(2400, 300, 4560, 300));

    auto* Label1 = new QLabel(QStringLiteral("Programma per il controllo remoto di Orvek"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rettangoloTwips(2400, 1620, 4560, 300));

    // The version text comes from the application version through testoVersione.
    m_lblVersion = new QLabel(testoVersione(QCoreApplication::applicationVersion()), Frame1);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setGeometry(rettangoloTwips(2400, 2000, 4560, 300));

    m_lblColl = new QLabel(QStringLiteral("Apertura del programma..."), Frame1);
    m_lblColl->setObjectName(QStringLiteral("lblColl"));
    // Right-aligned, the label ends at 6480 twips (2400 + 4080), just before the waiting image at
    // 6540, so the status text sits next to the animation.
    m_lblColl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblColl->setGeometry(rettangoloTwips(2400, 2580, 4080, 300));

    m_imgAttesa = new Immagine(QStringLiteral("imgAttesa"), Frame1);
    m_imgAttesa->setGeometry(rettangoloTwips(6540, 2490, 480, 480));

    m_pulNonCollegare = new QPushButton(QStringLiteral("Non collegare"), Frame1);
    m_pulNonCollegare->setObjectName(QStringLiteral("pulNonCollegare"));
    m_pulNonCollegare->setGeometry(rettangoloTwips(4920, 3120, 2040, 420));
    m_pulNonCollegare->setStyleSheet(
        QStringLiteral("QPushButton { background: rgb(255,0,0); color: white; font-weight: bold; }"));
    m_pulNonCollegare->setIcon(QIcon(QStringLiteral(":/noncollegare.svg")));
    m_pulNonCollegare->setIconSize(dimensioneTwips(300, 300));
    m_pulNonCollegare->setCursor(Qt::ArrowCursor);
    connect(m_pulNonCollegare, &QPushButton::clicked, this, &frmSchermataIniziale::pulNonCollegare_Click);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    // With window context, Esc clicks the button itself, so it takes the same path as a mouse
    // click.
    connect(esc, &QShortcut::activated, m_pulNonCollegare, &QPushButton::click);

    // Each tick of this timer calls tmrAnimazione_Timer to show the next frame.
    m_tmrAnimazione = new GuardedTimer(QStringLiteral("tmrAnimazione"), 200, false, this);
    connect(m_tmrAnimazione, &GuardedTimer::timer, this, &frmSchermataIniziale::tmrAnimazione_Timer);

    // Centred only after the fixed size is set, so the centring uses the final size.
    centraSulloSchermo(this);
}

QString frmSchermataIniziale::percorsoFotogramma(int numero) {
    // For example frame 3 gives ":/attesa/3.svg".
    return QStringLiteral(":/attesa/%1.svg").arg(numero);
}

QString frmSchermataIniziale::testoVersione(const QString& versione) {
    const QVersionNumber v = QVersionNumber::fromString(versione);
    // Of a four-part version (major.minor.build.revision) the build is not shown.
    const int revisione = v.segmentCount() >= 4 ? v.segmentAt(3) : v.microVersion();
    return QStringLiteral("Versione %1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(revisione);
}

void frmSchermataIniziale::tmrAnimazione_Timer() {
    // FotogrammaAttesa starts at 0, so the first tick shows frame 1; after frame 6 it wraps back
    // to 1, and frame 0 is never shown.
    FotogrammaAttesa = FotogrammaAttesa == Fotogrammi ? 1 : FotogrammaAttesa + 1;
    m_imgAttesa->setImmagine(percorsoFotogramma(FotogrammaAttesa));
}

void frmSchermataIniziale::pulNonCollegare_Click() {
    // Only raises the flag; the window stays open and the connect attempt is left to read it.
    m_RinunciaCollegamento = true;
}

void frmSchermataIniziale::closeEvent(QCloseEvent* e) {
    pulNonCollegare_Click();
    // The event is ignored, so the window stays open; the close counts only as giving up the
    // connection.
    e->ignore();
}
