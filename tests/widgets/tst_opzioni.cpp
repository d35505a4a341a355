// The options dialog: loading both settings, the port box's checks, saving and cancelling.
#include "CartellaProgramma.h"
#include "FakePort.h"
#include "LimiteDimensioneFile.h"
#include "QuandoAppare.h"
#include "ScriptedBoxes.h"
#include "SenzaScavalcarePermessi.h"
#include "app/Applicazione.h"
#include "common/SostituzioneFile.h"
#include "link/VocePorta.h"
#include "link/frmImpostaPorta.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmOpzioni.h"
#include "principale/frmPrincipale.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>
#include <cerrno>

namespace {
// Text of the box shown when the port box is left empty; boxVuoto counts how many times this exact
// text appeared through box.quante.
const QString Vuoto = QStringLiteral("Devi impostare un numero di porta!");

// Keys and focus changes need the dialog to be the active window.
void mostra(frmOpzioni& d) {
    d.show();
    // Makes the dialog Qt's active window at once instead of waiting for the window system to
    // activate it, so the key clicks and Tab presses that follow reach it.
    QApplication::setActiveWindow(&d);
}

// Empties the port box and types into it as key events, one character at a time, so the box's own
// key handling sees each one as it would a user's; an empty testo leaves the box blank, which
// boxVuoto relies on.
void digita(frmOpzioni& d, const QString& testo) {
    QLineEdit* txt = d.voce()->txtPorta();
    txt->setFocus();
    txt->selectAll();
    QTest::keyClick(txt, Qt::Key_Backspace);
    QTest::keyClicks(txt, testo);
}

void esci(frmOpzioni& d) {
    // Tab moves focus off the port box, and leaving the box is what applies its checks: "150"
    // becomes "99" and an empty box raises the warning.
    QTest::keyClick(d.voce()->txtPorta(), Qt::Key_Tab);
}
} // namespace

class TestOpzioni : public QObject {
    Q_OBJECT
private slots:
    void caricamento_data();
    void caricamento();
    void validazione_data();
    void validazione();
    void boxVuoto();
    void salva_data();
    void salva();
    void progIlleggibile();
    void salvataggioNonRiuscito_data();
    void salvataggioNonRiuscito();
    void annulla_data();
    void annulla();
    void dallaBarra();
    void frecceDelloSpinner();
    void soloCifreEBackspace();
    void alCentroDelloSchermo_data();
    void alCentroDelloSchermo();
};

// Port file, Prog.dat, expected box text, spinner value, whether the warning label shows and
// whether the auto-connect box is ticked; "<missing>" means the file is not written. The rows show
// the default tick is on: it stays on with no Prog.dat and also when port 150 stops loading before
// "0;x" is read, while a missing port file still lets Prog.dat's "0" untick it.
void TestOpzioni::caricamento_data() {
    QTest::addColumn<QByteArray>("porta");
    QTest::addColumn<QByteArray>("prog");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("spinner");
    QTest::addColumn<bool>("avviso");
    QTest::addColumn<bool>("spunta");
    const QByteArray mancante("<missing>");
    QTest::newRow("port 3, flag 0") << QByteArray("3\r\n") << QByteArray("0;00:00:00,no,no,no,no") << "3" << 3
                                    << false << false;
    QTest::newRow("no port file") << mancante << QByteArray("0;x") << "1" << 1 << true << false;
    QTest::newRow("empty port file") << QByteArray() << QByteArray("1;x") << "1" << 1 << true << true;
    QTest::newRow("no Prog.dat") << QByteArray("12\r\n") << mancante << "12" << 12 << false << true;
    QTest::newRow("empty Prog.dat") << QByteArray("12\r\n") << QByteArray() << "12" << 12 << false << true;
    QTest::newRow("port out of range stops loading")
        << QByteArray("150\r\n") << QByteArray("0;x") << "150" << 1 << false << true;
    QTest::newRow("blanks and a comma")
        << QByteArray("  5,9\r\n") << QByteArray(" 0;x") << "5" << 5 << false << false;
}

void TestOpzioni::caricamento() {
    QFETCH(QByteArray, porta);
    QFETCH(QByteArray, prog);
    QFETCH(QString, testo);
    QFETCH(int, spinner);
    QFETCH(bool, avviso);
    QFETCH(bool, spunta);
    CartellaProgramma c;
    if (porta != "<missing>") c.scrivi(QStringLiteral("Porta COM"), porta);
    if (prog != "<missing>") c.scrivi(QStringLiteral("Prog.dat"), prog);
    frmOpzioni d;
    mostra(d);
    QCOMPARE(d.voce()->testo(), testo);
    QCOMPARE(d.voce()->SuGiu()->value(), spinner);
    // The warning and the COM explanation are shown one at a time, so each label's hidden state is
    // the opposite of the other's.
    QCOMPARE(d.lblAttenzionePorta()->isHidden(), !avviso);
    QCOMPARE(d.lblSpiegazioneCOM()->isHidden(), avviso);
    QCOMPARE(d.opzCollegaAut()->isChecked(), spunta);
}

// What is typed and what the box shows after leaving it. "007" becomes "7" because the spinner
// starts at 1, not 7, and the letters in "1a2b" never reach the box, leaving "12".
void TestOpzioni::validazione_data() {
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("above 99") << "150"
                              << "99";
    QTest::newRow("zero") << "0"
                          << "1";
    QTest::newRow("leading zeros, spinner elsewhere") << "007"
                                                      << "7";
    QTest::newRow("letters never appear") << "1a2b"
                                          << "12";
    QTest::newRow("in range") << "42"
                              << "42";
}

void TestOpzioni::validazione() {
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);
    CartellaProgramma c;
    ScriptedBoxes box;
    frmOpzioni d;
    mostra(d);
    digita(d, digitato);
    esci(d);
    QCOMPARE(d.voce()->testo(), atteso);
    QCOMPARE(d.voce()->SuGiu()->value(), atteso.toInt());
    // None of these values, out of range or not, raises a message box; only an empty box does.
    QVERIFY(box.viste.isEmpty());

    // With the spinner already at the number, the box keeps the digits as typed.
    digita(d, QStringLiteral("0") + atteso);
    esci(d);
    QCOMPARE(d.voce()->testo(), QStringLiteral("0") + atteso);
}

void TestOpzioni::boxVuoto() {
    CartellaProgramma c;
    ScriptedBoxes box;
    frmOpzioni d;
    mostra(d);
    digita(d, QString());
    esci(d);
    // Leaving the empty box shows the warning once, with no icon and the program's title, and
    // focus returns to the port box, which QTRY_VERIFY waits for.
    QCOMPARE(box.quante(Vuoto), 1);
    QCOMPARE(box.viste.first().icona, MessageBoxes::Icona::Nessuna);
    QCOMPARE(box.viste.first().titolo, QStringLiteral("Controllo remoto Orvek"));
    QTRY_VERIFY(d.voce()->txtPorta()->hasFocus());

    // OK with the box still empty saves nothing and keeps the dialog.
    QTest::mouseClick(d.findChild<QPushButton*>("pulOK"), Qt::LeftButton);
    // OK runs the same check, so the count reaches 2, no Porta COM file is written and the dialog
    // stays open.
    QCOMPARE(box.quante(Vuoto), 2);
    QCOMPARE(c.leggi(QStringLiteral("Porta COM")), QByteArray("<missing>"));
    QVERIFY(d.isVisible());
}

// Prog.dat before saving, the tick wanted, and Prog.dat after. The new file is the flag, a ";" and
// whatever followed the first ";": "0;a;b" ticked gives "1;a;b". With no ";" the whole old content
// follows, so "1" gives "1;1", and a missing file gives just "1;" or "0;".
void TestOpzioni::salva_data() {
    QTest::addColumn<QByteArray>("prog");
    QTest::addColumn<bool>("spunta");
    QTest::addColumn<QByteArray>("atteso");
    QTest::newRow("untick keeps the condition")
        << QByteArray("1;12:00:00,si,no,no,no") << false << QByteArray("0;12:00:00,si,no,no,no");
    QTest::newRow("no Prog.dat, ticked") << QByteArray("<missing>") << true << QByteArray("1;");
    QTest::newRow("no Prog.dat, unticked") << QByteArray("<missing>") << false << QByteArray("0;");
    QTest::newRow("no ; keeps everything") << QByteArray("1") << true << QByteArray("1;1");
    QTest::newRow("condition after the second ;") << QByteArray("0;a;b") << true << QByteArray("1;a;b");
    QTest::newRow("every line after the ; kept")
        << QByteArray("1;00:00:00,no,no,no,no\r\nseconda riga\r\n") << false
        << QByteArray("0;00:00:00,no,no,no,no\r\nseconda riga\r\n");
    QTest::newRow("a long condition kept")
        << QByteArray("1;") + QByteArray(10000, 'c') << false << QByteArray("0;") + QByteArray(10000, 'c');
}

void TestOpzioni::salva() {
    QFETCH(QByteArray, prog);
    QFETCH(bool, spunta);
    QFETCH(QByteArray, atteso);
    CartellaProgramma c;
    c.scrivi(QStringLiteral("Porta COM"), "3\r\n");
    if (prog != "<missing>") c.scrivi(QStringLiteral("Prog.dat"), prog);
    frmOpzioni d;
    mostra(d);
    digita(d, QStringLiteral("8"));
    // Clicks the box only when its loaded state differs from the one the row wants.
    if (d.opzCollegaAut()->isChecked() != spunta) QTest::mouseClick(d.opzCollegaAut(), Qt::LeftButton);
    QTest::mouseClick(d.findChild<QPushButton*>("pulOK"), Qt::LeftButton);
    // The port is written as its digits followed by CR LF.
    QCOMPARE(c.leggi(QStringLiteral("Porta COM")), QByteArray("8\r\n"));
    QCOMPARE(c.leggi(QStringLiteral("Prog.dat")), atteso);
    // Hidden entries are listed too, so any temporary or leftover file beside the two would make
    // this fail.
    QCOMPARE(QDir(c.percorso()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"Porta COM", "Prog.dat"}));
    QVERIFY(!d.isVisible());
}

// A Prog.dat that is there but cannot be read is not replaced: its start condition would be lost. The box
// says so; the port is not saved either, and the dialog stays to try again or give up.
void TestOpzioni::progIlleggibile() {
    CartellaProgramma c;
    c.scrivi(QStringLiteral("Porta COM"), "3\r\n");
    c.scrivi(QStringLiteral("Prog.dat"), "1;12:00:00,si,no,no,no");
    const QString prog = c.file(QStringLiteral("Prog.dat"));
    ScriptedBoxes box;
    frmOpzioni d;
    mostra(d);
    digita(d, QStringLiteral("8"));
    QTest::mouseClick(d.opzCollegaAut(), Qt::LeftButton);
    {
        // Leaves the file writable but unreadable; the click happens while a
        // SenzaScavalcarePermessi exists, and the block ends it before permissions are restored.
        QVERIFY(QFile::setPermissions(prog, QFile::WriteOwner));
        SenzaScavalcarePermessi senzaPermessi;
        QTest::mouseClick(d.findChild<QPushButton*>("pulOK"), Qt::LeftButton);
    }
    // Read permission comes back before anything is read, so both the checks below and the skip
    // test can see the file's content.
    QVERIFY(QFile::setPermissions(prog, QFile::ReadOwner | QFile::WriteOwner));
    // With no box shown and Prog.dat changed, the permission had no effect for the running user,
    // so the test is skipped rather than failed.
    if (box.viste.isEmpty() && c.leggi(QStringLiteral("Prog.dat")) != "1;12:00:00,si,no,no,no")
        QSKIP("this user passes over permissions");
    QCOMPARE(c.leggi(QStringLiteral("Porta COM")), QByteArray("3\r\n"));
    QCOMPARE(c.leggi(QStringLiteral("Prog.dat")), QByteArray("1;12:00:00,si,no,no,no"));
    QCOMPARE(box.viste.size(), 1);
    QCOMPARE(box.viste[0].testo, QStringLiteral("Accesso negato: impossibile leggere il file Prog.dat"));
    QVERIFY(d.isVisible());
}

// OK that cannot save says which file and why, in the error box, and saves neither file: each keeps its
// old content byte for byte (one that was not there is still not there), with nothing left beside them.
// The dialog stays, and Annulla then closes it without writing.
void TestOpzioni::salvataggioNonRiuscito_data() {
    // caso picks how the save is made to fail, with an empty caso meaning a plain click; porta and
    // prog are each file's content both before and after the failure. In the read-only row both
    // failures are reported, one per line.
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QByteArray>("porta"); // before and after: "<missing>" none, "<cartella>" a folder
    QTest::addColumn<QByteArray>("prog");
    QTest::addColumn<QString>("messaggio");
    const QByteArray vecchiaPorta("3\r\n");
    const QByteArray vecchioProg("1;12:00:00,si,no,no,no");
    const QByteArray manca("<missing>");
    const QByteArray cartella("<cartella>");
    QTest::newRow("read-only folder") << "sola lettura" << vecchiaPorta << vecchioProg
                                      << "Accesso negato: impossibile scrivere il file Porta COM\n"
                                         "Accesso negato: impossibile scrivere il file Prog.dat";
    // A full disk stops a write as a size limit does: the short port file fits, Prog.dat does not.
    QTest::newRow("write cut short") << "limite" << vecchiaPorta << vecchioProg
                                     << "File troppo grande: impossibile scrivere il file Prog.dat";
    QTest::newRow("Prog.dat a folder")
        << "" << vecchiaPorta << cartella << "È una cartella: impossibile leggere il file Prog.dat";
    QTest::newRow("Porta COM a folder")
        << "" << cartella << vecchioProg << "È una cartella: impossibile scrivere il file Porta COM";
    // Both new contents written, then the disk fails as one of them takes its file's place.
    QTest::newRow("replacing Prog.dat fails") << "guasto Prog.dat" << vecchiaPorta << vecchioProg
                                              << "Errore del disco: impossibile scrivere il file Prog.dat";
    QTest::newRow("replacing Prog.dat fails, neither file there before")
        << "guasto Prog.dat" << manca << manca << "Errore del disco: impossibile scrivere il file Prog.dat";
    QTest::newRow("replacing Porta COM fails") << "guasto Porta COM" << vecchiaPorta << vecchioProg
                                               << "Errore del disco: impossibile scrivere il file Porta COM";
}

void TestOpzioni::salvataggioNonRiuscito() {
    QFETCH(QString, caso);
    QFETCH(QByteArray, porta);
    QFETCH(QByteArray, prog);
    QFETCH(QString, messaggio);
    CartellaProgramma c;
    QStringList presenti;
    // Creates each file or folder the row asks for and records, in order, the names that should
    // still be there afterwards.
    for (const auto& [nome, prima] :
         {std::pair{QStringLiteral("Porta COM"), porta}, {QStringLiteral("Prog.dat"), prog}}) {
        if (prima == "<missing>") continue;
        presenti << nome;
        if (prima == "<cartella>")
            QVERIFY(QDir(c.percorso()).mkdir(nome));
        else
            c.scrivi(nome, prima);
    }
    // What each file must hold after the failure: what it held before.
    const auto invariati = [&] {
        QCOMPARE(c.leggi(QStringLiteral("Porta COM")),
                 porta == "<cartella>" ? QByteArray("<missing>") : porta);
        QCOMPARE(c.leggi(QStringLiteral("Prog.dat")), prog == "<cartella>" ? QByteArray("<missing>") : prog);
        QCOMPARE(QFileInfo(c.file(QStringLiteral("Porta COM"))).isDir(), porta == "<cartella>");
        QCOMPARE(QFileInfo(c.file(QStringLiteral("Prog.dat"))).isDir(), prog == "<cartella>");
        QCOMPARE(QDir(c.percorso()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 presenti);
    };
    ScriptedBoxes box;
    frmOpzioni d;
    mostra(d);
    digita(d, QStringLiteral("8"));
    QTest::mouseClick(d.opzCollegaAut(), Qt::LeftButton);
    QPushButton* ok = d.findChild<QPushButton*>("pulOK");
    if (caso == "sola lettura") {
        const QFile::Permissions prima = QFile::permissions(c.percorso());
        // Read and execute only on the folder, so no file in it can be created or replaced; the
        // old permissions come back before any check.
        QVERIFY(QFile::setPermissions(c.percorso(), QFile::ReadOwner | QFile::ExeOwner));
        {
            SenzaScavalcarePermessi senzaPermessi;
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        QVERIFY(QFile::setPermissions(c.percorso(), prima));
        if (box.viste.isEmpty() && c.leggi(QStringLiteral("Prog.dat")) != prog)
            QSKIP("this user passes over permissions");
    } else if (caso == "limite") {
        // Per the row's comment the 3-byte "8\r\n" fits within the limit, while the new 22-byte
        // "0;12:00:00,si,no,no,no" (the click untick the 1) does not.
        LimiteDimensioneFile limite(8);
        QVERIFY(limite.attivo());
        QTest::mouseClick(ok, Qt::LeftButton);
    } else if (caso.startsWith(QStringLiteral("guasto "))) {
        // mid(7) drops "guasto " and leaves the file name, e.g. "Prog.dat", whose replacement then
        // fails with EIO; the empty name and 0 afterwards switch the fault off again for the later
        // rows.
        Gest_File::GuastoInSostituzionePerTest(caso.mid(7), EIO);
        QTest::mouseClick(ok, Qt::LeftButton);
        Gest_File::GuastoInSostituzionePerTest(QString(), 0);
    } else {
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    // Exactly one error box, however many files failed: the read-only row puts both messages in
    // the same box.
    QCOMPARE(box.viste.size(), 1);
    QCOMPARE(box.viste[0].testo, messaggio);
    QCOMPARE(box.viste[0].titolo, QStringLiteral("Opzioni - Errore"));
    QCOMPARE(box.viste[0].icona, MessageBoxes::Icona::Critica);
    invariati();
    // A failed QCOMPARE inside the lambda returns only from the lambda, so the test stops here
    // itself rather than going on to Annulla.
    if (QTest::currentTestFailed()) return;
    QVERIFY(d.isVisible());
    // Annulla after a failed OK closes the dialog and must write nothing, which the second call
    // checks.
    QTest::mouseClick(d.findChild<QPushButton*>("pulAnnulla"), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    invariati();
}

void TestOpzioni::annulla_data() {
    QTest::addColumn<bool>("conEsc");
    QTest::newRow("Annulla") << false;
    QTest::newRow("Esc") << true;
}

void TestOpzioni::annulla() {
    QFETCH(bool, conEsc);
    CartellaProgramma c;
    c.scrivi(QStringLiteral("Porta COM"), "3\r\n");
    c.scrivi(QStringLiteral("Prog.dat"), "1;x");
    frmOpzioni d;
    mostra(d);
    // Both a new port and a changed tick are discarded; each file must keep its old bytes.
    digita(d, QStringLiteral("9"));
    QTest::mouseClick(d.opzCollegaAut(), Qt::LeftButton);
    if (conEsc)
        QTest::keyClick(&d, Qt::Key_Escape);
    else
        QTest::mouseClick(d.findChild<QPushButton*>("pulAnnulla"), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(c.leggi(QStringLiteral("Porta COM")), QByteArray("3\r\n"));
    QCOMPARE(c.leggi(QStringLiteral("Prog.dat")), QByteArray("1;x"));
}

void TestOpzioni::dallaBarra() {
    CartellaProgramma c;
    c.scrivi(QStringLiteral("Porta COM"), "4\r\n");
    Applicazione app(new FakePort);
    QStringList viste;
    // The callback given to QuandoAppare records the port each dialog shows, types 6 and cancels,
    // so the second opening reveals whether the cancelled 6 was kept.
    QuandoAppare<frmOpzioni> opzioni([&](frmOpzioni& d) {
        viste << d.voce()->testo();
        digita(d, QStringLiteral("6"));
        QTest::mouseClick(d.findChild<QPushButton*>("pulAnnulla"), Qt::LeftButton);
    });
    QTest::mouseClick(app.principale().barraPulsanti()->pulsante(2), Qt::LeftButton);
    QTest::mouseClick(app.principale().barraPulsanti()->pulsante(2), Qt::LeftButton);
    // Each opening starts afresh from the files.
    QCOMPARE(viste, QStringList({"4", "4"}));
}

void TestOpzioni::frecceDelloSpinner() {
    CartellaProgramma c;
    frmOpzioni d;
    mostra(d);
    QScrollBar* s = d.voce()->SuGiu();
    // With no files the spinner starts at 1; a click two pixels from the top hits the upper arrow
    // and raises it to 2, and one near the bottom lowers it back to 1.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, 2)); // upper arrow
    QCOMPARE(d.voce()->testo(), QStringLiteral("2"));
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, s->height() - 3)); // lower arrow
    QCOMPARE(d.voce()->testo(), QStringLiteral("1"));
}

// Cutting and dropping take nothing out of the port box and put nothing into it.
void TestOpzioni::soloCifreEBackspace() {
    CartellaProgramma c;
    frmOpzioni d;
    mostra(d);
    digita(d, QStringLiteral("12"));
    QLineEdit* txt = d.voce()->txtPorta();
    txt->selectAll();
    // Ctrl+X with everything selected leaves "12" unchanged.
    QTest::keyClick(txt, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(txt->text(), QStringLiteral("12"));
    QMimeData dati;
    dati.setText(QStringLiteral("3"));
    // The drop is sent straight to the box as an event, with no drag before it, and must not add
    // its "3".
    QDropEvent lascia(txt->rect().center(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(txt, &lascia);
    QCOMPARE(txt->text(), QStringLiteral("12"));
}

// Both port dialogs open in the middle of the screen, not over the window that opens them.
void TestOpzioni::alCentroDelloSchermo_data() {
    QTest::addColumn<bool>("opzioni");
    QTest::newRow("frmOpzioni") << true;
    QTest::newRow("frmImpostaPorta") << false;
}

void TestOpzioni::alCentroDelloSchermo() {
    QFETCH(bool, opzioni);
    CartellaProgramma c;
    QWidget padre;
    // A 200 x 150 parent at the screen's corner has its centre at (100, 75), far from the screen's
    // centre, so a dialog centred on its parent would fail the check below.
    padre.setGeometry(0, 0, 200, 150);
    padre.show();
    // The cast gives the conditional operator one pointer type for both dialog classes.
    QDialog* d = opzioni ? static_cast<QDialog*>(new frmOpzioni(&padre)) : new frmImpostaPorta(&padre);
    d->show();
    // Within the window frame's margins.
    const QPoint scarto = d->geometry().center() - padre.screen()->geometry().center();
    QVERIFY2(scarto.manhattanLength() <= 16,
             qPrintable(QStringLiteral("%1,%2").arg(scarto.x()).arg(scarto.y())));
    delete d;
}

QTEST_MAIN(TestOpzioni)
#include "tst_opzioni.moc"
