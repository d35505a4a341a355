// The camera on a real desktop, opened from the toolbar. The robot's frames are drawn, a zoom step per
// camera pixel from the corner. A rectangle dragged over the picture is captured at the next frame, named
// in the naming dialog and stored with Enter: its record goes at the end of Immagini.dat. A picture ticked
// in "Immagini acquisite" is outlined where the robot shows it, and still is after that window has been
// closed and opened again. Opened before the program is connected, the window says "Fallito"; connected
// since, a double click starts the video on an empty view.
#include "DesktopProgramma.h"
#include "DesktopTest.h"
#include "Hex.h"
#include "common/Twips.h"

#include <QtTest>

namespace {
constexpr quint32 Bianco = 16777215;
constexpr quint32 Nero = 0;
constexpr quint32 Rosso = 255;
constexpr quint32 Verde = 65280;
constexpr quint32 Blu = 16711680;
constexpr quint32 Giallo = 65535;
// A 4 x 3 chessboard: the moving colour bars, 10 columns each, never hold it.
const QList<quint32> Scacchi = {Bianco, Nero,   Bianco, Nero, Nero,   Bianco,
                                Nero,   Bianco, Bianco, Nero, Bianco, Nero};
const QList<quint32> Gatto = {Rosso, Verde, Blu, Giallo, Bianco, Nero};
const QRgb Contorno = qRgb(0, 192, 0); // the border of the outline of a picture found

QByteArray record(const QByteArray& nome, int w, int h, const QList<quint32>& colori) {
    QByteArray r = '"' + nome + "\"," + QByteArray::number(w) + ',' + QByteArray::number(h);
    for (quint32 c : colori)
        r += ',' + QByteArray::number(c);
    return r;
}

// The frame's pixel (colonna, riga), counted from 1, is drawn as a z x z box at (z colonna, z riga).
QPoint pixel(const FinestraX& camera, int z, int colonna, int riga) {
    return camera.area.topLeft() + QPoint(z * colonna, z * riga);
}

// Pixels of the outline's colour around the frame's pixels from (colonna, riga), w x h of them.
int pixelDelContorno(SchermoX& s, const FinestraX& camera, int z, int colonna, int riga, int w, int h) {
    const QImage zona =
        s.cattura(QRect(pixel(camera, z, colonna, riga) - QPoint(2, 2), QSize(z * w + 4, z * h + 4)));
    int n = 0;
    for (int y = 0; y < zona.height(); ++y)
        for (int x = 0; x < zona.width(); ++x)
            n += zona.pixel(x, y) == Contorno;
    return n;
}

// Waits for two more frames on the screen: the bars of the first row move at every frame.
bool attendiDueFotogrammi(SchermoX& s, const FinestraX& camera, int z) {
    const QRect riga(pixel(camera, z, 1, 1), QSize(z * 80, 1));
    for (int i = 0; i < 2; ++i) {
        const QImage prima = s.cattura(riga);
        if (!QTest::qWaitFor([&] { return s.cattura(riga) != prima; }, 5000)) return false;
    }
    return true;
}
} // namespace

class TestDesktopCamera : public TestSulDesktop {
    Q_OBJECT
private slots:
    void acquisizioneERicerca();
    void riavvioDopoFallito();
};

void TestDesktopCamera::acquisizioneERicerca() {
    ProgrammaSulDesktop p;
    const QByteArray libreria = record("Scacchi", 4, 3, Scacchi);
    QVERIFY(p.scrivi(QStringLiteral("Immagini.dat"), libreria));
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    SchermoX& s = p.schermo;
    QVERIFY(p.robot.mostraRettangolo(30, 20, 4, 3, Scacchi));
    QVERIFY(p.robot.mostraRettangolo(50, 35, 3, 2, Gatto));

    p.clicBarra(4);
    const FinestraX camera = p.attendi(QStringLiteral("Camera"));
    QVERIFY2(camera.valida() && p.attendiAttiva(camera), qPrintable(p.finestre()));
    QVERIFY(p.robot.attendiRicevuti(hex("0B A0 00")));
    // Whole screen pixels per camera pixel across the window's width.
    const int z = pixelInTwips(camera.area.width()) / 1200;
    QVERIFY(z >= 2);

    // A frame drawn: the chessboard where the robot shows it.
    const auto colore = [&](int colonna, int riga) {
        return s.cattura(QRect(pixel(camera, z, colonna, riga) + QPoint(z / 2, z / 2), QSize(1, 1)))
            .pixel(0, 0);
    };
    QTRY_VERIFY_WITH_TIMEOUT(colore(30, 20) == qRgb(255, 255, 255) && colore(31, 20) == qRgb(0, 0, 0), 10000);

    // The rectangle from inside the pixel before the picture (the capture starts one pixel on), three
    // pixels across and two down; named, and stored with Enter.
    const QPoint da = pixel(camera, z, 49, 34) + QPoint(z / 2, z / 2);
    s.trascina(da, da + QPoint(3 * z, 2 * z));
    const FinestraX nome = p.attendi(QStringLiteral("Dai un nome all'immagine"), 10000);
    QVERIFY2(nome.valida() && p.attendiAttiva(nome), qPrintable(p.finestre()));
    s.scrivi(QStringLiteral("gatto"));
    s.tasto("Return");
    QVERIFY2(s.attendiScomparsa(nome.id), qPrintable(p.finestre()));
    QTRY_COMPARE(p.leggi(QStringLiteral("Immagini.dat")), libreria + '\r' + record("Gatto", 3, 2, Gatto));
    QCOMPARE(pixelDelContorno(s, camera, z, 30, 20, 4, 3), 0);

    // "Scacchi" ticked in the acquired pictures (list at 2700, 540; its first row's tick box at the
    // left): outlined from the next frame on.
    p.clicBarra(8);
    FinestraX immagini = p.attendi(QStringLiteral("Immagini acquisite"));
    QVERIFY2(immagini.valida() && p.attendiAttiva(immagini), qPrintable(p.finestre()));
    s.clic(puntoProgettato(immagini, rettangoloTwips(2700, 540, 1875, 1860).topLeft() + QPoint(10, 9)));
    QTRY_VERIFY_WITH_TIMEOUT(pixelDelContorno(s, camera, z, 30, 20, 4, 3) > 20, 5000);

    // Closed and opened again, the window changes no search: still outlined in the frames after.
    s.tastoCon("Alt_L", "F4");
    QVERIFY2(s.attendiScomparsa(immagini.id), qPrintable(p.finestre()));
    p.clicBarra(8);
    immagini = p.attendi(QStringLiteral("Immagini acquisite"));
    QVERIFY2(immagini.valida() && p.attendiAttiva(immagini), qPrintable(p.finestre()));
    QVERIFY(attendiDueFotogrammi(s, camera, z));
    QVERIFY2(pixelDelContorno(s, camera, z, 30, 20, 4, 3) > 20,
             "the outline went when the window opened again");
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopCamera::riavvioDopoFallito() {
    ProgrammaSulDesktop p;
    QVERIFY2(p.avviaSenzaCollegare(), qPrintable(p.errore()));
    SchermoX& s = p.schermo;

    // Not connected: the video start tells so, and the window prints "Fallito" when it comes back active.
    p.clicBarra(4);
    const FinestraX avviso = p.attendi(QStringLiteral("Controllo remoto Orvek"));
    QVERIFY2(avviso.valida() && p.attendiAttiva(avviso), qPrintable(p.finestre()));
    s.tasto("Return");
    QVERIFY2(s.attendiScomparsa(avviso.id), qPrintable(p.finestre()));
    const FinestraX camera = p.attendi(QStringLiteral("Camera"));
    QVERIFY2(camera.valida() && p.attendiAttiva(camera), qPrintable(p.finestre()));

    // Connected from the main window, then back to the camera: a second "Fallito".
    s.clicTitolo(p.principale);
    QVERIFY2(p.attendiAttiva(p.principale), qPrintable(p.finestre()));
    p.clicBarra(1);
    QVERIFY(p.robot.attendiRicevuti(hex("1B 46"), 1, 0, 20000));
    s.clicTitolo(camera);
    QVERIFY2(p.attendiAttiva(camera), qPrintable(p.finestre()));

    // A double click starts the video: frames are drawn a zoom step in from the corner.
    const int da = p.ricevutiFinora();
    const int z = pixelInTwips(camera.area.width()) / 1200;
    QVERIFY(z >= 2);
    s.doppioClic(pixel(camera, z, 40, 30));
    QVERIFY(p.robot.attendiRicevuti(hex("0B A0 00"), 1, da));
    QVERIFY(attendiDueFotogrammi(s, camera, z));

    // Around the frame, the view is empty: one colour, the one of its far corner.
    const QImage vista = s.cattura(camera.area);
    const QRect quadro(z, z, 80 * z, 60 * z);
    const QRgb sfondo = vista.pixel(vista.width() - 1, vista.height() - 1);
    int segni = 0;
    for (int y = 0; y < vista.height(); ++y)
        for (int x = 0; x < vista.width(); ++x)
            segni += !quadro.contains(x, y) && vista.pixel(x, y) != sfondo;
    // The screen is saved only on a failure: its picture is the message.
    if (segni != 0)
        QFAIL(qPrintable(QStringLiteral("%1 pixels of other colours around the frame; ").arg(segni) +
                         s.salva(QStringLiteral("tst_desktop_camera-riavvioDopoFallito"))));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

QTEST_GUILESS_MAIN(TestDesktopCamera)
#include "tst_desktop_camera.moc"
