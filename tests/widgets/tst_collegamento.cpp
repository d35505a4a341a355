// The link's life cycle on an in-memory port: connect, time-out and retry byte, abandon, port errors, the
// port dialog, the watchdog, the answer wait, disconnect and the toolbar.
#include "CartellaProgramma.h"
#include "FakePort.h"
#include "FinestreFinte.h"
#include "Hex.h"
#include "QuandoAppare.h"
#include "RobotFinto.h"
#include "ScriptedBoxes.h"
#include "common/GuardedTimer.h"
#include "link/BarraStato.h"
#include "link/VocePorta.h"
#include "link/frmImpostaPorta.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

namespace {
// Exact text of the failure box after a connect attempt; the tests count boxes by this text, so it
// must match the window's message character for character.
const QString NonRiuscito = QStringLiteral("Collegamento non riuscito!");

// Gives each test a fresh main window wired to an in-memory port, a fake robot that answers on
// that same port, and scripted boxes that record each message instead of showing it. Members are
// built in declaration order, so the port is created before the window and the robot both receive
// the same pointer.
struct Fixture {
    CartellaProgramma cartella;
    FakePort* porta = new FakePort;
    frmPrincipale finestra{porta};
    RobotFinto robot{porta};
    ScriptedBoxes box;

    // By default writes "3\r\n" to the port file, which is the number a connect then opens
    // (connessioneRiuscita checks port 3); passing false leaves the file absent so the port dialog
    // appears instead.
    explicit Fixture(bool conFilePorta = true) {
        if (conFilePorta) cartella.scrivi(QStringLiteral("Porta COM"), "3\r\n");
        // As at start-up without auto-connect.
        finestra.tmrChiusuraAutomatica()->setEnabled(false);
        // Shown so that focus checks and mouse clicks on toolbar buttons act on visible widgets.
        finestra.show();
    }

    // Reads status-bar panel n: the tests use panel 1 for the link state, 2 for "<>" after a
    // disconnect and 3 for the last status text.
    QString pannello(int n) const { return finestra.barraStato()->testo(n); }
    QToolButton* pulsante(int n) const { return finestra.barraPulsanti()->pulsante(n); }
    // True only when all three link timers run together. The next helper is not its negation: it
    // needs all three off, so a window with only some timers running fails both checks.
    bool timerCollegamentoAccesi() const {
        return finestra.tmrControllaConn()->isEnabled() && finestra.tmrElabInput()->isEnabled() &&
               finestra.tmrSensori()->isEnabled();
    }
    bool timerCollegamentoSpenti() const {
        return !finestra.tmrControllaConn()->isEnabled() && !finestra.tmrElabInput()->isEnabled() &&
               !finestra.tmrSensori()->isEnabled();
    }
    // Calls the handler directly rather than clicking the toolbar. QVERIFY returns only from this
    // helper, so on failure the calling test carries on, but the failure is still recorded.
    void connetti() {
        finestra.pulConnetti_Click();
        QVERIFY(finestra.connesso());
    }
};
} // namespace

class TestCollegamento : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs these slots one after another; each builds its own window or dialog, so no state
    // passes from one test to the next.
    void connessioneRiuscita();
    void unSoloByteNonBasta();
    void ritentoPoiScadenzaSenzaRitento();
    void rinunciaSenzaBox();
    void portaNonApribile();
    void filePortaMancante();
    void dialogoPortaValidazione();
    void dialogoPortaAncheDopoUnAvviso();
    void watchdogTollerUnSilenzio();
    void watchdogDueSilenziScollegano();
    void allaRisposta();
    void allaRispostaSenzaRisposta();
    void allaRispostaPortaChiusa();
    void scollegamento();
    void pulsantiDellaBarra();
    void altriPulsantiDuranteIlTentativo();
};

// A full successful connect: the port number comes from the file, the toolbar picture goes from 1
// to 6 with a new tooltip, the three link timers start while the auto-close timer stays off, and
// no box appears.
void TestCollegamento::connessioneRiuscita() {
    Fixture f;
    QCOMPARE(f.finestra.barraPulsanti()->immagine(1), 1);
    QCOMPARE(f.pulsante(1)->toolTip(), QStringLiteral("Connetti ad Orvek"));
    f.connetti();
    // Chunks are compared one bracket per write, so splitting or merging a write changes this
    // string even when the bytes are the same.
    QCOMPARE(mostraChunks(f.porta->chunks), QStringLiteral("[03] [01] [01] [1D 84] [1C 67]"));
    QCOMPARE(f.porta->portNumber(), 3);
    QCOMPARE(f.pannello(1), QStringLiteral("Connesso"));
    QCOMPARE(f.pannello(3), QString());
    QVERIFY(f.pulsante(1)->isEnabled());
    QCOMPARE(f.finestra.barraPulsanti()->immagine(1), 6);
    QCOMPARE(f.pulsante(1)->toolTip(), QStringLiteral("Disconnetti"));
    QVERIFY(f.timerCollegamentoAccesi());
    QVERIFY(!f.finestra.tmrChiusuraAutomatica()->isEnabled());
    QVERIFY(!f.finestra.findChild<QWidget*>("imgLivBattLogica")->isHidden());
    QVERIFY(!f.finestra.findChild<QWidget*>("imgLivBattMotori")->isHidden());
    // QTRY_VERIFY keeps the event loop running until focus arrives, so focus may be given by a
    // step that runs after the click returns.
    QTRY_VERIFY(f.finestra.ImgTesta()->hasFocus());
    QVERIFY(f.box.viste.isEmpty());

    // The sensor poll follows every 300 ms.
    f.porta->dimentica();
    QTRY_VERIFY_WITH_TIMEOUT(f.porta->chunks.count(hex("1B 46")) >= 2, 2000);
}

// The robot greets with a single "O" and stays silent on the retry, so the attempt writes the
// opening chunks, one retry byte and then times out: one failure box with no icon and the
// program's title, the port closed and everything back to its unconnected state.
void TestCollegamento::unSoloByteNonBasta() {
    Fixture f;
    f.robot.saluto = "O";
    f.robot.salutoAlRitento.clear();
    f.finestra.tmrChiusuraAutomatica()->setInterval(50); // past its first tick: retry, then time-out
    f.finestra.pulConnetti_Click();
    QCOMPARE(mostraChunks(f.porta->chunks), QStringLiteral("[03] [01] [01] [01]"));
    QCOMPARE(f.box.quante(NonRiuscito), 1);
    QCOMPARE(f.box.viste.first().icona, MessageBoxes::Icona::Nessuna);
    QCOMPARE(f.box.viste.first().titolo, QStringLiteral("Controllo remoto Orvek"));
    QVERIFY(!f.porta->isOpen());
    QCOMPARE(f.pannello(1), QStringLiteral("Non connesso"));
    QCOMPARE(f.pannello(3), QString());
    QVERIFY(f.pulsante(1)->isEnabled());
    QCOMPARE(f.finestra.barraPulsanti()->immagine(1), 1);
    QVERIFY(f.timerCollegamentoSpenti());
    QVERIFY(!f.finestra.tmrChiusuraAutomatica()->isEnabled());

    // The failed attempt's byte died with it: the next attempt needs two bytes of its own.
    QVERIFY(f.porta->inArrivo.isEmpty());
    // The robot still greets with a single byte; a second failure, and a box count of 2, show the
    // left-over byte was not paired with the new one.
    f.finestra.pulConnetti_Click();
    QVERIFY(!f.finestra.connesso());
    QCOMPARE(f.box.quante(NonRiuscito), 2);
}

// With an empty greeting the robot answers only the retry byte, so this connect succeeds only
// through the retry; its first four chunks equal the failing case's.
void TestCollegamento::ritentoPoiScadenzaSenzaRitento() {
    Fixture f;
    f.robot.saluto.clear(); // greets the retry byte only
    f.finestra.tmrChiusuraAutomatica()->setInterval(50);
    f.connetti();
    QCOMPARE(mostraChunks(f.porta->chunks.mid(0, 4)), QStringLiteral("[03] [01] [01] [01]"));

    // Disconnects through the toolbar button, then silences the robot and clears the record so the
    // next attempt's chunks stand alone.
    QTest::mouseClick(f.pulsante(1), Qt::LeftButton); // disconnect
    f.robot.muto = true;
    f.porta->dimentica();
    f.finestra.pulConnetti_Click();
    // The retry byte went out last time, so the first tick already times out.
    QCOMPARE(mostraChunks(f.porta->chunks), QStringLiteral("[03] [01] [01]"));
    QCOMPARE(f.box.quante(NonRiuscito), 1);

    // After a time-out the next attempt retries again.
    f.porta->dimentica();
    f.finestra.pulConnetti_Click();
    // The fourth chunk, [01], is back, and the failure count rises to 2.
    QCOMPARE(mostraChunks(f.porta->chunks), QStringLiteral("[03] [01] [01] [01]"));
    QCOMPARE(f.box.quante(NonRiuscito), 2);
}

// The splash fakes are closures over local variables, so the test can read what the window writes
// and flip the give-up flag; with the robot silent, the attempt is still waiting when the
// single-shot sets the flag at 100 ms, so the window must read it during its wait.
void TestCollegamento::rinunciaSenzaBox() {
    Fixture f;
    f.robot.muto = true;
    bool rinuncia = false;
    QStringList scritti;
    bool splashVisibile = true;
    FinestreFinte a;
    a.splash.rinuncia = [&] { return rinuncia; };
    a.splash.impostaRinuncia = [&](bool r) { rinuncia = r; };
    a.splash.visibileF = [&] { return splashVisibile; };
    a.splash.scriviF = [&](const QString& t) { scritti << t; };
    int animazioni = 0;
    a.splash.animazione = [&] { ++animazioni; };
    a.installa(f.finestra, true);

    QTimer::singleShot(100, [&] { rinuncia = true; });
    f.finestra.pulConnetti_Click();
    QVERIFY(f.box.viste.isEmpty());
    QVERIFY(!rinuncia); // a failed attempt clears it
    // The three splash lines record the stages of the attempt in order, and exactly one animation
    // call is counted for it.
    QCOMPARE(scritti, QStringList({"Apertura della porta di comunicazione...", "Attendere il collegamento...",
                                   "Chiusura della porta di comunicazione..."}));
    QCOMPARE(animazioni, 1);
    QCOMPARE(f.pannello(1), QStringLiteral("Non connesso"));
    QVERIFY(!f.porta->isOpen());

    // The press does not carry over to the next attempt.
    f.robot.muto = false;
    splashVisibile = false;
    scritti.clear();
    f.connetti();
    QVERIFY(scritti.isEmpty());
}

// The port's open fails with the given code and text; the box joins them as "text (code)" with a
// critical icon, and no byte is written because the port never opened.
void TestCollegamento::portaNonApribile() {
    Fixture f;
    f.porta->erroreApertura = ErroreCom{8010, QStringLiteral("Accesso negato")};
    f.finestra.pulConnetti_Click();
    QCOMPARE(f.box.viste.size(), 1);
    QCOMPARE(f.box.viste[0].titolo, QStringLiteral("Errore - Collegamento"));
    QCOMPARE(f.box.viste[0].testo, QStringLiteral("Accesso negato (8010)"));
    QCOMPARE(f.box.viste[0].icona, MessageBoxes::Icona::Critica);
    QCOMPARE(f.pannello(1), QStringLiteral("Non connesso"));
    QVERIFY(f.pulsante(1)->isEnabled());
    QCOMPARE(f.finestra.barraPulsanti()->immagine(1), 1);
    QVERIFY(f.timerCollegamentoSpenti());
    QVERIFY(f.porta->chunks.isEmpty());
}

// With no port file, QuandoAppare runs the lambda once the dialog shows: it records the proposed
// text, replaces it with 7 by select-all and typing, and presses OK. The connect then uses port 7
// and the file is rewritten with that number.
void TestCollegamento::filePortaMancante() {
    Fixture f(false);
    QString testoIniziale;
    QuandoAppare<frmImpostaPorta> dialogo([&](frmImpostaPorta& d) {
        testoIniziale = d.voce()->testo();
        d.voce()->txtPorta()->setFocus();
        d.voce()->txtPorta()->selectAll();
        QTest::keyClicks(d.voce()->txtPorta(), QStringLiteral("7"));
        QTest::mouseClick(d.findChild<QPushButton*>("pulOK"), Qt::LeftButton);
    });
    f.connetti();
    // "1" is what the dialog proposes when no file exists.
    QCOMPARE(testoIniziale, QStringLiteral("1"));
    QCOMPARE(f.porta->portNumber(), 7);
    QFile file(QStringLiteral("Porta COM"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("7\r\n"));
    QVERIFY(f.box.viste.isEmpty()); // an open failure right after the dialog is not shown
}

// Every OK with an empty box checks it and shows the message, by Enter or by the mouse, also after the
// message that leaving the box showed; a mouse click shows it once.
void TestCollegamento::dialogoPortaAncheDopoUnAvviso() {
    const QString vuoto = QStringLiteral("Devi impostare un numero di porta!");
    ScriptedBoxes box;
    frmImpostaPorta dialogo;
    dialogo.show();
    // Makes the dialog the active window so that focus and key clicks behave as they do for a
    // user; Tab out of the emptied box triggers the first message.
    QApplication::setActiveWindow(&dialogo);
    QLineEdit* txt = dialogo.voce()->txtPorta();
    txt->setFocus();
    txt->selectAll();
    QTest::keyClick(txt, Qt::Key_Backspace);
    QTest::keyClick(txt, Qt::Key_Tab);
    QCOMPARE(box.quante(vuoto), 1);
    // QTRY waits for focus to come back to the box after the message before the next key is sent
    // to it.
    QTRY_VERIFY(txt->hasFocus());
    // Return, Enter and the mouse each count as OK, and each adds exactly one message, giving 2, 3
    // and 4.
    QTest::keyClick(txt, Qt::Key_Return);
    QCOMPARE(box.quante(vuoto), 2);
    QTest::keyClick(txt, Qt::Key_Enter);
    QCOMPARE(box.quante(vuoto), 3);
    QTest::mouseClick(dialogo.findChild<QPushButton*>("pulOK"), Qt::LeftButton);
    QCOMPARE(box.quante(vuoto), 4);
    QVERIFY(dialogo.isVisible());

    // Once a digit is in the box, Return closes the dialog and no fifth message appears.
    QTest::keyClicks(txt, QStringLiteral("5"));
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(!dialogo.isVisible());
    QCOMPARE(box.viste.size(), 4);
}

// An empty box is refused with a message; the cases then cover the input range: 150 is brought
// down to 99, 0 up to 1, "007" loses its leading zeros, and the letter in "4a2" does not survive.
// The spin value must agree with the text each time.
void TestCollegamento::dialogoPortaValidazione() {
    ScriptedBoxes box;
    frmImpostaPorta dialogo;
    dialogo.show();
    QLineEdit* txt = dialogo.voce()->txtPorta();
    auto* ok = dialogo.findChild<QPushButton*>("pulOK");

    txt->setFocus();
    txt->clear();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(box.quante(QStringLiteral("Devi impostare un numero di porta!")), 1);
    QVERIFY(dialogo.isVisible());

    struct Caso {
        const char* digitato;
        const char* atteso;
    };
    for (const Caso& c : {Caso{"150", "99"}, Caso{"0", "1"}, Caso{"007", "7"}, Caso{"4a2", "42"}}) {
        // Shown again on each pass, because an accepted OK hides the dialog.
        dialogo.show();
        txt->setFocus();
        txt->clear();
        QTest::keyClicks(txt, QString::fromLatin1(c.digitato));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(txt->text(), QString::fromLatin1(c.atteso));
        QCOMPARE(dialogo.voce()->SuGiu()->value(), QString::fromLatin1(c.atteso).toInt());
        QVERIFY(!dialogo.isVisible());
    }
    // Only the empty box produced a message; none of the corrected values did.
    QCOMPARE(box.viste.size(), 1);
}

// With the sensor timer off, only check chunks (1C 67) are written, every 100 ms. One silent check
// shows "Ricerca..."; the test then waits until the second check has been written before it feeds
// the answer, which must bring back "Connesso" with the loading bar at 1.
void TestCollegamento::watchdogTollerUnSilenzio() {
    Fixture f;
    f.connetti();
    f.finestra.tmrSensori()->setEnabled(false);
    f.finestra.tmrControllaConn()->setInterval(100);
    f.robot.muto = true;
    QTRY_COMPARE_WITH_TIMEOUT(f.pannello(1), QStringLiteral("Ricerca..."), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(f.porta->chunks.count(hex("1C 67")) >= 2, 5000); // the second check has begun
    f.robot.muto = false;
    f.porta->feed(hex("06"));
    QTRY_COMPARE_WITH_TIMEOUT(f.pannello(1), QStringLiteral("Connesso"), 3000);
    QCOMPARE(f.finestra.barraCaricamento()->value(), 1);
    // A third check, answered: still connected.
    QTRY_VERIFY_WITH_TIMEOUT(f.porta->chunks.count(hex("1C 67")) >= 3, 5000);
    QVERIFY(f.finestra.connesso());
    QVERIFY(f.finestra.barraStato()->testo(3) != QStringLiteral("Disconnesso"));
}

// Two silent checks in a row end the link: the last write is 04, panel 3 shows "Disconnesso" and
// the toolbar picture returns to 1.
void TestCollegamento::watchdogDueSilenziScollegano() {
    Fixture f;
    f.connetti();
    f.finestra.tmrSensori()->setEnabled(false);
    f.finestra.tmrControllaConn()->setInterval(100);
    f.robot.muto = true;
    QTRY_VERIFY_WITH_TIMEOUT(!f.finestra.connesso(), 8000);
    QCOMPARE(f.porta->chunks.last(), hex("04"));
    QCOMPARE(f.porta->chunks.count(hex("1C 67")), 3); // connect, then two silent checks
    QCOMPARE(f.pannello(1), QStringLiteral("Non connesso"));
    QCOMPARE(f.pannello(3), QStringLiteral("Disconnesso"));
    QCOMPARE(f.finestra.barraCaricamento()->value(), 1);
    QCOMPARE(f.finestra.barraPulsanti()->immagine(1), 1);
    QVERIFY(f.timerCollegamentoSpenti());
}

// With both timers off, nothing else writes to or reads from the port during the wait.
// QTRY_COMPARE waits until the input processor has consumed the greeting, so the wait starts from
// an empty queue.
void TestCollegamento::allaRisposta() {
    Fixture f;
    f.connetti();
    f.finestra.tmrSensori()->setEnabled(false);
    f.finestra.tmrControllaConn()->setEnabled(false);
    QTRY_COMPARE(f.porta->waitingCount(), 0); // the processor took the greeting

    // The robot answers while we wait; the processor holds back meanwhile, so the count moves.
    QTimer::singleShot(200, [&] { f.porta->feed(hex("06")); });
    QElapsedTimer t;
    t.start();
    f.finestra.AllaRisposta(QStringLiteral("Orvek sta andando avanti"));
    // 150 ms rather than 200 leaves room for timer jitter, while still showing the call blocked
    // until the answer arrived.
    QVERIFY(t.elapsed() >= 150);
    QCOMPARE(f.pannello(3), QStringLiteral("Orvek sta andando avanti"));
    QCOMPARE(f.finestra.barraCaricamento()->value(), 1);

    // Once the processor has taken that answer, the count differs from the last answer's and the next
    // wait ends at its first pass.
    QTRY_COMPARE(f.porta->waitingCount(), 0);
    t.restart();
    f.finestra.AllaRisposta(QStringLiteral("subito"));
    QCOMPARE(f.pannello(3), QStringLiteral("subito"));
    QVERIFY(t.elapsed() < 1000);
}

// With input processing off the count cannot move, so the second call finds it unchanged since the
// first and waits at least 1900 ms before showing "Nessuna risposta." with the loading bar at
// 100000.
void TestCollegamento::allaRispostaSenzaRisposta() {
    Fixture f;
    f.connetti();
    f.finestra.tmrSensori()->setEnabled(false);
    f.finestra.tmrControllaConn()->setEnabled(false);
    f.finestra.tmrElabInput()->setEnabled(false); // keep the count where it is
    f.finestra.AllaRisposta(QStringLiteral("primo"));
    QElapsedTimer t;
    t.start();
    f.finestra.AllaRisposta(QStringLiteral("mai"));
    QVERIFY(t.elapsed() >= 1900);
    QCOMPARE(f.pannello(3), QStringLiteral("Nessuna risposta."));
    QCOMPARE(f.finestra.barraCaricamento()->value(), 100000);
}

void TestCollegamento::allaRispostaPortaChiusa() {
    Fixture f;
    // Before any connection the wait returns at once and leaves panel 3 as it was.
    f.finestra.scriviStato(QStringLiteral("prima"));
    f.finestra.AllaRisposta(QStringLiteral("dopo"));
    QCOMPARE(f.pannello(3), QStringLiteral("prima"));

    // A disconnect run by a handler nested in the wait ends it without a text.
    f.connetti();
    f.finestra.tmrElabInput()->setEnabled(false);
    f.finestra.AllaRisposta(QStringLiteral("primo"));
    // The single-shot clicks disconnect from inside the second wait; panel 3 ends with
    // "Disconnesso" rather than "mai" or the no-answer text.
    QTimer::singleShot(100, [&] { QTest::mouseClick(f.pulsante(1), Qt::LeftButton); });
    f.finestra.AllaRisposta(QStringLiteral("mai"));
    QCOMPARE(f.pannello(3), QStringLiteral("Disconnesso"));
}

// The fakes report the camera and explorer open and the processor started, so the disconnect must
// close each one, in the order checked at the end, before the link is torn down.
void TestCollegamento::scollegamento() {
    Fixture f;
    FinestreFinte a;
    QStringList chiamate;
    a.camera.aperta = [] { return true; };
    a.camera.chiusura = [&] { chiamate << "camera"; };
    a.esploratore.aperto = [] { return true; };
    a.esploratore.chiusura = [&] { chiamate << "esploratore"; };
    a.processore.stato = [] { return FinestraProcessore::Stato::Avviato; };
    a.processore.stoppa = [&] { chiamate << "stoppa"; };
    a.installa(f.finestra);
    f.connetti();
    f.finestra.tmrSensori()->setEnabled(false);
    f.porta->feed(hex("1F 17 20 80 80 21 01 01 01"));
    QTRY_COMPARE(f.finestra.findChild<QLabel*>("lblTemperatura")->text(), QStringLiteral("23°"));
    QTRY_VERIFY(!f.finestra.findChild<QWidget*>("shpUltrasuoniSx")->isHidden());

    // Half a message in the buffer and its last byte still at the port when the link ends.
    f.finestra.tmrElabInput()->setEnabled(false);
    f.porta->feed(hex("1F"));
    // With the timer off, PrelevaInput is called by hand to move the first byte into the buffer;
    // the second byte stays queued at the port.
    f.finestra.collegamento().PrelevaInput();
    f.porta->feed(hex("14"));
    QTest::mouseClick(f.pulsante(1), Qt::LeftButton);

    QCOMPARE(chiamate, QStringList({"camera", "esploratore", "stoppa"}));
    QCOMPARE(f.porta->chunks.last(), hex("04"));
    QVERIFY(!f.porta->isOpen());
    QCOMPARE(f.pannello(1), QStringLiteral("Non connesso"));
    QCOMPARE(f.pannello(2), QStringLiteral("<>"));
    QCOMPARE(f.pannello(3), QStringLiteral("Disconnesso"));
    // Every indicator that the link showed must be hidden, and the battery tooltips and
    // temperature text cleared.
    for (const char* nome :
         {"imgLivBattLogica", "imgLivBattMotori", "shpUltrasuoniDx", "shpUltrasuoniCe", "shpUltrasuoniSx"})
        QVERIFY2(f.finestra.findChild<QWidget*>(nome)->isHidden(), nome);
    QCOMPARE(f.finestra.findChild<QWidget*>("imgBattLogica")->toolTip(), QString());
    QCOMPARE(f.finestra.findChild<QWidget*>("imgBattMotori")->toolTip(), QString());
    QCOMPARE(f.finestra.findChild<QLabel*>("lblTemperatura")->text(), QString());
    QCOMPARE(f.finestra.barraPulsanti()->immagine(1), 1);
    QCOMPARE(f.pulsante(1)->toolTip(), QStringLiteral("Connetti ad Orvek"));
    QVERIFY(f.timerCollegamentoSpenti());
    // The connection's bytes died with it.
    QCOMPARE(f.finestra.collegamento().bufferIngresso().testo(), QByteArray());
    QVERIFY(f.porta->inArrivo.isEmpty());

    // The next connection's bytes are read as its own messages.
    a.camera.aperta = [] { return false; };
    QTest::mouseClick(f.pulsante(1), Qt::LeftButton);
    QVERIFY(f.finestra.connesso());
    f.porta->feed(hex("20 FF 00"));
    QTRY_COMPARE(f.finestra.findChild<QWidget*>("imgBattLogica")->toolTip(),
                 QStringLiteral("255/255 (Carichissima)"));
    // The temperature stays empty after the new message, as it was cleared at disconnect.
    QCOMPARE(f.finestra.findChild<QLabel*>("lblTemperatura")->text(), QString());
}

// Button 7 while unconnected gives an information box and opens nothing. Buttons 2, 4, 5 and 6
// open the options, camera, editor and processor in that order, and the camera sees camera mode
// already on. Once connected, 7 opens the explorer without another box.
void TestCollegamento::pulsantiDellaBarra() {
    Fixture f;
    FinestreFinte a;
    QStringList aperte;
    bool modoAllApertura = false;
    f.finestra.mostraOpzioni = [&] { aperte << "opzioni"; };
    a.camera.apertura = [&] {
        aperte << "camera";
        modoAllApertura = f.finestra.ModoCamera();
    };
    a.editor.apertura = [&] { aperte << "editor"; };
    a.processore.apertura = [&] { aperte << "processore"; };
    a.esploratore.apertura = [&] { aperte << "esploratore"; };
    a.installa(f.finestra, false, true);

    const QString SoloCollegati =
        QStringLiteral("I file del ROBOT si possono vedere solo se si è collegati ad Orvek");
    QTest::mouseClick(f.pulsante(7), Qt::LeftButton);
    QCOMPARE(f.box.quante(SoloCollegati), 1);
    QCOMPARE(f.box.viste.last().icona, MessageBoxes::Icona::Informazione);
    QVERIFY(aperte.isEmpty());

    for (int i : {2, 4, 5, 6})
        QTest::mouseClick(f.pulsante(i), Qt::LeftButton);
    QCOMPARE(aperte, QStringList({"opzioni", "camera", "editor", "processore"}));
    QVERIFY(modoAllApertura);
    QCOMPARE(f.pulsante(4)->toolTip(), QStringLiteral("Accedi alla visione della Videocamera di Orvek"));

    f.connetti();
    QTest::mouseClick(f.pulsante(7), Qt::LeftButton);
    QCOMPARE(aperte.last(), QStringLiteral("esploratore"));
    QCOMPARE(f.box.quante(SoloCollegati), 1);

    // Picture 8 has its button after the explorer's.
    int immaginiAcquisite = 0;
    a.immagini.apertura = [&] { ++immaginiAcquisite; };
    // Picture 8 belongs to button 8, which opens the acquired images exactly once per click.
    QCOMPARE(f.finestra.barraPulsanti()->immagine(8), 8);
    QCOMPARE(f.pulsante(8)->toolTip(), QStringLiteral("Immagini acquisite"));
    QTest::mouseClick(f.pulsante(8), Qt::LeftButton);
    QCOMPARE(immaginiAcquisite, 1);
}

// The single-shot fires at 50 ms, during the silent robot's wait. It records that button 1 is
// disabled and clicks button 2; the options handler then sets the give-up flag, which ends the
// attempt. Afterwards button 1 must be enabled again.
void TestCollegamento::altriPulsantiDuranteIlTentativo() {
    Fixture f;
    f.robot.muto = true;
    bool rinuncia = false;
    FinestreFinte a;
    a.splash.rinuncia = [&] { return rinuncia; };
    a.installa(f.finestra, true);
    bool opzioni = false;
    bool pulsante1Disabilitato = false;
    f.finestra.mostraOpzioni = [&] {
        opzioni = true;
        rinuncia = true;
    };
    QTimer::singleShot(50, [&] {
        pulsante1Disabilitato = !f.pulsante(1)->isEnabled();
        QTest::mouseClick(f.pulsante(2), Qt::LeftButton);
    });
    f.finestra.pulConnetti_Click();
    QVERIFY(pulsante1Disabilitato);
    QVERIFY(opzioni);
    QVERIFY(f.pulsante(1)->isEnabled());
}

// QTEST_MAIN creates the application object the widgets need and runs the private slots in turn.
QTEST_MAIN(TestCollegamento)
#include "tst_collegamento.moc"
