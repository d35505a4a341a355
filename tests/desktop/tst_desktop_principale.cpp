// The main window on a real desktop. The program as a user runs it: it starts, connects to the robot on
// its own and keeps polling it, and on SIGTERM says goodbye and ends. The Up key as a keyboard gives it,
// pressed quickly again and again (each press drives the robot) and held (its repeats do not). A number
// typed into the phrase box is corrected when the user goes to another window and back before speaking. A
// long text in status-bar panel 3 ends clear of the window's edge, and shows whole in the panel's tooltip.
// A named pipe in place of a data file read at start-up is a file it cannot read: the program starts as
// without it and still ends on SIGTERM.
#include "DesktopProgramma.h"
#include "DesktopTest.h"
#include "Hex.h"
#include "common/Twips.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>

namespace {
const QByteArray Avanti = hex("13 41 01");
const QByteArray Interrogazione = hex("1B 46");

// Lets time pass by the robot's clock: n more sensor polls.
bool attendiInterrogazioni(SimRobot& robot, int n) {
    return robot.attendiRicevuti(Interrogazione, robot.quante(Interrogazione) + n);
}

// When (simulator ms) the last of these commands came; -1 before the first.
qint64 ultimo(const SimRobot& robot, const QByteArray& comando, int da) {
    const QList<qint64> t = robot.istanti(comando, da);
    return t.isEmpty() ? -1 : t.last();
}

// When each of these commands came, for failure messages.
QString istanti(const SimRobot& robot, const QByteArray& comando, int da) {
    QStringList ms;
    for (qint64 t : robot.istanti(comando, da))
        ms << QString::number(t);
    return QStringLiteral("at ms: ") + ms.join(QLatin1Char(' '));
}
} // namespace

class TestDesktopPrincipale : public TestSulDesktop {
    Q_OBJECT
private slots:
    void parteECollega();
    void frecciaSu_data();
    void frecciaSu();
    void fraseDopoUnAltraFinestra();
    void testoLungoNelPannello();
    void pipeAlPostoDiUnFile_data();
    void pipeAlPostoDiUnFile();
};

void TestDesktopPrincipale::parteECollega() {
    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    // The hello and the watchdog's first check, then polls: still running a few seconds on.
    QVERIFY2(p.robot.ricevuti().startsWith(hex("03 01 01 1D 84 1C 67")),
             qPrintable(mostraHex(p.robot.ricevuti().left(16))));
    QVERIFY(p.robot.attendiRicevuti(Interrogazione, 10, 0, 20000));
    // The window manager leaves the fixed window its designed client area.
    QCOMPARE(p.principale.area.size(), dimensioneTwips(8100, 5565));
    // A termination signal is a close asked for from outside: the goodbye byte, then a clean end.
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopPrincipale::pipeAlPostoDiUnFile_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("Prog.dat") << "Prog.dat";
    QTest::newRow("Immagini.dat") << "Immagini.dat";
}

void TestDesktopPrincipale::pipeAlPostoDiUnFile() {
    QFETCH(QString, nome);
    ProgrammaSulDesktop p;
    QVERIFY(::mkfifo(QFile::encodeName(p.file(nome)).constData(), 0600) == 0);
    // Prog.dat that cannot be read connects, as a missing one does; the picture library stays empty.
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
    QVERIFY(QFileInfo(p.file(nome)).exists() && !QFileInfo(p.file(nome)).isFile());
}

void TestDesktopPrincipale::frecciaSu_data() {
    QTest::addColumn<int>("pressioni");
    QTest::addColumn<bool>("tenuto");
    // A quick hand: 40 ms down, 60 ms up.
    QTest::newRow("15 pressioni rapide") << 15 << false;
    // Held past the keyboard's repeat delay: the repeats that follow are the same press.
    QTest::newRow("tasto tenuto") << 1 << true;
}

void TestDesktopPrincipale::frecciaSu() {
    QFETCH(int, pressioni);
    QFETCH(bool, tenuto);
    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    SchermoX& s = p.schermo;
    const int da = p.ricevutiFinora();

    if (tenuto) {
        QVERIFY(s.ritardoRipetizioneMs() > 0);
        s.premi("Up");
        QVERIFY2(p.robot.attendiRicevuti(Avanti, 1, da), qPrintable(mostraHex(p.robot.ricevuti().mid(da))));
        // Held, by the robot's clock, for the repeat delay and ten repeats.
        const qint64 finoA =
            p.robot.istanti(Avanti, da).first() + s.ritardoRipetizioneMs() + 10 * s.intervalloRipetizioneMs();
        QTRY_VERIFY_WITH_TIMEOUT(ultimo(p.robot, Interrogazione, da) > finoA, 10000);
        s.rilascia("Up");
    } else {
        // The display times the presses, so the test's own pace does not matter.
        for (int i = 0; i < pressioni; ++i) {
            s.premi("Up", i == 0 ? 0 : 60);
            s.rilascia("Up", 40);
        }
    }
    QVERIFY2(p.robot.attendiRicevuti(Avanti, pressioni, da), qPrintable(istanti(p.robot, Avanti, da)));
    QVERIFY(attendiInterrogazioni(p.robot, 3));
    QVERIFY2(p.robot.quante(Avanti, da) == pressioni, qPrintable(istanti(p.robot, Avanti, da)));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopPrincipale::fraseDopoUnAltraFinestra() {
    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    SchermoX& s = p.schermo;

    // 999 typed into the phrase box in place of its 1.
    s.clic(centroControllo(p.principale, rettangoloTwips(6360, 3420, 810, 390)));
    s.tasto("End");
    s.tasto("BackSpace");
    s.scrivi(QStringLiteral("999"));

    // To the acquired pictures, opened from the toolbar, and back by the main window's title bar.
    p.clicBarra(8);
    const FinestraX immagini = p.attendi(QStringLiteral("Immagini acquisite"));
    QVERIFY2(immagini.valida(), qPrintable(p.finestre()));
    QVERIFY2(s.attendiAttiva(immagini.id), qPrintable(p.finestre()));
    s.clicTitolo(p.principale);
    QVERIFY2(s.attendiAttiva(p.principale.id), qPrintable(p.finestre()));

    // "Pronuncia frase" speaks the last phrase, 140: code 206.
    const int da = p.ricevutiFinora();
    s.clic(centroControllo(p.principale, rettangoloTwips(6060, 3870, 1680, 375)));
    QVERIFY2(p.robot.attendiRicevuti(hex("13 61"), 1, da), qPrintable(mostraHex(p.robot.ricevuti().mid(da))));
    QVERIFY2(p.robot.attendiRicevuti(hex("13 61 CE"), 1, da),
             qPrintable(mostraHex(p.robot.ricevuti().mid(da))));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopPrincipale::testoLungoNelPannello() {
    // The robot's one file has a name the download refuses (it holds ":"), long enough to be shortened.
    QTemporaryDir memoria;
    QVERIFY(memoria.isValid());
    const QString nome =
        QStringLiteral("registro:") + QString(120, QLatin1Char('a')) + QStringLiteral("fineW");
    QFile file(QDir(memoria.path()).filePath(nome));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("dati") == 4);
    file.close();

    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia({QStringLiteral("--files"), memoria.path()}), qPrintable(p.errore()));
    SchermoX& s = p.schermo;
    // The status bar: the bottom of the main window, 255 twips and its frame high.
    const QRect barra(p.principale.area.left(), p.principale.area.bottom() - twipsInPixel(255) - 1,
                      p.principale.area.width(), twipsInPixel(255) + 2);
    const QImage prima = s.cattura(barra);
    // The last pixels before the window's edge, inside the panel's frame.
    const QRect bordo(barra.right() - 2, barra.top() + 4, 3, barra.height() - 6);
    const QImage bordoPrima = s.cattura(bordo);

    p.clicBarra(7);
    const FinestraX esplora = p.attendi(QStringLiteral("Esplora Risorse"));
    QVERIFY2(esplora.valida() && p.attendiAttiva(esplora), qPrintable(p.finestre()));
    QVERIFY(!esplora.area.intersects(barra));
    // The file list (at 2640, 360) shows the file at its top left.
    QVERIFY(p.robot.attendiRicevuti(hex("2E 01"), 2));
    s.doppioClic(puntoProgettato(esplora, QPoint(twipsInPixel(2640) + 20, twipsInPixel(360) + 8)));
    QTRY_VERIFY_WITH_TIMEOUT(s.cattura(barra) != prima, 10000);

    // Those pixels are as they were, with no letter: the text is shortened to what shows of the panel.
    // The screen is saved only on a failure: its picture is the message.
    if (s.cattura(bordo) != bordoPrima)
        QFAIL(qPrintable(QStringLiteral("a letter at the window's edge; ") +
                         s.salva(QStringLiteral("tst_desktop_principale-testoLungoNelPannello"))));

    // Resting on the panel, while the explorer is still the active window, the mouse brings the whole
    // text up: a tooltip wider than the window.
    s.muovi(QPoint(barra.right() - 100, barra.center().y()));
    const QRect suggerimento = s.attendiSuggerimento(p.pid());
    QVERIFY2(suggerimento.isValid(), qPrintable(p.finestre()));
    QVERIFY2(suggerimento.width() > barra.width(), qPrintable(QString::number(suggerimento.width())));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

QTEST_GUILESS_MAIN(TestDesktopPrincipale)
#include "tst_desktop_principale.moc"
