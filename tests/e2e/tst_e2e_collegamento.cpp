// The link's life cycle end to end: the real main window and serial port against the simulated robot on a
// pseudo-terminal. Connect and the sensor poll, a short greeting and the time-out, the port dialog, a port
// that cannot be opened, the watchdog, the answer wait and a line that hangs up.
#include "FinestreFinte.h"
#include "Hex.h"
#include "QuandoAppare.h"
#include "ScriptedBoxes.h"
#include "SimRobot.h"
#include "common/GuardedTimer.h"
#include "link/BarraStato.h"
#include "link/ComandiOrvek.h"
#include "link/QtSerialPort.h"
#include "link/VocePorta.h"
#include "link/frmImpostaPorta.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>
#include <sys/resource.h>

namespace {
const QString NonTrovato = QStringLiteral("Robot non trovato, chiusura della connessione in corso...");

// The main window with a real port, in the folder of a simulated robot.
struct Banco {
    SimRobot robot;
    ScriptedBoxes box;
    frmPrincipale finestra{new QtSerialPort};
    QString pannello3AlloScollegamento;
    FinestreFinte finte;

    Banco() {
        finestra.tmrChiusuraAutomatica()->setEnabled(false); // as at start-up without auto-connect
        // The disconnect routine first asks whether the camera is shown: panel 3 then still says why.
        finte.camera.aperta = [this] {
            pannello3AlloScollegamento = pannello(3);
            return false;
        };
        finte.installa(finestra);
        finestra.show();
    }

    // Starts the robot as COM3 in the program's folder; "Porta COM" holds `porta` unless null.
    bool avvia(const QStringList& opzioni = {}, const QString& porta = QStringLiteral("3")) {
        if (!robot.avvia(opzioni)) return false;
        if (!porta.isNull()) robot.scriviFilePorta(porta);
        return true;
    }

    QString pannello(int n) const { return finestra.barraStato()->testo(n); }
    QToolButton* pulsante1() const { return finestra.barraPulsanti()->pulsante(1); }
    QString suggerimento(const char* nome) const { return finestra.findChild<QWidget*>(nome)->toolTip(); }
    QString temperatura() const { return finestra.findChild<QLabel*>("lblTemperatura")->text(); }
    bool timerCollegamentoSpenti() const {
        return !finestra.tmrControllaConn()->isEnabled() && !finestra.tmrElabInput()->isEnabled() &&
               !finestra.tmrSensori()->isEnabled();
    }
    // Shown disconnected: panel 1, button 1 back to "connect", link timers off.
    bool mostraScollegato() const {
        return pannello(1) == QStringLiteral("Non connesso") && pulsante1()->isEnabled() &&
               finestra.barraPulsanti()->immagine(1) == 1 && timerCollegamentoSpenti();
    }
};

#define AVVIA(banco, ...) QVERIFY2((banco).avvia(__VA_ARGS__), qPrintable((banco).robot.errore()))

// Process CPU time (user + system), to tell a wait from a spin.
qint64 cpuMs() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return qint64(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000 +
           (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000;
}
} // namespace

class TestE2eCollegamento : public QObject {
    Q_OBJECT
private slots:
    void connessioneESensori();
    void salutoDiUnByte_data();
    void salutoDiUnByte();
    void filePortaMancante();
    void portaNonApribile();
    void watchdogTolleraUnSilenzio();
    void watchdogDueSilenziScollegano();
    void allaRisposta_data();
    void allaRisposta();
    void lineaRiagganciata_data();
    void lineaRiagganciata();
};

void TestE2eCollegamento::connessioneESensori() {
    Banco b;
    AVVIA(b, {"--temp", "31", "--batt", "128", "40"});
    b.finestra.pulConnetti_Click();
    QVERIFY(b.finestra.connesso());
    QCOMPARE(b.pannello(1), QStringLiteral("Connesso"));
    QVERIFY(b.box.viste.isEmpty());

    // Hello, the watchdog's first poll, then the sensor poll every 300 ms.
    const QByteArray Poll = hex("1B 46");
    QVERIFY(b.robot.attendiRicevuti(Poll, 6));
    QVERIFY2(b.robot.ricevuti().startsWith(hex("03 01 01 1D 84 1C 67 1B 46")),
             qPrintable(mostraHex(b.robot.ricevuti())));
    const QList<qint64> poll = b.robot.istanti(Poll);
    const qint64 cinqueIntervalli = poll[5] - poll[0];
    QVERIFY2(cinqueIntervalli >= 1000 && cinqueIntervalli <= 2500,
             qPrintable(QString::number(cinqueIntervalli)));

    // The robot's readings reach the indicators, and so do later changes.
    QTRY_COMPARE(b.temperatura(), QStringLiteral("31°"));
    QTRY_COMPARE(b.suggerimento("imgBattLogica"), QStringLiteral("128/255 (Media)"));
    QCOMPARE(b.suggerimento("imgBattMotori"), QStringLiteral("40/255 (Scarichissima)"));
    QCOMPARE(b.pannello(2), QStringLiteral("<33>")); // the ultrasonic reading closes each reply
    QVERIFY(b.robot.comanda(QStringLiteral("temp 24")));
    QVERIFY(b.robot.comanda(QStringLiteral("batt 255 201")));
    QVERIFY(b.robot.comanda(QStringLiteral("us 0 5 0")));
    QTRY_COMPARE(b.temperatura(), QStringLiteral("24°"));
    QTRY_COMPARE(b.suggerimento("imgBattMotori"), QStringLiteral("201/255 (Carichissima)"));
    QTRY_VERIFY(!b.finestra.findChild<QWidget*>("shpUltrasuoniCe")->isHidden());
    QVERIFY(b.finestra.findChild<QWidget*>("shpUltrasuoniDx")->isHidden());
    QVERIFY(b.finestra.connesso());
}

void TestE2eCollegamento::salutoDiUnByte_data() {
    QTest::addColumn<bool>("salutaAncora"); // the robot greets the retry byte too
    QTest::addColumn<bool>("riesce");
    QTest::newRow("the retry's greeting makes two") << true << true;
    QTest::newRow("no answer to the retry") << false << false;
}

void TestE2eCollegamento::salutoDiUnByte() {
    QFETCH(bool, salutaAncora);
    QFETCH(bool, riesce);
    Banco b;
    AVVIA(b, {"--greet", "1"});
    if (!salutaAncora) {
        connect(
            &b.robot, &SimRobot::inviato, &b.robot, [&] { b.robot.scrivi(QStringLiteral("greet 0")); },
            Qt::SingleShotConnection);
    }
    b.finestra.tmrChiusuraAutomatica()->setInterval(300); // past its first tick: retry, then time-out
    b.finestra.pulConnetti_Click();

    // One byte does not complete the attempt: the retry byte goes out.
    QVERIFY(b.robot.attendiRicevuti(hex("03 01 01 01")));
    QVERIFY(b.robot.ricevuti().startsWith(hex("03 01 01 01")));
    QCOMPARE(b.finestra.connesso(), riesce);
    if (riesce) {
        QVERIFY(b.box.viste.isEmpty());
        QCOMPARE(b.pannello(1), QStringLiteral("Connesso"));
        return;
    }
    QCOMPARE(b.box.viste.size(), 1);
    QCOMPARE(b.box.viste[0].testo, QStringLiteral("Collegamento non riuscito!"));
    QCOMPARE(b.box.viste[0].titolo, QStringLiteral("Controllo remoto Orvek"));
    QVERIFY(b.mostraScollegato());
    QCOMPARE(b.pannello(3), QString());
    QVERIFY(!b.finestra.collegamento().COM().isOpen());
    QCOMPARE(mostraHex(b.robot.ricevuti()), QStringLiteral("03 01 01 01"));
}

void TestE2eCollegamento::filePortaMancante() {
    Banco b;
    AVVIA(b, {}, QString());
    QString testoIniziale;
    QuandoAppare<frmImpostaPorta> dialogo([&](frmImpostaPorta& d) {
        testoIniziale = d.voce()->testo();
        QLineEdit* txt = d.voce()->txtPorta();
        txt->setFocus();
        txt->selectAll();
        QTest::keyClicks(txt, QStringLiteral("3"));
        QTest::mouseClick(d.findChild<QPushButton*>("pulOK"), Qt::LeftButton);
    });
    b.finestra.pulConnetti_Click();

    QCOMPARE(testoIniziale, QStringLiteral("1"));
    QVERIFY(b.finestra.connesso());
    QVERIFY(b.robot.ricevuti().startsWith(hex("03 01 01")));
    QFile file(QStringLiteral("Porta COM"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("3\r\n"));
    QVERIFY(b.box.viste.isEmpty());
}

void TestE2eCollegamento::portaNonApribile() {
    Banco b;
    // The robot is COM3; port 200 has no link in the folder and no device.
    AVVIA(b, {}, QStringLiteral("200"));
    b.finestra.pulConnetti_Click();

    QCOMPARE(b.box.viste.size(), 1);
    const MessageBoxes::Richiesta box = b.box.viste[0];
    QCOMPARE(box.titolo, QStringLiteral("Errore - Collegamento"));
    QCOMPARE(box.icona, MessageBoxes::Icona::Critica);
    QVERIFY2(box.testo.contains(QStringLiteral("COM200")), qPrintable(box.testo));
    QVERIFY2(QRegularExpression(QStringLiteral(" \\(\\d+\\)$")).match(box.testo).hasMatch(),
             qPrintable(box.testo));
    QVERIFY(b.mostraScollegato());
    QVERIFY(!b.finestra.collegamento().COM().isOpen());
    QVERIFY(b.robot.ricevuti().isEmpty());
}

void TestE2eCollegamento::watchdogTolleraUnSilenzio() {
    Banco b;
    AVVIA(b);
    b.finestra.pulConnetti_Click();
    QVERIFY(b.finestra.connesso());
    b.finestra.tmrControllaConn()->setInterval(200);

    QVERIFY(b.robot.comanda(QStringLiteral("silent on")));
    const int daQui = int(b.robot.ricevuti().size());
    const QByteArray Controllo = hex("1C 67");
    // Once a check has waited long enough to show "Ricerca...", it ends silent; as soon as the next check
    // has gone out, the robot speaks again and that check hears the sensor poll's answer.
    int controlliSilenziosi = -1;
    bool parlaDiNuovo = false;
    QTimer osserva;
    connect(&osserva, &QTimer::timeout, [&] {
        const int controlli = b.robot.quante(Controllo, daQui);
        if (controlliSilenziosi < 0 && b.pannello(1) == QStringLiteral("Ricerca..."))
            controlliSilenziosi = controlli;
        else if (controlliSilenziosi >= 0 && controlli > controlliSilenziosi && !parlaDiNuovo) {
            b.robot.scrivi(QStringLiteral("silent off"));
            parlaDiNuovo = true;
        }
    });
    osserva.start(10);

    QTRY_VERIFY_WITH_TIMEOUT(parlaDiNuovo, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(b.pannello(1), QStringLiteral("Connesso"), 5000);
    // Two more checks, both answered: still connected.
    QVERIFY(b.robot.attendiRicevuti(Controllo, controlliSilenziosi + 3, daQui));
    QTRY_COMPARE(b.pannello(1), QStringLiteral("Connesso"));
    QVERIFY(b.finestra.connesso());
    QCOMPARE(b.pannello3AlloScollegamento, QString());
    QVERIFY(b.pannello(3) != QStringLiteral("Disconnesso"));
}

void TestE2eCollegamento::watchdogDueSilenziScollegano() {
    Banco b;
    AVVIA(b);
    b.finestra.pulConnetti_Click();
    QVERIFY(b.finestra.connesso());
    b.finestra.tmrControllaConn()->setInterval(200);

    QVERIFY(b.robot.comanda(QStringLiteral("silent on")));
    const int daQui = int(b.robot.ricevuti().size());
    QTRY_VERIFY_WITH_TIMEOUT(!b.finestra.connesso(), 15000);

    QCOMPARE(b.pannello3AlloScollegamento, NonTrovato);
    QCOMPARE(b.pannello(3), QStringLiteral("Disconnesso"));
    QVERIFY(b.mostraScollegato());
    QVERIFY(b.box.viste.isEmpty());
    QVERIFY(b.robot.quante(hex("1C 67"), daQui) >= 2);
    QVERIFY(b.robot.attendiRicevuti(hex("04"), 1, daQui));
    QCOMPARE(b.robot.ricevuti().back(), '\x04');
}

void TestE2eCollegamento::allaRisposta_data() {
    QTest::addColumn<bool>("muto");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("answered") << false << QStringLiteral("Orvek sta andando avanti");
    QTest::newRow("silent") << true << QStringLiteral("Nessuna risposta.");
}

void TestE2eCollegamento::allaRisposta() {
    QFETCH(bool, muto);
    QFETCH(QString, atteso);
    Banco b;
    AVVIA(b);
    b.finestra.pulConnetti_Click();
    QVERIFY(b.finestra.connesso());
    // Only the command's answer may move the port's count.
    b.finestra.tmrSensori()->setEnabled(false);
    b.finestra.tmrControllaConn()->setEnabled(false);
    if (muto) QVERIFY(b.robot.comanda(QStringLiteral("silent on")));
    // A marker byte behind every earlier reply: once it has been taken, nothing else is on its way.
    QVERIFY(b.robot.comanda(QStringLiteral("send 7E")));
    QTRY_COMPARE(b.pannello(2), QStringLiteral("<126>"));
    QTRY_COMPARE(b.finestra.collegamento().COM().waitingCount(), 0);

    const int daQui = int(b.robot.ricevuti().size());
    ComandiOrvek::Avanti(b.finestra.collegamento().COM(), 1);
    QElapsedTimer attesa;
    attesa.start();
    b.finestra.AllaRisposta(QStringLiteral("Orvek sta andando avanti"));
    QCOMPARE(b.pannello(3), atteso);
    if (muto) QVERIFY2(attesa.elapsed() >= 1900, qPrintable(QString::number(attesa.elapsed())));
    QVERIFY(b.robot.attendiRicevuti(hex("13 41 01"), 1, daQui));
}

namespace {
enum class Pulsante1 { Mai, TraDueControlli, DuranteUnControllo };
}
Q_DECLARE_METATYPE(Pulsante1)

void TestE2eCollegamento::lineaRiagganciata_data() {
    QTest::addColumn<Pulsante1>("pulsante"); // when the user presses button 1 after the hang-up
    QTest::newRow("the watchdog disconnects") << Pulsante1::Mai;
    QTest::newRow("button 1 between checks") << Pulsante1::TraDueControlli;
    QTest::newRow("button 1 during a check") << Pulsante1::DuranteUnControllo;
}

void TestE2eCollegamento::lineaRiagganciata() {
    QFETCH(Pulsante1, pulsante);
    Banco b;
    AVVIA(b);
    b.finestra.pulConnetti_Click();
    QVERIFY(b.finestra.connesso());
    b.finestra.tmrControllaConn()->setInterval(200);

    // "Ricerca..." shows a silent check under way, and stays after it until the next answer.
    QTimer premi;
    connect(&premi, &QTimer::timeout, [&] {
        const bool inControllo = b.finestra.tmrControllaConn()->inEsecuzione();
        if (b.pannello(1) != QStringLiteral("Ricerca...") ||
            inControllo != (pulsante == Pulsante1::DuranteUnControllo))
            return;
        premi.stop();
        QTest::mouseClick(b.pulsante1(), Qt::LeftButton);
    });

    b.robot.scrivi(QStringLiteral("hangup"));
    QVERIFY(b.robot.attendiFine());
    if (pulsante != Pulsante1::Mai) premi.start(10);
    QElapsedTimer trascorso;
    trascorso.start();
    const qint64 cpuPrima = cpuMs();
    QTRY_VERIFY_WITH_TIMEOUT(!b.finestra.connesso(), 15000);
    // A line that went away must leave the program waiting, not spinning: a spin takes a whole core.
    const qint64 cpu = cpuMs() - cpuPrima;
    QVERIFY2(cpu * 2 < trascorso.elapsed(),
             qPrintable(QStringLiteral("%1 ms of CPU in %2 ms").arg(cpu).arg(trascorso.elapsed())));

    QCOMPARE(b.pannello3AlloScollegamento == NonTrovato, pulsante == Pulsante1::Mai);
    QCOMPARE(b.pannello(3), QStringLiteral("Disconnesso"));
    // Also when pressed during a check: the check ends with the link, without a last "Ricerca...".
    QCOMPARE(b.pannello(1), QStringLiteral("Non connesso"));
    QVERIFY(b.pulsante1()->isEnabled());
    QCOMPARE(b.finestra.barraPulsanti()->immagine(1), 1);
    QVERIFY(b.timerCollegamentoSpenti());
    QVERIFY(!b.finestra.collegamento().COM().isOpen());
    QVERIFY(b.box.viste.isEmpty());
}

QTEST_MAIN(TestE2eCollegamento)
#include "tst_e2e_collegamento.moc"
