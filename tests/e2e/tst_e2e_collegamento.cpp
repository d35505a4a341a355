// The link's life cycle end to end: the real main window and serial port against the simulated robot on a
// pseudo-terminal. Connect and the sensor poll, a short greeting and the time-out, the port dialog, a port
// that cannot be opened, the watchdog, the answer wait and a line that hangs up.
#include "FinestreFinte.h"
#include "Hex.h"
#include "ProgrammaSulSimulatore.h"
#include "QuandoAppare.h"
#include "SenzaScavalcarePermessi.h"
#include "common/GuardedTimer.h"
#include "link/BarraStato.h"
#include "link/ComandiOrvek.h"
#include "link/SerialPort.h"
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

QString pannello(frmPrincipale& w, int n) {
    return w.barraStato()->testo(n);
}
QToolButton* pulsante1(frmPrincipale& w) {
    return w.barraPulsanti()->pulsante(1);
}
QString suggerimento(frmPrincipale& w, const char* nome) {
    return w.findChild<QWidget*>(nome)->toolTip();
}
QString temperatura(frmPrincipale& w) {
    return w.findChild<QLabel*>("lblTemperatura")->text();
}
bool timerCollegamentoSpenti(frmPrincipale& w) {
    return !w.tmrControllaConn()->isEnabled() && !w.tmrElabInput()->isEnabled() &&
           !w.tmrSensori()->isEnabled();
}
// Shown disconnected: panel 1, button 1 back to "connect", link timers off.
bool mostraScollegato(frmPrincipale& w) {
    return pannello(w, 1) == QStringLiteral("Non connesso") && pulsante1(w)->isEnabled() &&
           w.barraPulsanti()->immagine(1) == 1 && timerCollegamentoSpenti(w);
}

// Panel 3 as the disconnect routine begins: it first asks whether the camera is shown, and this stand-in
// notes the panel as it answers.
struct Pannello3AlloScollegamento {
    CameraFinta camera;
    QString testo;

    explicit Pannello3AlloScollegamento(ProgrammaSulSimulatore& p) {
        camera.aperta = [this, &p] {
            testo = pannello(p.w(), 3);
            return false;
        };
        Finestre f = p.w().finestre();
        f.camera = &camera;
        p.sostituisciFinestre(f);
    }
};

#define AVVIA(p, ...) QVERIFY2((p).avviaScollegato(__VA_ARGS__), qPrintable((p).errore()))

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
    void byteDiPrimaDelTentativo();
    void filePortaMancante();
    void portaNonApribile_data();
    void portaNonApribile();
    void watchdogSilenzio_data();
    void watchdogSilenzio();
    void allaRisposta_data();
    void allaRisposta();
    void lineaRiagganciata_data();
    void lineaRiagganciata();
};

void TestE2eCollegamento::connessioneESensori() {
    ProgrammaSulSimulatore p;
    AVVIA(p, {"--temp", "31", "--batt", "128", "40"});
    QVERIFY(p.collega());
    QCOMPARE(pannello(p.w(), 1), QStringLiteral("Connesso"));
    QVERIFY(p.box.viste.isEmpty());

    // Hello, the watchdog's first poll, then the sensor poll every 300 ms.
    const QByteArray Poll = hex("1B 46");
    QVERIFY(p.robot.attendiRicevuti(Poll, 6));
    QVERIFY2(p.robot.ricevuti().startsWith(hex("03 01 01 1D 84 1C 67 1B 46")),
             qPrintable(mostraHex(p.robot.ricevuti())));
    const QList<qint64> poll = p.robot.istanti(Poll);
    const qint64 cinqueIntervalli = poll[5] - poll[0];
    QVERIFY2(cinqueIntervalli >= 1000 && cinqueIntervalli <= 2500,
             qPrintable(QString::number(cinqueIntervalli)));

    // The robot's readings reach the indicators, and so do later changes.
    QTRY_COMPARE(temperatura(p.w()), QStringLiteral("31°"));
    QTRY_COMPARE(suggerimento(p.w(), "imgBattLogica"), QStringLiteral("128/255 (Media)"));
    QCOMPARE(suggerimento(p.w(), "imgBattMotori"), QStringLiteral("40/255 (Scarichissima)"));
    QCOMPARE(pannello(p.w(), 2), QStringLiteral("<33>")); // the ultrasonic reading closes each reply
    QVERIFY(p.robot.comanda(QStringLiteral("temp 24")));
    QVERIFY(p.robot.comanda(QStringLiteral("batt 255 201")));
    QVERIFY(p.robot.comanda(QStringLiteral("us 0 5 0")));
    QTRY_COMPARE(temperatura(p.w()), QStringLiteral("24°"));
    QTRY_COMPARE(suggerimento(p.w(), "imgBattMotori"), QStringLiteral("201/255 (Carichissima)"));
    QTRY_VERIFY(!p.w().findChild<QWidget*>("shpUltrasuoniCe")->isHidden());
    QVERIFY(p.w().findChild<QWidget*>("shpUltrasuoniDx")->isHidden());
    QVERIFY(p.w().connesso());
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
    ProgrammaSulSimulatore p;
    AVVIA(p, {"--greet", "1"});
    if (!salutaAncora) {
        connect(
            &p.robot, &SimRobot::inviato, &p.robot, [&] { p.robot.scrivi(QStringLiteral("greet 0")); },
            Qt::SingleShotConnection);
    }
    p.w().tmrChiusuraAutomatica()->setInterval(300); // past its first tick: retry, then time-out
    p.w().pulConnetti_Click();

    // One byte does not complete the attempt: the retry byte goes out.
    QVERIFY(p.robot.attendiRicevuti(hex("03 01 01 01")));
    QVERIFY(p.robot.ricevuti().startsWith(hex("03 01 01 01")));
    QCOMPARE(p.w().connesso(), riesce);
    if (riesce) {
        QVERIFY(p.box.viste.isEmpty());
        QCOMPARE(pannello(p.w(), 1), QStringLiteral("Connesso"));
        return;
    }
    QCOMPARE(p.box.viste.size(), 1);
    QCOMPARE(p.box.viste[0].testo, QStringLiteral("Collegamento non riuscito!"));
    QCOMPARE(p.box.viste[0].titolo, QStringLiteral("Controllo remoto Orvek"));
    QVERIFY(mostraScollegato(p.w()));
    QCOMPARE(pannello(p.w(), 3), QString());
    QVERIFY(!p.w().collegamento().COM().isOpen());
    QCOMPARE(mostraHex(p.robot.ricevuti()), QStringLiteral("03 01 01 01"));
}

// Bytes that reached the port before the attempt opened it (a robot that talked while nobody listened)
// are no answer to its hello: a robot that does not greet is not found.
void TestE2eCollegamento::byteDiPrimaDelTentativo() {
    ProgrammaSulSimulatore p;
    AVVIA(p, {"--greet", "0"});
    QVERIFY(p.robot.comanda(QStringLiteral("send 55 AA 55")));
    p.w().tmrChiusuraAutomatica()->setInterval(300); // past its first tick: retry, then time-out
    p.w().pulConnetti_Click();

    QVERIFY(!p.w().connesso());
    QCOMPARE(p.box.viste.size(), 1);
    QCOMPARE(p.box.viste[0].testo, QStringLiteral("Collegamento non riuscito!"));
    QCOMPARE(mostraHex(p.robot.ricevuti()), QStringLiteral("03 01 01 01"));
}

void TestE2eCollegamento::filePortaMancante() {
    ProgrammaSulSimulatore p;
    AVVIA(p, {}, QString());
    QString testoIniziale;
    QuandoAppare<frmImpostaPorta> dialogo([&](frmImpostaPorta& d) {
        testoIniziale = d.voce()->testo();
        QLineEdit* txt = d.voce()->txtPorta();
        txt->setFocus();
        txt->selectAll();
        QTest::keyClicks(txt, QStringLiteral("3"));
        QTest::mouseClick(d.findChild<QPushButton*>("pulOK"), Qt::LeftButton);
    });
    p.w().pulConnetti_Click();

    QCOMPARE(testoIniziale, QStringLiteral("1"));
    QVERIFY(p.w().connesso());
    QVERIFY(p.robot.ricevuti().startsWith(hex("03 01 01")));
    QFile file(QDir(p.cartella()).filePath(QStringLiteral("Porta COM")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("3\r\n"));
    QVERIFY(p.box.viste.isEmpty());
}

void TestE2eCollegamento::portaNonApribile_data() {
    QTest::addColumn<QString>("porta");
    QTest::addColumn<QString>("alPosto"); // what the folder holds as COMn: "" nothing
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("motivo"); // how the box's text begins
    // The robot is COM3; port 200 has no link in the folder and no device.
    QTest::newRow("no device") << "200"
                               << "" << 8002 << "Porta inesistente: ";
    QTest::newRow("empty regular file") << "5"
                                        << "file" << 8015 << "Il file non è una porta seriale: ";
    QTest::newRow("folder") << "5"
                            << "cartella" << 8015 << "È una cartella, non una porta seriale: ";
    QTest::newRow("link to nothing") << "5"
                                     << "collegamento" << 8002 << "Porta inesistente: ";
    QTest::newRow("no permission") << "5"
                                   << "illeggibile" << 8010 << "Accesso negato: ";
}

// The box says why in Italian, first, then the port and where it was looked for; never the system's
// English. The attempt ends disconnected.
void TestE2eCollegamento::portaNonApribile() {
    QFETCH(QString, porta);
    QFETCH(QString, alPosto);
    QFETCH(int, numero);
    QFETCH(QString, motivo);
    ProgrammaSulSimulatore p;
    AVVIA(p, {}, porta);
    const QString percorso = QDir(p.cartella()).filePath(QStringLiteral("COM") + porta);
    if (alPosto == QLatin1String("file") || alPosto == QLatin1String("illeggibile")) {
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (alPosto == QLatin1String("illeggibile")) QVERIFY(file.setPermissions({}));
    } else if (alPosto == QLatin1String("cartella")) {
        QVERIFY(QDir(p.cartella()).mkdir(QStringLiteral("COM") + porta));
    } else if (alPosto == QLatin1String("collegamento")) {
        QVERIFY(QFile::link(QDir(p.cartella()).filePath(QStringLiteral("manca")), percorso));
    }
    {
        const SenzaScavalcarePermessi comeUnUtente;
        p.w().pulConnetti_Click();
    }

    QCOMPARE(p.box.viste.size(), 1);
    const MessageBoxes::Richiesta box = p.box.viste[0];
    QCOMPARE(box.titolo, QStringLiteral("Errore - Collegamento"));
    QCOMPARE(box.icona, MessageBoxes::Icona::Critica);
    QVERIFY2(box.testo.startsWith(motivo), qPrintable(box.testo));
    QVERIFY2(box.testo.contains(QStringLiteral("COM") + porta), qPrintable(box.testo));
    QVERIFY2(box.testo.endsWith(QStringLiteral(" (%1)").arg(numero)), qPrintable(box.testo));
    if (!alPosto.isEmpty())
        QVERIFY2(box.testo.contains(QDir::toNativeSeparators(percorso)), qPrintable(box.testo));
    if (numero == 8010) QVERIFY2(box.testo.contains(QStringLiteral("dialout")), qPrintable(box.testo));
    QVERIFY(mostraScollegato(p.w()));
    QVERIFY(!p.w().collegamento().COM().isOpen());
    QVERIFY(p.robot.ricevuti().isEmpty());
}

void TestE2eCollegamento::watchdogSilenzio_data() {
    QTest::addColumn<bool>("parlaDiNuovo"); // the robot speaks again once one check has ended silent
    QTest::newRow("one silent check is tolerated") << true;
    QTest::newRow("two silent checks disconnect") << false;
}

void TestE2eCollegamento::watchdogSilenzio() {
    QFETCH(bool, parlaDiNuovo);
    ProgrammaSulSimulatore p;
    AVVIA(p);
    Pannello3AlloScollegamento scollegamento(p);
    QVERIFY(p.collega());
    p.w().tmrControllaConn()->setInterval(200);

    QVERIFY(p.robot.comanda(QStringLiteral("silent on")));
    const int daQui = int(p.robot.ricevuti().size());
    const QByteArray Controllo = hex("1C 67");
    // Once a check has waited long enough to show "Ricerca...", it ends silent; as soon as the next check
    // has gone out, the robot speaks again (in the first row) and that check hears the sensor poll's answer.
    int controlliSilenziosi = -1;
    bool riparla = false;
    QTimer osserva;
    connect(&osserva, &QTimer::timeout, [&] {
        const int controlli = p.robot.quante(Controllo, daQui);
        if (controlliSilenziosi < 0 && pannello(p.w(), 1) == QStringLiteral("Ricerca..."))
            controlliSilenziosi = controlli;
        else if (parlaDiNuovo && controlliSilenziosi >= 0 && controlli > controlliSilenziosi && !riparla) {
            p.robot.scrivi(QStringLiteral("silent off"));
            riparla = true;
        }
    });
    osserva.start(10);

    if (parlaDiNuovo) {
        QTRY_VERIFY_WITH_TIMEOUT(riparla, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(pannello(p.w(), 1), QStringLiteral("Connesso"), 5000);
        // Two more checks, both answered: still connected.
        QVERIFY(p.robot.attendiRicevuti(Controllo, controlliSilenziosi + 3, daQui));
        QTRY_COMPARE(pannello(p.w(), 1), QStringLiteral("Connesso"));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!p.w().connesso(), 15000);
    }
    QCOMPARE(p.w().connesso(), parlaDiNuovo);
    QCOMPARE(scollegamento.testo, parlaDiNuovo ? QString() : NonTrovato);
    QCOMPARE(pannello(p.w(), 3) == QStringLiteral("Disconnesso"), !parlaDiNuovo);
    QVERIFY(p.box.viste.isEmpty());
    QVERIFY(p.robot.quante(Controllo, daQui) >= 2);
    if (parlaDiNuovo) return;
    QVERIFY(mostraScollegato(p.w()));
    QVERIFY(p.robot.attendiRicevuti(hex("04"), 1, daQui));
    QCOMPARE(p.robot.ricevuti().back(), '\x04');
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
    ProgrammaSulSimulatore p;
    AVVIA(p);
    QVERIFY(p.collega());
    // Only the command's answer may move the port's count.
    p.w().tmrSensori()->setEnabled(false);
    p.w().tmrControllaConn()->setEnabled(false);
    if (muto) QVERIFY(p.robot.comanda(QStringLiteral("silent on")));
    // A marker byte behind every earlier reply: once it has been taken, nothing else is on its way.
    QVERIFY(p.robot.comanda(QStringLiteral("send 7E")));
    QTRY_COMPARE(pannello(p.w(), 2), QStringLiteral("<126>"));
    QTRY_COMPARE(p.w().collegamento().COM().waitingCount(), 0);

    const int daQui = int(p.robot.ricevuti().size());
    ComandiOrvek::Avanti(p.w().collegamento().COM(), 1);
    QElapsedTimer attesa;
    attesa.start();
    p.w().AllaRisposta(QStringLiteral("Orvek sta andando avanti"));
    QCOMPARE(pannello(p.w(), 3), atteso);
    if (muto) QVERIFY2(attesa.elapsed() >= 1900, qPrintable(QString::number(attesa.elapsed())));
    QVERIFY(p.robot.attendiRicevuti(hex("13 41 01"), 1, daQui));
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
    ProgrammaSulSimulatore p;
    AVVIA(p);
    Pannello3AlloScollegamento scollegamento(p);
    QVERIFY(p.collega());
    p.w().tmrControllaConn()->setInterval(200);

    // "Ricerca..." shows a silent check under way, and stays after it until the next answer.
    QTimer premi;
    connect(&premi, &QTimer::timeout, [&] {
        const bool inControllo = p.w().tmrControllaConn()->inEsecuzione();
        if (pannello(p.w(), 1) != QStringLiteral("Ricerca...") ||
            inControllo != (pulsante == Pulsante1::DuranteUnControllo))
            return;
        premi.stop();
        QTest::mouseClick(pulsante1(p.w()), Qt::LeftButton);
    });

    p.robot.scrivi(QStringLiteral("hangup"));
    QVERIFY(p.robot.attendiFine());
    if (pulsante != Pulsante1::Mai) premi.start(10);
    QElapsedTimer trascorso;
    trascorso.start();
    const qint64 cpuPrima = cpuMs();
    QTRY_VERIFY_WITH_TIMEOUT(!p.w().connesso(), 15000);
    // A line that went away must leave the program waiting, not spinning: a spin takes a whole core.
    const qint64 cpu = cpuMs() - cpuPrima;
    QVERIFY2(cpu * 2 < trascorso.elapsed(),
             qPrintable(QStringLiteral("%1 ms of CPU in %2 ms").arg(cpu).arg(trascorso.elapsed())));

    QCOMPARE(scollegamento.testo == NonTrovato, pulsante == Pulsante1::Mai);
    QCOMPARE(pannello(p.w(), 3), QStringLiteral("Disconnesso"));
    // Also when pressed during a check: the check ends with the link, without a last "Ricerca...".
    QCOMPARE(pannello(p.w(), 1), QStringLiteral("Non connesso"));
    QVERIFY(pulsante1(p.w())->isEnabled());
    QCOMPARE(p.w().barraPulsanti()->immagine(1), 1);
    QVERIFY(timerCollegamentoSpenti(p.w()));
    QVERIFY(!p.w().collegamento().COM().isOpen());
    QVERIFY(p.box.viste.isEmpty());
}

QTEST_MAIN(TestE2eCollegamento)
#include "tst_e2e_collegamento.moc"
