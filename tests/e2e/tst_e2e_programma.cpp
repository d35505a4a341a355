// The real program, copied into a folder of its own next to the simulated robot, as a user would run it:
// it starts, connects on its own, keeps polling, and ends on SIGTERM. Its windows cannot be driven from
// outside, so no more than that.
#include "Hex.h"
#include "SimRobot.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

class TestE2eProgramma : public QObject {
    Q_OBJECT
private slots:
    void parteECollega();
};

void TestE2eProgramma::parteECollega() {
    const QString originale = qEnvironmentVariable("CORDANE_BIN");
    QVERIFY2(!originale.isEmpty(), "CORDANE_BIN is not set");
    SimRobot robot;
    QVERIFY2(robot.avvia(), qPrintable(robot.errore()));
    // "Porta COM" names the robot; without Prog.dat the program connects at start-up.
    robot.scriviFilePorta(QStringLiteral("3"));
    const QString copia = QDir(robot.cartella()).filePath(QStringLiteral("cordane"));
    QVERIFY(QFile::copy(originale, copia));

    QProcess programma;
    programma.setWorkingDirectory(QDir::tempPath()); // started from elsewhere, as a launcher would
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(QProcess::ForwardedChannels);
    programma.start(copia, {});
    QVERIFY2(programma.waitForStarted(10000), qPrintable(programma.errorString()));

    // Connected, and still running a few seconds on: ten sensor polls have come in.
    QVERIFY2(robot.attendiRicevuti(hex("1B 46"), 10, 0, 20000),
             qPrintable(mostraHex(robot.ricevuti().left(64))));
    QVERIFY(robot.ricevuti().startsWith(hex("03 01 01 1D 84 1C 67")));
    QCOMPARE(programma.state(), QProcess::Running);

    programma.terminate();
    QVERIFY(programma.waitForFinished(10000));
    // Either it closes itself on the signal or the signal ends it; any other way out is a crash.
    const bool chiusoDaSe = programma.exitStatus() == QProcess::NormalExit && programma.exitCode() == 0;
    const bool chiusoDalSegnale =
        programma.exitStatus() == QProcess::CrashExit && programma.exitCode() == SIGTERM;
    QVERIFY2(chiusoDaSe || chiusoDalSegnale,
             qPrintable(
                 QStringLiteral("status %1, code %2").arg(programma.exitStatus()).arg(programma.exitCode())));
}

QTEST_MAIN(TestE2eProgramma)
#include "tst_e2e_programma.moc"
