// The editor window: deleting and moving lines, the Delete key, the lock while a list runs, the hover
// pictures, the save question and closing, the File menu (with malformed and failing files), and the
// insert menu and buttons.
#include "EditorDiProva.h"
#include "SenzaScavalcarePermessi.h"

#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "common/ProgramStart.h"
#include "principale/frmPrincipale.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <optional>

using MessageBoxes::Risposta;

namespace {
// A real move of the mouse to `punto` of the picture button `p`, pixels from its corner. The cursor steps
// beside the point first, as an earlier test may have left it there and a move to where it stands reports
// nothing; the picture is cleared before the last move, so only that move can give the one checked after.
void muoviMouse(Immagine* p, QPoint punto) {
    QTest::mouseMove(p, punto + QPoint(1, 1));
    p->setImmagine(QString());
    QTest::mouseMove(p, punto);
}
// The player on without ticking: the steps are run by hand.
void avviaFermo(EditorDiProva& t) {
    t.e->pulEsegui()->click();
    // 3600000 ms is one hour, longer than any of these tests takes, so the list only moves on when
    // a test calls scatta() itself.
    t.e->tmrEseguiMosse()->setInterval(3600000);
}
} // namespace

// Each private slot is one test, run in the order declared; a slot ending in _data supplies the
// rows its same-named test reads with QFETCH.
class TestEditor : public QObject {
    Q_OBJECT
private slots:
    void cancellaESposta_data();
    void cancellaESposta();
    void doppioClicSuSposta();
    void tastoCanc();
    void bloccoDuranteEsecuzione();
    void immaginiAlPassaggio_data();
    void immaginiAlPassaggio();
    void domandaDiSalvataggio_data();
    void domandaDiSalvataggio();
    void chiusuraConProcessore_data();
    void chiusuraConProcessore();
    void salvaEApri();
    void fileMalformati_data();
    void fileMalformati();
    void centomilaRighe();
    void salvataggioFallito_data();
    void salvataggioFallito();
    void nuovoEApriDuranteEsecuzione();
    void vociFisse_data();
    void vociFisse();
    void vociConValore_data();
    void vociConValore();
    void valoreAnnullato();
    void apriProgramma();
    void condizioneDiAvvio();
};

// A selection of -1 means no line is selected. Modificata is true for every delete row, even when
// nothing is selected and nothing goes, while moves never mark the list changed. In "delete the
// middle" index 1 stays selected and now holds C; after deleting the last line nothing is
// selected.
void TestEditor::cancellaESposta_data() {
    QTest::addColumn<QString>("azione"); // canc, su, giu
    QTest::addColumn<QStringList>("prima");
    QTest::addColumn<int>("selezionata");
    QTest::addColumn<QStringList>("dopo");
    QTest::addColumn<int>("selezioneDopo");
    QTest::addColumn<bool>("modificata");
    const QStringList abc{"A", "B", "C"};
    QTest::newRow("delete the middle") << "canc" << abc << 1 << QStringList{"A", "C"} << 1 << true;
    QTest::newRow("delete the last") << "canc" << abc << 2 << QStringList{"A", "B"} << -1 << true;
    QTest::newRow("delete the only") << "canc" << QStringList{"A"} << 0 << QStringList{} << -1 << true;
    QTest::newRow("delete with none selected") << "canc" << abc << -1 << abc << -1 << true;
    QTest::newRow("up") << "su" << abc << 2 << QStringList{"A", "C", "B"} << 1 << false;
    QTest::newRow("up on the first") << "su" << abc << 0 << abc << 0 << false;
    QTest::newRow("down") << "giu" << abc << 0 << QStringList{"B", "A", "C"} << 1 << false;
    QTest::newRow("down on the last") << "giu" << abc << 2 << abc << 2 << false;
    QTest::newRow("down with none selected") << "giu" << abc << -1 << abc << -1 << false;
}

void TestEditor::cancellaESposta() {
    QFETCH(QString, azione);
    QFETCH(QStringList, prima);
    QFETCH(int, selezionata);
    QFETCH(QStringList, dopo);
    QFETCH(int, selezioneDopo);
    QFETCH(bool, modificata);
    EditorDiProva t;
    t.riempi(prima, selezionata);
    // Picture buttons are numbered from 1: "canc" clicks button 1, "su" button 3, and any other
    // action (here only "giu") button 4.
    const int numero = azione == "canc" ? 1 : azione == "su" ? 3 : 4;
    QTest::mouseClick(t.e->pulsanteImmagine(numero), Qt::LeftButton);
    QCOMPARE(t.righe(), dopo);
    QCOMPARE(t.e->rigaSelezionata(), selezioneDopo);
    // A list counts as saved exactly when the row expects no change, so a move on a saved list
    // leaves it saved.
    QCOMPARE(t.e->ListaSalvata(), !modificata);
    // A list changed only by moves closes without a question.
    QVERIFY(t.e->chiudi() || modificata);
    // A save question appears only for a changed list that still has lines. "Delete the only"
    // expects 0 boxes because the list ends empty; "delete with none selected" expects 1, as abc
    // is still there and the list is marked changed.
    QCOMPARE(t.p.box.viste.size(), modificata && !dopo.isEmpty() ? 1 : 0);
}

void TestEditor::doppioClicSuSposta() {
    EditorDiProva t;
    t.riempi({"A", "B", "C"}, 2);
    Immagine* su = t.e->pulsanteImmagine(3);
    // C starts at index 2 and must end at index 0, so the double click still moves it up after the
    // single click has moved it once.
    QTest::mouseClick(su, Qt::LeftButton);
    QTest::mouseDClick(su, Qt::LeftButton);
    QCOMPARE(t.righe(), QStringList({"C", "A", "B"}));
    QCOMPARE(t.e->rigaSelezionata(), 0);
    // A double click on the delete button deletes one line.
    QTest::mouseClick(t.e->pulsanteImmagine(1), Qt::LeftButton);
    QTest::mouseDClick(t.e->pulsanteImmagine(1), Qt::LeftButton);
    QCOMPARE(t.righe(), QStringList({"A", "B"}));
}

void TestEditor::tastoCanc() {
    EditorDiProva t;
    t.riempi({"A", "B", "C"}, 0);
    t.lista()->setFocus();
    QTest::keyClick(t.lista(), Qt::Key_Delete);
    QCOMPARE(t.righe(), QStringList({"B", "C"}));
    QCOMPARE(t.e->rigaSelezionata(), 0);
    QTest::keyClick(t.lista(), Qt::Key_Down); // other keys keep their usual effect
    QCOMPARE(t.e->rigaSelezionata(), 1);
}

void TestEditor::bloccoDuranteEsecuzione() {
    EditorDiProva t;
    // Two steps leave the player on index 1, the first Stop, which the later checks rely on.
    t.riempi({"Foto", "Stop", "Foto", "Stop"});
    avviaFermo(t);
    t.e->tmrEseguiMosse()->scatta();
    t.e->tmrEseguiMosse()->scatta();
    QCOMPARE(t.e->RigaInEsecuzione(), 1);
    // A click on another line snaps back to the running one and gives the focus to the run button.
    const QRect r = t.rettangolo(3);
    QTest::mouseClick(t.lista()->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(t.e->rigaSelezionata(), 1);
    QTRY_VERIFY(t.e->pulEsegui()->hasFocus());
    // Delete does nothing; the delete button deletes the running line.
    t.lista()->setFocus();
    QTest::keyClick(t.lista(), Qt::Key_Delete);
    // The Delete key is ignored during a run, so all four lines stay.
    QCOMPARE(t.righe().size(), 4);
    QTest::mouseClick(t.e->pulsanteImmagine(1), Qt::LeftButton);
    // Only index 1 goes: the two Foto lines and the last Stop remain, in order.
    QCOMPARE(t.righe(), QStringList({"Foto", "Foto", "Stop"}));
    // Stopped, a click selects as usual.
    t.e->pulEsegui()->click();
    QTest::mouseClick(t.lista()->viewport(), Qt::LeftButton, {}, t.rettangolo(2).center());
    QCOMPARE(t.e->rigaSelezionata(), 2);
}

// The mouse reports whole pixels, 15 twips each: on a button of 16 pixels (240 twips) the 50-twip margin
// falls between pixels 3 and 4 (45 and 60 twips) and between 12 and 13 (180 and 195 twips).
void TestEditor::immaginiAlPassaggio_data() {
    QTest::addColumn<QPoint>("punto"); // pixels from the button's corner
    QTest::addColumn<bool>("evidenziata");
    QTest::newRow("60, 60 twips") << QPoint(4, 4) << true;
    QTest::newRow("180, 180 twips") << QPoint(12, 12) << true;
    QTest::newRow("x 45 twips") << QPoint(3, 8) << false;
    QTest::newRow("x 195 twips") << QPoint(13, 8) << false;
    QTest::newRow("y 45 twips") << QPoint(8, 3) << false;
    QTest::newRow("y 195 twips") << QPoint(8, 13) << false;
}

void TestEditor::immaginiAlPassaggio() {
    QFETCH(QPoint, punto);
    QFETCH(bool, evidenziata);
    EditorDiProva t;
    // Button n shows picture n normally and picture n + 6 when highlighted; for example, button 2
    // highlights to picture 8.
    for (int n = 1; n <= 6; ++n) {
        Immagine* p = t.e->pulsanteImmagine(n);
        QCOMPARE(p->width(), 16); // 240 twips
        muoviMouse(p, punto);
        QTRY_COMPARE(p->immagine(), frmEditor::percorsoPulsante(evidenziata ? n + 6 : n));
    }
    // A move over the list puts every normal picture back.
    QTest::mouseMove(t.lista()->viewport(), QPoint(5, 5));
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(t.e->pulsanteImmagine(n)->immagine(), frmEditor::percorsoPulsante(n));
    // A real move to the middle of a button highlights it.
    QTest::mouseMove(t.e->pulsanteImmagine(2), QPoint(8, 8));
    QTRY_COMPARE(t.e->pulsanteImmagine(2)->immagine(), frmEditor::percorsoPulsante(8));
}

void TestEditor::domandaDiSalvataggio_data() {
    // conFile opens a file before the edit; risposta answers the save question; chiusa is what
    // chiudi must return.
    QTest::addColumn<bool>("conFile");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("chiusa");
    QTest::newRow("never saved, No") << false << int(Risposta::No) << true;
    QTest::newRow("with a file, No") << true << int(Risposta::No) << true;
    QTest::newRow("Cancel") << false << int(Risposta::Annulla) << false;
    QTest::newRow("with a file, Yes saves") << true << int(Risposta::Si) << true;
}

void TestEditor::domandaDiSalvataggio() {
    QFETCH(bool, conFile);
    QFETCH(int, risposta);
    QFETCH(bool, chiusa);
    EditorDiProva t;
    const QString file = t.percorso("a.zvm");
    if (conFile) {
        // A list file starts with the index of its last line, so " 0 " announces the single line
        // Foto.
        scrivi(file, " 0 \r\nFoto\r\n");
        t.dialoghi.scelte << file;
        t.e->voceMenu("mnuFileApri")->trigger();
        QCOMPARE(t.e->lblFile()->text(), QStringLiteral("a.zvm"));
        QCOMPARE(t.e->lblFile()->toolTip(), QStringLiteral("File aperto: a.zvm"));
    }
    // Right after an open nothing is selected, so Stop goes to the top; a saved list therefore
    // reads Stop before Foto, with header " 1 ".
    t.e->inserisciRiga(QStringLiteral("Stop"));
    // Answers are queued in the order the boxes appear: first the save question, then the
    // processor question, which appears only while the processor reports Avviato.
    t.p.box.risposte << Risposta(risposta);
    t.processore.stato = [] { return FinestraProcessore::Stato::Avviato; };
    t.p.box.risposte << Risposta::Si; // the processor question, when it comes
    QCOMPARE(t.e->chiudi(), chiusa);
    QVERIFY(t.p.box.viste.size() >= 1);
    const auto& d = t.p.box.viste.first();
    QCOMPARE(d.testo, conFile ? QStringLiteral("Vuoi salvare le ultime modifiche?")
                              : QStringLiteral("Vuoi salvare la lista?"));
    QCOMPARE(d.titolo, QStringLiteral("Tarsel"));
    QCOMPARE(d.pulsanti, MessageBoxes::Pulsanti::SiNoAnnulla);
    QCOMPARE(d.icona, MessageBoxes::Icona::Domanda);
    // Cancel keeps the window and asks nothing about the processor.
    QCOMPARE(t.p.box.viste.size(), chiusa ? 2 : 1);
    QCOMPARE(t.p.app.editorCaricato(), !chiusa);
    // Yes rewrites the file with both lines. No or Cancel leaves the file byte for byte as it was
    // written.
    if (Risposta(risposta) == Risposta::Si)
        QCOMPARE(leggi(file), QByteArray(" 1 \r\nStop\r\nFoto\r\n"));
    else if (conFile)
        QCOMPARE(leggi(file), QByteArray(" 0 \r\nFoto\r\n"));
}

void TestEditor::chiusuraConProcessore_data() {
    QTest::addColumn<int>("risposta");
    QTest::newRow("No keeps both") << int(Risposta::No);
    QTest::newRow("Yes stops the processor") << int(Risposta::Si);
}

void TestEditor::chiusuraConProcessore() {
    QFETCH(int, risposta);
    EditorDiProva t;
    int fermate = 0;
    // The processor reports itself running for the whole test, and each stop request is counted in
    // fermate.
    t.processore.stato = [] { return FinestraProcessore::Stato::Avviato; };
    t.processore.stoppa = [&] { ++fermate; };
    t.p.box.risposte << Risposta(risposta);
    const bool si = Risposta(risposta) == Risposta::Si;
    // Only Yes closes the editor, and only Yes stops the processor, exactly once.
    QCOMPARE(t.e->chiudi(), si);
    // A fresh list counts as saved, so the processor question is the only box.
    QCOMPARE(t.p.box.viste.size(), 1);
    QCOMPARE(
        t.p.box.viste[0].testo,
        QStringLiteral("Il Ombrel è in esecuzione, se chiudi il Tarsel il Ombrel verrà stoppato, chiudere?"));
    QCOMPARE(t.p.box.viste[0].pulsanti, MessageBoxes::Pulsanti::SiNo);
    QCOMPARE(fermate, si ? 1 : 0);
    QCOMPARE(t.p.app.editorCaricato(), !si);
}

void TestEditor::salvaEApri() {
    EditorDiProva t;
    // Nothing to save.
    t.e->voceMenu("mnuFileSalva")->trigger();
    QCOMPARE(t.p.box.quante(QStringLiteral("Non c'è niente da salvare!")), 1);
    QCOMPARE(t.p.box.viste.last().titolo, QStringLiteral("Tarsel"));
    QCOMPARE(t.p.box.viste.last().icona, MessageBoxes::Icona::Informazione);
    QVERIFY(t.dialoghi.viste.isEmpty());

    // Salva without a file asks for a name; the name is used as given.
    t.e->inserisciRiga(QStringLiteral("Destra ½"));
    t.e->inserisciRiga(QStringLiteral("Programma /opt/a, b/prog"));
    QVERIFY(!t.e->ListaSalvata());
    const QString file = t.percorso("lista");
    // Each file dialog takes the next queued choice; when none is queued it acts as cancelled, as
    // the open below shows.
    t.dialoghi.scelte << file;
    t.e->voceMenu("mnuFileSalva")->trigger();
    QCOMPARE(t.dialoghi.viste.size(), 1);
    QCOMPARE(t.dialoghi.viste[0].tipo, FileDialogs::Tipo::Salva);
    QCOMPARE(t.dialoghi.viste[0].filtro, QStringLiteral("Mosse|*.zvm"));
    // The name has no .zvm suffix and gets none added. ½ is stored as the single byte 0xBD, not as
    // UTF-8, and every line ends in CR LF.
    QCOMPARE(leggi(file), QByteArray(" 1 \r\nDestra \xBD\r\nProgramma /opt/a, b/prog\r\n"));
    QCOMPARE(t.e->lblFile()->text(), QStringLiteral("lista"));
    QVERIFY(t.e->ListaSalvata());

    // Nuovo empties everything; the open dialog's cancel changes nothing.
    t.e->voceMenu("mnuFileNuovo")->trigger();
    QCOMPARE(t.modello()->rowCount(), 0);
    // After Nuovo the tooltip keeps its prefix with an empty name.
    QCOMPARE(t.e->lblFile()->toolTip(), QStringLiteral("File aperto: "));
    QCOMPARE(t.e->nomeFile(), QString());
    t.e->inserisciRiga(QStringLiteral("Foto"));
    // This No answers the save question for the unsaved Foto line; the open dialog then has no
    // choice queued and is cancelled.
    t.p.box.risposte << Risposta::No;
    t.e->voceMenu("mnuFileApri")->trigger(); // cancelled
    QCOMPARE(t.righe(), QStringList{"Foto"});
    QVERIFY(!t.e->ListaSalvata());

    // Apri reads it back, nothing selected.
    t.p.box.risposte << Risposta::No;
    t.dialoghi.scelte << file;
    t.e->voceMenu("mnuFileApri")->trigger();
    QCOMPARE(t.righe(),
             QStringList({QStringLiteral("Destra ½"), QStringLiteral("Programma /opt/a, b/prog")}));
    QCOMPARE(t.e->rigaSelezionata(), -1);
    QVERIFY(t.e->ListaSalvata());
    QCOMPARE(t.e->nomeFile(), file);
}

void TestEditor::fileMalformati_data() {
    // An empty dati means no file is written at all, so the open fails on a missing file.
    QTest::addColumn<QByteArray>("dati"); // empty: no file at all
    QTest::addColumn<QStringList>("lette");
    QTest::addColumn<bool>("riuscito");
    // A header of 1 announces two lines, so the third line C is not read and the load still
    // succeeds.
    QTest::newRow("count of 1, three lines: two")
        << QByteArray(" 1 \r\nA\r\nB\r\nC\r\n") << QStringList{"A", "B"} << true;
    QTest::newRow("missing") << QByteArray() << QStringList{} << false;
    QTest::newRow("count not a number") << QByteArray("due\r\nA\r\n") << QStringList{} << false;
    // A header of 4 announces five lines but only two exist; the load fails yet keeps A and B.
    QTest::newRow("fewer lines than announced")
        << QByteArray(" 4 \r\nA\r\nB\r\n") << QStringList{"A", "B"} << false;
    // 2000000000 is below the int limit of 2147483647, so the count parses, but there is only one
    // line to read.
    QTest::newRow("two billion") << QByteArray(" 2000000000 \r\nA\r\n") << QStringList{"A"} << false;
    // The length is given as 5 because the first byte is zero and would otherwise end the literal
    // at once.
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\x01\r\n", 5) << QStringList{} << false;
}

void TestEditor::fileMalformati() {
    QFETCH(QByteArray, dati);
    QFETCH(QStringList, lette);
    QFETCH(bool, riuscito);
    EditorDiProva t;
    const QString file = t.percorso("m.zvm");
    if (!dati.isEmpty()) scrivi(file, dati);
    t.riempi({QStringLiteral("vecchia")}); // saved, as a fresh editor's list is
    t.dialoghi.scelte << file;
    t.e->voceMenu("mnuFileApri")->trigger();
    QCOMPARE(t.righe(), lette);
    if (riuscito) {
        // A good load shows no box at all and puts the short file name in the label.
        QVERIFY(t.p.box.viste.isEmpty());
        QCOMPARE(t.e->lblFile()->text(), QStringLiteral("m.zvm"));
        return;
    }
    QCOMPARE(t.p.box.viste.size(), 1);
    QCOMPARE(t.p.box.viste[0].titolo, QStringLiteral("Tarsel - Errore"));
    QCOMPARE(t.p.box.viste[0].icona, MessageBoxes::Icona::Critica);
    QVERIFY(!t.p.box.viste[0].testo.isEmpty());
    QCOMPARE(t.e->lblFile()->text(), QString()); // label and saved state keep their values
    QVERIFY(t.e->ListaSalvata());
}

void TestEditor::centomilaRighe() {
    EditorDiProva t;
    // The header is the last index, 99999, so 100000 lines are expected.
    QByteArray dati = " 99999 \r\n";
    for (int i = 0; i < 100000; ++i)
        dati += "Pausa " + QByteArray::number(i) + "\r\n";
    const QString file = t.percorso("grande.zvm");
    scrivi(file, dati);
    QElapsedTimer tempo;
    tempo.start();
    // CaricaLista is called directly; no dialog is involved.
    QVERIFY(t.e->CaricaLista(file).riuscito);
    QCOMPARE(t.modello()->rowCount(), 100000);
    QCOMPARE(t.modello()->testo(99999), QStringLiteral("Pausa 99999"));
    // The whole load must finish in under 10 seconds.
    QVERIFY2(tempo.elapsed() < 10000, qPrintable(QString::number(tempo.elapsed())));
}

void TestEditor::salvataggioFallito_data() {
    QTest::addColumn<bool>("solaLettura"); // else the folder is gone, a plain file in its place
    QTest::addColumn<QString>("motivo");   // how the box begins
    QTest::newRow("folder that cannot be written") << true << "Accesso negato";
    QTest::newRow("folder gone") << false << "Una parte del percorso non è una cartella";
}

// The box says why, in Italian, before it names the file.
void TestEditor::salvataggioFallito() {
    QFETCH(bool, solaLettura);
    QFETCH(QString, motivo);
    EditorDiProva t;
    // The file is created in a subfolder and opened first, so Salva writes to that path and not
    // through a save dialog.
    QDir radice(t.p.cartella.percorso());
    radice.mkdir("sola");
    const QString cartella = t.percorso("sola");
    const QString file = cartella + "/l.zvm";
    scrivi(file, " 0 \r\nFoto\r\n");
    t.dialoghi.scelte << file;
    t.e->voceMenu("mnuFileApri")->trigger();
    QString rimasto = file;
    std::optional<SenzaScavalcarePermessi> senzaPermessi;
    if (solaLettura) {
        // The owner keeps only read and search rights on the folder and only read rights on the
        // file.
        QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner);
        senzaPermessi.emplace();
        // Tried, not asked: the system answers the question for root as if the rights were all there.
        if (QFile prova(cartella + "/prova"); prova.open(QIODevice::WriteOnly)) {
            prova.remove();
            senzaPermessi.reset();
            // Write rights are given back before skipping, the same way they are at the end of the
            // test.
            QFile::setPermissions(cartella,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("running with rights that ignore permissions");
        }
    } else {
        // The folder is renamed and a plain file takes its name, so the path to l.zvm now runs
        // through a file; the old contents live on under altrove.
        QVERIFY(radice.rename("sola", "altrove"));
        scrivi(cartella, "non una cartella");
        rimasto = t.percorso("altrove/l.zvm");
    }
    t.e->inserisciRiga(QStringLiteral("Stop"));
    t.e->voceMenu("mnuFileSalva")->trigger();
    // Rights come back before the checks, so a failed QCOMPARE cannot leave the folder read-only.
    senzaPermessi.reset();
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The failed save leaves the earlier file contents untouched.
    QCOMPARE(leggi(rimasto), QByteArray(" 0 \r\nFoto\r\n"));
    QCOMPARE(t.p.box.viste.size(), 1);
    QCOMPARE(t.p.box.viste[0].titolo, QStringLiteral("Tarsel - Errore"));
    QCOMPARE(t.p.box.viste[0].icona, MessageBoxes::Icona::Critica);
    // The reason comes first, then a colon, then the full path as given to the dialog.
    QCOMPARE(t.p.box.viste[0].testo, QStringLiteral("%1: impossibile scrivere il file %2").arg(motivo, file));
    QVERIFY(!t.e->ListaSalvata());
    // The list stays unsaved and the label keeps the file's short name.
    QCOMPARE(t.e->lblFile()->text(), QStringLiteral("l.zvm"));
}

void TestEditor::nuovoEApriDuranteEsecuzione() {
    EditorDiProva t;
    const QString file = t.percorso("b.zvm");
    scrivi(file, " 0 \r\nStop\r\n");
    // After two steps the repeat line has run once, which is what the counter of 1 shows.
    t.riempi({"Foto", "Ripeti 2 volte"});
    avviaFermo(t);
    t.e->tmrEseguiMosse()->scatta();
    t.e->tmrEseguiMosse()->scatta(); // the repeat has counted once
    QCOMPARE(t.e->lettore().ContatoreRipetizioni(), 1);
    t.dialoghi.scelte << file;
    // Opening a file stops the run, puts the button text back to ESEGUI and sets the repeat
    // counter to 0.
    t.e->voceMenu("mnuFileApri")->trigger();
    QVERIFY(!t.e->listaInEsecuzione());
    QCOMPARE(t.e->pulEsegui()->text(), QStringLiteral("ESEGUI"));
    QCOMPARE(t.e->lettore().ContatoreRipetizioni(), 0);
    QCOMPARE(t.righe(), QStringList{"Stop"});
    // Starting the player again and choosing Nuovo also stops the run and empties the list.
    avviaFermo(t);
    t.e->voceMenu("mnuFileNuovo")->trigger();
    QVERIFY(!t.e->listaInEsecuzione());
    QCOMPARE(t.modello()->rowCount(), 0);
    QVERIFY(t.p.box.viste.isEmpty()); // a list just opened draws no save question
}

void TestEditor::vociFisse_data() {
    // Each insert entry adds one fixed line, with no value to ask for.
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("riga");
    QTest::newRow("head right") << "mnuInsTDx"
                                << "Testa destra 2";
    QTest::newRow("head left") << "mnuInsTSx"
                               << "Testa sinistra 2";
    QTest::newRow("head up") << "mnuInsTSu"
                             << "Testa su 2";
    QTest::newRow("head down") << "mnuInsTGiu"
                               << "Testa giu 2";
    QTest::newRow("forward") << "mnuInsBAvanti"
                             << "Avanti veloce";
    QTest::newRow("back") << "mnuInsBIndietro"
                          << "Indietro veloce";
    QTest::newRow("right") << "mnuInsBDx"
                           << "Destra";
    QTest::newRow("left") << "mnuInsBSx"
                          << "Sinistra";
    QTest::newRow("stop") << "mnuInsBStop"
                          << "Stop";
    QTest::newRow("camera") << "mnuInsCamera"
                            << "Camera";
}

void TestEditor::vociFisse() {
    QFETCH(QString, voce);
    QFETCH(QString, riga);
    EditorDiProva t;
    // Nothing selected: the line goes to the top.
    t.e->voceMenu(voce)->trigger();
    QCOMPARE(t.righe(), QStringList{riga});
    QCOMPARE(t.e->rigaSelezionata(), 0);
    QVERIFY(!t.e->ListaSalvata());
    // With the switch off, and while a list plays: after the selected (the playing) line.
    QTest::mouseClick(t.e->opzInsComandi(), Qt::LeftButton);
    QVERIFY(!t.e->registrazioneAttiva());
    // After two steps index 1, Stop, is playing, so the new line is inserted at index 2 and
    // selected.
    t.riempi({"Foto", "Stop", "Foto"});
    avviaFermo(t);
    t.e->tmrEseguiMosse()->scatta();
    t.e->tmrEseguiMosse()->scatta();
    t.e->voceMenu(voce)->trigger();
    QCOMPARE(t.righe(), QStringList({"Foto", "Stop", riga, "Foto"}));
    QCOMPARE(t.e->rigaSelezionata(), 2);
    // The next step plays the line after the inserted one.
    t.p.porta->dimentica();
    t.e->tmrEseguiMosse()->scatta();
    QCOMPARE(t.e->RigaInEsecuzione(), 3);
}

void TestEditor::vociConValore_data() {
    // numero is typed into the value window. indice picks a unit for pauses, or -1 when there is
    // none. The rows show that unit 1 multiplies by 1000: 5 gives Pausa 5000 and 60000 gives Pausa
    // 60000000.
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("riga");
    QTest::newRow("pause ms") << "mnuInsPausa"
                              << "5" << 0 << "Pausa 5";
    QTest::newRow("pause s") << "mnuInsPausa"
                             << "5" << 1 << "Pausa 5000";
    QTest::newRow("pause 60000 s") << "mnuInsPausa"
                                   << "60000" << 1 << "Pausa 60000000";
    QTest::newRow("phrase") << "mnuInsFrase"
                            << "23" << -1 << "Frase 23";
    QTest::newRow("sound") << "mnuInsSuono"
                           << "16" << -1 << "Suono 16";
    // 0 repeats forever, 1 uses the singular "volta", and larger counts use "volte".
    QTest::newRow("repeat forever") << "mnuInsRipeti"
                                    << "0" << -1 << "Ripeti all'infinito";
    QTest::newRow("repeat once") << "mnuInsRipeti"
                                 << "1" << -1 << "Ripeti 1 volta";
    QTest::newRow("repeat 200") << "mnuInsRipeti"
                                << "200" << -1 << "Ripeti 200 volte";
    QTest::newRow("button pause") << "pulPausa"
                                  << "7" << 0 << "Pausa 7";
    QTest::newRow("button phrase") << "pulFrase"
                                   << "140" << -1 << "Frase 140";
    QTest::newRow("button sound") << "pulSuono"
                                  << "1" << -1 << "Suono 1";
}

void TestEditor::vociConValore() {
    QFETCH(QString, voce);
    QFETCH(QString, numero);
    QFETCH(int, indice);
    QFETCH(QString, riga);
    EditorDiProva t;
    t.riempi({"A", "B"}, 0);
    QuandoAppare<frmValore> valore(rispostaValore(numero, indice));
    if (voce.startsWith("pul")) {
        // pulPausa is button 2, pulFrase button 5, and any other button name (here pulSuono)
        // button 6.
        const int n = voce == "pulPausa" ? 2 : voce == "pulFrase" ? 5 : 6;
        // Highlighted under the mouse; the click puts the normal picture back.
        muoviMouse(t.e->pulsanteImmagine(n), QPoint(8, 8));
        QTRY_COMPARE(t.e->pulsanteImmagine(n)->immagine(), frmEditor::percorsoPulsante(n + 6));
        QTest::mouseClick(t.e->pulsanteImmagine(n), Qt::LeftButton);
        QCOMPARE(t.e->pulsanteImmagine(n)->immagine(), frmEditor::percorsoPulsante(n));
    } else {
        t.e->voceMenu(voce)->trigger();
    }
    // A is selected at index 0, so the new line goes after it at index 1 and becomes the
    // selection.
    QCOMPARE(t.righe(), QStringList({"A", riga, "B"}));
    QCOMPARE(t.e->rigaSelezionata(), 1);
}

void TestEditor::valoreAnnullato() {
    EditorDiProva t;
    {
        // The braces end this handler before the next one is created; closing the window inserts
        // nothing and leaves the list saved.
        QuandoAppare<frmValore> chiusura([](frmValore& d) { d.close(); });
        t.e->voceMenu("mnuInsFrase")->trigger();
    }
    QCOMPARE(t.modello()->rowCount(), 0);
    QVERIFY(t.e->ListaSalvata());
    // The next use works as usual.
    QuandoAppare<frmValore> valore(rispostaValore("9"));
    t.e->voceMenu("mnuInsSuono")->trigger();
    QCOMPARE(t.righe(), QStringList{"Suono 9"});
}

void TestEditor::apriProgramma() {
    EditorDiProva t;
    const QString file = t.percorso("c.zvm");
    scrivi(file, " 0 \r\nFoto\r\n");
    // Three dialogs are answered in order: the list file for Apri, the program path for the first
    // insert, and a null string that cancels the second insert.
    t.dialoghi.scelte << file << "/opt/un programma/avvia" << QString();
    t.e->voceMenu("mnuFileApri")->trigger();
    // Foto is selected, so the program line goes after it.
    t.seleziona(0);
    t.e->voceMenu("mnuInsProg")->trigger();
    // viste[1] is the second dialog shown, the program chooser; its filter stays the .exe one.
    QCOMPARE(t.dialoghi.viste[1].tipo, FileDialogs::Tipo::ApriProgramma);
    QCOMPARE(t.dialoghi.viste[1].filtro, QStringLiteral("Applicazioni|*.exe"));
    QCOMPARE(t.righe(), QStringList({"Foto", "Programma /opt/un programma/avvia"}));
    // Cancelled: nothing, no message.
    t.e->voceMenu("mnuInsProg")->trigger();
    QCOMPARE(t.modello()->rowCount(), 2);
    QVERIFY(t.p.box.viste.isEmpty());
    // Salva still writes the list's own file.
    t.e->voceMenu("mnuFileSalva")->trigger();
    // Salva writes to c.zvm, not to the program path chosen since.
    QCOMPARE(leggi(file), QByteArray(" 1 \r\nFoto\r\nProgramma /opt/un programma/avvia\r\n"));

    // Played, the path goes to the program-start seam as it is written.
    QStringList avviati;
    // Starting programs is replaced by a recorder that returns true; the empty function installed
    // afterwards removes it.
    ProgramStart::installaAvviatore([&](const QString& p) {
        avviati << p;
        return true;
    });
    avviaFermo(t);
    // The first step plays Foto and the second the Programma line, whose path arrives with its
    // spaces and without the prefix.
    t.e->tmrEseguiMosse()->scatta();
    t.e->tmrEseguiMosse()->scatta();
    ProgramStart::installaAvviatore({});
    QCOMPARE(avviati, QStringList{"/opt/un programma/avvia"});
}

void TestEditor::condizioneDiAvvio() {
    EditorDiProva t;
    // The entry must exist before its text is read, or the next line would dereference a null
    // action.
    QVERIFY(t.e->voceMenu("mnuInsCondizione"));
    QCOMPARE(t.e->voceMenu("mnuInsCondizione")->text(), QStringLiteral("Condizione di avvio"));
    t.e->impostaNomeFile(QStringLiteral("x.zvm"));
    t.e->voceMenu("mnuInsCondizione")->trigger();
    // The insert passes the list's current file name to the processor instead of adding a line.
    QCOMPARE(t.processore.condizioni, QStringList{"x.zvm"});
    int aperture = 0;
    t.processore.apertura = [&] { ++aperture; };
    // A click on the picture calls the processor's opening hook exactly once.
    QTest::mouseClick(t.e->imgOmb(), Qt::LeftButton);
    QCOMPARE(aperture, 1);
    QCOMPARE(t.e->imgOmb()->toolTip(), QStringLiteral("Apri il Ombrel"));
    QCOMPARE(t.e->imgOmb()->immagine(), QStringLiteral(":/editor/omb1.svg"));
    // The menus as they stand.
    QStringList menu;
    // Only the top-level menus of the menu bar are listed, by their texts.
    for (QAction* a : t.e->barraMenu()->actions())
        menu << a->text();
    QCOMPARE(menu, QStringList({"File", "Inserisci"}));
}

// QTEST_MAIN builds the main function that creates the application and runs every test slot of
// TestEditor.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
