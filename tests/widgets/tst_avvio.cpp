// Start-up (Prog.dat, the auto-connect and its abandonment, the picture library, the placement), the
// splash animation, minimise and restore with the editor, and closing.
#include "CartellaProgramma.h"
#include "FakePort.h"
#include "Hex.h"
#include "RobotFinto.h"
#include "ScriptedBoxes.h"
#include "ScriptedProgramEnd.h"
#include "app/Applicazione.h"
#include "camera/LibreriaImmagini.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "link/BarraStato.h"
#include "movelists/frmEditor.h"
#include "panel/PannelloManuale.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"
#include "principale/frmSchermataIniziale.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {
// A program started in a fresh folder, its port a fake robot that greets after the hello.
struct Avvio {
    CartellaProgramma cartella;
    // Members are built in the order declared, so the fake port exists before the application and
    // the fake robot that are both given it; declared below them, they would receive an
    // uninitialised pointer.
    FakePort* porta = new FakePort;
    Applicazione app{porta};
    RobotFinto robot{porta};
    // box.viste lists the message boxes shown, which start-up is expected to leave empty;
    // fine.volte is compared with 1 after closing.
    ScriptedBoxes box;
    ScriptedProgramEnd fine;

    // Each test starts from the same folder: the main window is pointed at it before avvia runs,
    // and a "Porta COM" file is written there; each test then adds its own Prog.dat or
    // Immagini.dat before calling avvia, since start-up reads them.
    Avvio() {
        app.principale().impostaCartellaProgramma(cartella.percorso());
        scrivi(QStringLiteral("Porta COM"), "3\r\n");
    }
    void scrivi(const QString& nome, const QByteArray& dati) { cartella.scrivi(nome, dati); }
    frmPrincipale& w() { return app.principale(); }
    // True when what the port received begins with the three bytes 03 01 01; progDat compares it
    // with each row's collega, so those bytes serve as the mark of an auto-connect attempt.
    bool tentato() const { return porta->scritti().startsWith(hex("03 01 01")); }
};
} // namespace

class TestAvvio : public QObject {
    Q_OBJECT
private slots:
    void progDat_data();
    void progDat();
    void caricamentoDeiControlli();
    void rinunciaAllAvvio_data();
    void rinunciaAllAvvio();
    void libreriaImmagini_data();
    void libreriaImmagini();
    void posizione_data();
    void posizione();
    void animazione();
    void versione_data();
    void versione();
    void pulsanteNonCollegare();
    void splashRicreatoNascosto();
    void riduciERipristina();
    void chiusura_data();
    void chiusura();
    void chiusuraDaSistema();
};

// The auto-connect follows Prog.dat's first field: only a field that is exactly 1, after leading
// blanks, connects, so "1" without a semicolon does and "10;x" does not. A missing file connects
// but an empty one does not, so the lower-case row, expecting false, also shows that "prog.dat" is
// found and read.
void TestAvvio::progDat_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<bool>("collega");
    QTest::newRow("missing") << QString() << QByteArray() << true;
    QTest::newRow("flag 1") << "Prog.dat" << QByteArray("1;00:00:00,no,no,no,no") << true;
    QTest::newRow("blank before 1") << "Prog.dat" << QByteArray(" 1;00:00:00,no,no,no,no") << true;
    QTest::newRow("1 without ;") << "Prog.dat" << QByteArray("1") << true;
    QTest::newRow("flag 0") << "Prog.dat" << QByteArray("0;00:00:00,no,no,no,no") << false;
    QTest::newRow("lower-case name, flag 0") << "prog.dat" << QByteArray("0;00:00:00,no,no,no,no") << false;
    QTest::newRow("empty") << "Prog.dat" << QByteArray() << false;
    QTest::newRow("10") << "Prog.dat" << QByteArray("10;x") << false;
    QTest::newRow("0") << "Prog.dat" << QByteArray("0") << false;
    QTest::newRow("text") << "Prog.dat" << QByteArray("sì;x") << false;
}

void TestAvvio::progDat() {
    QFETCH(QString, nome);
    QFETCH(QByteArray, contenuto);
    QFETCH(bool, collega);
    Avvio a;
    // An empty name stands for the "missing" row: no Prog.dat is written at all.
    if (!nome.isEmpty()) a.scrivi(nome, contenuto);
    a.app.avvia();
    // An attempt and being connected go together here because the fake robot greets after the
    // hello; the status bar's panel 1 follows the same flag.
    QCOMPARE(a.tentato(), collega);
    QCOMPARE(a.w().connesso(), collega);
    QCOMPARE(a.w().barraStato()->testo(1),
             collega ? QStringLiteral("Connesso") : QStringLiteral("Non connesso"));
    QVERIFY(!a.w().tmrChiusuraAutomatica()->isEnabled());
    QVERIFY(a.box.viste.isEmpty());
    QVERIFY(a.w().isVisible());
    QVERIFY(!a.app.splashCaricato());
    // QTRY because focus arrives through the event loop after the window shows; a plain QVERIFY
    // could check before it lands.
    QTRY_VERIFY(a.w().ImgTesta()->hasFocus());
}

void TestAvvio::caricamentoDeiControlli() {
    Avvio a;
    // Flag 0 keeps start-up off the port, so only the controls' loaded defaults are compared.
    a.scrivi(QStringLiteral("Prog.dat"), "0;");
    a.app.avvia();
    frmPrincipale& w = a.w();
    const PannelloManuale& p = *w.pannello();
    QCOMPARE(p.cbMex()->count(), 10);
    QCOMPARE(p.cbMex()->currentText(), QStringLiteral("1"));
    QCOMPARE(w.findChild<QLabel*>("lblTemperatura")->font().pointSizeF(), 14.25);
    // The link state's panel shows its longest text whole.
    const QLabel* pannello1 = w.barraStato()->findChild<QLabel*>("Pannello1");
    QCOMPARE(pannello1->text(), QStringLiteral("Non connesso"));
    QVERIFY(pannello1->fontMetrics().horizontalAdvance(pannello1->text()) <=
            pannello1->contentsRect().width());
    QCOMPARE(p.cbProgrammi()->itemText(9), QStringLiteral("10"));
    QCOMPARE(p.cbProgrammi()->currentText(), QStringLiteral("1"));
    QCOMPARE(p.cbStepV()->count(), 4);
    QCOMPARE(p.cbStepV()->currentText(), QStringLiteral("2"));
    QCOMPARE(p.cbStepO()->count(), 12);
    QCOMPARE(p.cbStepO()->currentText(), QStringLiteral("2"));
    QCOMPARE(p.cbVelocita()->currentText(), QStringLiteral("piano"));
    QCOMPARE(p.cbModGiro()->currentText(), QStringLiteral("½"));
    // Arrows 5, 7 and 8 share arrow 1's picture and 6, 9 and 10 share arrow 4's; the check after
    // the loops keeps both groups from passing just because every arrow shows the same picture.
    for (int i : {5, 7, 8})
        QCOMPARE(p.imgFreccia(i)->immagine(), p.imgFreccia(1)->immagine());
    for (int i : {6, 9, 10})
        QCOMPARE(p.imgFreccia(i)->immagine(), p.imgFreccia(4)->immagine());
    QVERIFY(p.imgFreccia(1)->immagine() != p.imgFreccia(4)->immagine());
}

namespace {
// The splash as the main window reaches it, with every progress line it is given written down.
struct SplashRegistrato : FinestraSplash {
    // vero is the real splash; every override forwards to it, so start-up behaves as it would
    // without the recorder, and scrivi also keeps each line in testi, in order.
    FinestraSplash* vero;
    QStringList testi;
    explicit SplashRegistrato(FinestraSplash* v) : vero(v) {}
    void mostra() override { vero->mostra(); }
    void chiudi() override { vero->chiudi(); }
    bool visibile() override { return vero->visibile(); }
    void scrivi(const QString& t) override {
        testi << t;
        vero->scrivi(t);
    }
    void avviaAnimazione() override { vero->avviaAnimazione(); }
    bool RinunciaCollegamento() override { return vero->RinunciaCollegamento(); }
    void impostaRinunciaCollegamento(bool r) override { vero->impostaRinunciaCollegamento(r); }
};
} // namespace

void TestAvvio::rinunciaAllAvvio_data() {
    QTest::addColumn<QString>("come");
    QTest::newRow("Non collegare") << "pulsante";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "chiusura";
}

void TestAvvio::rinunciaAllAvvio() {
    QFETCH(QString, come);
    Avvio a;
    // muto keeps the fake robot from answering, so the attempt waits until it is abandoned.
    a.robot.muto = true;
    // The recorder wraps the splash the window already has, and a copy of its Finestre with only
    // the splash swapped is put back before avvia, so every progress line of start-up passes
    // through it.
    SplashRegistrato registrato(a.w().finestre().splash);
    Finestre f = a.w().finestre();
    f.splash = &registrato;
    a.w().impostaFinestre(f);
    // A reference, so it reads the lines the recorder collects during avvia.
    const QStringList& testi = registrato.testi;
    bool animazione = false;
    // The single shot must fire while avvia is still waiting for the robot, since nothing else
    // runs the event loop before the checks below; a QVERIFY failing inside it returns only from
    // the lambda but still marks the test failed.
    QTimer::singleShot(300, [&] {
        frmSchermataIniziale* splash = a.app.splash();
        // Whether the animation ran is captured at the moment of giving up and checked only after
        // avvia returns.
        animazione = splash->tmrAnimazione()->isEnabled();
        QVERIFY(splash->isVisible());
        if (come == QStringLiteral("Esc")) {
            splash->activateWindow();
            QTest::keyClick(splash, Qt::Key_Escape);
        } else if (come == QStringLiteral("chiusura")) {
            // What the window manager's close box does: the splash stays up until the attempt ends.
            splash->close();
            QVERIFY(splash->isVisible());
        } else {
            QTest::mouseClick(splash->pulNonCollegare(), Qt::LeftButton);
        }
    });
    a.app.avvia();
    // The third line, closing the port, appears whichever of the three ways abandoned the attempt.
    QCOMPARE(testi, QStringList({"Apertura della porta di comunicazione...", "Attendere il collegamento...",
                                 "Chiusura della porta di comunicazione..."}));
    QVERIFY(animazione);
    QVERIFY(a.box.viste.isEmpty());
    QVERIFY(!a.w().connesso());
    QCOMPARE(a.w().barraStato()->testo(1), QStringLiteral("Non connesso"));
    QVERIFY(a.w().isVisible());
    // After abandoning, the splash is unloaded, as after a start-up that never connects.
    QVERIFY(!a.app.splashCaricato());
}

void TestAvvio::libreriaImmagini_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QStringList>("voci");
    // "<missing>" is a marker, not content: for that row no Immagini.dat is written.
    QTest::newRow("missing") << QByteArray("<missing>") << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("one record") << QByteArray("\"uno\",1,1,255") << QStringList({"\"uno\",1,1,255"});
    // Records are split at CR or at CR LF, and a terminator after the last record adds no empty
    // record.
    QTest::newRow("three, CR") << QByteArray("\"a\",1,1,1\r\"b\",1,1,2\r\"c\",1,1,3")
                               << QStringList({"\"a\",1,1,1", "\"b\",1,1,2", "\"c\",1,1,3"});
    QTest::newRow("three, CR LF, last line ended")
        << QByteArray("\"a\",1,1,1\r\n\"b\",1,1,2\r\n\"c\",1,1,3\r\n")
        << QStringList({"\"a\",1,1,1", "\"b\",1,1,2", "\"c\",1,1,3"});
}

void TestAvvio::libreriaImmagini() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QStringList, voci);
    Avvio a;
    a.scrivi(QStringLiteral("Prog.dat"), "0;");
    if (contenuto != "<missing>") a.scrivi(QStringLiteral("Immagini.dat"), contenuto);
    a.app.avvia();
    const LibreriaImmagini& libreria = a.app.libreriaImmagini();
    QStringList lette;
    for (int i = 0; i < libreria.conta(); ++i) {
        lette << QString::fromLatin1(libreria.record(i));
        // Start-up flags only the second record, index 1, for searching; the one-record row has no
        // index 1, so nothing is flagged there.
        QCOMPARE(libreria.ImmagineDaCercare(i), i == 1 ? 1 : 0);
    }
    QCOMPARE(lette, voci);
}

void TestAvvio::posizione_data() {
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<QSize>("finestra");
    QTest::addColumn<QPoint>("attesa");
    // Sizes are in units of 15 per pixel: 12000 / 15 = 800 and 15360 / 15 = 1024. For 1024 wide
    // the left edge is centred, (15360 − 8280) / 2 = 3540; the odd row gets the same point, (15361
    // − 8281) / 2 = 3540 under integer division.
    QTest::newRow("800 pixels wide") << QSize(12000, 9000) << QSize(8280, 6300) << QPoint(1000, 1350);
    QTest::newRow("1024 x 768") << QSize(15360, 11520) << QSize(8280, 6300) << QPoint(3540, 3410);
    QTest::newRow("odd sizes round down") << QSize(15361, 11521) << QSize(8281, 6301) << QPoint(3540, 3410);
}

void TestAvvio::posizione() {
    QFETCH(QSize, schermo);
    QFETCH(QSize, finestra);
    QFETCH(QPoint, attesa);
    QCOMPARE(frmPrincipale::posizioneIniziale(schermo.width(), schermo.height(), finestra.width(),
                                              finestra.height()),
             attesa);
}

// The splash is built alone, without the application; its timer is switched on by hand and fired
// seven times directly through scatta, with no waiting.
void TestAvvio::animazione() {
    frmSchermataIniziale splash;
    QCOMPARE(splash.FotogrammaAttesa, 0);
    QList<int> fotogrammi;
    splash.tmrAnimazione()->setEnabled(true); // as the connect attempt starts it
    for (int i = 0; i < 7; ++i) {
        splash.tmrAnimazione()->scatta();
        fotogrammi << splash.FotogrammaAttesa;
        QCOMPARE(splash.imgAttesa()->immagine(),
                 frmSchermataIniziale::percorsoFotogramma(splash.FotogrammaAttesa));
    }
    // Frames count 1 to 6 from the starting 0 and wrap back to 1 on the seventh tick, each time
    // showing the picture percorsoFotogramma gives for that frame.
    QCOMPARE(fotogrammi, QList<int>({1, 2, 3, 4, 5, 6, 1}));
    QVERIFY(splash.lblVersion()->text().startsWith(QStringLiteral("Versione ")));
    QCOMPARE(frmSchermataIniziale::testoVersione(QStringLiteral("5.6.3")), QStringLiteral("Versione 5.6.3"));
}

// Major, minor and revision; the build of a four-part version is left out.
void TestAvvio::versione_data() {
    QTest::addColumn<QString>("versione");
    QTest::addColumn<QString>("testo");
    QTest::newRow("four parts") << "5.6.0.3"
                                << "Versione 5.6.3";
    QTest::newRow("four parts, build set") << "5.6.2.3"
                                           << "Versione 5.6.3";
    QTest::newRow("three parts") << "1.0.4"
                                 << "Versione 1.0.4";
    // A missing revision is shown as 0.
    QTest::newRow("two parts") << "2.1"
                               << "Versione 2.1.0";
}

void TestAvvio::versione() {
    QFETCH(QString, versione);
    QFETCH(QString, testo);
    QCOMPARE(frmSchermataIniziale::testoVersione(versione), testo);
}

void TestAvvio::pulsanteNonCollegare() {
    frmSchermataIniziale splash;
    QPushButton* p = splash.pulNonCollegare();
    QCOMPARE(p->text(), QStringLiteral("Non collegare"));
    // The icon is rendered at the button's icon size, so a null image means no icon of that size.
    const QImage figura = p->icon().pixmap(p->iconSize()).toImage();
    QVERIFY(!figura.isNull());
    // Drawn, not an empty picture.
    bool disegnata = false;
    // Looks for any pixel with alpha above 0 and stops at the first; a fully transparent image
    // leaves disegnata false.
    for (int y = 0; y < figura.height() && !disegnata; ++y)
        for (int x = 0; x < figura.width() && !disegnata; ++x)
            disegnata = qAlpha(figura.pixel(x, y)) > 0;
    QVERIFY(disegnata);
}

void TestAvvio::splashRicreatoNascosto() {
    Avvio a;
    a.scrivi(QStringLiteral("Prog.dat"), "0;");
    a.app.avvia();
    QVERIFY(!a.app.splashCaricato());
    // A later connect consults the splash: it comes back, hidden, and its label is left alone.
    a.w().pulConnetti_Click();
    // Connecting succeeds here because the fake robot greets after the hello.
    QVERIFY(a.w().connesso());
    QVERIFY(a.app.splashCaricato());
    QVERIFY(!a.app.splash()->isVisible());
    QCOMPARE(a.app.splash()->lblColl()->text(), QStringLiteral("Apertura del programma..."));
    QVERIFY(!a.app.splash()->tmrAnimazione()->isEnabled());
}

void TestAvvio::riduciERipristina() {
    Avvio a;
    a.scrivi(QStringLiteral("Prog.dat"), "0;");
    a.app.avvia();
    QVERIFY(a.app.editorCaricato()); // the first resize creates it, hidden
    frmEditor* editor = a.app.editor();
    QVERIFY(!editor->isVisible());
    QVERIFY(!editor->EditorNascosto());

    // Without the editor on the screen, minimising and restoring leave it hidden.
    a.w().setWindowState(Qt::WindowMinimized);
    a.w().setWindowState(Qt::WindowNoState);
    QVERIFY(!editor->isVisible());

    // Toolbar button 5 shows the editor; from here minimising hides it and sets EditorNascosto,
    // which restoring reads to bring it back.
    QTest::mouseClick(a.w().barraPulsanti()->pulsante(5), Qt::LeftButton);
    QVERIFY(editor->isVisible());
    a.w().setWindowState(Qt::WindowMinimized);
    // QTRY lets the hide happen in the event loop after the state change.
    QTRY_VERIFY(!editor->isVisible());
    QVERIFY(editor->EditorNascosto());
    QVERIFY(!a.w().InserimentoAttivo());
    a.w().setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(editor->isVisible());
    // The restore does not clear the flag.
    QVERIFY(editor->EditorNascosto());
}

void TestAvvio::chiusura_data() {
    QTest::addColumn<bool>("connesso");
    QTest::addColumn<bool>("conEditor");
    QTest::newRow("connected") << true << false;
    QTest::newRow("not connected") << false << false;
    QTest::newRow("connected, editor open") << true << true;
}

void TestAvvio::chiusura() {
    QFETCH(bool, connesso);
    QFETCH(bool, conEditor);
    Avvio a;
    // Flag 1 connects at start-up and flag 0 does not, so the row's connesso is set through
    // Prog.dat.
    a.scrivi(QStringLiteral("Prog.dat"), connesso ? "1;" : "0;");
    a.app.avvia();
    QCOMPARE(a.w().connesso(), connesso);
    if (conEditor) QTest::mouseClick(a.w().barraPulsanti()->pulsante(5), Qt::LeftButton);
    // Forgetting the writes so far leaves in chunks only what the close sends: one chunk holding
    // 04 when connected, nothing otherwise.
    a.porta->dimentica();
    a.w().close();
    // The program ends exactly once on close, in every row.
    QCOMPARE(a.fine.volte, 1);
    QCOMPARE(mostraChunks(a.porta->chunks), connesso ? QStringLiteral("[04]") : QString());
    // A visible editor is closed first; a hidden one is simply left behind.
    QCOMPARE(a.app.editorCaricato(), !conEditor);
}

void TestAvvio::chiusuraDaSistema() {
    Avvio a;
    a.scrivi(QStringLiteral("Prog.dat"), "1;");
    a.app.avvia();
    QTest::mouseClick(a.w().barraPulsanti()->pulsante(5), Qt::LeftButton);
    a.porta->dimentica();
    // Closing from the system with the editor shown, unlike close(), leaves the editor loaded; it
    // still sends the single 04 chunk and ends the program once.
    a.w().chiudiDaSistema();
    QCOMPARE(a.fine.volte, 1);
    QCOMPARE(mostraChunks(a.porta->chunks), QStringLiteral("[04]"));
    QVERIFY2(a.app.editorCaricato(), "no question and no closing step of another window");
}

QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"
