// The list processor's rows and its list-set file (".zvp"): the name column, the bytes written, reading
// back, records for files no longer in the folder, and files that are not list sets.
#include "FileDiProva.h"
#include "movelists/CondizioneAvvio.h"
#include "movelists/FileProcessore.h"
#include "movelists/RigaProcessore.h"

#include <QTemporaryDir>
#include <QtTest>

using CondizioneAvvio::Predefinita;
using Righe = QVector<RigaProcessore>;

// Registers the row type with Qt's meta-type system, so rows and vectors of rows can be data
// columns in the tables below and be read back with QFETCH.
Q_DECLARE_METATYPE(RigaProcessore)

namespace {

// The exact bytes of the record for {"A.zvm", true, Predefinita}: quoted name, truth value between
// hashes, quoted condition, CR LF. It also shows that the default condition is written as
// "00:00:00,no,no,no,no".
const QByteArray Record1 = "\"A.zvm\",#TRUE#,\"00:00:00,no,no,no,no\"\r\n";
// The record for {"B.zvm", false, "no,101,no,no,no"}; the condition is copied into the quotes as
// it stands.
const QByteArray Record2 = "\"B.zvm\",#FALSE#,\"no,101,no,no,no\"\r\n";
} // namespace

namespace QTest {
// Lets a failed QCOMPARE on two rows print name, tick and condition. QTest frees the returned text
// with delete[], so it must come from qstrdup.
template <> char* toString(const RigaProcessore& r) {
    return qstrdup(QStringLiteral("{%1, %2, %3}").arg(r.nome).arg(r.spuntata).arg(r.condizione).toUtf8());
}
} // namespace QTest

class TestInsiemeListe : public QObject {
    Q_OBJECT
private slots:
    void formattaNome_data();
    void formattaNome();
    void testoRiga();

    void byteScritti_data();
    void byteScritti();
    void righeNonMemorizzabili();
    void andataERitorno();

    void letturaMalformata_data();
    void letturaMalformata();
    void numeroDelleListe_data();
    void numeroDelleListe();
    void leggiFileMancante();

    void salvaERiapri();
    void salvaFallito();
    void cartellaCambiata();
    void elencoFileMosse();
    void aggiornaConCartella_data();
    void aggiornaConCartella();
};

// The name column is always 31 characters wide. Names of up to 30 characters are padded with
// blanks, so 29 characters get 2 blanks and 30 get 1. From 31 characters up, the name is cut to
// its first 27 characters followed by "... ". For example, "Una lista dal nome davvero " is
// exactly 27 characters.
void TestInsiemeListe::formattaNome_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("colonna");
    // Even an empty name fills the whole width, so the text after the column always starts at the
    // same place.
    QTest::newRow("empty") << "" << QString(31, QLatin1Char(' '));
    QTest::newRow("short") << "Lista.zvm"
                           << "Lista.zvm" + QString(22, QLatin1Char(' '));
    QTest::newRow("29 characters") << QString(25, QLatin1Char('a')) + ".zvm"
                                   << QString(25, QLatin1Char('a')) + ".zvm  ";
    QTest::newRow("30 characters: one blank")
        << QString(26, QLatin1Char('a')) + ".zvm" << QString(26, QLatin1Char('a')) + ".zvm ";
    QTest::newRow("31 characters: cut")
        << QString(27, QLatin1Char('b')) + ".zvm" << QString(27, QLatin1Char('b')) + "... ";
    QTest::newRow("long: cut") << QStringLiteral("Una lista dal nome davvero molto lungo.zvm")
                               << "Una lista dal nome davvero ... ";
}

void TestInsiemeListe::formattaNome() {
    QFETCH(QString, nome);
    QFETCH(QString, colonna);
    const QString fatto = RigheProcessore::FormattaNome(nome);
    QCOMPARE(fatto, colonna);
    // Checks the width on its own, so every row states the 31-character rule however the expected
    // text was built.
    QCOMPARE(fatto.size(), 31);
}

// In these cases the condition, not the tick, decides what follows the column. The ticked default
// adds "00:00:00". An all-"no" condition adds nothing and keeps the trailing blanks. The unticked
// third row still gets "Batterie" after its cut name.
void TestInsiemeListe::testoRiga() {
    QCOMPARE(RigheProcessore::TestoRiga({QStringLiteral("Lista.zvm"), true, Predefinita}),
             QStringLiteral("Lista.zvm                      00:00:00"));
    QCOMPARE(
        RigheProcessore::TestoRiga({QStringLiteral("Lista.zvm"), false, QStringLiteral("no,no,no,no,no")}),
        QStringLiteral("Lista.zvm                      "));
    QCOMPARE(
        RigheProcessore::TestoRiga({QString(40, QLatin1Char('x')), false, QStringLiteral("no,no,no,1,3")}),
        QString(27, QLatin1Char('x')) + QStringLiteral("... Batterie"));
}

// Layout of a whole file: a count line with one blank on each side of the number and CR LF, then
// one record per row in row order.
void TestInsiemeListe::byteScritti_data() {
    QTest::addColumn<Righe>("righe");
    QTest::addColumn<QByteArray>("byte");
    // An empty set still writes its count line.
    QTest::newRow("no rows") << Righe{} << QByteArray(" 0 \r\n");
    QTest::newRow("two rows, first ticked with the default")
        << Righe{{"A.zvm", true, Predefinita}, {"B.zvm", false, "no,101,no,no,no"}}
        << QByteArray(" 2 \r\n") + Record1 + Record2;
    // The comma and the blanks stay inside the quotes unchanged; the quotes stop the comma from
    // splitting the field.
    QTest::newRow("comma and blanks in the name")
        << Righe{{"Giro, poi casa.zvm", false, "no,no,no,no,no"}}
        << QByteArray(" 1 \r\n\"Giro, poi casa.zvm\",#FALSE#,\"no,no,no,no,no\"\r\n");
    // The name is written in a single-byte code page rather than UTF-8: each of its two non-ASCII
    // characters becomes exactly one byte.
    QTest::newRow("accented name in the code page")
        << Righe{{QString::fromUtf8("Località €.zvm"), true, Predefinita}}
        << QByteArray(" 1 \r\n\"Localit\xe0 \x80.zvm\",#TRUE#,\"00:00:00,no,no,no,no\"\r\n");
    // Twelve rows show that the count is plain decimal with no fixed width: " 12 ".
    Righe molte;
    QByteArray attese;
    for (int i = 0; i < 12; ++i) {
        molte.push_back({QStringLiteral("L%1.zvm").arg(i), false, "no,no,no,no,no"});
        attese += "\"L" + QByteArray::number(i) + ".zvm\",#FALSE#,\"no,no,no,no,no\"\r\n";
    }
    QTest::newRow("two-digit count") << molte << QByteArray(" 12 \r\n") + attese;
}

void TestInsiemeListe::byteScritti() {
    QFETCH(Righe, righe);
    QFETCH(QByteArray, byte);
    QStringList esclusi;
    // None of these names needs leaving out, so the list of excluded names must stay empty.
    QCOMPARE(FileProcessore::Contenuto(righe, &esclusi), byte);
    QVERIFY(esclusi.isEmpty());
}

// A name the file cannot hold (possible on this system's disks) is left out rather than written in a
// form that would spoil every record after it.
void TestInsiemeListe::righeNonMemorizzabili() {
    // The three middle names hold a double quote, a CR LF line break, and a character the code
    // page cannot hold. Each one is dropped, so the count becomes 2 instead of 5, and A and B keep
    // their order.
    const Righe righe{{"A.zvm", true, Predefinita},
                      {"con \"virgolette\".zvm", true, Predefinita},
                      {"a capo\r\n.zvm", false, Predefinita},
                      {QString::fromUtf8("Łódź.zvm"), false, Predefinita},
                      {"B.zvm", false, "no,101,no,no,no"}};
    QStringList esclusi;
    const QByteArray byte = FileProcessore::Contenuto(righe, &esclusi);
    QCOMPARE(byte, QByteArray(" 2 \r\n") + Record1 + Record2);
    // Excluded names are reported in the order of the rows.
    QCOMPARE(esclusi, (QStringList{righe[1].nome, righe[2].nome, righe[3].nome}));

    // Reading the written bytes gives back exactly the kept rows, which proves the count line
    // agrees with the records that were really written.
    const auto letto = FileProcessore::Interpreta(byte);
    QVERIFY(letto.riuscita());
    QCOMPARE(letto.record, (Righe{righe[0], righe[4]}));
}

// Writing and then reading gives back equal rows. This holds for a name with a comma and accents,
// a condition with every field set including the top time 23:59:59, and an empty name.
void TestInsiemeListe::andataERitorno() {
    const Righe righe{{"A.zvm", true, Predefinita},
                      {QString::fromUtf8("Perché, sì.zvm"), false, "23:59:59,111,40,4,0"},
                      {"", true, "no,no,0,no,no"}};
    const auto letto = FileProcessore::Interpreta(FileProcessore::Contenuto(righe));
    // On failure the reader's own error text is printed.
    QVERIFY2(letto.riuscita(), qPrintable(letto.errore));
    QCOMPARE(letto.record, righe);
}

// Each file gives the records read before its fault and, for a fault, an error text.
void TestInsiemeListe::letturaMalformata_data() {
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("errore");

    // The rows up to "zero rows" must read without error.
    QTest::newRow("as written") << QByteArray(" 2 \r\n") + Record1 + Record2 << 2 << false;
    // Bare LF line ends are accepted as well as CR LF.
    QTest::newRow("LF line ends") << QByteArray(" 2 \n") + Record1.chopped(2) + "\n" + Record2.chopped(2) << 2
                                  << false;
    QTest::newRow("no line end after the last") << QByteArray(" 1 \r\n") + Record1.chopped(2) << 1 << false;
    // The count may be preceded by a tab instead of blanks.
    QTest::newRow("count with tab and no blanks") << QByteArray("\t1\r\n") + Record1 << 1 << false;
    // The truth value is matched without regard to letter case.
    QTest::newRow("lower-case truth value")
        << QByteArray(" 1 \r\n\"A.zvm\",#true#,\"00:00:00,no,no,no,no\"\r\n") << 1 << false;
    // Reading stops once the count is reached; a second record beyond it is ignored without error.
    QTest::newRow("count smaller than the records")
        << QByteArray(" 1 \r\n") + Record1 + Record2 << 1 << false;
    // Anything after the counted records, even control bytes, is not looked at.
    QTest::newRow("lines after the records") << QByteArray(" 1 \r\n") + Record1 + "\r\nrubbish\x01\r\n"
                                             << 1 << false;
    QTest::newRow("zero rows") << QByteArray(" 0 \r\n") << 0 << false;

    // From here on every row must fail. The record column gives how many records were read before
    // the fault.
    QTest::newRow("empty file") << QByteArray() << 0 << true;
    QTest::newRow("no count") << QByteArray("Lista\r\n") + Record1 << 0 << true;
    QTest::newRow("negative count") << QByteArray(" -1 \r\n") << 0 << true;
    // The count line itself fails, so no record is read.
    QTest::newRow("count far too large") << QByteArray(" 99999999999999999999 \r\n") + Record1 << 0 << true;
    // Both records present are kept, and the missing third one causes the error.
    QTest::newRow("count larger than the records") << QByteArray(" 3 \r\n") + Record1 + Record2 << 2 << true;
    // Nine digits pass as a count, so the single record is read before the shortage is reported.
    QTest::newRow("huge count, one record") << QByteArray(" 999999999 \r\n") + Record1 << 1 << true;
    // The fault is in the second record, so the first is still returned.
    QTest::newRow("name without quotes")
        << QByteArray(" 2 \r\n") + Record1 + "B.zvm,#FALSE#,\"no,101,no,no,no\"\r\n"
        << 1 << true;
    // The condition must be quoted.
    QTest::newRow("condition without quotes")
        << QByteArray(" 1 \r\n\"A.zvm\",#TRUE#,00:00:00\r\n") << 0 << true;
    QTest::newRow("closing quote missing")
        << QByteArray(" 1 \r\n\"A.zvm\",#TRUE#,\"no,no,no,no,no\r\n") << 0 << true;
    QTest::newRow("lone quote") << QByteArray(" 1 \r\n\"\r\n") << 0 << true;
    QTest::newRow("truth value unknown")
        << QByteArray(" 1 \r\n\"A.zvm\",#YES#,\"no,no,no,no,no\"\r\n") << 0 << true;
    QTest::newRow("condition without commas")
        << QByteArray(" 1 \r\n\"A.zvm\",#TRUE#,\"07:05:09\"\r\n") << 0 << true;
    // Hour 25 is rejected: the condition's values are checked, not only its shape.
    QTest::newRow("condition out of range")
        << QByteArray(" 1 \r\n\"A.zvm\",#TRUE#,\"25:00:00,no,no,no,no\"\r\n") << 0 << true;
    // A quote inside the condition field ends it early, and the record is rejected.
    QTest::newRow("quote inside the condition")
        << QByteArray(" 1 \r\n\"A.zvm\",#TRUE#,\"no,no\",\"no,no,no\"\r\n") << 0 << true;
    // The length is given explicitly so that the leading zero byte is kept instead of ending the
    // literal.
    QTest::newRow("binary count") << QByteArray("\x00\xff\x01\r\n", 5) + Record1 << 0 << true;
    // The explicit 35 covers the whole literal: 5 for the count line, 15 up to and including the
    // opening quote, the 2 binary bytes, then 13 more. Without it the literal would stop at the
    // zero byte.
    QTest::newRow("binary condition")
        << QByteArray(" 1 \r\n\"A.zvm\",#TRUE#,\"\x00\x80,no,no,no\"\r\n", 35) << 0 << true;
    // Any bytes are taken as a name; only the truth value and the condition are checked.
    QTest::newRow("binary name is only a name")
        << QByteArray(" 1 \r\n\"\x01\xff\x81\",#TRUE#,\"no,no,no,no,no\"\r\n") << 1 << false;
    // The first line holds control bytes before its line feed, so there is no count and nothing is
    // read.
    QTest::newRow("all 256 byte values") << [] {
        QByteArray b;
        for (int i = 0; i < 256; ++i)
            b += char(i);
        return b;
    }() << 0 << true;
}

// Besides the count and the error flag, every record returned must hold a valid condition. A
// partial read therefore never hands back a condition that failed the check.
void TestInsiemeListe::letturaMalformata() {
    QFETCH(QByteArray, byte);
    QFETCH(int, record);
    QFETCH(bool, errore);
    const auto letto = FileProcessore::Interpreta(byte);
    QCOMPARE(letto.record.size(), record);
    QCOMPARE(!letto.riuscita(), errore);
    // Only the common opening of the error is pinned, so the detail after it may vary.
    if (errore) QVERIFY(letto.errore.startsWith(QStringLiteral("Il file non è un insieme di liste valido")));
    for (const RigaProcessore& r : letto.record)
        QVERIFY2(CondizioneAvvio::CondizioneValida(r.condizione), qPrintable(r.condizione));
}

// What the error says about the count line: missing, or too long to be a number (leading zeros do not
// count).
void TestInsiemeListe::numeroDelleListe_data() {
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<int>("record");
    // An empty error column means the file must read without error.
    QTest::addColumn<QString>("errore"); // empty: read
    QTest::newRow("no number") << QByteArray("uno\r\n") + Record1 << 0
                               << "riga 1: manca il numero delle liste";
    // The message reports how many digits the count has.
    QTest::newRow("twenty digits") << QByteArray(" 99999999999999999999 \r\n") + Record1 << 0
                                   << "riga 1: il numero delle liste è troppo lungo, 20 cifre";
    // Ten digits already fail, while nine ("999999999" above) pass the count line; so the limit is
    // nine significant digits.
    QTest::newRow("ten digits") << QByteArray(" 1000000000 \r\n") + Record1 << 0
                                << "riga 1: il numero delle liste è troppo lungo, 10 cifre";
    // Thirteen characters, but with the zeros dropped this is a count of 1, and the one record is
    // read.
    QTest::newRow("leading zeros") << QByteArray(" 0000000000001 \r\n") + Record1 << 1 << "";
    // Only zeros means a count of 0, with no error.
    QTest::newRow("just zeros") << QByteArray(" 000000000000 \r\n") << 0 << "";
}

// contains() checks the line number and reason without depending on the common opening of the
// message.
void TestInsiemeListe::numeroDelleListe() {
    QFETCH(QByteArray, byte);
    QFETCH(int, record);
    QFETCH(QString, errore);
    const auto letto = FileProcessore::Interpreta(byte);
    QCOMPARE(letto.record.size(), record);
    if (errore.isEmpty())
        QVERIFY2(letto.riuscita(), qPrintable(letto.errore));
    else
        QVERIFY2(letto.errore.contains(errore), qPrintable(letto.errore));
}

// The folder exists but the file does not: reading fails and gives no records.
void TestInsiemeListe::leggiFileMancante() {
    QTemporaryDir cartella;
    const auto letto = FileProcessore::Leggi(cartella.filePath(QStringLiteral("manca.zvp")));
    QVERIFY(!letto.riuscita());
    QVERIFY(letto.record.isEmpty());
}

// Two rows, the first ticked with the default condition: saved, the exact bytes on disk, read back.
void TestInsiemeListe::salvaERiapri() {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("Insieme.zvp"));
    scriviGrezzo(file, QByteArray(500, 'x')); // an older, longer set is replaced whole
    const Righe righe{{"A.zvm", true, Predefinita}, {"B.zvm", false, "no,101,no,no,no"}};
    QString errore;
    QVERIFY(FileProcessore::Salva(file, righe, &errore));
    QVERIFY(errore.isEmpty());
    QCOMPARE(contenuto(file), QByteArray(" 2 \r\n") + Record1 + Record2);

    const auto letto = FileProcessore::Leggi(file);
    QVERIFY(letto.riuscita());
    // Builds the rows from the folder's names with an all-"no" condition. ApplicaRecord must then
    // restore the saved tick and condition on each row whose name matches.
    Righe dallaCartella = RigheProcessore::RigheIniziali({"A.zvm", "B.zvm"}, "no,no,no,no,no");
    FileProcessore::ApplicaRecord(dallaCartella, letto.record);
    QCOMPARE(dallaCartella, righe);
}

// The subfolder "manca" does not exist, so saving must return false and fill in the error text.
void TestInsiemeListe::salvaFallito() {
    QTemporaryDir cartella;
    QString errore;
    QVERIFY(!FileProcessore::Salva(cartella.filePath(QStringLiteral("manca/Insieme.zvp")),
                                   {{"A.zvm", true, Predefinita}}, &errore));
    QVERIFY(!errore.isEmpty());
}

// A record whose file left the folder is skipped; a file added since gets the default condition and no
// tick; names are matched with their letter case.
void TestInsiemeListe::cartellaCambiata() {
    // Three records: "A.zvm" matches a folder file, "Tolta.zvm" is no longer in the folder, and
    // "b.zvm" differs from "B.zvm" only in letter case.
    const auto letto = FileProcessore::Interpreta(QByteArray(" 3 \r\n") + Record1 +
                                                  "\"Tolta.zvm\",#TRUE#,\"07:05:09,no,no,no,no\"\r\n" +
                                                  "\"b.zvm\",#TRUE#,\"no,no,no,no,1\"\r\n");
    QVERIFY(letto.riuscita());
    Righe righe = RigheProcessore::RigheIniziali({"A.zvm", "B.zvm", "Nuova.zvm"}, Predefinita);
    FileProcessore::ApplicaRecord(righe, letto.record);
    // B keeps the default and no tick from RigheIniziali because the lower-case record does not
    // match it; the new file also stays unticked with the default.
    QCOMPARE(righe, (Righe{{"A.zvm", true, Predefinita},
                           {"B.zvm", false, Predefinita},
                           {"Nuova.zvm", false, Predefinita}}));

    // The rows read before a fault keep what they got.
    const auto guasto =
        FileProcessore::Interpreta(QByteArray(" 2 \r\n") + Record1 + "\"B.zvm\",#TRUE#,\"x\"\r\n");
    // The condition "x" fails for B, so only A's record comes back. B stays as RigheIniziali made
    // it.
    QVERIFY(!guasto.riuscita());
    righe = RigheProcessore::RigheIniziali({"A.zvm", "B.zvm"}, Predefinita);
    FileProcessore::ApplicaRecord(righe, guasto.record);
    QCOMPARE(righe, (Righe{{"A.zvm", true, Predefinita}, {"B.zvm", false, Predefinita}}));
}

// Only regular files ending in ".zvm", in any letter case, are listed. "c.zvm.txt", other suffixes
// and a folder named "cartella.zvm" are left out. The result is sorted by name ignoring case:
// A.ZVM, b.zvm, C.zvm.
void TestInsiemeListe::elencoFileMosse() {
    QTemporaryDir cartella;
    for (const char* nome : {"b.zvm", "A.ZVM", "c.zvm.txt", "d.txt", "Prog.dat", "C.zvm"})
        scriviGrezzo(cartella.filePath(QString::fromLatin1(nome)), "x");
    QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("cartella.zvm")));
    QCOMPARE(RigheProcessore::ElencoFileMosse(cartella.path()), (QStringList{"A.ZVM", "b.zvm", "C.zvm"}));

    QTemporaryDir vuota;
    // An empty folder gives an empty list.
    QVERIFY(RigheProcessore::ElencoFileMosse(vuota.path()).isEmpty());
}

// The rows a, b and c equal the rows the test body passes in. Each data row gives a folder listing
// and the rows expected after the update.
void TestInsiemeListe::aggiornaConCartella_data() {
    QTest::addColumn<QStringList>("cartella");
    QTest::addColumn<Righe>("attese");
    const RigaProcessore a{"a.zvm", true, "no,100,no,no,no"};
    const RigaProcessore b{"b.zvm", false, "07:30:00,no,no,no,no"};
    const RigaProcessore c{"c.zvm", true, "no,no,25,no,no"};
    QTest::newRow("unchanged") << QStringList{"a.zvm", "b.zvm", "c.zvm"} << Righe{a, b, c};
    // A file that is gone loses its row; the other rows keep their order, tick and condition.
    QTest::newRow("one gone") << QStringList{"a.zvm", "c.zvm"} << Righe{a, c};
    // New files go after the rows there are, in the folder's order.
    QTest::newRow("new ones appended")
        << QStringList{"0.zvm", "a.zvm", "b.zvm", "c.zvm", "n.zvm"}
        << Righe{a, b, c, {"0.zvm", false, Predefinita}, {"n.zvm", false, Predefinita}};
    // A change of letter case counts as one file removed and one added: "B.zvm" is appended
    // unticked with the default condition.
    QTest::newRow("renamed by letter case")
        << QStringList{"a.zvm", "B.zvm", "c.zvm"} << Righe{a, c, {"B.zvm", false, Predefinita}};
    // An emptied folder leaves no rows.
    QTest::newRow("folder emptied") << QStringList{} << Righe{};
}

// The processor's rows brought up to date with its folder when it is shown.
void TestInsiemeListe::aggiornaConCartella() {
    QFETCH(QStringList, cartella);
    const Righe righe{{"a.zvm", true, "no,100,no,no,no"},
                      {"b.zvm", false, "07:30:00,no,no,no,no"},
                      {"c.zvm", true, "no,no,25,no,no"}};
    // The default condition passed here is the one given to new files. QTEST fetches "attese"
    // itself and compares against it.
    QTEST(RigheProcessore::AggiornaConCartella(righe, cartella, Predefinita), "attese");
}

QTEST_GUILESS_MAIN(TestInsiemeListe)
#include "tst_insieme_liste.moc"
