// The order in which the player plays a list: from the top to the bottom, with "Ripeti" blocks.
#include "movelists/LettoreMosse.h"

#include <QtTest>

namespace {
// Plays the list tick by tick as the editor's timer does; the played lines (repeat lines left out),
// joined by blanks. Stops after `limite` ticks, for lists that never end.
QString suona(LettoreMosse& lettore, const QStringList& righe, int limite = 2000,
              int* passiRipeti = nullptr) {
    QStringList suonate;
    int selezionata = -1;
    for (int tick = 0; tick < limite; ++tick) {
        const LettoreMosse::Passo p = lettore.passo(selezionata, righe);
        if (p.fine) return suonate.join(QLatin1Char(' '));
        if (p.azione.tipo == TipoRiga::Ripeti) {
            if (passiRipeti) ++*passiRipeti;
        } else {
            suonate << righe.at(p.riga);
        }
        selezionata = p.selezioneDopo;
    }
    return suonate.join(QLatin1Char(' ')) + QStringLiteral(" ...");
}

QString volte(const QString& riga, int n) {
    return QStringList(n, riga).join(QLatin1Char(' '));
}
} // namespace

class TestLettoreMosse : public QObject {
    Q_OBJECT
private slots:
    void ordine_data();
    void ordine();
    void ripetiPrimaRiga();
    void intervalli();
    void stopAzzera();
    void fine_data();
    void fine();
    void testi();
};

void TestLettoreMosse::ordine_data() {
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<QString>("suonate");
    QTest::addColumn<int>("limite"); // ticks before the test gives up on an endless run

    QTest::newRow("no repeat") << QStringList{"A", "B", "C"} << "A B C" << 2000;
    QTest::newRow("2 volte") << QStringList{"A", "B", "Ripeti 2 volte", "C"} << "A B A B A B C" << 2000;
    QTest::newRow("two blocks") << QStringList{"A", "Ripeti 1 volta", "B", "Ripeti 2 volte", "C"}
                                << "A A B B B C" << 2000;
    QTest::newRow("last line 1 volta") << QStringList{"A", "B", "Ripeti 1 volta"} << "A B A B" << 2000;
    QTest::newRow("lower case") << QStringList{"A", "ripeti 1 VOLTA", "B"} << "A A B" << 2000;
    QTest::newRow("200 volte") << QStringList{"A", "Ripeti 200 volte"} << volte("A", 201) << 2000;
    // Hand-made counts above 200 meet the end mark 201 first.
    QTest::newRow("201 volte") << QStringList{"A", "Ripeti 201 volte"} << volte("A", 202) << 2000;
    QTest::newRow("255 volte") << QStringList{"A", "Ripeti 255 volte"} << volte("A", 202) << 2000;
    QTest::newRow("256 volte is no repeat") << QStringList{"A", "Ripeti 256 volte", "B"} << "A B" << 2000;
    QTest::newRow("huge count is no repeat")
        << QStringList{"A", "Ripeti 99999999999999 volte", "B"} << "A B" << 2000;
    QTest::newRow("all'infinito") << QStringList{"A", "B", "Ripeti all'infinito", "C"}
                                  << volte("A B", 7) + " ..." << 20;
}

void TestLettoreMosse::ordine() {
    QFETCH(QStringList, righe);
    QFETCH(QString, suonate);
    QFETCH(int, limite);
    LettoreMosse lettore;
    QCOMPARE(suona(lettore, righe, limite), suonate);
    if (!suonate.endsWith(QLatin1String("...")))
        QCOMPARE(lettore.ContatoreRipetizioni(), 0); // every finished block leaves the counter at rest
}

void TestLettoreMosse::ripetiPrimaRiga() {
    // An empty block: the repeat line is stepped on twice and the run goes on.
    LettoreMosse lettore;
    int passiRipeti = 0;
    QCOMPARE(suona(lettore, {"Ripeti 1 volta", "A"}, 100, &passiRipeti), QStringLiteral("A"));
    QCOMPARE(passiRipeti, 2);
}

void TestLettoreMosse::intervalli() {
    LettoreMosse lettore;
    const QStringList righe{"Testa su 1", "Ripeti 1 volta", "Mex 3 play"};
    struct Atteso {
        int riga, selezioneDopo, intervallo;
    };
    const Atteso attesi[] = {{0, 0, 1500}, {1, -1, 100}, {0, 0, 1500}, {1, 1, 1}, {2, 2, 500}};
    int selezionata = -1;
    for (const Atteso& a : attesi) {
        const LettoreMosse::Passo p = lettore.passo(selezionata, righe);
        QVERIFY(!p.fine);
        QCOMPARE(p.riga, a.riga);
        QCOMPARE(p.selezioneDopo, a.selezioneDopo);
        QCOMPARE(p.intervalloMs, a.intervallo);
        selezionata = p.selezioneDopo;
    }
    QCOMPARE(lettore.InizioRipetizione(), 1);
    QVERIFY(lettore.passo(selezionata, righe).fine);
}

void TestLettoreMosse::stopAzzera() {
    // STOP in the middle of a repeat, then ESEGUI: from the top with fresh counts.
    LettoreMosse lettore;
    const QStringList righe{"A", "Ripeti 1 volta", "B", "Ripeti 2 volte", "C"};
    QCOMPARE(suona(lettore, righe, 7), QStringLiteral("A A B B ..."));
    QCOMPARE(lettore.InizioRipetizione(), 1);
    QCOMPARE(lettore.ContatoreRipetizioni(), 1);
    lettore.azzera();
    QCOMPARE(lettore.ContatoreRipetizioni(), 0);
    QCOMPARE(lettore.InizioRipetizione(), -1);
    QCOMPARE(suona(lettore, righe), QStringLiteral("A A B B B C"));
}

void TestLettoreMosse::fine_data() {
    QTest::addColumn<int>("selezionata");
    QTest::addColumn<int>("quante");
    QTest::addColumn<int>("riga"); // -1: the run ends
    QTest::newRow("empty list") << -1 << 0 << -1;
    QTest::newRow("first line") << -1 << 3 << 0;
    QTest::newRow("middle") << 1 << 3 << 2;
    QTest::newRow("last line done") << 2 << 3 << -1;
    QTest::newRow("lines deleted meanwhile") << 7 << 3 << -1;
}

void TestLettoreMosse::fine() {
    QFETCH(int, selezionata);
    QFETCH(int, quante);
    QFETCH(int, riga);
    LettoreMosse lettore;
    const LettoreMosse::Passo p = lettore.passo(selezionata, QStringList(quante, QStringLiteral("Foto")));
    QCOMPARE(p.fine, riga < 0);
    if (riga >= 0) QCOMPARE(p.riga, riga);
}

void TestLettoreMosse::testi() {
    QCOMPARE(TestiLettore::ricevuto(0), QStringLiteral("Comando 1 ricevuto!"));
    QCOMPARE(TestiLettore::pausa(0, 60000), QStringLiteral("Comando 1: pausa di 60000 millisecondi"));
}

QTEST_MAIN(TestLettoreMosse)
#include "tst_lettore_mosse.moc"
