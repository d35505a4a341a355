// The editor's lines held compactly: after any mix of inserts, deletes and swaps, on lines of a file or
// typed ones, they read back as a plain list of texts would, and write the bytes a file holds.
#include "common/TextCodec.h"
#include "movelists/FileMosse.h"
#include "movelists/RigheMosse.h"

#include <QRandomGenerator>
#include <QtTest>

class TestRigheMosse : public QObject {
    Q_OBJECT
private slots:
    void comeUnaListaDiTesti_data();
    void comeUnaListaDiTesti();
    void inizio();
};

void TestRigheMosse::comeUnaListaDiTesti_data() {
    QTest::addColumn<bool>("daFile");
    QTest::addColumn<int>("lunghezzaMassima");
    QTest::newRow("typed, short lines") << false << 20;
    QTest::newRow("from a file, short lines") << true << 20;
    // Deleting long lines leaves more than a megabyte unused: the block is compacted on the way.
    QTest::newRow("typed, long lines") << false << 20000;
    QTest::newRow("from a file, long lines") << true << 20000;
}

void TestRigheMosse::comeUnaListaDiTesti() {
    QFETCH(bool, daFile);
    QFETCH(int, lunghezzaMassima);
    QRandomGenerator caso(lunghezzaMassima + daFile);
    // "½" is in the file's code page, the Cyrillic letter is not: a typed path may hold one.
    const QString caratteri = QStringLiteral("Aa 09,\"½¼\r\nж");
    auto testo = [&] {
        QString t;
        const int n = int(caso.bounded(lunghezzaMassima + 1));
        for (int i = 0; i < n; ++i)
            t += caratteri[int(caso.bounded(caratteri.size()))];
        return t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    };
    QStringList attese;
    for (int i = 0; i < 50; ++i)
        attese << testo().remove(QChar(0x0436));
    RigheMosse righe = daFile ? FileMosse::interpreta(FileMosse::componi(RigheMosse(attese)), "f.zvm").righe
                              : RigheMosse(attese);
    for (int passo = 0; passo < 2000; ++passo) {
        const int n = int(attese.size());
        switch (caso.bounded(3)) {
        case 0: {
            const int i = int(caso.bounded(n + 1));
            const QString t = testo();
            attese.insert(i, t);
            righe.inserisci(i, t);
            break;
        }
        case 1:
            if (n > 0) {
                const int i = int(caso.bounded(n));
                attese.removeAt(i);
                righe.rimuovi(i);
            }
            break;
        default:
            if (n > 1) {
                const int i = int(caso.bounded(n)), j = int(caso.bounded(n));
                attese.swapItemsAt(i, j);
                righe.scambia(i, j);
            }
            break;
        }
    }
    QCOMPARE(righe.size(), attese.size());
    QCOMPARE(righe.testi(), attese);
    QByteArray scritti, previsti;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        righe.accoda(i, scritti);
        previsti += TextCodec::aByte(attese[i]);
    }
    QCOMPARE(scritti, previsti);
}

void TestRigheMosse::inizio() {
    const RigheMosse righe({QStringLiteral("Destra ½"), QStringLiteral("Programma /opt/жжж")});
    QCOMPARE(righe.inizio(0, 3), QStringLiteral("Des"));
    QCOMPARE(righe.inizio(0, 100), QStringLiteral("Destra ½"));
    QCOMPARE(righe.inizio(1, 16), QStringLiteral("Programma /opt/ж"));
    QCOMPARE(righe.inizio(1, 100), QStringLiteral("Programma /opt/жжж"));
}

QTEST_MAIN(TestRigheMosse)
#include "tst_righe_mosse.moc"
