// Start-up and shut-down end to end: the program's own start-up against the simulated robot on a
// pseudo-terminal (the auto-connect, and giving it up from the splash), and closing the main window with
// the goodbye byte as the last thing on the line. The real program's end on a signal: tests/desktop.
#include "Hex.h"
#include "ProgrammaSulSimulatore.h"
#include "link/BarraStato.h"
#include "link/SerialPort.h"
#include "principale/frmPrincipale.h"
#include "principale/frmSchermataIniziale.h"

#include <QPushButton>
#include <QtTest>

class TestE2eAvvio : public QObject {
    Q_OBJECT
private slots:
    void collegaAllAvvio();
    void rinunciaDallaSchermata_data();
    void rinunciaDallaSchermata();
    void chiusuraDaCollegato();
};

void TestE2eAvvio::collegaAllAvvio() {
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    QVERIFY(p.robot.attendiRicevuti(hex("1B 46"), 2));
    QVERIFY(p.robot.ricevuti().startsWith(hex("03 01 01 1D 84 1C 67")));
    QTRY_COMPARE(p.w().barraStato()->testo(1), QStringLiteral("Connesso"));
    QVERIFY(p.box.viste.isEmpty());
}

void TestE2eAvvio::rinunciaDallaSchermata_data() {
    QTest::addColumn<bool>("conEsc");
    QTest::newRow("Non collegare") << false;
    QTest::newRow("Esc") << true;
}

void TestE2eAvvio::rinunciaDallaSchermata() {
    QFETCH(bool, conEsc);
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avviaSimulatore({QStringLiteral("--greet"), QStringLiteral("0")}), qPrintable(p.errore()));
    // Once the hello is on the line the user gives up, from the splash.
    connect(&p.robot, &SimRobot::ricevuto, [&] {
        if (!p.robot.ricevuti().endsWith(hex("03 01 01"))) return;
        frmSchermataIniziale* splash = p.app->splash();
        if (conEsc) {
            splash->activateWindow();
            QTest::keyClick(splash, Qt::Key_Escape);
        } else {
            QTest::mouseClick(splash->pulNonCollegare(), Qt::LeftButton);
        }
    });
    p.avviaProgramma(ProgrammaSulSimulatore::CollegaAllAvvio);
    QVERIFY(!p.w().connesso());
    QVERIFY(!p.w().COM().isOpen());
    QCOMPARE(p.w().barraStato()->testo(1), QStringLiteral("Non connesso"));
    QVERIFY2(p.box.viste.isEmpty(), "giving up shows no box");
    QVERIFY(p.w().isVisible());
    QCOMPARE(p.robot.ricevuti(), hex("03 01 01"));
}

void TestE2eAvvio::chiusuraDaCollegato() {
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    p.w().close();
    QCOMPARE(p.fine.volte, 1);
    QVERIFY(p.robot.attendiRicevuti(hex("04")));
    QVERIFY(p.robot.ricevuti().endsWith(hex("04")));
}

QTEST_MAIN(TestE2eAvvio)
#include "tst_e2e_avvio.moc"
