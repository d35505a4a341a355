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

QTEST_MAIN(TestEditorRigheLunghe)
#include "tst_editor_righe_lunghe.moc"
