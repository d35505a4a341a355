// The value dialog as the user meets it: what each kind shows, the number box and the list following
// each other while typing, the corrections on leaving the box, OK pressed by Enter (the number as typed)
// or by a click (the corrections first), the close box, Esc, and the keys that reach the box.
#include "ScriptedBoxes.h"
#include "common/CasellaNumero.h"
#include "movelists/frmValore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using RegoleValore::TipoValore;
// Registers TipoValore so that it can be the type of a QTest data column.
Q_DECLARE_METATYPE(TipoValore)

namespace {
// The dialog shown (not modally: the test drives it) for a kind, as an insert command shows it.
struct Dialogo {
    // Declared before the dialog, so it is constructed first and destroyed last. Message boxes
    // raised by the dialog are recorded in its list instead of being shown.
    ScriptedBoxes box;
    frmValore d;
    // The kind is set before showing. Making the dialog the active window lets the focus changes
    // and key presses in the tests take effect.
    void mostra(TipoValore tipo) {
        d.impostaTipoValore(tipo);
        d.show();
        QApplication::setActiveWindow(&d);
    }
    // Clears the box with select-all and Backspace, then types the text one key at a time, so
    // every change goes through the same key handling the user triggers. An empty text only clears
    // the box.
    void scrivi(const QString& testo) {
        d.txtValore()->setFocus();
        d.txtValore()->selectAll();
        QTest::keyClick(d.txtValore(), Qt::Key_Backspace);
        QTest::keyClicks(d.txtValore(), testo);
    }
    QString numero() const { return d.txtValore()->text(); }
    int indice() const { return d.cbInfo()->currentIndex(); }
};
} // namespace

class TestValore : public QObject {
    Q_OBJECT
private slots:
    void attivazione_data();
    void attivazione();
    void pausaDopoFrase();
    void seguirsi_data();
    void seguirsi();
    void okInvioEClic_data();
    void okInvioEClic();
    void clicDopoIlMessaggio_data();
    void clicDopoIlMessaggio();
    void chiusuraEdEsc();
    void tastiAmmessi();
    void primaVoltaInvio();
};

void TestValore::attivazione_data() {
    QTest::addColumn<TipoValore>("tipo");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("etichetta");
    QTest::addColumn<int>("voci");
    QTest::addColumn<QString>("numero");
    // Each row gives the title, the label, the list's item count and the number the box starts
    // with for one kind.
    QTest::newRow("Pausa") << TipoValore::Pausa << "Inserisci la durata della pausa"
                           << QString::fromUtf8("Unità di misura:") << 2 << "1";
    QTest::newRow("Frase") << TipoValore::Frase << "Inserisci il numero della frase desiderata"
                           << "Frase selezionata:" << 140 << "1";
    QTest::newRow("Suono") << TipoValore::Suono << "Inserisci il numero del suono desiderato"
                           << "Suono selezionato:" << 16 << "1";
    // The repeat list has 201 entries, counts 0 to 200, and starts at 0. The others start at 1.
    QTest::newRow("Ripeti") << TipoValore::Ripeti << "Indica quante volte si devono ripetere i comandi"
                            << "Ripeti:" << 201 << "0";
}

void TestValore::attivazione() {
    QFETCH(TipoValore, tipo);
    QFETCH(QString, titolo);
    QFETCH(QString, etichetta);
    QFETCH(int, voci);
    QFETCH(QString, numero);
    Dialogo t;
    t.mostra(tipo);
    QCOMPARE(t.d.windowTitle(), titolo);
    QCOMPARE(t.d.lblInfo()->text(), etichetta);
    QCOMPARE(t.d.cbInfo()->count(), voci);
    QCOMPARE(t.indice(), 0);
    QCOMPARE(t.numero(), numero);
    if (tipo == TipoValore::Suono) {
        QCOMPARE(t.d.cbInfo()->itemText(10), QStringLiteral("Scatto fotocamera"));
        QCOMPARE(t.d.cbInfo()->itemText(13), QStringLiteral("\"WOW!\""));
    }
    if (tipo == TipoValore::Ripeti) QCOMPARE(t.d.cbInfo()->itemText(200), QStringLiteral("200 volte"));
}

// The number typed for one kind stays in the box when the dialog is shown again for another kind.
void TestValore::pausaDopoFrase() {
    Dialogo t;
    t.mostra(TipoValore::Frase);
    t.scrivi("23");
    t.d.hide();
    t.mostra(TipoValore::Pausa);
    QCOMPARE(t.numero(), QStringLiteral("23"));
    QCOMPARE(t.d.cbInfo()->currentText(), QStringLiteral("Millisecondi"));
}

void TestValore::seguirsi_data() {
    QTest::addColumn<TipoValore>("tipo");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<int>("indice");     // while typed
    QTest::addColumn<QString>("uscita"); // the box after leaving it
    QTest::addColumn<int>("indiceUscita");
    // While typing, the phrase list shows the number minus one (5 → 4), and the repeat list shows
    // the number itself (200 → 200).
    QTest::newRow("phrase 5") << TipoValore::Frase << "5" << 4 << "5" << 4;
    // Typing "5", "50", "500" gives index 4, then 49. The value 500 has no entry, so the list
    // stays on 49. Leaving the box lowers the number to 140, which is index 139.
    QTest::newRow("phrase 500 keeps 50, then 140") << TipoValore::Frase << "500" << 49 << "140" << 139;
    QTest::newRow("phrase 0: none, then 1") << TipoValore::Frase << "0" << -1 << "1" << 0;
    QTest::newRow("repeat 0") << TipoValore::Ripeti << "0" << 0 << "0" << 0;
    QTest::newRow("repeat 1") << TipoValore::Ripeti << "1" << 1 << "1" << 1;
    QTest::newRow("repeat 200") << TipoValore::Ripeti << "200" << 200 << "200" << 200;
    // "201" is out of range, so the list keeps 20 from the keystroke before. Leaving the box
    // lowers the number to the maximum of 200.
    QTest::newRow("repeat 201 keeps 20, then 200") << TipoValore::Ripeti << "201" << 20 << "200" << 200;
    QTest::newRow("sound 17 then 16") << TipoValore::Suono << "17" << 0 << "16" << 15;
    // The pause list holds units, so the number does not move it. Leaving the box lowers 70000 to
    // 60000.
    QTest::newRow("pause: the list stays") << TipoValore::Pausa << "70000" << 0 << "60000" << 0;
}

void TestValore::seguirsi() {
    QFETCH(TipoValore, tipo);
    QFETCH(QString, digitato);
    QFETCH(int, indice);
    QFETCH(QString, uscita);
    QFETCH(int, indiceUscita);
    Dialogo t;
    t.mostra(tipo);
    t.scrivi(digitato);
    QCOMPARE(t.indice(), indice);
    QCOMPARE(t.numero(), digitato);
    // Tab moves the focus out of the box, and the correction on leaving runs then.
    QTest::keyClick(t.d.txtValore(), Qt::Key_Tab); // leaves the box
    QCOMPARE(t.numero(), uscita);
    QCOMPARE(t.indice(), indiceUscita);
    // Choosing in the list writes the number.
    if (tipo != TipoValore::Pausa) {
        // Choosing entry 7 writes 8 for the one-based phrase and sound lists and 7 for the
        // zero-based repeat list.
        t.d.cbInfo()->setCurrentIndex(7);
        QCOMPARE(t.numero(), QString::number(tipo == TipoValore::Ripeti ? 7 : 8));
    }
}

void TestValore::okInvioEClic_data() {
    QTest::addColumn<TipoValore>("tipo");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<bool>("clic");
    QTest::addColumn<QString>("messaggio"); // empty: accepted
    QTest::addColumn<QString>("numero");    // the box afterwards
    // Enter checks the number as typed: a wrong value shows a message and keeps the dialog open. A
    // click on OK corrects first, so 17 becomes 16 and an empty phrase becomes 1. An empty repeat
    // count still gives the message.
    QTest::newRow("Enter, empty") << TipoValore::Frase << "" << false << "Non hai impostato il numero!"
                                  << "";
    QTest::newRow("click, empty phrase: 1") << TipoValore::Frase << "" << true << ""
                                            << "1";
    QTest::newRow("click, empty repeat") << TipoValore::Ripeti << "" << true << "Non hai impostato il numero!"
                                         << "";
    QTest::newRow("Enter, 0 sound") << TipoValore::Suono << "0" << false
                                    << QString::fromUtf8("Lo zero non si può mettere") << "0";
    QTest::newRow("Enter, 17 sound") << TipoValore::Suono << "17" << false
                                     << QString::fromUtf8("Il numero impostato è troppo alto!") << "17";
    QTest::newRow("click, 17 sound: 16") << TipoValore::Suono << "17" << true << ""
                                         << "16";
    // Zero is a valid repeat count, so Enter accepts it while a zero sound is refused.
    QTest::newRow("Enter, 0 repeat") << TipoValore::Ripeti << "0" << false << ""
                                     << "0";
    QTest::newRow("Enter, 60000 pause") << TipoValore::Pausa << "60000" << false << ""
                                        << "60000";
}

void TestValore::okInvioEClic() {
    QFETCH(TipoValore, tipo);
    QFETCH(QString, digitato);
    QFETCH(bool, clic);
    QFETCH(QString, messaggio);
    QFETCH(QString, numero);
    Dialogo t;
    t.mostra(tipo);
    t.scrivi(digitato);
    if (clic)
        QTest::mouseClick(t.d.pulOK(), Qt::LeftButton);
    else
        QTest::keyClick(t.d.txtValore(), Qt::Key_Return);
    QCOMPARE(t.numero(), numero);
    // An empty expected message means acceptance: no box shown, the dialog hidden, and not marked
    // as cancelled.
    if (messaggio.isEmpty()) {
        QVERIFY(t.box.viste.isEmpty());
        QVERIFY(!t.d.isVisible());
        QVERIFY(!t.d.annullato());
        return;
    }
    // A refusal shows exactly one box, with the program title, no icon and only OK. The dialog
    // stays open and the focus goes back to the number box, which may happen only after events are
    // processed.
    QCOMPARE(t.box.viste.size(), 1);
    QCOMPARE(t.box.viste[0].testo, messaggio);
    QCOMPARE(t.box.viste[0].titolo, QStringLiteral("Controllo remoto Orvek"));
    QCOMPARE(t.box.viste[0].icona, MessageBoxes::Icona::Nessuna);
    QCOMPARE(t.box.viste[0].pulsanti, MessageBoxes::Pulsanti::OK);
    QVERIFY(t.d.isVisible());
    QTRY_VERIFY(t.d.txtValore()->hasFocus());
}

// Enter with an empty box shows the message; a click on OK afterwards corrects the box before OK acts,
// also when the press moved no focus (a window not active again yet after the message, as on a desktop
// where activation comes later).
void TestValore::clicDopoIlMessaggio_data() {
    QTest::addColumn<bool>("finestraAttiva");
    QTest::newRow("the dialog active again") << true;
    QTest::newRow("the dialog not yet active") << false;
}

void TestValore::clicDopoIlMessaggio() {
    QFETCH(bool, finestraAttiva);
    Dialogo t;
    t.mostra(TipoValore::Frase);
    t.scrivi("");
    QTest::keyClick(t.d.txtValore(), Qt::Key_Return);
    QCOMPARE(t.box.quante(QStringLiteral("Non hai impostato il numero!")), 1);
    QTRY_VERIFY(t.d.txtValore()->hasFocus());
    // With no active window the press cannot move the focus out of the box. The correction to 1
    // must still happen before OK acts, with no second message.
    if (!finestraAttiva) QApplication::setActiveWindow(nullptr);
    QTest::mouseClick(t.d.pulOK(), Qt::LeftButton);
    QCOMPARE(t.box.viste.size(), 1);
    QCOMPARE(t.numero(), QStringLiteral("1"));
    QVERIFY(!t.d.isVisible());
    QVERIFY(!t.d.annullato());
}

void TestValore::chiusuraEdEsc() {
    Dialogo t;
    t.mostra(TipoValore::Frase);
    // Esc does nothing: the dialog stays open and is not marked as cancelled.
    QTest::keyClick(&t.d, Qt::Key_Escape);
    QVERIFY(t.d.isVisible());
    QVERIFY(!t.d.annullato());
    // close() reports that the close was refused, yet the dialog is hidden and marked as
    // cancelled.
    QVERIFY(!t.d.close());
    QVERIFY(!t.d.isVisible());
    QVERIFY(t.d.annullato());
    // The next use works as usual.
    t.mostra(TipoValore::Suono);
    QCOMPARE(t.d.cbInfo()->count(), 16);
    // The sound kind starts at 1, so Enter accepts at once. This shows that the cancelled mark has
    // been cleared by showing the dialog again.
    QTest::keyClick(t.d.txtValore(), Qt::Key_Return);
    QVERIFY(!t.d.isVisible());
    QVERIFY(!t.d.annullato());
}

void TestValore::tastiAmmessi() {
    Dialogo t;
    t.mostra(TipoValore::Pausa);
    // Only digits are accepted. The letter, minus sign, dot and space are dropped, leaving "1234".
    t.scrivi("1a-2.3 4");
    QCOMPARE(t.numero(), QStringLiteral("1234"));
    QTest::keyClick(t.d.txtValore(), Qt::Key_Backspace);
    QCOMPARE(t.numero(), QStringLiteral("123"));
}

void TestValore::primaVoltaInvio() {
    Dialogo t;
    t.mostra(TipoValore::Ripeti);
    // On first showing, OK holds the focus. Enter on it accepts the starting 0, which the repeat
    // list shows as "all'infinito".
    QTRY_VERIFY(t.d.pulOK()->hasFocus());
    QTest::keyClick(t.d.pulOK(), Qt::Key_Return);
    QVERIFY(!t.d.isVisible());
    QCOMPARE(t.d.cbInfo()->currentText(), QStringLiteral("all'infinito"));
}

QTEST_MAIN(TestValore)
#include "tst_valore.moc"
