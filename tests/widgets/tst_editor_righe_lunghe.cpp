// The editor's list with a line of any length: a row is measured and drawn from the start of its line
// only, every row as wide as the widest, and the line itself is kept whole.
#include "EditorDiProva.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QScrollBar>

namespace {
const QString Lunga = QStringLiteral("Programma /opt/") + QString(200000, QLatin1Char('a'));
const QString PiuLargaDellaLista = QStringLiteral("Testa LED tutti off");
} // namespace

class TestEditorRigheLunghe : public QObject {
    Q_OBJECT
private slots:
    void rigaLunghissima_data();
    void rigaLunghissima();
    void rigaPiuLarga_data();
    void rigaPiuLarga();
};

void TestEditorRigheLunghe::rigaLunghissima_data() {
    QTest::addColumn<bool>("daFile"); // else inserted, as recording does
    QTest::addColumn<int>("dove");
    for (const bool daFile : {true, false})
        for (const int dove : {0, 1, 2})
            QTest::addRow("%s, line %d", daFile ? "opened" : "inserted", dove) << daFile << dove;
}

void TestEditorRigheLunghe::rigaLunghissima() {
    QFETCH(bool, daFile);
    QFETCH(int, dove);
    EditorDiProva t;
    QStringList righe{QStringLiteral("Foto"), PiuLargaDellaLista};
    righe.insert(dove, Lunga);
    if (daFile) {
        QByteArray dati = " 2 \r\n";
        for (const QString& r : righe)
            dati += r.toLatin1() + "\r\n";
        const QString file = t.percorso("lunga.zvm");
        scrivi(file, dati);
        QVERIFY(t.e->CaricaLista(file).riuscito);
    } else {
        for (const QString& r : righe)
            t.e->inserisciRiga(r);
    }
    QAbstractItemView* lista = t.e->lstMosse();
    QAbstractItemModel* modello = lista->model();
    QCOMPARE(modello->rowCount(), 3);
    QCOMPARE(t.e->righe(), righe);

    // Laid out at its full length, the line would be over a million pixels wide.
    const QFontMetrics misure(lista->font());
    const int limite = misure.horizontalAdvance(QString(1000, QLatin1Char('W')));
    const QSize riga = lista->sizeHintForIndex(modello->index(dove, 0));
    QVERIFY2(riga.width() < limite, qPrintable(QString::number(riga.width())));
    // Every row as wide as the widest: the short line wider than the list can still be scrolled to.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lista->sizeHintForIndex(modello->index(i, 0)), riga);
    QVERIFY(riga.width() > misure.horizontalAdvance(PiuLargaDellaLista));
    lista->scrollTo(modello->index(dove, 0));
    QTRY_VERIFY(lista->horizontalScrollBar()->maximum() > 0);
    QVERIFY2(lista->horizontalScrollBar()->maximum() < limite,
             qPrintable(QString::number(lista->horizontalScrollBar()->maximum())));
}

void TestEditorRigheLunghe::rigaPiuLarga_data() {
    QTest::addColumn<bool>("daFile"); // else inserted, as recording does
    QTest::newRow("opened") << true;
    QTest::newRow("inserted") << false;
}

// The widest line is not the one with the most characters: it is the one the rows take their width from,
// so that it can be scrolled to whole.
void TestEditorRigheLunghe::rigaPiuLarga() {
    QFETCH(bool, daFile);
    EditorDiProva t;
    const QString larga = QStringLiteral("Programma C:\\MMMMWWWW.EXE");
    const QStringList righe{larga, QString(40, QLatin1Char('i')), QStringLiteral("Foto")};
    if (daFile) {
        const QString file = t.percorso("larga.zvm");
        scrivi(file, " 2 \r\n" + righe.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        QVERIFY(t.e->CaricaLista(file).riuscito);
    } else {
        for (const QString& r : righe)
            t.e->inserisciRiga(r);
    }
    QCOMPARE(t.e->righe(), righe);
    QAbstractItemView* lista = t.e->lstMosse();
    const QFontMetrics misure(lista->font());
    QVERIFY(misure.horizontalAdvance(righe[1]) < misure.horizontalAdvance(larga));
    const QSize riga = lista->sizeHintForIndex(t.modello()->index(0));
    QVERIFY2(riga.width() >= misure.horizontalAdvance(larga),
             qPrintable(QStringLiteral("%1 < %2").arg(riga.width()).arg(misure.horizontalAdvance(larga))));
    // Scrolled to its end, the line's last pixel is in the list.
    QTRY_VERIFY(lista->horizontalScrollBar()->maximum() > 0);
    QVERIFY(lista->horizontalScrollBar()->maximum() + lista->viewport()->width() >=
            misure.horizontalAdvance(larga));
}

QTEST_MAIN(TestEditorRigheLunghe)
#include "tst_editor_righe_lunghe.moc"
