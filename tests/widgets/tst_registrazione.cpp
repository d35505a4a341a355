// Recording into the move list: where Aggiungi puts lines, the recording switch, when recording is active,
// and the editor window's life (created hidden at first use, placed beside the main window, afresh after
// a close).
#include "FakePort.h"
#include "ScriptedBoxes.h"
#include "app/Applicazione.h"
#include "movelists/ModelloMosse.h"
#include "movelists/frmEditor.h"
#include "principale/frmPrincipale.h"

#include <QListView>
#include <QToolButton>
#include <QtTest>

namespace {
// Passing -1 for the row is how the tests leave the move list with no selected line.
void seleziona(frmEditor& e, int riga) {
    e.lstMosse()->setCurrentIndex(e.modello()->index(riga));
}
} // namespace

class TestRegistrazione : public QObject {
    Q_OBJECT
private slots:
    void aggiungiInOrdine();
    void aggiungiDopoLaSelezionata();
    void interruttore();
    void inserimentoAttivo();
    void vitaDellEditor();
    void posizioneAccanto_data();
    void posizioneAccanto();
};

// The main window adds three lines while no editor has been loaded. They arrive in call order, and
// each added line becomes the selected one, so the next line goes after it: rows 0, 1, 2, ending
// with the selection on 2. Any addition marks the list as unsaved.
void TestRegistrazione::aggiungiInOrdine() {
    Applicazione app(new FakePort);
    frmPrincipale& w = app.principale();
    QVERIFY(!app.editorCaricato());
    w.Aggiungi(QStringLiteral("Avanti piano"));
    w.Aggiungi(QStringLiteral("Stop"));
    w.Aggiungi(QStringLiteral("Foto"));
    frmEditor* e = app.editor();
    QCOMPARE(e->righe(), QStringList({"Avanti piano", "Stop", "Foto"}));
    QCOMPARE(e->rigaSelezionata(), 2);
    QVERIFY(!e->ListaSalvata());
}

void TestRegistrazione::aggiungiDopoLaSelezionata() {
    Applicazione app(new FakePort);
    frmEditor* e = app.editor();
    QVERIFY(e->ListaSalvata());
    // Replaces the whole list, giving four rows to insert among without going through Aggiungi.
    e->modello()->sostituisci(RigheMosse({"a", "b", "c", "d"}));
    // With row 2 ("c") selected, the new line goes to row 3 and pushes "d" down to row 4. The
    // selection follows the new line.
    seleziona(*e, 2);
    app.principale().Aggiungi(QStringLiteral("nuova"));
    QCOMPARE(e->righe(), QStringList({"a", "b", "c", "nuova", "d"}));
    QCOMPARE(e->rigaSelezionata(), 3);

    // Nothing selected: the line goes to the top.
    seleziona(*e, -1);
    app.principale().Aggiungi(QStringLiteral("prima"));
    QCOMPARE(e->righe().first(), QStringLiteral("prima"));
    QCOMPARE(e->rigaSelezionata(), 0);
}

void TestRegistrazione::interruttore() {
    Applicazione app(new FakePort);
    frmEditor* e = app.editor();
    e->show();
    QToolButton* opz = e->opzInsComandi();
    // One expected look of the switch: its checked state, its tooltip, and a colour that must
    // appear in its style sheet.
    struct Stato {
        bool spuntato;
        const char* tooltip;
        const char* colore;
    };
    const Stato attivo{true, "Inserisci comandi nella lista (Attivato)", "rgb(0,192,0)"};
    const Stato spento{false, "Inserisci comandi nella lista (Disattivato)", "rgb(128,0,0)"};
    // The switch starts on. Each pass checks the current look and then clicks, so the states
    // checked are on, off, on.
    for (const Stato& atteso : {attivo, spento, attivo}) {
        QCOMPARE(opz->isChecked(), atteso.spuntato);
        QCOMPARE(opz->toolTip(), QString::fromUtf8(atteso.tooltip));
        // Only the colour is looked for as a substring, because the style sheet can hold other
        // rules. On failure the whole sheet is printed.
        QVERIFY2(opz->styleSheet().contains(QLatin1String(atteso.colore)), qPrintable(opz->styleSheet()));
        QTest::mouseClick(opz, Qt::LeftButton);
    }
}

// Recording counts as active only when the editor is visible and its switch is on. Turning off
// either one makes it inactive.
void TestRegistrazione::inserimentoAttivo() {
    Applicazione app(new FakePort);
    frmPrincipale& w = app.principale();
    QVERIFY(!w.InserimentoAttivo()); // asking creates the editor, hidden
    QVERIFY(app.editorCaricato());
    QVERIFY(!app.editor()->isVisible());

    app.editor()->show();
    QVERIFY(w.InserimentoAttivo());
    QTest::mouseClick(app.editor()->opzInsComandi(), Qt::LeftButton);
    QVERIFY(!w.InserimentoAttivo());
    // Turns the switch back on, so the check after hiding shows that visibility alone decides.
    QTest::mouseClick(app.editor()->opzInsComandi(), Qt::LeftButton);
    app.editor()->hide();
    QVERIFY(!w.InserimentoAttivo());
}

void TestRegistrazione::vitaDellEditor() {
    Applicazione app(new FakePort);
    frmEditor* e = app.editor();
    e->show();
    // Turns recording off. The new editor at the end must come back with the switch on, which
    // shows that the state is not carried over.
    QTest::mouseClick(e->opzInsComandi(), Qt::LeftButton);
    app.principale().Aggiungi(QStringLiteral("Stop"));
    QPointer<frmEditor> vecchio = e;
    ScriptedBoxes box;
    box.risposte << MessageBoxes::Risposta::No; // the save question: the list goes unsaved
    // Closing asks the save question exactly once. With No scripted as the answer, the close goes
    // through and the list stays unsaved.
    QVERIFY(e->chiudi());
    QCOMPARE(box.quante(QStringLiteral("Vuoi salvare la lista?")), 1);
    QVERIFY(!app.editorCaricato());
    // The next use builds a fresh editor in its design state.
    frmEditor* nuovo = app.editor();
    QVERIFY(nuovo != vecchio.data());
    QCOMPARE(nuovo->modello()->rowCount(), 0);
    QVERIFY(nuovo->opzInsComandi()->isChecked());
    QVERIFY(nuovo->ListaSalvata());
    QVERIFY(!nuovo->EditorNascosto());
    // The old window may be deleted only once events are processed. QTRY_VERIFY runs the event
    // loop until the guarded pointer clears.
    QTRY_VERIFY(!vecchio);
}

void TestRegistrazione::posizioneAccanto_data() {
    QTest::addColumn<QPoint>("principale");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<QPoint>("attesa");
    // Both rows fit x + width + 200 and y − 1300. For example, 3540 + 8280 + 200 = 12020 and 3410
    // − 1300 = 2110.
    QTest::newRow("beside, higher") << QPoint(3540, 3410) << 8280 << QPoint(12020, 2110);
    // Here 600 − 1300 = −700, and the negative top is kept as it is, not clamped.
    QTest::newRow("top above the screen stays") << QPoint(1000, 600) << 8280 << QPoint(9480, -700);
}

void TestRegistrazione::posizioneAccanto() {
    QFETCH(QPoint, principale);
    QFETCH(int, larghezza);
    QFETCH(QPoint, attesa);
    // The position is computed by a static function, so no window has to be created.
    QCOMPARE(frmEditor::posizioneAccanto(principale.x(), principale.y(), larghezza), attesa);
}

QTEST_MAIN(TestRegistrazione)
#include "tst_registrazione.moc"
