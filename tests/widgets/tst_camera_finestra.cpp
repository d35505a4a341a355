// The camera window in the whole program on a fake port: loading with the video start, closing with its
// stop, rows and frames, the double click, the selection rectangle, the capture into the naming dialog
// with its preview, name filter and store, and the search's outline.
#include "Hex.h"
#include "ProgrammaDiProva.h"
#include "camera/LibreriaImmagini.h"
#include "camera/Riquadro.h"
#include "camera/SchermoCamera.h"
#include "camera/frmCamera.h"
#include "camera/frmImmaginiAcquisite.h"
#include "camera/frmNomeImmagine.h"
#include "common/GuardedTimer.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {
// The exact bytes a successful video start writes and those a close of a running video writes; the
// tests compare the port's record with them, so any change to either sequence shows here.
const QByteArray AvvioVideo = hex("0A 0A 80 00 0B A0 00");
const QByteArray ArrestoVideo = hex("0C 1D 84 1C 67");
// The message box text counted when the video cannot start on a closed port.
const QString NonCollegato = QStringLiteral("Non sono collegato al robot");

// RGB565 of the frame pixel (column, row), both from 1.
using Pixel565 = std::function<quint16(int, int)>;

// Every pixel its own colour (RGB565 decodes one to one), so a cut-out shows where it came from.
quint16 pixelUnico(int c, int r) {
    // Each row adds 97 and each column 7, so two pixels share a value only if 97 × Δrow = −7 ×
    // Δcolumn, which needs a column gap of at least 97, more than the frame has; pixel (1, 1) is
    // 104 and (80, 60) is 6380, well within 16 bits.
    return quint16(r * 97 + c * 7);
}

// One row as the window receives it: two bytes per column, high byte first, for Video::Colonne
// columns counted from 1.
QByteArray riga(const Pixel565& pixel, int r) {
    QByteArray b;
    for (int c = 1; c <= Video::Colonne; ++c) {
        const quint16 v = pixel(c, r);
        b += char(v >> 8);
        b += char(v & 0xFF);
    }
    return b;
}

// Wraps a ProgrammaDiProva p; the helpers drive the camera through its main window and read its
// port, folder and boxes.
struct Banco {
    ProgrammaDiProva p;

    frmPrincipale& w() { return p.w(); }
    // The main window's camera access, usable whether or not the camera form is loaded; rows and
    // "Azzera" are fed through it.
    FinestraCamera& accesso() { return *w().finestre().camera; }
    // Null while the form is unloaded, so checks can tell an unloaded window from a loaded one
    // without calling app.camera().
    frmCamera* camera() { return p.app.cameraCaricata() ? p.app.camera() : nullptr; }

    // The toolbar's camera button.
    frmCamera* apri() {
        // Forgetting the port's earlier writes makes scritti() hold only what this click sends.
        p.porta->dimentica();
        QTest::mouseClick(w().barraPulsanti()->pulsante(4), Qt::LeftButton);
        return camera();
    }
    // Feeds rows da to da + quante − 1, passing each row number to pixel, so the content of a row
    // follows its index in the frame.
    void righe(int quante, const Pixel565& pixel = pixelUnico, int da = 1) {
        for (int r = da; r < da + quante; ++r)
            accesso().CalcolaRiga(riga(pixel, r));
    }
    void fotogramma(const Pixel565& pixel = pixelUnico) { righe(Video::Righe, pixel); }

    void mouse(QEvent::Type tipo, Qt::MouseButton pulsante, Qt::MouseButtons tenuti, QPoint dove) {
        // The event goes straight to the picture with its own button and held buttons, so a move
        // can carry a held button, which the selection depends on.
        QMouseEvent e(tipo, dove, camera()->Schermo()->mapToGlobal(dove), pulsante, tenuti, Qt::NoModifier);
        QApplication::sendEvent(camera()->Schermo(), &e);
    }
    // A left drag on the picture from `da` to `a`.
    void seleziona(QPoint da, QPoint a) {
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, da);
        mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, a);
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, a);
    }
    frmNomeImmagine* nome() { return p.app.nomeImmagineCaricato() ? p.app.nomeImmagine() : nullptr; }
    // The preview drawn to its end, without waiting for the timer.
    void completaAnteprima() {
        // Stops when the picture is complete or when the timer turns off; the second condition
        // keeps the loop from spinning forever if the timer stops first.
        while (!nome()->ImmagineCatturata().completa() && nome()->tmrAcquisizione()->isEnabled())
            nome()->tmrAcquisizione()->scatta();
    }
    QByteArray libreriaSuDisco() { return p.cartella.leggi(QStringLiteral("Immagini.dat")); }
    // The file is written and then reloaded into the running library, so the test works from a
    // known library rather than what start-up read.
    void scriviLibreria(const QByteArray& dati) {
        p.cartella.scrivi(QStringLiteral("Immagini.dat"), dati);
        QVERIFY(p.app.libreriaImmagini().Carica(QStringLiteral("Immagini.dat")));
    }
};
} // namespace

class TestCameraFinestra : public QObject {
    Q_OBJECT
private slots:
    void caricamento_data();
    void caricamento();
    void chiusura_data();
    void chiusura();
    void loScollegamentoLaChiude();
    void righeEFotogrammi();
    void righeIgnorate_data();
    void righeIgnorate();
    void doppioClic_data();
    void doppioClic();
    void riavvioDopoFallito();
    void selezione_data();
    void selezione();
    void tratteggioDellaSelezione();
    void cattura();
    void catturaSenzaImmagine_data();
    void catturaSenzaImmagine();
    void anteprimaEMemorizzazione();
    void filtroDelNome();
    void nomeEsistente();
    void libreriaIlleggibile();
    void annullaDuranteLAnteprima();
    void cameraChiusaDuranteLAnteprima();
    void ricerca();
};

void TestCameraFinestra::caricamento_data() {
    QTest::addColumn<bool>("portaAperta");
    QTest::addColumn<bool>("senzaModo"); // the window shown without the toolbar setting the camera mode
    QTest::addColumn<QByteArray>("scritti");
    QTest::addColumn<int>("fattore");
    // fattore −1 marks the case where the window unloads at once; a started video gives factor 10,
    // a failed start 0.
    QTest::newRow("port open: the video starts") << true << false << AvvioVideo << 10;
    QTest::newRow("port closed: the start fails") << false << false << QByteArray() << 0;
    QTest::newRow("no camera mode: unloads at once") << true << true << QByteArray() << -1;
}

void TestCameraFinestra::caricamento() {
    QFETCH(bool, portaAperta);
    QFETCH(bool, senzaModo);
    QFETCH(QByteArray, scritti);
    QFETCH(int, fattore);
    Banco b;
    if (!portaAperta) b.p.porta->close();
    b.p.porta->dimentica();
    // mostra skips the toolbar, so the camera mode is never set and the window unloads with
    // nothing written.
    if (senzaModo)
        b.accesso().mostra();
    else
        b.apri();
    QCOMPARE(mostraHex(b.p.porta->scritti()), mostraHex(scritti));
    if (fattore < 0) {
        QVERIFY(!b.p.app.cameraCaricata());
        QVERIFY(!b.accesso().mostrata());
        return;
    }
    frmCamera* c = b.camera();
    QVERIFY(c);
    QVERIFY(b.accesso().mostrata());
    QCOMPARE(c->windowTitle(), QStringLiteral("Camera"));
    QCOMPARE(c->FattoreRisoluzione(), fattore);
    // A closed port shows the not-connected box once; an open one shows none.
    QCOMPARE(b.p.box.quante(NonCollegato), portaAperta ? 0 : 1);
    QVERIFY(b.w().ModoCamera());
    if (portaAperta) {
        QCOMPARE(c->Ingrandimento(), 4);
        QCOMPARE(b.p.stato(), QStringLiteral("Video partito"));
        QVERIFY(c->Schermo()->righeStampate().isEmpty());
    } else {
        QCOMPARE(b.p.stato(), QString());
        // QTRY because the "Fallito" print waits for the window's activation.
        QTRY_COMPARE(c->Schermo()->righeStampate(), QStringList({"Fallito"}));
    }
    // Resizable; the zoom follows the picture's width: 1200 twips (80 pixels) per step.
    c->resize(2955 / 15, 200);
    QCOMPARE(c->Ingrandimento(), portaAperta ? 2 : 0);
    c->resize(79, 100);
    QCOMPARE(c->Ingrandimento(), 0);

    // A second press of the button only sets the mode again.
    b.p.porta->dimentica();
    // The second press finds the window loaded and writes nothing.
    b.apri();
    QVERIFY(b.p.porta->scritti().isEmpty());
}

void TestCameraFinestra::chiusura_data() {
    QTest::addColumn<bool>("avvioRiuscito");
    QTest::addColumn<bool>("portaApertaAllaChiusura");
    QTest::addColumn<QByteArray>("scritti");
    QTest::addColumn<QString>("stato");
    // Closing writes the stop only for a running video on an open port: with the port closed
    // meanwhile the status keeps "Video partito", and after a failed start nothing is written even
    // though the port is open again.
    QTest::newRow("video running") << true << true << ArrestoVideo << QStringLiteral("Video interrotto");
    QTest::newRow("port closed meanwhile")
        << true << false << QByteArray() << QStringLiteral("Video partito");
    QTest::newRow("start had failed") << false << true << QByteArray() << QString();
}

void TestCameraFinestra::chiusura() {
    QFETCH(bool, avvioRiuscito);
    QFETCH(bool, portaApertaAllaChiusura);
    QFETCH(QByteArray, scritti);
    QFETCH(QString, stato);
    Banco b;
    if (!avvioRiuscito) b.p.porta->close();
    frmCamera* c = b.apri();
    QVERIFY(c);
    b.righe(10);
    // In the failed-start row the port was closed only to make the start fail, so it is reopened
    // here; the stop then has to depend on the start having succeeded, not on the port alone.
    if (!portaApertaAllaChiusura)
        b.p.porta->close();
    else if (!b.p.porta->isOpen())
        b.p.porta->open();
    b.p.porta->dimentica();
    // Bytes left in the link's input buffer, which closing must empty.
    b.w().collegamento().bufferIngresso().append(hex("0D 01 02"));

    c->close();
    QCOMPARE(mostraHex(b.p.porta->scritti()), mostraHex(scritti));
    QCOMPARE(b.p.stato(), stato);
    QVERIFY(!b.w().ModoCamera());
    QVERIFY(b.w().collegamento().bufferIngresso().isEmpty());
    QVERIFY(!b.accesso().mostrata());
    // QTRY because the unload follows the close through the event loop.
    QTRY_VERIFY(!b.p.app.cameraCaricata());

    // A fresh window: row count and frame start empty.
    c = b.apri();
    QVERIFY(c);
    QCOMPARE(c->RigaCorrente(), 0);
    QVERIFY(c->Schermo()->fotogramma().isNull());
}

void TestCameraFinestra::loScollegamentoLaChiude() {
    Banco b;
    QVERIFY(b.apri());
    b.p.porta->dimentica();
    b.w().barraPulsanti()->impostaImmagine(1, 6); // connected: button 1 disconnects
    QTest::mouseClick(b.w().barraPulsanti()->pulsante(1), Qt::LeftButton);
    QCOMPARE(mostraHex(b.p.porta->scritti()), mostraHex(ArrestoVideo + hex("04")));
    QVERIFY(!b.w().ModoCamera());
    QTRY_VERIFY(!b.p.app.cameraCaricata());
}

void TestCameraFinestra::righeEFotogrammi() {
    Banco b;
    frmCamera* c = b.apri();
    QVERIFY(c);
    // 59 rows draw nothing.
    b.righe(59);
    QCOMPARE(c->RigaCorrente(), 59);
    QVERIFY(c->Schermo()->fotogramma().isNull());
    // The 60th draws the frame, enlarged by the zoom, and starts the count again.
    b.righe(1, pixelUnico, 60);
    QCOMPARE(c->RigaCorrente(), 0);
    const QImage disegnato = c->Schermo()->fotogramma();
    QCOMPARE(disegnato.size(), QSize(80, 60));
    QCOMPARE(c->Schermo()->zoomDisegno(), 4);
    // The four corners and one inner pixel each match their RGB565 value decoded through
    // CalcolaColore, so no row or column is shifted.
    for (const QPoint& pixel : {QPoint(1, 1), QPoint(80, 1), QPoint(37, 42), QPoint(80, 60)}) {
        const quint16 v = pixelUnico(pixel.x(), pixel.y());
        QCOMPARE(disegnato.pixel(pixel.x() - 1, pixel.y() - 1),
                 Video::rgbDaColore(Video::CalcolaColore(uchar(v >> 8), uchar(v & 0xFF))));
    }
    // The frame is drawn one zoom step in: (z, z) holds pixel (1, 1).
    const QImage schermo = c->Schermo()->grab().toImage();
    QCOMPARE(schermo.pixel(4, 4), disegnato.pixel(0, 0));
    // At zoom 4 the frame starts at (4, 4); frame pixel (80, 60) covers screen columns 4 + 79 × 4
    // = 320 to 323 and rows 240 to 243, so (323, 243) is its last.
    QCOMPARE(schermo.pixel(4 * 80 + 3, 4 * 60 + 3), disegnato.pixel(79, 59));
    // The 61st row starts the next frame; "Azzera" resets the count.
    b.righe(1);
    QCOMPARE(c->RigaCorrente(), 1);
    b.accesso().CalcolaRiga("Azzera");
    QCOMPARE(c->RigaCorrente(), 0);
}

void TestCameraFinestra::righeIgnorate_data() {
    QTest::addColumn<bool>("avvioFallito");
    QTest::newRow("failed start") << true;
    QTest::newRow("window hidden") << false;
}

// 70 rows would otherwise complete a frame and go on, so an unchanged count and no frame show that
// the rows and the reset were ignored.
void TestCameraFinestra::righeIgnorate() {
    QFETCH(bool, avvioFallito);
    Banco b;
    if (avvioFallito) b.p.porta->close();
    frmCamera* c = b.apri();
    QVERIFY(c);
    b.righe(3);
    if (!avvioFallito) {
        QCOMPARE(c->RigaCorrente(), 3);
        c->hide();
    }
    const int prima = c->RigaCorrente();
    b.righe(70);
    b.accesso().CalcolaRiga("Azzera");
    QCOMPARE(c->RigaCorrente(), prima);
    QVERIFY(c->Schermo()->fotogramma().isNull());
}

void TestCameraFinestra::doppioClic_data() {
    QTest::addColumn<bool>("portaAperta");
    QTest::newRow("port open: stop, reset, start") << true;
    QTest::newRow("port closed: the start fails") << false;
}

void TestCameraFinestra::doppioClic() {
    QFETCH(bool, portaAperta);
    Banco b;
    frmCamera* c = b.apri();
    QVERIFY(c);
    b.righe(10);
    b.w().collegamento().bufferIngresso().append(hex("0D 01 02"));
    if (!portaAperta) b.p.porta->close();
    b.p.porta->dimentica();
    QTest::mouseDClick(c->Schermo(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // With the port open the double click writes 0C and then the start bytes; with it closed,
    // nothing. The row count and the input buffer are cleared either way.
    QCOMPARE(mostraHex(b.p.porta->scritti()), mostraHex(portaAperta ? hex("0C") + AvvioVideo : QByteArray()));
    QCOMPARE(c->RigaCorrente(), 0);
    QVERIFY(b.w().collegamento().bufferIngresso().isEmpty());
    QCOMPARE(c->FattoreRisoluzione(), portaAperta ? 10 : 0);
    QCOMPARE(b.p.box.quante(NonCollegato), portaAperta ? 0 : 1);
    if (!portaAperta) {
        QCOMPARE(b.p.stato(), QString());
        return;
    }
    // The double click's last release leaves a selection of one pixel pending: it captures nothing.
    b.fotogramma();
    QVERIFY(!b.nome());
    QVERIFY(!c->SelezioneDaAcquisire());
}

// Opened while not connected, the window prints "Fallito" at each activation; once connected, a double
// click starts the video on a cleared view: nothing of the prints is left in the border the frame leaves.
void TestCameraFinestra::riavvioDopoFallito() {
    Banco b;
    b.p.porta->close();
    frmCamera* c = b.apri();
    QVERIFY(c);
    QTRY_COMPARE(c->Schermo()->righeStampate(), QStringList({"Fallito"}));
    // To the main window, to connect, and back.
    QApplication::setActiveWindow(&b.w());
    QTRY_VERIFY(b.w().isActiveWindow());
    QApplication::setActiveWindow(c);
    QTRY_COMPARE(c->Schermo()->righeStampate(), QStringList({"Fallito", "Fallito"}));

    b.p.porta->open();
    QTest::mouseDClick(c->Schermo(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(c->FattoreRisoluzione(), 10);
    // The double click cleared the earlier prints before restarting.
    QVERIFY(c->Schermo()->righeStampate().isEmpty());
    // An all-white frame, so any stray mark outside it shows against the background.
    b.fotogramma([](int, int) { return quint16(0xFFFF); });
    const QImage schermo = c->Schermo()->grab().toImage();
    const int z = c->Schermo()->zoomDisegno();
    QCOMPARE(z, 4);
    // The area the frame is drawn into at zoom z; every screen pixel outside it must keep the
    // background colour.
    const QRect quadro(z, z, z * Video::Colonne, z * Video::Righe);
    const QRgb sfondo = c->Schermo()->palette().window().color().rgb();
    int segni = 0;
    for (int y = 0; y < schermo.height(); ++y)
        for (int x = 0; x < schermo.width(); ++x)
            segni += !quadro.contains(x, y) && schermo.pixel(x, y) != sfondo;
    QCOMPARE(segni, 0);
}

// tenuti is a bit mask: 1 left, 2 right, 3 both. A left drag from (10, 20) to (50, 45) gives 40 ×
// 25; a move left of or above the press keeps that side at its starting size of 1, so (50, 50) to
// (60, 40) gives 10 × 1.
void TestCameraFinestra::selezione_data() {
    QTest::addColumn<bool>("avviato");
    QTest::addColumn<int>("pulsante"); // 1 left, 2 right
    QTest::addColumn<QPoint>("premuto");
    QTest::addColumn<int>("tenuti"); // buttons held during the move
    QTest::addColumn<QPoint>("mosso");
    QTest::addColumn<QRect>("rettangolo");
    QTest::addColumn<bool>("attesa"); // SelezioneDaAcquisire after the release
    QTest::newRow("left drag right and down")
        << true << 1 << QPoint(10, 20) << 1 << QPoint(50, 45) << QRect(10, 20, 40, 25) << true;
    QTest::newRow("left of or above the press: that side keeps its size")
        << true << 1 << QPoint(50, 50) << 1 << QPoint(60, 40) << QRect(50, 50, 10, 1) << true;
    QTest::newRow("right button: a point, pending")
        << true << 2 << QPoint(10, 10) << 2 << QPoint(40, 40) << QRect(10, 10, 1, 1) << true;
    QTest::newRow("left and right held: no sizing")
        << true << 1 << QPoint(10, 10) << 3 << QPoint(40, 40) << QRect(10, 10, 1, 1) << true;
    QTest::newRow("video not started: nothing")
        << false << 1 << QPoint(10, 20) << 1 << QPoint(50, 45) << QRect() << false;
}

void TestCameraFinestra::selezione() {
    QFETCH(bool, avviato);
    QFETCH(int, pulsante);
    QFETCH(QPoint, premuto);
    QFETCH(int, tenuti);
    QFETCH(QPoint, mosso);
    QFETCH(QRect, rettangolo);
    QFETCH(bool, attesa);
    Banco b;
    if (!avviato) b.p.porta->close();
    frmCamera* c = b.apri();
    QVERIFY(c);
    const Qt::MouseButton p = pulsante == 1 ? Qt::LeftButton : Qt::RightButton;
    Qt::MouseButtons t;
    if (tenuti & 1) t |= Qt::LeftButton;
    if (tenuti & 2) t |= Qt::RightButton;
    b.mouse(QEvent::MouseButtonPress, p, p, premuto);
    b.mouse(QEvent::MouseMove, Qt::NoButton, t, mosso);
    // A null rectangle in the row means the selection shape stays hidden.
    if (rettangolo.isNull()) {
        QVERIFY(c->shpSelezione()->isHidden());
    } else {
        QVERIFY(!c->shpSelezione()->isHidden());
        QCOMPARE(c->shpSelezione()->geometry(), rettangolo);
    }
    QVERIFY(!c->SelezioneDaAcquisire()); // pending only from the release on
    b.mouse(QEvent::MouseButtonRelease, p, Qt::NoButton, mosso);
    QCOMPARE(c->SelezioneDaAcquisire(), attesa);
}

void TestCameraFinestra::tratteggioDellaSelezione() {
    Banco b;
    frmCamera* c = b.apri();
    QVERIFY(c);
    b.mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(10, 20));
    b.mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(50, 45));
    // The shape is grabbed while the drag is still held, before any release.
    const QImage disegno = c->shpSelezione()->grab().toImage();
    // Inside the border, each line of the hatching goes on one pixel right and one down: it leans \.
    const QRgb tratto = qRgb(0, 192, 0);
    int giu = 0, su = 0;
    // The loops stay 2 pixels in from the top and left and 3 from the other sides, so x + 1 and y
    // ± 1 stay inside the image and off the border; more than 20 down-right pairs and no up-right
    // pair mean the hatching leans \.
    for (int y = 2; y < disegno.height() - 3; ++y)
        for (int x = 2; x < disegno.width() - 3; ++x) {
            if (disegno.pixel(x, y) != tratto) continue;
            if (disegno.pixel(x + 1, y + 1) == tratto) ++giu;
            if (disegno.pixel(x + 1, y - 1) == tratto) ++su;
        }
    QVERIFY2(giu > 20 && su == 0, qPrintable(QStringLiteral("\\ %1, / %2").arg(giu).arg(su)));
}

void TestCameraFinestra::cattura() {
    Banco b;
    frmCamera* c = b.apri();
    QVERIFY(c);
    // Zoom 4: left 40, top 60, 80 x 40 pixels are the frame's columns 11 to 30 of rows 16 to 25.
    b.seleziona(QPoint(40, 60), QPoint(120, 100));
    QVERIFY(c->SelezioneDaAcquisire());
    // Capture waits for the end of a frame: after 59 rows there is no dialog, and the 60th opens
    // it.
    b.righe(59);
    QVERIFY(!b.nome());
    b.righe(1, pixelUnico, 60);
    QVERIFY(c->shpSelezione()->isHidden());
    QVERIFY(!c->SelezioneDaAcquisire());
    frmNomeImmagine* n = b.nome();
    QVERIFY(n);
    QVERIFY(n->isVisible());
    QVERIFY(!n->isModal());
    const Video::ImmagineCatturata& catturata = n->ImmagineCatturata();
    QCOMPARE(catturata.larghezza(), 20);
    QCOMPARE(catturata.altezza(), 10);
    for (int r = 1; r <= 10; ++r)
        for (int col = 1; col <= 20; ++col)
            QCOMPARE(catturata.colore(col, r), c->fotogramma().colore(10 + col, 15 + r));
    // Centred about the dialog's point (40, 30).
    QCOMPARE(n->imgAcquisita()->pos(), QPoint(29, 24));
    // While the dialog is open the picture takes no new selection.
    b.seleziona(QPoint(10, 10), QPoint(50, 50));
    QVERIFY(c->shpSelezione()->isHidden());
    QVERIFY(!c->SelezioneDaAcquisire());
}

void TestCameraFinestra::catturaSenzaImmagine_data() {
    QTest::addColumn<QPoint>("da");
    QTest::addColumn<QPoint>("a");
    QTest::newRow("a click without a drag") << QPoint(40, 40) << QPoint(40, 40);
    QTest::newRow("narrower than a zoom step") << QPoint(40, 40) << QPoint(43, 80);
    // 81 × 4 = 324 lies past the 80 columns at zoom 4, and 61 × 4 = 244 past the 60 rows.
    QTest::newRow("starting past the right edge") << QPoint(81 * 4, 10) << QPoint(81 * 4 + 5, 50);
    QTest::newRow("starting past the bottom edge") << QPoint(10, 61 * 4) << QPoint(50, 61 * 4 + 2);
}

void TestCameraFinestra::catturaSenzaImmagine() {
    QFETCH(QPoint, da);
    QFETCH(QPoint, a);
    Banco b;
    frmCamera* c = b.apri();
    QVERIFY(c);
    c->resize(frmCamera::dimensioneIniziale() + QSize(0, 20));
    b.seleziona(da, a);
    // The release leaves the selection pending even when it covers no picture; the next frame
    // clears it without opening the dialog or writing the library.
    QVERIFY(c->SelezioneDaAcquisire());
    b.fotogramma();
    QVERIFY(!b.nome());
    QVERIFY(c->shpSelezione()->isHidden());
    QVERIFY(!c->SelezioneDaAcquisire());
    // "<missing>" is what the folder reads back for an absent file, so Immagini.dat was never
    // created.
    QCOMPARE(b.libreriaSuDisco(), QByteArray("<missing>"));
}

void TestCameraFinestra::anteprimaEMemorizzazione() {
    Banco b;
    frmCamera* c = b.apri();
    QVERIFY(c);
    b.scriviLibreria("\"Palla\",1,1,0");
    auto* acquisite = b.p.app.immaginiAcquisite();
    acquisite->show();
    QAbstractItemModel* lista = acquisite->lstImgAcquisite()->model();
    // Palla is ticked in the visible acquired-pictures window, so storing can be seen to refill
    // the list and clear the tick.
    lista->setData(lista->index(0, 0), Qt::Checked, Qt::CheckStateRole);

    // Five rows: two at the capture, two at the first tick, the last one and the completion at the second.
    b.seleziona(QPoint(8, 8), QPoint(8 + 4 * 3, 8 + 4 * 5));
    b.fotogramma();
    frmNomeImmagine* n = b.nome();
    QVERIFY(n);
    QCOMPARE(n->ImmagineCatturata().larghezza(), 3);
    QCOMPARE(n->ImmagineCatturata().altezza(), 5);
    // Checks the dialog after a given number of ready rows: until the picture is complete the OK
    // button is off, the picture hidden, the waiting label shown and the timer on, and all four
    // flip at completion.
    const auto passo = [&](int righe, bool completa) {
        QCOMPARE(n->ImmagineCatturata().righePronte(), righe);
        QCOMPARE(n->pulOK()->isEnabled(), completa);
        QCOMPARE(n->imgAcquisita()->isHidden(), !completa);
        QCOMPARE(n->lblAttesa()->isHidden(), completa);
        QCOMPARE(n->tmrAcquisizione()->isEnabled(), !completa);
    };
    passo(2, false);
    QCOMPARE(n->lblAttesa()->text(), QStringLiteral("un attimo solo"));
    n->tmrAcquisizione()->scatta();
    passo(4, false);
    n->tmrAcquisizione()->scatta();
    passo(5, true);

    // Empty name: nothing happens.
    n->pulOK()->click();
    QVERIFY(b.nome());
    QTest::keyClicks(n->txtNomeImmagine(), QStringLiteral("gatto"));
    QTest::keyClick(n->txtNomeImmagine(), Qt::Key_Return); // OK is the default button
    QTRY_VERIFY(!b.nome());

    // Typed "gatto" is stored as "Gatto"; the new record follows a CR after the old one, then
    // width 3, height 5 and the 15 colours row by row, from frame column and row 3.
    QByteArray atteso = "\"Palla\",1,1,0\r\"Gatto\",3,5";
    for (int r = 1; r <= 5; ++r)
        for (int col = 1; col <= 3; ++col)
            atteso += ',' + QByteArray::number(c->fotogramma().colore(2 + col, 2 + r));
    QCOMPARE(b.libreriaSuDisco(), atteso);
    const LibreriaImmagini& lib = b.p.app.libreriaImmagini();
    QCOMPARE(lib.conta(), 2);
    // The old record plus its CR is 14 bytes, so what follows is exactly the new record.
    QCOMPARE(QString::fromLatin1(lib.record(1)), QString::fromLatin1(atteso.mid(14)));
    // The new picture is not flagged for searching.
    QCOMPARE(lib.ImmagineDaCercare(1), 0);
    // The visible acquired-pictures window was refilled: the new name at the end, no ticks.
    QCOMPARE(lista->rowCount(), 2);
    QCOMPARE(lista->index(1, 0).data().toString(), QStringLiteral("Gatto"));
    QCOMPARE(lista->index(0, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
}

void TestCameraFinestra::filtroDelNome() {
    Banco b;
    QVERIFY(b.apri());
    b.seleziona(QPoint(8, 8), QPoint(20, 20));
    b.fotogramma();
    frmNomeImmagine* n = b.nome();
    QVERIFY(n);
    QLineEdit* t = n->txtNomeImmagine();
    // The non-letters between the letters are dropped as typed and the first letter turns
    // upper-case; below, a leading digit, a space and the letters after them are kept as typed.
    QTest::keyClicks(t, QStringLiteral("g/a\\t:t*o?\"<>|"));
    QCOMPARE(t->text(), QStringLiteral("Gatto"));
    t->clear();
    QTest::keyClicks(t, QStringLiteral("1palla b"));
    QCOMPARE(t->text(), QStringLiteral("1palla b"));
    // Pasted text is not filtered.
    t->clear();
    // insert puts the text in without key events, so the typing filter never sees it.
    t->insert(QStringLiteral("a/b"));
    QCOMPARE(t->text(), QStringLiteral("a/b"));
}

void TestCameraFinestra::nomeEsistente() {
    Banco b;
    QVERIFY(b.apri());
    b.scriviLibreria("\"Palla\",1,1,0");
    b.seleziona(QPoint(8, 8), QPoint(20, 20));
    b.fotogramma();
    b.completaAnteprima();
    frmNomeImmagine* n = b.nome();
    // setText also skips the typing filter, so the names go in exactly as written.
    n->txtNomeImmagine()->setText(QStringLiteral("Palla"));
    // An exactly matching name is refused with a message box; the dialog, its text and the file
    // stay as they were.
    n->pulOK()->click();
    QCOMPARE(b.p.box.viste.size(), 1);
    QCOMPARE(b.p.box.viste[0].testo, QStringLiteral("Il nome esiste già!"));
    QCOMPARE(b.p.box.viste[0].titolo, MessageBoxes::TitoloProgramma);
    QCOMPARE(b.p.box.viste[0].icona, MessageBoxes::Icona::Nessuna);
    QVERIFY(b.nome() && b.nome()->isVisible());
    QCOMPARE(n->txtNomeImmagine()->text(), QStringLiteral("Palla"));
    QCOMPARE(b.libreriaSuDisco(), QByteArray("\"Palla\",1,1,0"));
    QCOMPARE(b.p.app.libreriaImmagini().conta(), 1);
    // The check is case-sensitive: "palla" is stored alongside "Palla".
    n->txtNomeImmagine()->setText(QStringLiteral("palla"));
    n->pulOK()->click();
    QTRY_VERIFY(!b.nome());
    QCOMPARE(b.p.app.libreriaImmagini().conta(), 2);
}

void TestCameraFinestra::libreriaIlleggibile() {
    Banco b;
    QVERIFY(b.apri());
    // A folder with the library's name makes writing the file fail.
    QVERIFY(QDir(b.p.cartella.percorso()).mkdir(QStringLiteral("Immagini.dat")));
    b.seleziona(QPoint(8, 8), QPoint(20, 20));
    b.fotogramma();
    b.completaAnteprima();
    b.nome()->txtNomeImmagine()->setText(QStringLiteral("Gatto"));
    b.nome()->pulOK()->click();
    // The dialog closes, nothing is stored, and panel 3 says so.
    QTRY_VERIFY(!b.nome());
    QVERIFY(b.p.stato().startsWith(QStringLiteral("Immagine non memorizzata")));
    QCOMPARE(b.p.app.libreriaImmagini().conta(), 0);
    QVERIFY(QFileInfo(b.p.cartella.file(QStringLiteral("Immagini.dat"))).isDir());
}

void TestCameraFinestra::annullaDuranteLAnteprima() {
    Banco b;
    QVERIFY(b.apri());
    b.seleziona(QPoint(8, 8), QPoint(60, 100));
    b.fotogramma();
    frmNomeImmagine* n = b.nome();
    QVERIFY(n);
    QVERIFY(n->tmrAcquisizione()->isEnabled());
    // Cancelling stops the preview timer at once, before the dialog unloads, and nothing is
    // written.
    QTest::mouseClick(n->pulAnnulla(), Qt::LeftButton);
    QVERIFY(!n->tmrAcquisizione()->isEnabled());
    QTRY_VERIFY(!b.nome());
    QCOMPARE(b.libreriaSuDisco(), QByteArray("<missing>"));
    // Esc does the same.
    b.seleziona(QPoint(8, 8), QPoint(60, 100));
    b.fotogramma();
    QVERIFY(b.nome());
    QTest::keyClick(b.nome()->txtNomeImmagine(), Qt::Key_Escape);
    QTRY_VERIFY(!b.nome());
}

void TestCameraFinestra::cameraChiusaDuranteLAnteprima() {
    Banco b;
    frmCamera* c = b.apri();
    QVERIFY(c);
    b.seleziona(QPoint(8, 8), QPoint(8 + 4 * 10, 8 + 4 * 30));
    b.fotogramma();
    // The expected record is built before closing, since the camera form unloads on close and c is
    // not used after it; 10 by 30 pixels from frame column and row 3.
    QByteArray atteso = "\"Gatto\",10,30";
    for (int r = 1; r <= 30; ++r)
        for (int col = 1; col <= 10; ++col)
            atteso += ',' + QByteArray::number(c->fotogramma().colore(2 + col, 2 + r));
    c->close();
    QTRY_VERIFY(!b.p.app.cameraCaricata());
    // The preview goes on by its timer and can still be stored.
    QVERIFY(b.nome());
    QTRY_VERIFY(b.nome()->pulOK()->isEnabled());
    b.nome()->txtNomeImmagine()->setText(QStringLiteral("Gatto"));
    QTest::mouseClick(b.nome()->pulOK(), Qt::LeftButton);
    QTRY_VERIFY(!b.nome());
    QCOMPARE(b.libreriaSuDisco(), atteso);
}

void TestCameraFinestra::ricerca() {
    Banco b;
    // Start-up flags the second picture: a white 2 x 2 square. The first (blue) is not searched.
    b.scriviLibreria("\"Cielo\",1,1,16711680\r\"Palla\",2,2,16777215,16777215,16777215,16777215");
    frmCamera* c = b.apri();
    QVERIFY(c);
    // White only at columns 11 and 12 of rows 21 and 22, black elsewhere: a 2 × 2 white square for
    // the flagged picture to match.
    const auto conPalla = [](int col, int r) -> quint16 {
        return (col == 11 || col == 12) && (r == 21 || r == 22) ? 0xFFFF : 0x0000;
    };
    b.fotogramma(conPalla);
    QVERIFY(!c->shpImgRilevata()->isHidden());
    // At zoom 4 with the frame one step in, column 11 starts at 4 + 10 × 4 = 44 and row 21 at 4 +
    // 20 × 4 = 84; two pixels are 8 on screen.
    QCOMPARE(c->shpImgRilevata()->geometry(), QRect(44, 84, 8, 8));
    QVERIFY(!c->lblNomeImmagine()->isHidden());
    QCOMPARE(c->lblNomeImmagine()->text(), QStringLiteral("Palla"));
    QCOMPARE(c->lblNomeImmagine()->pos(), QPoint(40, 88));
    QCOMPARE(c->lblNomeImmagine()->font().pointSize(), 12);
    QVERIFY(c->lblNomeImmagine()->font().bold() && c->lblNomeImmagine()->font().italic());

    // Gone from the next frame: outline and name hidden.
    b.fotogramma([](int, int) -> quint16 { return 0; });
    QVERIFY(c->shpImgRilevata()->isHidden());
    QVERIFY(c->lblNomeImmagine()->isHidden());
}

QTEST_MAIN(TestCameraFinestra)
#include "tst_camera_finestra.moc"
