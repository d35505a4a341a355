// Prog.dat as its readers take it: the first line only, without its line end (one added by an editor
// keeps the file's default condition), and no more than the start of a huge file.
#include "FileDiProva.h"
#include "movelists/CondizioneAvvio.h"
#include "movelists/CondizionePredefinita.h"
#include "principale/ImpostazioniFile.h"

#include <QTemporaryDir>
#include <QtTest>

using CondizioneAvvio::Predefinita;

class TestProgDat : public QObject {
    Q_OBJECT
private slots:
    void lettori_data();
    void lettori();
    void grande_data();
    void grande();
};

// Each reader on the same file: the default condition of the list processor, the start-up's connect,
// and what the options dialog's and the condition dialog's OK write back.
void TestProgDat::lettori_data() {
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<bool>("collega");
    QTest::addColumn<QByteArray>("opzioni");     // after the options dialog's OK with the box unticked
    QTest::addColumn<QByteArray>("predefinita"); // after the condition dialog's OK with no,010,no,no,no
    QTest::newRow("as written") << QByteArray("1;07:30:00,no,no,no,no") << "07:30:00,no,no,no,no" << true
                                << QByteArray("0;07:30:00,no,no,no,no") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("CR LF after it") << QByteArray("0;07:30:00,no,no,no,no\r\n") << "07:30:00,no,no,no,no"
                                    << false << QByteArray("0;07:30:00,no,no,no,no")
                                    << QByteArray("0;no,010,no,no,no");
    QTest::newRow("LF after it") << QByteArray("1;no,101,no,no,no\n") << "no,101,no,no,no" << true
                                 << QByteArray("0;no,101,no,no,no") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("more lines: the first counts")
        << QByteArray("0;07:30:00,no,no,no,no\r\n1;no,101,no,no,no\r\n") << "07:30:00,no,no,no,no" << false
        << QByteArray("0;07:30:00,no,no,no,no") << QByteArray("0;no,010,no,no,no");
    QTest::newRow("just the flag and a line end")
        << QByteArray("1\r\n") << Predefinita << true << QByteArray("0;1") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("empty first line") << QByteArray("\r\n1;07:30:00,no,no,no,no") << Predefinita << false
                                      << QByteArray("0;") << QByteArray("1;no,010,no,no,no");
}

void TestProgDat::lettori() {
    QFETCH(QByteArray, dati);
    QFETCH(QString, condizione);
    QFETCH(bool, collega);
    QFETCH(QByteArray, opzioni);
    QFETCH(QByteArray, predefinita);
    QTemporaryDir cartella;
    const QString prog = cartella.filePath(QStringLiteral("Prog.dat"));
    scriviGrezzo(prog, dati);
    QCOMPARE(CondizionePredefinita::Leggi(prog), condizione);
    QCOMPARE(ImpostazioniFile::collegaAllAvvio(ImpostazioniFile::LeggiProg(prog)), collega);
    QCOMPARE(ImpostazioniFile::conCampo1(ImpostazioniFile::LeggiProg(prog), "0"), opzioni);
    QVERIFY(CondizionePredefinita::Scrivi(QStringLiteral("no,010,no,no,no"), nullptr, prog));
    QCOMPARE(contenuto(prog), predefinita);
}

// A 50 MB Prog.dat: its readers take what they would from a small one and read only its start.
void TestProgDat::grande_data() {
    QTest::addColumn<QByteArray>("inizio");
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<int>("letti");
    QTest::newRow("a short first line, then 50 MB")
        << QByteArray("0;07:30:00,no,no,no,no\r\n") << "07:30:00,no,no,no,no" << 22;
    QTest::newRow("one 50 MB line") << QByteArray("0;07:30:00,no,no,no,no") << Predefinita
                                    << int(ImpostazioniFile::LungoProg);
}

void TestProgDat::grande() {
    QFETCH(QByteArray, inizio);
    QFETCH(QString, condizione);
    QFETCH(int, letti);
    QTemporaryDir cartella;
    const QString prog = cartella.filePath(QStringLiteral("Prog.dat"));
    scriviGrezzo(prog, inizio + QByteArray(50 * 1024 * 1024, 'x'));
    QCOMPARE(ImpostazioniFile::LeggiProg(prog).size(), letti);
    QCOMPARE(CondizionePredefinita::Leggi(prog), condizione);
    QVERIFY(!ImpostazioniFile::collegaAllAvvio(ImpostazioniFile::LeggiProg(prog)));
}

QTEST_GUILESS_MAIN(TestProgDat)
#include "tst_prog_dat.moc"
