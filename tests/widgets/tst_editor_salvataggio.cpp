// The editor when a save does not happen: a Yes to the save question whose save was cancelled or failed
// stops what asked it, a failed Salva con nome keeps the list's file, a list that failed to load has no
// file over it, and the error boxes carry the editor's caption whichever window is active.
#include "EditorDiProva.h"

#include <QFile>
#include <QLabel>

using MessageBoxes::Risposta;

namespace {
// The editor's list opened from a file in a folder of its own; `rendiIllegibile` then puts a plain file
// where the folder was, so no save can reach that path again.
struct ListaInCartella {
    EditorDiProva& t;
    QString file;
    explicit ListaInCartella(EditorDiProva& prova) : t(prova) {
        QDir(t.p.cartella.percorso()).mkdir(QStringLiteral("sotto"));
        file = t.percorso(QStringLiteral("sotto/l.zvm"));
        scrivi(file, " 0 \r\nFoto\r\n");
        t.dialoghi.scelte << file;
        t.e->voceMenu("mnuFileApri")->trigger();
    }
    void rendiIllegibile() {
        QVERIFY(QDir(t.p.cartella.percorso()).rename(QStringLiteral("sotto"), QStringLiteral("altrove")));
        scrivi(t.percorso(QStringLiteral("sotto")), "non una cartella");
    }
};
} // namespace

class TestEditorSalvataggio : public QObject {
    Q_OBJECT
private slots:
    void siSenzaSalvataggio_data();
    void siSenzaSalvataggio();
    void salvaConNomeFallito();
    void caricamentoFallito_data();
    void caricamentoFallito();
    void titoloErrore_data();
    void titoloErrore();
};

void TestEditorSalvataggio::siSenzaSalvataggio_data() {
    QTest::addColumn<QString>("azione"); // what asks the question
    QTest::addColumn<bool>("conFile"); // false: a new list, the save dialog cancelled; true: the write fails
    for (const char* azione : {"chiudi", "Nuovo", "Apri"}) {
        QTest::addRow("%s, save dialog cancelled", azione) << azione << false;
        QTest::addRow("%s, write failed", azione) << azione << true;
    }
}

void TestEditorSalvataggio::siSenzaSalvataggio() {
    QFETCH(QString, azione);
    QFETCH(bool, conFile);
    EditorDiProva t;
    QStringList attese{QStringLiteral("Camera")};
    if (conFile) {
        ListaInCartella l(t);
        l.rendiIllegibile();
        attese << QStringLiteral("Foto");
    }
    t.e->inserisciRiga(QStringLiteral("Camera"));
    t.dialoghi.viste.clear();
    t.p.box.risposte << Risposta::Si;
    t.dialoghi.scelte << QString(); // the save dialog, if it comes: Esc

    if (azione == QLatin1String("chiudi"))
        QVERIFY(!t.e->chiudi());
    else if (azione == QLatin1String("Nuovo"))
        t.e->voceMenu("mnuFileNuovo")->trigger();
    else
        t.e->voceMenu("mnuFileApri")->trigger();

    QCOMPARE(t.p.box.viste.first().testo, conFile ? QStringLiteral("Vuoi salvare le ultime modifiche?")
                                                  : QStringLiteral("Vuoi salvare la lista?"));
    QVERIFY(t.p.app.editorCaricato());
    QCOMPARE(t.righe(), attese);
    QVERIFY(!t.e->ListaSalvata());
    // Only the save's own dialog was shown: Apri went no further.
    QCOMPARE(t.dialoghi.viste.size(), conFile ? 0 : 1);
    if (!conFile) QCOMPARE(t.dialoghi.viste[0].tipo, FileDialogs::Tipo::Salva);
    // The failed write was told, in the editor's own box.
    QCOMPARE(t.p.box.viste.size(), conFile ? 2 : 1);
    if (conFile) QCOMPARE(t.p.box.viste[1].titolo, QStringLiteral("Tarsel - Errore"));
}

// A Salva con nome that cannot write keeps the name the list had: the next Salva writes the list's file.
void TestEditorSalvataggio::salvaConNomeFallito() {
    EditorDiProva t;
    const QString file = t.percorso(QStringLiteral("a.zvm"));
    scrivi(file, " 0 \r\nFoto\r\n");
    t.dialoghi.scelte << file;
    t.e->voceMenu("mnuFileApri")->trigger();
    t.e->inserisciRiga(QStringLiteral("Stop"));
    const QString altro = t.percorso(QStringLiteral("manca/b.zvm"));
    t.dialoghi.scelte << altro;
    t.e->voceMenu("mnuFileSalvacome")->trigger();
    // Not saved: nothing written, the list still modified.
    QVERIFY(!QFile::exists(altro));
    QVERIFY(!t.e->ListaSalvata());
    QCOMPARE(t.p.box.viste.size(), 1);
    QCOMPARE(t.e->nomeFile(), file);
    QCOMPARE(t.e->lblFile()->text(), QStringLiteral("a.zvm"));
    t.e->voceMenu("mnuFileSalva")->trigger();
    QVERIFY(t.e->ListaSalvata());
    QCOMPARE(leggi(file), QByteArray(" 1 \r\nStop\r\nFoto\r\n"));
}

// A list that fails to load (by File > Apri or for the list processor) leaves no earlier file's name
// over what was read: the label is empty and Salva asks for a name.
void TestEditorSalvataggio::caricamentoFallito_data() {
    QTest::addColumn<bool>("dalProcessore");
    QTest::newRow("File > Apri") << false;
    QTest::newRow("the list processor") << true;
}

void TestEditorSalvataggio::caricamentoFallito() {
    QFETCH(bool, dalProcessore);
    EditorDiProva t;
    const QString buona = t.percorso(QStringLiteral("a.zvm"));
    scrivi(buona, " 0 \r\nFoto\r\n");
    t.dialoghi.scelte << buona;
    t.e->voceMenu("mnuFileApri")->trigger();
    QCOMPARE(t.e->lblFile()->text(), QStringLiteral("a.zvm"));

    scrivi(t.percorso(QStringLiteral("rotta.zvm")), " 3 \r\nStop\r\n");
    if (dalProcessore) {
        QCOMPARE(t.e->EseguiLista(t.percorso(QStringLiteral("rotta.zvm"))), AvvioLista::NonCaricata);
    } else {
        t.dialoghi.scelte << t.percorso(QStringLiteral("rotta.zvm"));
        t.e->voceMenu("mnuFileApri")->trigger();
        QCOMPARE(t.p.box.viste.size(), 1);
    }
    QCOMPARE(t.righe(), QStringList{"Stop"});
    QCOMPARE(t.e->lblFile()->text(), QString());
    QCOMPARE(t.e->lblFile()->toolTip(), QStringLiteral("File aperto: "));
    QCOMPARE(t.e->nomeFile(), QString());

    t.dialoghi.viste.clear();
    t.e->voceMenu("mnuFileSalva")->trigger(); // asks for a name, cancelled
    QCOMPARE(t.dialoghi.viste.size(), 1);
    QCOMPARE(leggi(buona), QByteArray(" 0 \r\nFoto\r\n"));
}

// The error boxes take the editor's caption whichever window is active when they come (after a file
// dialog closes, often none).
void TestEditorSalvataggio::titoloErrore_data() {
    QTest::addColumn<bool>("altraAttiva"); // else no window is active
    QTest::addColumn<bool>("salvando");    // else opening a malformed file
    QTest::newRow("opening, another window active") << true << false;
    QTest::newRow("opening, none active") << false << false;
    QTest::newRow("saving, another window active") << true << true;
    QTest::newRow("saving, none active") << false << true;
}

void TestEditorSalvataggio::titoloErrore() {
    QFETCH(bool, altraAttiva);
    QFETCH(bool, salvando);
    EditorDiProva t;
    QWidget altra;
    altra.setWindowTitle(QStringLiteral("Cordane Orvek"));
    altra.show();
    if (salvando) {
        ListaInCartella l(t);
        l.rendiIllegibile();
    } else {
        scrivi(t.percorso(QStringLiteral("m.zvm")), "non una lista\r\n");
        t.dialoghi.scelte << t.percorso(QStringLiteral("m.zvm"));
    }
    QApplication::setActiveWindow(altraAttiva ? &altra : nullptr);
    if (salvando)
        t.e->voceMenu("mnuFileSalva")->trigger();
    else
        t.e->voceMenu("mnuFileApri")->trigger();
    QCOMPARE(t.p.box.viste.size(), 1);
    QCOMPARE(t.p.box.viste[0].titolo, QStringLiteral("Tarsel - Errore"));
    QCOMPARE(t.p.box.viste[0].icona, MessageBoxes::Icona::Critica);
    QCOMPARE(t.p.box.viste[0].proprietario, t.e);
}

QTEST_MAIN(TestEditorSalvataggio)
#include "tst_editor_salvataggio.moc"
