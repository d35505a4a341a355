// Driving by hand end to end: the Up key against the simulated robot on a pseudo-terminal, held long
// enough for the keyboard to repeat it, puts the forward command on the line once and the answer's text
// in the status bar. Once in the program's own windows, and once in the real program on a virtual X
// display with real key events (skipped where Xvfb or xdotool is missing).
#include "Hex.h"
#include "ProgrammaSulSimulatore.h"
#include "SimRobot.h"
#include "link/BarraStato.h"
#include "principale/frmPrincipale.h"

#include <QStandardPaths>
#include <QtTest>

namespace {
const QByteArray Avanti = hex("13 41 01");

// Lets time pass by the robot's clock: n more sensor polls.
bool attendiInterrogazioni(SimRobot& robot, int n) {
    return robot.attendiRicevuti(hex("1B 46"), robot.quante(hex("1B 46")) + n);
}

// A virtual X display for the real program; its number once it is ready.
struct SchermoVirtuale {
    QProcess xvfb;
    QString display;

    bool avvia() {
        const QString programma = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (programma.isEmpty()) return false;
        // -displayfd 1: the server picks a free display and writes its number on stdout when ready.
        xvfb.start(programma, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1024x768x24"),
                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!xvfb.waitForStarted(5000)) return false;
        if (!QTest::qWaitFor([&] { return xvfb.canReadLine(); }, 10000)) return false;
        display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine().trimmed());
        return true;
    }
    ~SchermoVirtuale() {
        xvfb.terminate();
        xvfb.waitForFinished(3000);
    }
};

// Runs xdotool on the display; its standard output.
QByteArray xdotool(const QString& display, const QStringList& argomenti) {
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(ambiente);
    p.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), argomenti);
    p.waitForFinished(15000);
    return p.readAllStandardOutput();
}
} // namespace

class TestE2ePannello : public QObject {
    Q_OBJECT
private slots:
    void frecciaSuNelleFinestre();
    void frecciaSuNelProgrammaVero();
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

void TestE2ePannello::frecciaSuNelProgrammaVero() {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    SchermoVirtuale schermo;
    if (!schermo.avvia()) QSKIP("no virtual X display (Xvfb)");

    SimRobot robot;
    QVERIFY2(robot.avvia(), qPrintable(robot.errore()));
    robot.scriviFilePorta(QStringLiteral("3"));
    QProcess programma;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
    ambiente.insert(QStringLiteral("DISPLAY"), schermo.display);
    QVERIFY2(robot.avviaProgramma(programma, ambiente), qPrintable(robot.errore()));
    QVERIFY2(robot.attendiRicevuti(hex("1B 46"), 3, 0, 20000), "the program did not connect");

    // With no window manager on the display, the program's window gets the keyboard by name.
    const QByteArray finestra =
        xdotool(schermo.display,
                {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QStringLiteral("^Cordane Orvek$")})
            .split('\n')
            .first()
            .trimmed();
    QVERIFY2(!finestra.isEmpty(), "no main window on the display");
    xdotool(schermo.display,
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(finestra)});

    // Held for a few polls, so the display's own key repeat comes in too.
    xdotool(schermo.display, {QStringLiteral("keydown"), QStringLiteral("Up")});
    QVERIFY2(robot.attendiRicevuti(Avanti), qPrintable(mostraHex(robot.ricevuti().right(32))));
    QVERIFY(attendiInterrogazioni(robot, 4));
    xdotool(schermo.display, {QStringLiteral("keyup"), QStringLiteral("Up")});
    QVERIFY(attendiInterrogazioni(robot, 3));
    QStringList istanti;
    for (qint64 t : robot.istanti(Avanti))
        istanti << QString::number(t);
    QVERIFY2(robot.quante(Avanti) == 1, qPrintable(istanti.join(QLatin1Char(' '))));

    programma.terminate();
    QVERIFY(programma.waitForFinished(10000));
    QCOMPARE(programma.exitCode(), 0);
}

QTEST_MAIN(TestE2ePannello)
#include "tst_e2e_pannello.moc"
