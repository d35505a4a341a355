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
    void righeDelFile_data();
    void righeDelFile();
    void lettoreAnnullato();
    void nonMemorizzabili();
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

void TestRigheMosse::righeDelFile_data() {
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<int>("massimo");
    QTest::addColumn<QStringList>("righe");
    QTest::newRow("every line with its CR LF") << QByteArray("A\r\nB\r\n") << 9 << QStringList{"A", "B"};
    QTest::newRow("last line without CR LF") << QByteArray("A\r\nB") << 9 << QStringList{"A", "B"};
    QTest::newRow("last line ending in a lone CR") << QByteArray("A\r\nB\r") << 9 << QStringList{"A", "B\r"};
    QTest::newRow("lone LF and CR inside lines")
        << QByteArray("a\nb\r\nc\rd\r\n\n") << 9 << QStringList{"a\nb", "c\rd", "\n"};
    QTest::newRow("CR before a CR LF") << QByteArray("x\r\r\n") << 9 << QStringList{"x\r"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << 9 << QStringList{"", ""};
    QTest::newRow("lines after the count, unread") << QByteArray("A\r\nB\r\nC") << 2 << QStringList{"A", "B"};
    QTest::newRow("no lines") << QByteArray() << 9 << QStringList{};
    QTest::newRow("windows-1252") << QByteArray("Destra \xBD\r\n") << 9
                                  << QStringList{QStringLiteral("Destra ½")};
}

// A file's lines run to their CR LF in the block: they read back as the file has them, also once lines
// are added after them (in the block, right after a last line that had no CR LF of its own), and once
// they are moved or deleted.
void TestRigheMosse::righeDelFile() {
    QFETCH(QByteArray, dati);
    QFETCH(int, massimo);
    QFETCH(QStringList, righe);
    RigheMosse r;
    QCOMPARE(r.adotta(" 9 \r\n" + dati, 5, massimo), righe.size());
    QCOMPARE(r.testi(), righe);
    for (qsizetype i = 0; i < righe.size(); ++i) {
        QCOMPARE(r.lunghezza(i), TextCodec::aByte(righe[i]).size());
        QCOMPARE(r.inizio(i, 1), righe[i].left(1));
    }

    const QStringList aggiunte{QStringLiteral("Foto"), QStringLiteral("Programma /opt/ж"), QString()};
    for (const QString& riga : aggiunte) {
        r.inserisci(r.size(), riga);
        righe << riga;
    }
    r.inserisci(0, QStringLiteral("Stop"));
    righe.prepend(QStringLiteral("Stop"));
    QCOMPARE(r.testi(), righe);
    r.scambia(0, righe.size() - 1);
    righe.swapItemsAt(0, righe.size() - 1);
    r.rimuovi(1);
    righe.removeAt(1);
    QCOMPARE(r.testi(), righe);
    QByteArray scritti;
    for (qsizetype i = 0; i < r.size(); ++i)
        r.accoda(i, scritti);
    QCOMPARE(scritti, TextCodec::aByte(righe.join(QString())));
}

void TestRigheMosse::lettoreAnnullato() {
    RigheMosse r({QStringLiteral("Foto")});
    int domande = 0;
    const QByteArray dati = " 2 \r\nA\r\nB\r\nC\r\n";
    QCOMPARE(r.adotta(dati, 5, 3, [&](qint64) { return ++domande < 2; }), -1);
    QCOMPARE(domande, 2);
    QCOMPARE(r.testi(), QStringList{"Foto"});
}

void TestRigheMosse::nonMemorizzabili() {
    RigheMosse r({QStringLiteral("Foto"), QStringLiteral("Destra ½")});
    QCOMPARE(r.primaNonMemorizzabile(), -1);
    r.inserisci(1, QStringLiteral("Programma /opt/ж"));
    r.inserisci(0, QStringLiteral("Programma /opt/λ"));
    QCOMPARE(r.primaNonMemorizzabile(), 0);
    r.rimuovi(0);
    QCOMPARE(r.primaNonMemorizzabile(), 1);
    r.scambia(1, 0);
    QCOMPARE(r.primaNonMemorizzabile(), 0);
    r.rimuovi(0);
    QCOMPARE(r.primaNonMemorizzabile(), -1);
    // A CR LF of its own would make two lines of it in the file.
    r.inserisci(2, QStringLiteral("Programma /tmp/a\r\nb"));
    QCOMPARE(r.primaNonMemorizzabile(), 2);
    QCOMPARE(r.testo(2), QStringLiteral("Programma /tmp/a\r\nb"));
}

QTEST_MAIN(TestRigheMosse)
#include "tst_righe_mosse.moc"
