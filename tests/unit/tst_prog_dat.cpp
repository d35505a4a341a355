// Prog.dat as its readers take it: the flag from the first line, the default condition from after the
// first ";" up to its line end (one added by an editor keeps the file's default condition), and no more
// than a condition's worth of a huge file. Its writers replace their own field and keep every other byte,
// whatever the file's size, so that each reads back what it wrote and the other field reads as before.
#include "FileDiProva.h"
#include "movelists/CondizioneAvvio.h"
#include "movelists/CondizionePredefinita.h"
#include "principale/ImpostazioniFile.h"

#include <QDir>
#include <QFile>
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
    void grandeRiscritto_data();
    void grandeRiscritto();
};

namespace {
constexpr qint64 MB = 1024 * 1024;

// A file of `inizio`, `x` megabytes of the letter x and `fine`, written a megabyte at a time.
void scriviGrande(const QString& percorso, const QByteArray& inizio, int x, const QByteArray& fine) {
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray pezzo(MB, 'x');
    QVERIFY(f.write(inizio) == inizio.size());
    for (int i = 0; i < x; ++i)
        QVERIFY(f.write(pezzo) == MB);
    QVERIFY(f.write(fine) == fine.size());
}

// Whether the file holds exactly that, read a megabyte at a time.
bool contieneGrande(const QString& percorso, const QByteArray& inizio, int x, const QByteArray& fine) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly) || f.size() != inizio.size() + x * MB + fine.size()) return false;
    if (f.read(inizio.size()) != inizio) return false;
    const QByteArray pezzo(MB, 'x');
    for (int i = 0; i < x; ++i)
        if (f.read(MB) != pezzo) return false;
    return f.readAll() == fine;
}

// The process's resident memory in kB: now, or its peak since the last reset (-1 when not told).
qint64 memoria(const char* voce) {
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith(voce)) return riga.mid(qstrlen(voce)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool azzeraPicco() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}
} // namespace

// Each reader on the same file: the default condition of the list processor, the start-up's connect,
// and what the options dialog's and the condition dialog's OK write back, read again by both.
void TestProgDat::lettori_data() {
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<bool>("collega");
    QTest::addColumn<QByteArray>("opzioni");     // after the options dialog's OK with the box unticked
    QTest::addColumn<QByteArray>("predefinita"); // after the condition dialog's OK with no,010,no,no,no
    QTest::newRow("as written") << QByteArray("1;07:30:00,no,no,no,no") << "07:30:00,no,no,no,no" << true
                                << QByteArray("0;07:30:00,no,no,no,no") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("CR LF after it") << QByteArray("0;07:30:00,no,no,no,no\r\n") << "07:30:00,no,no,no,no"
                                    << false << QByteArray("0;07:30:00,no,no,no,no\r\n")
                                    << QByteArray("0;no,010,no,no,no");
    QTest::newRow("LF after it") << QByteArray("1;no,101,no,no,no\n") << "no,101,no,no,no" << true
                                 << QByteArray("0;no,101,no,no,no\n") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("more lines: the first counts, all are kept")
        << QByteArray("0;07:30:00,no,no,no,no\r\n1;no,101,no,no,no\r\n") << "07:30:00,no,no,no,no" << false
        << QByteArray("0;07:30:00,no,no,no,no\r\n1;no,101,no,no,no\r\n") << QByteArray("0;no,010,no,no,no");
    QTest::newRow("just the flag and a line end") << QByteArray("1\r\n") << Predefinita << true
                                                  << QByteArray("0;1\r\n") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("empty first line")
        << QByteArray("\r\n1;07:30:00,no,no,no,no") << "07:30:00,no,no,no,no" << false
        << QByteArray("0;07:30:00,no,no,no,no") << QByteArray("\r\n1;no,010,no,no,no");
    QTest::newRow("a line end before the first ;")
        << QByteArray("0\r\nx;y") << Predefinita << false << QByteArray("0;y")
        << QByteArray("0\r\nx;no,010,no,no,no");
    QTest::newRow("every byte") << QByteArray("1;\x00\xff\r\x1a;\n", 9) << Predefinita << true
                                << QByteArray("0;\x00\xff\r\x1a;\n", 9) << QByteArray("1;no,010,no,no,no");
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
    ImpostazioniFile::ScriviCollegaAut(false, prog);
    QCOMPARE(contenuto(prog), opzioni);
    QVERIFY(!ImpostazioniFile::collegaAllAvvio(ImpostazioniFile::LeggiProg(prog)));
    QCOMPARE(CondizionePredefinita::Leggi(prog), condizione);
    scriviGrezzo(prog, dati);
    QVERIFY(CondizionePredefinita::Scrivi(QStringLiteral("no,010,no,no,no"), nullptr, prog));
    QCOMPARE(contenuto(prog), predefinita);
    QCOMPARE(CondizionePredefinita::Leggi(prog), QStringLiteral("no,010,no,no,no"));
    QCOMPARE(ImpostazioniFile::collegaAllAvvio(ImpostazioniFile::LeggiProg(prog)), collega);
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

// A 50 MB Prog.dat rewritten: every byte the writer does not own is still there, and the rewrite copies
// it in pieces instead of holding the file.
void TestProgDat::grandeRiscritto_data() {
    QTest::addColumn<bool>("opzioni"); // the options dialog's writer, else the condition dialog's
    QTest::addColumn<QByteArray>("inizio");
    QTest::addColumn<QByteArray>("fine");
    QTest::addColumn<QByteArray>("attesoInizio");
    QTest::addColumn<bool>("attesoX"); // the 50 MB are still there
    QTest::addColumn<QByteArray>("attesoFine");
    const QByteArray riga("0;07:30:00,no,no,no,no\r\n");
    const QByteArray nuova(";no,010,no,no,no");
    QTest::newRow("options, a line then 50 MB")
        << true << riga << QByteArray() << QByteArray("1;07:30:00,no,no,no,no\r\n") << true << QByteArray();
    QTest::newRow("options, 50 MB without ;")
        << true << QByteArray() << QByteArray() << QByteArray("1;") << true << QByteArray();
    QTest::newRow("options, ; after 50 MB")
        << true << QByteArray() << QByteArray(";z") << QByteArray("1;") << false << QByteArray("z");
    QTest::newRow("condition, a line then 50 MB")
        << false << riga << QByteArray() << QByteArray("0") + nuova << false << QByteArray();
    QTest::newRow("condition, 50 MB without ;")
        << false << QByteArray() << QByteArray() << QByteArray("1") + nuova << false << QByteArray();
    QTest::newRow("condition, ; after 50 MB")
        << false << QByteArray() << QByteArray(";z") << QByteArray() << true << nuova;
}

void TestProgDat::grandeRiscritto() {
    QFETCH(bool, opzioni);
    QFETCH(QByteArray, inizio);
    QFETCH(QByteArray, fine);
    QFETCH(QByteArray, attesoInizio);
    QFETCH(bool, attesoX);
    QFETCH(QByteArray, attesoFine);
    QTemporaryDir cartella;
    const QString prog = cartella.filePath(QStringLiteral("Prog.dat"));
    scriviGrande(prog, inizio, 50, fine);

    const bool picco = azzeraPicco();
    const qint64 prima = memoria("VmRSS:");
    if (opzioni)
        ImpostazioniFile::ScriviCollegaAut(true, prog);
    else
        QVERIFY(CondizionePredefinita::Scrivi(QStringLiteral("no,010,no,no,no"), nullptr, prog));
    const qint64 massimo = memoria("VmHWM:");

    QVERIFY(contieneGrande(prog, attesoInizio, attesoX ? 50 : 0, attesoFine));
    if (!opzioni) QCOMPARE(CondizionePredefinita::Leggi(prog), QStringLiteral("no,010,no,no,no"));
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Prog.dat"});
    if (!picco || prima < 0 || massimo < 0) QSKIP("the system does not tell the memory's peak");
    QVERIFY2(massimo - prima < 16 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(massimo - prima)));
}

QTEST_GUILESS_MAIN(TestProgDat)
#include "tst_prog_dat.moc"
