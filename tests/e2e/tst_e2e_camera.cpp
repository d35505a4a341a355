// The camera end to end: the program's own windows with the real serial port against the simulated robot.
// The toolbar opens the camera, the robot's frames arrive and are drawn, the library picture flagged at
// start-up is outlined where the robot shows it, and closing the window sends the stop sequence.
#include "Hex.h"
#include "ProgrammaSulSimulatore.h"
#include "camera/Riquadro.h"
#include "camera/SchermoCamera.h"
#include "camera/frmCamera.h"
#include "link/BarraStato.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QLabel>
#include <QtTest>

namespace {
constexpr quint32 Bianco = 16777215;
constexpr quint32 Nero = 0;
// A 4 x 3 chessboard: the moving colour bars, 10 columns each, never hold it.
const QList<quint32> Scacchi = {Bianco, Nero,   Bianco, Nero, Nero,   Bianco,
                                Nero,   Bianco, Bianco, Nero, Bianco, Nero};

QByteArray record(const QByteArray& nome, int w, int h, const QList<quint32>& colori) {
    QByteArray r = '"' + nome + "\"," + QByteArray::number(w) + ',' + QByteArray::number(h);
    for (quint32 c : colori)
        r += ',' + QByteArray::number(c);
    return r;
}
} // namespace

class TestE2eCamera : public QObject {
    Q_OBJECT
private slots:
    void videoRicercaEChiusura();
};

void TestE2eCamera::videoRicercaEChiusura() {
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avviaSimulatore(), qPrintable(p.errore()));
    // The start-up flags the second picture for the search.
    p.scrivi(QStringLiteral("Immagini.dat"),
             record("Cielo", 2, 1, {16711680, 16711680}) + '\r' + record("Scacchi", 4, 3, Scacchi));
    QVERIFY(p.robot.mostraRettangolo(30, 20, 4, 3, Scacchi));
    p.avviaProgramma(ProgrammaSulSimulatore::SenzaCollegarsi);
    QVERIFY(p.collega());
    frmPrincipale& w = p.w();
    SimRobot& robot = p.robot;

    const int primaDelVideo = int(robot.ricevuti().size());
    QTest::mouseClick(w.barraPulsanti()->pulsante(4), Qt::LeftButton);
    QVERIFY(p.app->cameraCaricata());
    frmCamera* c = p.app->camera();
    QVERIFY(c->isVisible());
    QVERIFY(robot.attendiRicevuti(hex("0A 0A 80 00"), 1, primaDelVideo));
    QVERIFY(robot.attendiRicevuti(hex("0B A0 00"), 1, primaDelVideo));
    QCOMPARE(c->Ingrandimento(), 4);

    // Frames arrive through the input processor and are drawn; the chessboard is found where the robot
    // shows it and outlined with its name.
    QTRY_VERIFY_WITH_TIMEOUT(!c->Schermo()->fotogramma().isNull(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!c->shpImgRilevata()->isHidden(), 15000);
    QCOMPARE(c->shpImgRilevata()->geometry(), QRect(4 * 30, 4 * 20, 4 * 4, 4 * 3));
    QCOMPARE(c->lblNomeImmagine()->text(), QStringLiteral("Scacchi"));
    QVERIFY(!c->lblNomeImmagine()->isHidden());
    const QImage disegnato = c->Schermo()->fotogramma();
    QCOMPARE(disegnato.pixel(29, 19), qRgb(255, 255, 255));
    QCOMPARE(disegnato.pixel(30, 19), qRgb(0, 0, 0));

    // Closing stops the video; the rows then stop reaching the window.
    const int primaDellaChiusura = int(robot.ricevuti().size());
    c->close();
    QVERIFY(robot.attendiRicevuti(hex("0C 1D 84 1C 67"), 1, primaDellaChiusura));
    QCOMPARE(w.barraStato()->testo(3), QStringLiteral("Video interrotto"));
    QVERIFY(!w.ModoCamera());
    QTRY_VERIFY(!p.app->cameraCaricata());
    QVERIFY(w.connesso());
    QVERIFY(p.box.viste.isEmpty());
}

QTEST_MAIN(TestE2eCamera)
#include "tst_e2e_camera.moc"
