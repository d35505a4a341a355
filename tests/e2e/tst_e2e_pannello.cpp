// Driving by hand end to end: the Up key against the simulated robot on a pseudo-terminal, held long
// enough for the keyboard to repeat it, puts the forward command on the line once and the answer's text
// in the status bar. (The real program under a window manager: tests/desktop.)
#include "Hex.h"
#include "ProgrammaSulSimulatore.h"
#include "SimRobot.h"
#include "link/BarraStato.h"
#include "principale/frmPrincipale.h"

#include <QtTest>

namespace {
const QByteArray Avanti = hex("13 41 01");

// Lets time pass by the robot's clock: n more sensor polls.
bool attendiInterrogazioni(SimRobot& robot, int n) {
    return robot.attendiRicevuti(hex("1B 46"), robot.quante(hex("1B 46")) + n);
}
} // namespace

class TestE2ePannello : public QObject {
    Q_OBJECT
private slots:
    void frecciaSuNelleFinestre();
};

void TestE2ePannello::frecciaSuNelleFinestre() {
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    frmPrincipale& w = p.w();
    QApplication::setActiveWindow(&w);
    QTRY_VERIFY(w.ImgTesta()->hasFocus());

    QTest::keyPress(w.windowHandle(), Qt::Key_Up);
    QVERIFY(p.robot.attendiRicevuti(Avanti));
    // The keyboard repeats a held key: a release and a press, both marked as repeats.
    for (int i = 0; i < 5; ++i) {
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(w.windowHandle(), &su);
        QKeyEvent giu(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(w.windowHandle(), &giu);
    }
    QTest::keyRelease(w.windowHandle(), Qt::Key_Up);
    QTRY_COMPARE(w.barraStato()->testo(3), QStringLiteral("Orvek sta andando avanti"));
    QVERIFY(attendiInterrogazioni(p.robot, 3));
    QCOMPARE(p.robot.quante(Avanti), 1);
    QVERIFY(p.box.viste.isEmpty());
}

QTEST_MAIN(TestE2ePannello)
#include "tst_e2e_pannello.moc"
