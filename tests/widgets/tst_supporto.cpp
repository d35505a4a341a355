// The shared test fixtures do what the other tests rely on: the folder comes and goes with the working
// folder restored, the fake robot answers command by command, a modal dialog gets its action and one that
// never comes fails the test within seconds instead of hanging it, the scripted seams record what the
// program asked, and a warning fails the test function that logs it.
#include "CartellaProgramma.h"
#include "CasoNelFiglio.h"
#include "FakePort.h"
#include "FixedClock.h"
#include "Hex.h"
#include "QuandoAppare.h"
#include "RobotFinto.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedProgramEnd.h"
#include "ScriptedProgramStart.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

namespace {
// The cases the modal-dialog helper and the test main must fail (or let pass); each runs in a child process
// of this test program.
constexpr int LimiteProva = 1000;
const char* const VariabileCasi = "CORDANE_SUPPORTO_CASI_NEL_FIGLIO";

// A modal dialog of its own type, so that a plain QDialog is "another dialog".
class DialogoCercato : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
};
} // namespace

class CasiNelFiglio : public QObject {
    Q_OBJECT
private slots:
    // Nothing opens it: the test fails when the helper ends.
    void maiApparso() {
        QuandoAppare<DialogoCercato> d([](DialogoCercato& x) { x.accept(); }, LimiteProva);
    }
    // Another modal dialog is open instead: at the limit it is closed and the test fails.
    void unAltroDialogo() {
        QuandoAppare<DialogoCercato> d([](DialogoCercato& x) { x.accept(); }, LimiteProva);
        QDialog altro;
        altro.exec();
    }
    // The action leaves it open: at the limit it is closed and the test fails.
    void lasciatoAperto() {
        QuandoAppare<DialogoCercato> d([](DialogoCercato&) {}, LimiteProva);
        DialogoCercato cercato;
        cercato.exec();
    }
    // Shown, but not modal: it is not what the helper waits for.
    void nonModale() {
        QuandoAppare<DialogoCercato> d([](DialogoCercato& x) { x.accept(); }, LimiteProva);
        DialogoCercato cercato;
        cercato.show();
        QTest::qWait(LimiteProva / 2);
    }

    void unAvviso() { qWarning("avviso di prova"); }
    void unMessaggioCritico() { qCritical("messaggio critico di prova"); }
    void avvisoAtteso() {
        QTest::ignoreMessage(QtWarningMsg, "avviso di prova");
        qWarning("avviso di prova");
    }
    // The offscreen platform has no stacking order; it says so, and that is no fault.
    void finestraInPrimoPiano() {
        QWidget finestra;
        finestra.show();
        finestra.raise();
    }
};

class TestSupporto : public QObject {
    Q_OBJECT
private slots:
    void cartellaERipristino();
    void robotFinto_data();
    void robotFinto();
    void robotInRitardo();
    void quandoAppareAgisce();
    void quandoAppareFallisce_data();
    void quandoAppareFallisce();
    void avvisiFalliscono_data();
    void avvisiFalliscono();
    void dialoghiFileScriptati();
    void orologioFisso();
    void avvioEFineScriptati();
};

void TestSupporto::cartellaERipristino() {
    const QString prima = QDir::currentPath();
    QString percorso;
    {
        CartellaProgramma c;
        percorso = c.percorso();
        QCOMPARE(QDir::currentPath(), QDir(percorso).canonicalPath());
        c.scrivi(QStringLiteral("Prog.dat"), hex("30 3B 00 FF 0D 0A"));
        QCOMPARE(c.leggi(QStringLiteral("Prog.dat")), hex("30 3B 00 FF 0D 0A"));
        QCOMPARE(c.leggi(QStringLiteral("manca.dat")), QByteArray("<missing>"));
        // The program moves elsewhere meanwhile; the folder from before the fixture comes back all the same.
        QDir::setCurrent(QDir::tempPath());
    }
    QCOMPARE(QDir::currentPath(), prima);
    QVERIFY(!QFileInfo::exists(percorso));
}

void TestSupporto::robotFinto_data() {
    QTest::addColumn<QList<QByteArray>>("scritture");
    QTest::addColumn<QByteArray>("saluto");
    QTest::addColumn<QByteArray>("salutoAlRitento");
    QTest::addColumn<QByteArray>("sensori");
    QTest::addColumn<QByteArray>("risposta");
    QTest::addColumn<int>("comandi");
    using L = QList<QByteArray>;
    const QByteArray OK("OK");
    QTest::newRow("hello in three writes")
        << L{hex("03"), hex("01"), hex("01")} << OK << OK << QByteArray() << OK << 1;
    QTest::newRow("hello, then the retry byte") << L{hex("03 01 01"), hex("01")} << QByteArray("O")
                                                << QByteArray("K") << QByteArray() << QByteArray("OK") << 2;
    QTest::newRow("retry greeted only")
        << L{hex("03 01 01"), hex("01")} << QByteArray() << OK << QByteArray() << OK << 2;
    QTest::newRow("action in three writes: one answer")
        << L{hex("13"), hex("41"), hex("01")} << OK << OK << QByteArray() << hex("06") << 1;
    QTest::newRow("action in one write") << L{hex("13 A1 01")} << OK << OK << QByteArray() << hex("06") << 1;
    QTest::newRow("two actions") << L{hex("13 41 01 13"), hex("42 01")} << OK << OK << QByteArray()
                                 << hex("06 06") << 2;
    QTest::newRow("watchdog: first poll silent, check answered")
        << L{hex("1D 84"), hex("1C 67")} << OK << OK << QByteArray() << hex("06") << 2;
    QTest::newRow("sensor poll unanswered by default")
        << L{hex("1B 46")} << OK << OK << QByteArray() << QByteArray() << 1;
    QTest::newRow("sensor poll with a reply")
        << L{hex("1B 46")} << OK << OK << hex("1F 17 20 C8 96 21 00 00 00")
        << hex("1F 17 20 C8 96 21 00 00 00") << 1;
    QTest::newRow("goodbye, video stop: nothing")
        << L{hex("04"), hex("0C")} << OK << OK << QByteArray() << QByteArray() << 2;
    QTest::newRow("video setup and start")
        << L{hex("0A 01 80 02"), hex("0B A0 00")} << OK << OK << QByteArray() << hex("06 06") << 2;
    QTest::newRow("stray bytes dropped")
        << L{hex("FF 1B 47 13 41"), hex("01")} << OK << OK << QByteArray() << hex("06") << 1;
    QTest::newRow("file open waits for its path")
        << L{hex("28 10 03 61"), hex("62 63"), hex("13 41 01")} << OK << OK << QByteArray() << hex("06") << 2;
}

void TestSupporto::robotFinto() {
    QFETCH(QList<QByteArray>, scritture);
    QFETCH(QByteArray, saluto);
    QFETCH(QByteArray, salutoAlRitento);
    QFETCH(QByteArray, sensori);
    QFETCH(QByteArray, risposta);
    QFETCH(int, comandi);
    FakePort porta;
    RobotFinto robot(&porta);
    robot.saluto = saluto;
    robot.salutoAlRitento = salutoAlRitento;
    robot.rispostaSensori = sensori;
    porta.open();
    for (const QByteArray& s : scritture)
        porta.write(s);
    QCOMPARE(mostraHex(porta.readAll()), mostraHex(risposta));
    QCOMPARE(robot.comandi.size(), comandi);
    QCOMPARE(robot.comandi.join(),
             scritture.join().mid(scritture.join().size() - robot.comandi.join().size()));

    // Silent, it still takes the commands in.
    robot.muto = true;
    for (const QByteArray& s : scritture)
        porta.write(s);
    QCOMPARE(porta.waitingCount(), 0);
    QCOMPARE(robot.comandi.size(), 2 * comandi);
}

void TestSupporto::robotInRitardo() {
    FakePort porta;
    RobotFinto robot(&porta);
    porta.open();
    robot.ritardoMs = 100;
    QList<QByteArray> risposte;
    connect(&robot, &RobotFinto::risponde, [&](const QByteArray& comando, const QByteArray& r) {
        risposte << comando << r;
        QCOMPARE(porta.waitingCount(), 0); // told just before the answer arrives
    });
    QElapsedTimer t;
    t.start();
    porta.write(hex("13 41 01"));
    QCOMPARE(porta.waitingCount(), 0);
    QTRY_COMPARE(porta.waitingCount(), 1);
    QVERIFY(t.elapsed() >= 90);
    QCOMPARE(risposte, QList<QByteArray>({hex("13 41 01"), hex("06")}));

    // Gone before its answer: nothing arrives later, and the port no longer calls it.
    {
        RobotFinto breve(&porta);
        breve.ritardoMs = 50;
        porta.write(hex("13 41 01"));
    }
    QTest::qWait(150);
    QCOMPARE(porta.waitingCount(), 1);
    QVERIFY(!porta.dopoScrittura);
}

void TestSupporto::quandoAppareAgisce() {
    QStringList titoli;
    QuandoAppare<DialogoCercato> quando([&](DialogoCercato& d) {
        titoli << d.windowTitle();
        d.accept();
    });
    DialogoCercato uno;
    uno.setWindowTitle(QStringLiteral("uno"));
    QCOMPARE(uno.exec(), int(QDialog::Accepted));
    // Another dialog, a non-modal window of the type and the same dialog again.
    QDialog altro;
    QTimer::singleShot(0, &altro, &QDialog::reject);
    QCOMPARE(altro.exec(), int(QDialog::Rejected));
    DialogoCercato nonModale;
    nonModale.show();
    QTest::qWait(50);
    nonModale.hide();
    uno.setWindowTitle(QStringLiteral("due"));
    QCOMPARE(uno.exec(), int(QDialog::Accepted));
    QCOMPARE(titoli, QStringList({"uno", "due"}));
    QCOMPARE(quando.volte(), 2);
}

void TestSupporto::quandoAppareFallisce_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<int>("almenoMs"); // when the failure may come at the earliest
    QTest::newRow("never appears") << "maiApparso"
                                   << "no DialogoCercato appeared" << 0;
    QTest::newRow("another dialog blocks") << "unAltroDialogo"
                                           << "no DialogoCercato appeared within 1000 ms" << LimiteProva;
    QTest::newRow("left open") << "lasciatoAperto"
                               << "DialogoCercato still open 1000 ms after it appeared" << LimiteProva;
    QTest::newRow("not modal") << "nonModale"
                               << "no DialogoCercato appeared" << 0;
}

void TestSupporto::quandoAppareFallisce() {
    QFETCH(QString, caso);
    QFETCH(QString, messaggio);
    QFETCH(int, almenoMs);
    QProcess figlio;
    QElapsedTimer t;
    t.start();
    avviaNelFiglio(figlio, VariabileCasi, caso);
    QVERIFY(figlio.waitForFinished(20000));
    const qint64 trascorso = t.elapsed();
    const QString uscita = QString::fromUtf8(figlio.readAll());
    QCOMPARE(figlio.exitStatus(), QProcess::NormalExit);
    QVERIFY2(figlio.exitCode() == 1, qPrintable(uscita)); // one failed test function
    QVERIFY2(uscita.contains(QStringLiteral("FAIL!  : CasiNelFiglio::") + caso), qPrintable(uscita));
    QVERIFY2(uscita.contains(messaggio), qPrintable(uscita));
    // The failure names the line that set the helper up, in this file.
    QVERIFY2(uscita.contains(QStringLiteral("tst_supporto.cpp")), qPrintable(uscita));
    QVERIFY2(trascorso >= almenoMs && trascorso < almenoMs + 4000, qPrintable(QString::number(trascorso)));
}

void TestSupporto::avvisiFalliscono_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("esito"); // the child's exit code: its failed functions
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("a warning") << "unAvviso" << 1
                               << "FAIL!  : CasiNelFiglio::unAvviso() Received a warning that resulted in a "
                                  "failure:\navviso di prova";
    QTest::newRow("a critical message") << "unMessaggioCritico" << 1
                                        << "FAIL!  : CasiNelFiglio::unMessaggioCritico() Received a critical "
                                           "message:\nmessaggio critico di prova";
    QTest::newRow("a warning the test expects")
        << "avvisoAtteso" << 0 << "PASS   : CasiNelFiglio::avvisoAtteso()";
    QTest::newRow("the offscreen platform's notice")
        << "finestraInPrimoPiano" << 0 << "PASS   : CasiNelFiglio::finestraInPrimoPiano()";
}

void TestSupporto::avvisiFalliscono() {
    QFETCH(QString, caso);
    QFETCH(int, esito);
    QFETCH(QString, messaggio);
    QProcess figlio;
    avviaNelFiglio(figlio, VariabileCasi, caso);
    QVERIFY(figlio.waitForFinished(20000));
    const QString uscita = QString::fromUtf8(figlio.readAll());
    QCOMPARE(figlio.exitStatus(), QProcess::NormalExit);
    QVERIFY2(figlio.exitCode() == esito, qPrintable(uscita));
    QVERIFY2(uscita.contains(messaggio), qPrintable(uscita));
}

void TestSupporto::dialoghiFileScriptati() {
    ScriptedFileDialogs dialoghi;
    dialoghi.scelte = {QStringLiteral("/tmp/lista.zvm")};
    QCOMPARE(FileDialogs::scegli(FileDialogs::Tipo::Salva, nullptr, QStringLiteral("Salva lista"),
                                 QStringLiteral("Liste di mosse|*.zvm"), QStringLiteral("Senza nome.zvm")),
             QStringLiteral("/tmp/lista.zvm"));
    // With the script used up the user cancels.
    QCOMPARE(FileDialogs::scegli(FileDialogs::Tipo::Apri, nullptr, QStringLiteral("Apri"),
                                 QStringLiteral("Immagini|*.bmp;*.jpg")),
             QString());
    QCOMPARE(dialoghi.viste.size(), 2);
    const FileDialogs::Richiesta& salva = dialoghi.viste[0];
    QCOMPARE(salva.tipo, FileDialogs::Tipo::Salva);
    QCOMPARE(salva.titolo, QStringLiteral("Salva lista"));
    QCOMPARE(salva.filtro, QStringLiteral("Liste di mosse|*.zvm"));
    QCOMPARE(salva.nomeIniziale, QStringLiteral("Senza nome.zvm"));
    const FileDialogs::Richiesta& apri = dialoghi.viste[1];
    QCOMPARE(apri.tipo, FileDialogs::Tipo::Apri);
    QCOMPARE(apri.filtro, QStringLiteral("Immagini|*.bmp;*.jpg"));
    QCOMPARE(apri.nomeIniziale, QString());
}

void TestSupporto::orologioFisso() {
    {
        FixedClock orologio(QTime(23, 59, 58));
        QCOMPARE(Clock::oraCorrente(), QTime(23, 59, 58));
        QTest::qWait(20);
        QCOMPARE(Clock::oraCorrente(), QTime(23, 59, 58));
        // Setting a later time is time passing, also across midnight; changing it is not.
        const qint64 monotono = Clock::monotono();
        orologio.imposta(QTime(0, 0, 1));
        QCOMPARE(Clock::oraCorrente(), QTime(0, 0, 1));
        QCOMPARE(Clock::monotono() - monotono, 3000);
        orologio.cambia(QTime(5, 0, 1));
        QCOMPARE(Clock::oraCorrente(), QTime(5, 0, 1));
        QCOMPARE(Clock::monotono() - monotono, 3000);
        orologio.imposta(QTime(5, 0, 1, 500));
        QCOMPARE(Clock::monotono() - monotono, 3500);
    }
    // The real monotonic clock goes on from where it is.
    const qint64 reale = Clock::monotono();
    QTRY_VERIFY(Clock::monotono() > reale);
    QVERIFY(qAbs(Clock::oraCorrente().msecsTo(QTime::currentTime())) < 1000);
}

void TestSupporto::avvioEFineScriptati() {
    {
        ScriptedProgramStart avvii;
        QVERIFY(ProgramStart::avvia(QStringLiteral("/percorso/uno")));
        avvii.riesce = false;
        QVERIFY(!ProgramStart::avvia(QStringLiteral("/percorso/due")));
        QCOMPARE(avvii.avviati, QStringList({"/percorso/uno", "/percorso/due"}));

        ScriptedProgramEnd fine;
        ProgramEnd::terminaSubito();
        ProgramEnd::terminaSubito();
        QCOMPARE(fine.volte, 2);
    }
    // Both seams are back to the real thing: a start of a program that is not there fails.
    QVERIFY(!ProgramStart::avvia(QStringLiteral("/non/esiste/programma")));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(VariabileCasi))
        return MainDiProva::avvia<CasiNelFiglio, QApplication>(argc, argv, __FILE__);
    return MainDiProva::avvia<TestSupporto, QApplication>(argc, argv, __FILE__);
}

#include "tst_supporto.moc"
