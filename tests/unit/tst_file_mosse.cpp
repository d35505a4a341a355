// The move-list file: its exact bytes, reading back what was written, and what a malformed file gives.
#include "CartellaProgramma.h"
#include "Hex.h"
#include "movelists/FileMosse.h"

#include <QtTest>

// Drives the move-list file code through its public static calls: building the bytes, reading from
// text and from disk, writing, and stripping a folder from a path. Each row in a _data method is
// one case fed to the slot of the same name.
class TestFileMosse : public QObject {
    Q_OBJECT
private slots:
    void componi_data();
    void componi();
    void andataERitorno();
    void interpreta_data();
    void interpreta();
    void fileMancante();
    void nomeSenzaMaiuscole();
    void centomilaRighe();
    void letturaAnnullata_data();
    void letturaAnnullata();
    void troppoGrande();
    void scritturaFallita_data();
    void scritturaFallita();
    void nomeSenzaCartella_data();
    void nomeSenzaCartella();
};

void TestFileMosse::componi_data() {
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<QByteArray>("byte");
    // Each row pairs the lines with the exact bytes expected, and the first line of the file is a
    // count padded with one blank on each side. In the rows below the count is one less than the
    // number of lines: two lines give 1, eleven give 10.
    QTest::newRow("one line") << QStringList{"Foto"} << hex("20 30 20 0D 0A 46 6F 74 6F 0D 0A");
    QTest::newRow("two lines") << QStringList{"Avanti veloce", "Pausa 1500"}
                               << QByteArray(" 1 \r\nAvanti veloce\r\nPausa 1500\r\n");
    QTest::newRow("five lines") << QStringList{"A", "B", "C", "D", "E"}
                                << QByteArray(" 4 \r\nA\r\nB\r\nC\r\nD\r\nE\r\n");
    QTest::newRow("eleven lines") << QStringList(11, "x")
                                  << QByteArray(" 10 \r\n") + QByteArray("x\r\n").repeated(11);
    // The half and quarter signs must each come out as a single byte, not the two bytes UTF-8
    // would use.
    QTest::newRow("windows-1252") << QStringList{QStringLiteral("Destra ½"), QStringLiteral("Sinistra ¼")}
                                  << QByteArray(" 1 \r\nDestra \xBD\r\nSinistra \xBC\r\n");
}

void TestFileMosse::componi() {
    QFETCH(QStringList, righe);
    QFETCH(QByteArray, byte);
    // Both sides are compared as hex text, so a failure shows which byte differs rather than
    // unprintable characters.
    QCOMPARE(mostraHex(FileMosse::componi(RigheMosse(righe))), mostraHex(byte));
}

void TestFileMosse::andataERitorno() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString nome = cartella.filePath(QStringLiteral("lista.zvm"));
    // The texts hold a backslash path, commas, quotes, padding blanks, an empty string and a lone
    // CR and LF inside a line. The test expects all of them back unchanged, so only a full CR LF
    // pair may split lines on reading.
    const QStringList righe{QStringLiteral("Programma C:\\Giochi\\Uno, due \"tre\".exe"),
                            QStringLiteral("Destra ½"),
                            QStringLiteral("  blanks around  "),
                            QString(),
                            QStringLiteral("Pausa 1500"),
                            QStringLiteral("Programma /tmp/a\rb\nc")};
    QVERIFY(FileMosse::scrivi(nome, RigheMosse(righe)).riuscito);
    const FileMosse::Lettura l = FileMosse::leggi(nome);
    QVERIFY2(l.riuscito, qPrintable(l.descrizione));
    // Comparing the whole list also checks that the empty line and the blanks around the third
    // text are kept.
    QCOMPARE(l.righe.testi(), righe);

    // Saving again replaces the content.
    QVERIFY(FileMosse::scrivi(nome, RigheMosse({QStringLiteral("Foto")})).riuscito);
    QCOMPARE(FileMosse::leggi(nome).righe.testi(), QStringList{"Foto"});
}

void TestFileMosse::interpreta_data() {
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QStringList>("righe");
    // Any nonzero value is the exact numeroErrore the read must report.
    QTest::addColumn<int>("errore"); // 0: read in full

    // The count is read as the last line's index, so one announces two lines, and any text after
    // them is ignored.
    QTest::newRow("count 1 with three lines loads two")
        << QByteArray(" 1 \r\nA\r\nB\r\nC\r\n") << QStringList{"A", "B"} << 0;
    QTest::newRow("last line without CR LF") << QByteArray(" 1 \r\nA\r\nB") << QStringList{"A", "B"} << 0;
    QTest::newRow("count without blanks") << QByteArray("0\r\nFoto\r\n") << QStringList{"Foto"} << 0;
    QTest::newRow("count with tabs") << QByteArray("\t0\t\r\nFoto\r\n") << QStringList{"Foto"} << 0;
    QTest::newRow("count with no-break blanks")
        << hex("A0 30 A0 0D 0A 46 6F 74 6F 0D 0A") << QStringList{"Foto"} << 0;
    QTest::newRow("empty lines are lines")
        << QByteArray(" 2 \r\n\r\n\r\nX\r\n") << QStringList{"", "", "X"} << 0;
    // A count of -1 asks for zero lines and is not an error.
    QTest::newRow("negative count: no lines") << QByteArray("-1 \r\n") << QStringList{} << 0;

    // The error rows below expect failure even when some lines were taken. Too few lines, or a
    // count far beyond the lines present, still returns the lines found before the data ran out.
    QTest::newRow("empty file") << QByteArray() << QStringList{} << 62;
    QTest::newRow("count not a number") << QByteArray("Foto\r\nFoto\r\n") << QStringList{} << 13;
    QTest::newRow("count with letters after it") << QByteArray(" 1x \r\nA\r\nB\r\n") << QStringList{} << 13;
    QTest::newRow("empty count line") << QByteArray("\r\nA\r\n") << QStringList{} << 13;
    // LF-only breaks are refused with the same code as a count that is not a number.
    QTest::newRow("LF-only file") << QByteArray(" 1 \nA\nB\n") << QStringList{} << 13;
    QTest::newRow("fewer lines than announced")
        << QByteArray(" 3 \r\nA\r\nB\r\n") << QStringList{"A", "B"} << 62;
    // Both huge counts must give the same error as a short file, rather than an attempt to reserve
    // room or a wrapped number.
    QTest::newRow("count of two billion") << QByteArray(" 2000000000 \r\nA\r\n") << QStringList{"A"} << 62;
    QTest::newRow("count beyond 64 bits")
        << QByteArray(" 99999999999999999999999999 \r\nA\r\n") << QStringList{"A"} << 62;
    QTest::newRow("binary bytes") << hex("00 FF 13 41 02 0D 0A 81 00 0D 0A") << QStringList{} << 13;
}

void TestFileMosse::interpreta() {
    QFETCH(QByteArray, byte);
    QFETCH(QStringList, righe);
    QFETCH(int, errore);
    const FileMosse::Lettura l = FileMosse::interpreta(byte, QStringLiteral("prova.zvm"));
    QCOMPARE(l.righe.testi(), righe);
    // A description is present exactly when the read failed, and it must name the file given to
    // interpreta.
    QCOMPARE(l.riuscito, errore == 0);
    QCOMPARE(l.numeroErrore, errore);
    QCOMPARE(l.descrizione.isEmpty(), errore == 0);
    if (errore) QVERIFY(l.descrizione.contains(QLatin1String("prova.zvm")));
}

void TestFileMosse::fileMancante() {
    QTemporaryDir cartella;
    // Only the folder exists, so this file name points at nothing.
    const FileMosse::Lettura l = FileMosse::leggi(cartella.filePath(QStringLiteral("nessuna.zvm")));
    QVERIFY(!l.riuscito);
    QCOMPARE(l.numeroErrore, 53);
    QVERIFY(!l.descrizione.isEmpty());
    QVERIFY(l.righe.isEmpty());
}

void TestFileMosse::nomeSenzaMaiuscole() {
    // The list processor passes bare names of the program folder, in any letter case.
    CartellaProgramma cartella;
    // The name is written with one letter case and read back with another, and the same file must
    // be found.
    QVERIFY(FileMosse::scrivi(QStringLiteral("Saluto.zvm"), RigheMosse({QStringLiteral("Foto")})).riuscito);
    const FileMosse::Lettura l = FileMosse::leggi(QStringLiteral("saluto.ZVM"));
    QVERIFY2(l.riuscito, qPrintable(l.descrizione));
    QCOMPARE(l.righe.testi(), QStringList{"Foto"});
}

void TestFileMosse::centomilaRighe() {
    QStringList righe;
    for (int i = 0; i < 100000; ++i)
        righe << QStringLiteral("Testa destra %1").arg(i % 12 + 1);
    QElapsedTimer tempo;
    tempo.start();
    const FileMosse::Lettura l =
        FileMosse::interpreta(FileMosse::componi(RigheMosse(righe)), QStringLiteral("grande.zvm"));
    QVERIFY(l.riuscito);
    QCOMPARE(l.righe.testi(), righe);
    // The whole round trip in memory must finish within 20 seconds, and on failure the elapsed
    // milliseconds are reported.
    QVERIFY2(tempo.elapsed() < 20000, qPrintable(QString::number(tempo.elapsed())));
}

void TestFileMosse::letturaAnnullata_data() {
    // With 0 the first progress question is refused. With 1 or 2 the first one or two questions
    // are answered yes and the next one no, so three phases of the read can be stopped.
    QTest::addColumn<int>("risposte"); // questions answered yes before the no
    QTest::newRow("while reading") << 0;
    QTest::newRow("while counting the lines") << 1;
    QTest::newRow("while taking the lines") << 2;
}

void TestFileMosse::letturaAnnullata() {
    QFETCH(int, risposte);
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("lista.zvm"));
    QVERIFY(FileMosse::scrivi(nome, RigheMosse({QStringLiteral("Foto"), QStringLiteral("Stop")})).riuscito);
    int domande = 0;
    qint64 ultima = -1;
    bool crescente = true;
    const FileMosse::Lettura l = FileMosse::leggi(nome, [&](qint64 fatti, qint64 totale) {
        // Each reported progress value must be above the previous one and never exceed the total.
        crescente = crescente && fatti > ultima && fatti <= totale;
        ultima = fatti;
        // Returning false stops the read, and domande counts every question asked, including the
        // refused one.
        return domande++ < risposte;
    });
    QVERIFY(crescente);
    // One extra question for the refusal proves that the read stops at once and asks nothing
    // further.
    QCOMPARE(domande, risposte + 1);
    QVERIFY(!l.riuscito);
    QVERIFY(l.annullata);
    // A cancelled read is told apart from a failed one by annullata, with no message and no lines.
    QVERIFY(l.descrizione.isEmpty());
    QVERIFY(l.righe.isEmpty());
}

void TestFileMosse::troppoGrande() {
    // Just over the limit, in a file that takes no disk: refused before a byte of it is held.
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("grande.zvm"));
    QFile f(nome);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(FileMosse::DimensioneMassima + 1));
    f.close();
    const FileMosse::Lettura l = FileMosse::leggi(nome);
    QVERIFY(!l.riuscito);
    QCOMPARE(l.numeroErrore, 7);
    // The expected message fixes the limit at 256 MB and ends with the full path.
    QCOMPARE(l.descrizione, QStringLiteral("File troppo grande per una lista di mosse (il limite è 256 MB): "
                                           "impossibile leggere il file ") +
                                nome);
}

void TestFileMosse::scritturaFallita_data() {
    QTest::addColumn<QString>("relativo");
    QTest::newRow("folder missing") << "manca/lista.zvm";
    QTest::newRow("name of a folder") << "cartella";
}

void TestFileMosse::scritturaFallita() {
    QFETCH(QString, relativo);
    QTemporaryDir cartella;
    // The folder is made for every row, so the "cartella" row makes the write target an existing
    // directory.
    QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("cartella")));
    const FileMosse::Esito e =
        FileMosse::scrivi(cartella.filePath(relativo), RigheMosse({QStringLiteral("Foto")}));
    QVERIFY(!e.riuscito);
    // Only a nonzero code and a message are required here, since the exact error depends on the
    // platform.
    QVERIFY(e.numeroErrore != 0);
    QVERIFY(!e.descrizione.isEmpty());
}

void TestFileMosse::nomeSenzaCartella_data() {
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("nome");
    // Both backslash and slash count as separators, even mixed in one path, and only the text
    // after the last one is kept.
    QTest::newRow("windows path") << "C:\\Mosse\\ballo.zvm"
                                  << "ballo.zvm";
    QTest::newRow("unix path") << "/home/ada/ballo.zvm"
                               << "ballo.zvm";
    QTest::newRow("mixed") << "C:\\Mosse/sub\\ballo.zvm"
                           << "ballo.zvm";
    QTest::newRow("bare name") << "ballo.zvm"
                               << "ballo.zvm";
    // An empty path gives an empty name.
    QTest::newRow("empty") << ""
                           << "";
}

void TestFileMosse::nomeSenzaCartella() {
    QFETCH(QString, percorso);
    QFETCH(QString, nome);
    QCOMPARE(FileMosse::nomeSenzaCartella(percorso), nome);
}

QTEST_MAIN(TestFileMosse)
#include "tst_file_mosse.moc"
