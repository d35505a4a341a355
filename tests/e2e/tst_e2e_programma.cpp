// The real program, copied into a folder of its own next to the simulated robot, as a user would run it:
// it starts, connects on its own, keeps polling, and on SIGTERM says goodbye to the robot and ends.
// Its windows cannot be driven from outside, so no more than that.
#include "Hex.h"
#include "SimRobot.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

class TestE2eProgramma : public QObject {
    Q_OBJECT
private slots:
    void parteECollega();
};

void TestE2eProgramma::parteECollega() {
    SimRobot robot;
    QVERIFY2(robot.avvia(), qPrintable(robot.errore()));
    // "Porta COM" names the robot; without Prog.dat the program connects at start-up.
    robot.scriviFilePorta(QStringLiteral("3"));
    QProcess programma;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QVERIFY2(robot.avviaProgramma(programma, ambiente), qPrintable(robot.errore()));

    // Connected, and still running a few seconds on: ten sensor polls have come in.
    QVERIFY2(robot.attendiRicevuti(hex("1B 46"), 10, 0, 20000),
             qPrintable(mostraHex(robot.ricevuti().left(64))));
    QVERIFY(robot.ricevuti().startsWith(hex("03 01 01 1D 84 1C 67")));
    QCOMPARE(programma.state(), QProcess::Running);

    // A termination signal is a close asked for from outside: the goodbye byte, then a clean end.
    programma.terminate();
    QVERIFY(programma.waitForFinished(10000));
    QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programma.exitCode(), 0);
    QVERIFY(robot.attendiRicevuti(hex("04")));
    QVERIFY2(robot.ricevuti().endsWith(hex("04")), qPrintable(mostraHex(robot.ricevuti().right(16))));
}

QTEST_MAIN(TestE2eProgramma)
#include "tst_e2e_programma.moc"
