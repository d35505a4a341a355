// File > Salva of a list with a line the file cannot hold (a program's path typed with characters
// Windows-1252 lacks): nothing is written in place of those characters, the old file stays as it was, and
// the error box names the line by its number and text.
#include "EditorDiProva.h"

#include <QLabel>

class TestEditorSalvaCaratteri : public QObject {
    Q_OBJECT
private slots:
    void rigaNonMemorizzabile_data();
    void rigaNonMemorizzabile();
};

void TestEditorSalvaCaratteri::rigaNonMemorizzabile_data() {
    QTest::addColumn<bool>("conFile"); // over the list's own file; else a new list, named in Salva con nome
    QTest::newRow("the open file") << true;
    QTest::newRow("a new list") << false;
}

void TestEditorSalvaCaratteri::rigaNonMemorizzabile() {
    QFETCH(bool, conFile);
    EditorDiProva t;
    const QString file = t.percorso(QStringLiteral("lista.zvm"));
    const QByteArray vecchio = " 1 \r\nFoto\r\nStop\r\n";
    if (conFile) {
        scrivi(file, vecchio);
        t.dialoghi.scelte << file;
        t.e->voceMenu("mnuFileApri")->trigger();
    } else {
        t.e->inserisciRiga(QStringLiteral("Foto"));
        t.e->inserisciRiga(QStringLiteral("Stop"));
    }
    t.seleziona(0);
    const QString programma = QStringLiteral("/opt/Жук/avvia");
    t.dialoghi.scelte << programma;
    t.e->voceMenu("mnuInsProg")->trigger();
    QCOMPARE(t.righe().value(1), QStringLiteral("Programma ") + programma);
    if (!conFile) t.dialoghi.scelte << file;

    t.e->voceMenu("mnuFileSalva")->trigger();

    QCOMPARE(t.p.box.viste.size(), 1);
    const QString testo = t.p.box.viste.first().testo;
    QVERIFY2(testo.startsWith(QStringLiteral("La riga 2 (\"Programma /opt/Жук/avvia\")")), qPrintable(testo));
    QVERIFY2(testo.endsWith(file), qPrintable(testo));
    QCOMPARE(t.p.box.viste.first().titolo, QStringLiteral("Tarsel - Errore"));
    QCOMPARE(QFile::exists(file), conFile);
    if (conFile) QCOMPARE(leggi(file), vecchio);
    // Still unsaved, and a new list still has no file.
    QVERIFY(!t.e->ListaSalvata());
    QCOMPARE(t.e->nomeFile(), conFile ? file : QString());
    QCOMPARE(t.e->lblFile()->text(), conFile ? QStringLiteral("lista.zvm") : QString());
}

QTEST_MAIN(TestEditorSalvaCaratteri)
#include "tst_editor_salva_caratteri.moc"
