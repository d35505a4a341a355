// The picture record and the picture library Immagini.dat: bytes, names, the naming box's filter,
// loading, the search flags and storing a new picture.
#include "camera/LibreriaImmagini.h"
#include "camera/RecordImmagine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace RecordImmagine;
using Tipo = LibreriaImmagini::Esito::Tipo;

namespace {
// A file that cannot be read yields a marker text rather than empty bytes, so a failed read never
// matches an expected empty content.
QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<non leggibile>");
}

// True only when the file opened and every byte was written.
bool scrivi(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dati) == dati.size();
}

// Each record as bytes, in position order, so whole libraries can be compared with QCOMPARE.
QList<QByteArray> records(const LibreriaImmagini& lib) {
    QList<QByteArray> r;
    for (int i = 0; i < lib.conta(); ++i)
        r << lib.record(i).toByteArray();
    return r;
}
} // namespace

// Needed so Tipo can be a QTest data column.
Q_DECLARE_METATYPE(LibreriaImmagini::Esito::Tipo)

class TestCameraLibreria : public QObject {
    Q_OBJECT
private slots:
    void componi();
    void nomeLetto_data();
    void nomeLetto();
    void filtroNome_data();
    void filtroNome();
    void leggiImmagine_data();
    void leggiImmagine();

    void caricaDati_data();
    void caricaDati();
    void flagDiAvvio_data();
    void flagDiAvvio();
    void flagImpostati();
    void caricaFile();

    void primaImmagineSenzaFile();
    void nomiEsistenti_data();
    void nomiEsistenti();
    void nomiRifiutati_data();
    void nomiRifiutati();
    void scritturaFallita();
    void fileNonLeggibile();
    void oltreIlLimite();
    void fileCambiatoDaFuori();
    void aggiuntaDopoUnaRigaVuota();
    void oltreLaPosizione255();
    void libreriaGrandeInPocaMemoria();
};

// The name goes between double quotes and the data follows a comma unchanged: 7 bytes of quoted
// name, 1 comma and 13 of data make 21.
void TestCameraLibreria::componi() {
    const QByteArray r = Componi("Gatto", "2,1,255,65280");
    QCOMPARE(r, QByteArray("\"Gatto\",2,1,255,65280"));
    QCOMPARE(r.size(), 21);
}

// As the cases show, the name ends at the first comma and both the first byte and the byte before
// that comma are dropped, so "\"ab,cd\"" reads as "a" and "\"a,b\"" as empty; a record without a
// comma, or empty, gives an empty name.
void TestCameraLibreria::nomeLetto_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("nome");
    QTest::newRow("Gatto") << QByteArray("\"Gatto\",2,1,255,65280") << QByteArray("Gatto");
    QTest::newRow("spazi") << QByteArray("\" a b \",1,1,0") << QByteArray(" a b ");
    QTest::newRow("una lettera") << QByteArray("\"x\",1,1,0") << QByteArray("x");
    // Cut at the first comma, and the character before it goes with the quote.
    QTest::newRow("virgola nel nome") << QByteArray("\"ab,cd\",1,1,0") << QByteArray("a");
    QTest::newRow("virgola dopo un carattere") << QByteArray("\"a,b\",1,1,0") << QByteArray();
    QTest::newRow("nome vuoto") << QByteArray("\"\",1,1,0") << QByteArray();
    QTest::newRow("senza virgola") << QByteArray("\"Gatto\"") << QByteArray();
    QTest::newRow("record vuoto") << QByteArray() << QByteArray();
}

void TestCameraLibreria::nomeLetto() {
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, nome);
    QCOMPARE(NomeLetto(record), nome);
}

// In an empty box a letter a–z is turned to upper case, while later characters are kept as typed;
// accented letters, digits, spaces and commas pass unchanged.
void TestCameraLibreria::filtroNome_data() {
    QTest::addColumn<QChar>("digitato");
    QTest::addColumn<bool>("vuota");
    QTest::addColumn<QString>("risultato"); // "" when refused

    QTest::newRow("g nella casella vuota") << QChar('g') << true << "G";
    QTest::newRow("a dopo") << QChar('a') << false << "a";
    QTest::newRow("z nella casella vuota") << QChar('z') << true << "Z";
    QTest::newRow("maiuscola") << QChar('G') << true << "G";
    QTest::newRow("accentata") << QChar(u'à') << true << QStringLiteral("à");
    QTest::newRow("cifra") << QChar('1') << true << "1";
    QTest::newRow("virgola") << QChar(',') << false << ",";
    QTest::newRow("spazio") << QChar(' ') << true << " ";
    // These nine characters are refused whether or not the box is empty.
    const QString rifiutati = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : rifiutati) {
        // Row names embed the character through toLatin1.
        QTest::addRow("rifiuta %c vuota", c.toLatin1()) << c << true << "";
        QTest::addRow("rifiuta %c dopo", c.toLatin1()) << c << false << "";
    }
}

void TestCameraLibreria::filtroNome() {
    QFETCH(QChar, digitato);
    QFETCH(bool, vuota);
    QFETCH(QString, risultato);
    const std::optional<QChar> r = FiltroNome(digitato, vuota);
    // An empty string stands for a refused character.
    QCOMPARE(r ? QString(*r) : QString(), risultato);
}

// After the name come width, height and width × height colours, extra ones ignored; the name is
// skipped even when it holds a comma or a quote or has no quotes, a colour without digits reads as
// 0 and a huge one as 4294967295, the largest 32-bit value.
void TestCameraLibreria::leggiImmagine_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("leggibile");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("altezza");
    QTest::addColumn<QList<uint>>("colori");

    QTest::newRow("Gatto") << QByteArray("\"Gatto\",2,1,255,65280") << true << 2 << 1
                           << QList<uint>{255, 65280};
    QTest::newRow("2 x 2") << QByteArray("\"Q\",2,2,1,2,3,4") << true << 2 << 2 << QList<uint>{1, 2, 3, 4};
    QTest::newRow("colori in piu' ignorati")
        << QByteArray("\"Q\",1,1,7,8,9") << true << 1 << 1 << QList<uint>{7};
    QTest::newRow("virgola nel nome") << QByteArray("\"a,5\",2,1,7,8") << true << 2 << 1 << QList<uint>{7, 8};
    QTest::newRow("virgolette nel nome") << QByteArray("\"a\"b\",1,1,9") << true << 1 << 1 << QList<uint>{9};
    QTest::newRow("senza virgolette") << QByteArray("Gatto,2,1,7,8") << true << 2 << 1 << QList<uint>{7, 8};
    QTest::newRow("colore senza cifre") << QByteArray("\"Q\",2,1,,x") << true << 2 << 1 << QList<uint>{0, 0};
    QTest::newRow("colore enorme") << QByteArray("\"Q\",1,1,99999999999999") << true << 1 << 1
                                   << QList<uint>{4294967295u};
    // 80 × 60 is the largest size accepted: 81 wide, 61 high or 256 wide are refused, as are 0 on
    // either side and a record with fewer colours than width × height.
    QTest::newRow("80 x 60") << ("\"Q\",80,60" + QByteArray(",5").repeated(4800)) << true << 80 << 60
                             << QList<uint>(4800, 5);

    QTest::newRow("larghezza 0") << QByteArray("\"Q\",0,1") << false << 0 << 0 << QList<uint>{};
    QTest::newRow("altezza 0") << QByteArray("\"Q\",1,0,5") << false << 0 << 0 << QList<uint>{};
    QTest::newRow("larghezza 81") << ("\"Q\",81,1" + QByteArray(",5").repeated(81)) << false << 0 << 0
                                  << QList<uint>{};
    QTest::newRow("altezza 61") << ("\"Q\",1,61" + QByteArray(",5").repeated(61)) << false << 0 << 0
                                << QList<uint>{};
    QTest::newRow("larghezza 256") << ("\"Q\",256,1" + QByteArray(",5").repeated(256)) << false << 0 << 0
                                   << QList<uint>{};
    QTest::newRow("colori mancanti") << QByteArray("\"Q\",2,2,1,2,3") << false << 0 << 0 << QList<uint>{};
    QTest::newRow("senza altezza") << QByteArray("\"Q\",2") << false << 0 << 0 << QList<uint>{};
    QTest::newRow("senza virgole") << QByteArray("\"Q\"") << false << 0 << 0 << QList<uint>{};
    QTest::newRow("vuoto") << QByteArray() << false << 0 << 0 << QList<uint>{};
}

void TestCameraLibreria::leggiImmagine() {
    QFETCH(QByteArray, record);
    QFETCH(bool, leggibile);
    QFETCH(int, larghezza);
    QFETCH(int, altezza);
    QFETCH(QList<uint>, colori);
    const std::optional<Immagine> img = LeggiImmagine(record);
    QCOMPARE(img.has_value(), leggibile);
    if (!img) return;
    QCOMPARE(img->larghezza, larghezza);
    QCOMPARE(img->altezza, altezza);
    QCOMPARE(QList<uint>(img->colori.begin(), img->colori.end()), colori);
    // The QImage built from the record has exactly width × height pixels.
    QCOMPARE(img->immagine().size(), QSize(larghezza, altezza));
}

// Records are separated by CR, and a CR followed by LF counts as one separator; a final separator
// adds no record, an empty line between two does, and an LF on its own stays inside the record.
void TestCameraLibreria::caricaDati_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QList<QByteArray>>("attesi");
    QTest::newRow("vuoto") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("uno") << QByteArray("A") << QList<QByteArray>{"A"};
    QTest::newRow("tre") << QByteArray("A\rBB\rCCC") << QList<QByteArray>{"A", "BB", "CCC"};
    QTest::newRow("CR LF") << QByteArray("A\r\nB\r\nC") << QList<QByteArray>{"A", "B", "C"};
    QTest::newRow("CR finale") << QByteArray("A\rB\r") << QList<QByteArray>{"A", "B"};
    QTest::newRow("CR LF finale") << QByteArray("A\r\n") << QList<QByteArray>{"A"};
    QTest::newRow("riga vuota") << QByteArray("A\r\rB") << QList<QByteArray>{"A", "", "B"};
    // A lone CR still yields one empty record, unlike an empty file.
    QTest::newRow("solo CR") << QByteArray("\r") << QList<QByteArray>{""};
    QTest::newRow("LF da solo") << QByteArray("A\nB\rC") << QList<QByteArray>{"A\nB", "C"};
    QTest::newRow("LF prima del CR") << QByteArray("A\n\rB") << QList<QByteArray>{"A\n", "B"};
    QTest::newRow("CR LF vuote") << QByteArray("\r\n\r\nX") << QList<QByteArray>{"", "", "X"};
}

void TestCameraLibreria::caricaDati() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QList<QByteArray>, attesi);
    LibreriaImmagini lib;
    QVERIFY(lib.CaricaDati(contenuto));
    QCOMPARE(records(lib), attesi);
    // Positions outside the range give an empty record rather than failing.
    QVERIFY(lib.record(-1).isEmpty());
    QVERIFY(lib.record(lib.conta()).isEmpty());
}

// Loading gives only position 1 the start flag, and only when the library has at least two
// records.
void TestCameraLibreria::flagDiAvvio_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QList<int>>("cercate");
    QTest::newRow("nessuna") << QByteArray() << QList<int>{};
    QTest::newRow("una") << QByteArray("\"A\",1,1,0") << QList<int>{};
    QTest::newRow("tre: solo la seconda")
        << QByteArray("\"A\",1,1,0\r\"B\",1,1,0\r\"C\",1,1,0") << QList<int>{1};
}

void TestCameraLibreria::flagDiAvvio() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QList<int>, cercate);
    LibreriaImmagini lib;
    // Set before loading on an empty library; the expected positions show it leaves no flag
    // behind.
    lib.ImpostaImmagineDaCercare(0, -1); // an empty library takes no flag
    lib.CaricaDati(contenuto);
    const std::vector<int> p = lib.PosizioniDaCercare();
    QCOMPARE(QList<int>(p.begin(), p.end()), cercate);
    if (lib.conta() >= 2) QCOMPARE(lib.ImmagineDaCercare(1), LibreriaImmagini::FlagAvvio);
}

// -1 marks a position to search and 0 clears it, the start flag at position 1 included;
// PosizioniDaCercare lists the flagged positions in order, and a position outside reads as 0.
void TestCameraLibreria::flagImpostati() {
    LibreriaImmagini lib;
    lib.CaricaDati("a\rb\rc\rd");
    lib.ImpostaImmagineDaCercare(3, -1);
    lib.ImpostaImmagineDaCercare(0, -1);
    lib.ImpostaImmagineDaCercare(1, 0);
    lib.ImpostaImmagineDaCercare(4, -1); // outside: ignored
    lib.ImpostaImmagineDaCercare(-1, -1);
    const std::vector<int> p = lib.PosizioniDaCercare();
    QCOMPARE(QList<int>(p.begin(), p.end()), (QList<int>{0, 3}));
    QCOMPARE(lib.ImmagineDaCercare(3), -1);
    QCOMPARE(lib.ImmagineDaCercare(1), 0);
    QCOMPARE(lib.ImmagineDaCercare(4), 0);
    // Loading again starts the flags afresh.
    lib.CaricaDati("a\rb");
    const std::vector<int> dopo = lib.PosizioniDaCercare();
    // Only the start flag at position 1 remains; the -1 at positions 0 and 3 is gone.
    QCOMPARE(QList<int>(dopo.begin(), dopo.end()), QList<int>{1});
}

// A missing file is an empty library and a success; CR LF separators read like plain CRs.
void TestCameraLibreria::caricaFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    LibreriaImmagini lib;
    QString motivo;
    QVERIFY(lib.Carica(file, &motivo)); // missing: empty, no failure
    QCOMPARE(lib.conta(), 0);

    QVERIFY(scrivi(file, "\"A\",1,1,5\r\n\"B\",1,1,6"));
    QVERIFY(lib.Carica(file, &motivo));
    QCOMPARE(records(lib), (QList<QByteArray>{"\"A\",1,1,5", "\"B\",1,1,6"}));
    QCOMPARE(lib.nomeTesto(1), QStringLiteral("B"));

    // The name is looked up without regard to case, as the program's other files.
    LibreriaImmagini minuscole;
    // Found even on a case-sensitive file system.
    QVERIFY(minuscole.Carica(dir.filePath("immagini.DAT")));
    QCOMPARE(minuscole.conta(), 2);

    // A folder where the file should be cannot be read: empty, and the reason.
    QTemporaryDir altra;
    QVERIFY(QDir(altra.path()).mkdir("Immagini.dat"));
    // The failed load also empties the library that held two records.
    QVERIFY(!lib.Carica(altra.filePath("Immagini.dat"), &motivo));
    QCOMPARE(lib.conta(), 0);
    QVERIFY(!motivo.isEmpty());
}

// The first picture makes the file: just the record, no carriage return; the next ones follow a CR.
void TestCameraLibreria::primaImmagineSenzaFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    LibreriaImmagini lib;
    lib.Carica(file);
    // The first store creates the file without a CR, and the new picture gets search value 0, not
    // the start flag.
    LibreriaImmagini::Esito e = lib.Memorizza(file, "Gatto", "2,1,255,65280");
    QCOMPARE(e.tipo, Tipo::Memorizzata);
    QCOMPARE(leggi(file), QByteArray("\"Gatto\",2,1,255,65280"));
    QCOMPARE(lib.conta(), 1);
    QCOMPARE(lib.nome(0), QByteArray("Gatto"));
    QCOMPARE(lib.ImmagineDaCercare(0), 0);

    // The name is written in Latin-1, so à becomes the single byte E0 in the file, and nomeTesto
    // turns it back into text.
    e = lib.Memorizza(file, QStringLiteral("Città"), "1,1,7");
    QCOMPARE(e.tipo, Tipo::Memorizzata);
    QCOMPARE(leggi(file), QByteArray("\"Gatto\",2,1,255,65280\r\"Citt\xE0\",1,1,7"));
    QCOMPARE(records(lib), (QList<QByteArray>{"\"Gatto\",2,1,255,65280", "\"Citt\xE0\",1,1,7"}));
    QCOMPARE(lib.nomeTesto(1), QStringLiteral("Città"));
    QCOMPARE(lib.ImmagineDaCercare(1), 0);

    // What is in memory is what a fresh load of the file gives.
    LibreriaImmagini ricaricata;
    ricaricata.Carica(file);
    QCOMPARE(records(ricaricata), records(lib));
}

// Names are compared byte for byte against names as NomeLetto reads them back: another case, a
// trailing space, a prefix or a longer name all count as new, and the last record's name is
// checked too.
void TestCameraLibreria::nomiEsistenti_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<LibreriaImmagini::Esito::Tipo>("esito");
    QTest::newRow("Palla") << "Palla" << Tipo::NomeEsistente;
    QTest::newRow("Pal") << "Pal" << Tipo::Memorizzata;
    QTest::newRow("palla") << "palla" << Tipo::Memorizzata;
    QTest::newRow("Pallone") << "Pallone" << Tipo::Memorizzata;
    QTest::newRow("Palla con spazio") << "Palla " << Tipo::Memorizzata;
    QTest::newRow("l'ultima") << "Sole" << Tipo::NomeEsistente;
    // "ab,cd" reads back as "a": the name "a" is taken, "ab,cd" itself is not.
    QTest::newRow("letto tagliato") << "a" << Tipo::NomeEsistente;
    QTest::newRow("come scritto") << "ab,cd" << Tipo::Memorizzata;
}

void TestCameraLibreria::nomiEsistenti() {
    QFETCH(QString, nome);
    QFETCH(LibreriaImmagini::Esito::Tipo, esito);
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    const QByteArray prima = "\"Palla\",1,1,5\r\"ab,cd\",1,1,6\r\"Sole\",1,1,7";
    QVERIFY(scrivi(file, prima));
    LibreriaImmagini lib;
    lib.Carica(file);
    const LibreriaImmagini::Esito e = lib.Memorizza(file, nome, "1,1,9");
    QCOMPARE(e.tipo, esito);
    // A refused name leaves the file and the three records untouched.
    if (esito == Tipo::NomeEsistente) {
        QCOMPARE(RecordImmagine::TestoNomeEsistente(), QStringLiteral("Il nome esiste già!"));
        QCOMPARE(leggi(file), prima);
        QCOMPARE(lib.conta(), 3);
    } else {
        QCOMPARE(lib.conta(), 4);
        // The new record is what Componi gives from the name in Latin-1, at the next position.
        QCOMPARE(lib.record(3).toByteArray(), RecordImmagine::Componi(nome.toLatin1(), "1,1,9"));
    }
}

// Empty names and names holding a CR are refused before anything is written.
void TestCameraLibreria::nomiRifiutati_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<LibreriaImmagini::Esito::Tipo>("esito");
    QTest::newRow("vuoto") << "" << Tipo::NomeVuoto;
    // A carriage return would split the record and shift every later position.
    QTest::newRow("ritorno a capo") << "Ga\rtto" << Tipo::NomeNonValido;
}

void TestCameraLibreria::nomiRifiutati() {
    QFETCH(QString, nome);
    QFETCH(LibreriaImmagini::Esito::Tipo, esito);
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    QVERIFY(scrivi(file, "\"A\",1,1,5"));
    LibreriaImmagini lib;
    lib.Carica(file);
    QCOMPARE(lib.Memorizza(file, nome, "1,1,9").tipo, esito);
    // Neither the file nor the library changes.
    QCOMPARE(leggi(file), QByteArray("\"A\",1,1,5"));
    QCOMPARE(lib.conta(), 1);
}

// The file cannot be written: the caller gets the reason, and the library and the file are unchanged.
void TestCameraLibreria::scritturaFallita() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    QVERIFY(scrivi(file, "\"A\",1,1,5\r\"B\",1,1,6"));
    LibreriaImmagini lib;
    lib.Carica(file);
    // A plain file where the folder should be: the save cannot even start. (Folder permissions would not
    // stop a test run as root.)
    QVERIFY(scrivi(dir.filePath("cartella"), "x"));
    const LibreriaImmagini::Esito e = lib.Memorizza(dir.filePath("cartella/Immagini.dat"), "C", "1,1,7");
    QCOMPARE(e.tipo, Tipo::ScritturaFallita);
    QVERIFY(!e.motivo.isEmpty());
    // The library keeps its records and its flags, the start flag at position 1 included.
    QCOMPARE(records(lib), (QList<QByteArray>{"\"A\",1,1,5", "\"B\",1,1,6"}));
    QCOMPARE(lib.ImmagineDaCercare(1), LibreriaImmagini::FlagAvvio);
    QCOMPARE(leggi(file), QByteArray("\"A\",1,1,5\r\"B\",1,1,6"));
}

// With a folder at the file's path Memorizza cannot read what is stored, reports FileNonLeggibile
// with a reason and changes neither the library nor the folder.
void TestCameraLibreria::fileNonLeggibile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    LibreriaImmagini lib;
    lib.CaricaDati("\"A\",1,1,5");
    QVERIFY(QDir(dir.path()).mkdir("Immagini.dat"));
    const LibreriaImmagini::Esito e = lib.Memorizza(file, "C", "1,1,7");
    QCOMPARE(e.tipo, Tipo::FileNonLeggibile);
    QVERIFY(!e.motivo.isEmpty());
    QCOMPARE(lib.conta(), 1);
    QVERIFY(QFileInfo(file).isDir());
}

// A library is read only up to a size, so no picture may take it past that: the next start would not read
// it back. Up to the limit it grows; past it the picture is refused and the file stays as it was.
void TestCameraLibreria::oltreIlLimite() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    QVERIFY(scrivi(file, "\"A\",1,1,5"));
    // The constructor's argument is the size limit: the first record (9 bytes), a CR and B's
    // record (9 bytes) make exactly 19, still accepted, while C would bring the file to 29.
    LibreriaImmagini lib(19);
    QVERIFY(lib.Carica(file));
    QCOMPARE(lib.Memorizza(file, "B", "1,1,6").tipo, Tipo::Memorizzata);
    QCOMPARE(leggi(file).size(), 19);
    const LibreriaImmagini::Esito e = lib.Memorizza(file, "C", "1,1,7");
    QCOMPARE(e.tipo, Tipo::ScritturaFallita);
    // The reason names the limit and the file's path.
    QCOMPARE(e.motivo,
             QStringLiteral("File troppo grande (oltre 19 byte): impossibile scrivere il file %1").arg(file));
    QCOMPARE(leggi(file), QByteArray("\"A\",1,1,5\r\"B\",1,1,6"));
    QCOMPARE(records(lib), (QList<QByteArray>{"\"A\",1,1,5", "\"B\",1,1,6"}));
    // A file at exactly the limit loads back.
    QVERIFY(lib.Carica(file));
    QCOMPARE(lib.conta(), 2);
}

// The file was replaced since the start: the new picture goes after what the file holds now, and the
// library follows the file so that position i stays record i.
void TestCameraLibreria::fileCambiatoDaFuori() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    QVERIFY(scrivi(file, "\"A\",1,1,5\r\"B\",1,1,6\r\"C\",1,1,7"));
    LibreriaImmagini lib;
    lib.Carica(file);
    // Search flag at position 2, set before the file shrinks to two records.
    lib.ImpostaImmagineDaCercare(2, -1);
    QVERIFY(scrivi(file, "\"X\",1,1,1\r\"Y\",1,1,2"));
    QCOMPARE(lib.Memorizza(file, "A", "1,1,9").tipo, Tipo::Memorizzata); // "A" is no longer in the file
    // The file is read again before storing: the name is checked against what it holds now and the
    // new record follows its last one.
    QCOMPARE(leggi(file), QByteArray("\"X\",1,1,1\r\"Y\",1,1,2\r\"A\",1,1,9"));
    QCOMPARE(records(lib), (QList<QByteArray>{"\"X\",1,1,1", "\"Y\",1,1,2", "\"A\",1,1,9"}));
    // The library is rebuilt from the file, so position 1 has the start flag again and the -1 at
    // position 2 is gone.
    QCOMPARE(lib.ImmagineDaCercare(1), LibreriaImmagini::FlagAvvio);
    QCOMPARE(lib.ImmagineDaCercare(2), 0); // the new picture is not searched
    // The search uses the picture now at position 1, not the one parsed before.
    const auto modelli = lib.ModelliDaCercare();
    QCOMPARE(modelli.size(), size_t(1));
    QCOMPARE(modelli.front().first, 1);
    // ModelliDaCercare pairs each searched position with its picture, here parsed from Y's record
    // with the single colour 2.
    QCOMPARE(modelli.front().second->colori, std::vector<std::uint32_t>{2});
}

// A file ending with a line end gains an empty record before the new one, in the file and in memory
// alike.
void TestCameraLibreria::aggiuntaDopoUnaRigaVuota() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    // A file ending in CR LF loads as one record, but the store appends a CR and the new record
    // after the LF, which reads back as an empty record in between.
    QVERIFY(scrivi(file, "\"A\",1,1,5\r\n"));
    LibreriaImmagini lib;
    lib.Carica(file);
    QCOMPARE(lib.conta(), 1);
    QCOMPARE(lib.Memorizza(file, "B", "1,1,6").tipo, Tipo::Memorizzata);
    LibreriaImmagini ricaricata;
    ricaricata.Carica(file);
    QCOMPARE(records(lib), records(ricaricata));
    QCOMPARE(records(lib), (QList<QByteArray>{"\"A\",1,1,5", "", "\"B\",1,1,6"}));
}

// With 300 records the name, the picture, the duplicate check and the search flags all work past
// position 255.
void TestCameraLibreria::oltreLaPosizione255() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Immagini.dat");
    QByteArray contenuto;
    for (int i = 0; i < 300; ++i) {
        if (i) contenuto += '\r';
        // Record i is named N<i> and has the single colour i, so a mix-up of positions shows in
        // both.
        contenuto += Componi("N" + QByteArray::number(i), "1,1," + QByteArray::number(i));
    }
    QVERIFY(scrivi(file, contenuto));
    LibreriaImmagini lib;
    lib.Carica(file);
    QCOMPARE(lib.conta(), 300);
    for (const int p : {0, 255, 256, 257, 299}) {
        QCOMPARE(lib.nome(p), "N" + QByteArray::number(p));
        QCOMPARE(lib.immagine(p)->colori.front(), std::uint32_t(p));
    }
    QCOMPARE(lib.Memorizza(file, "N256", "1,1,0").tipo, Tipo::NomeEsistente);
    QCOMPARE(lib.Memorizza(file, "N300", "1,1,300").tipo, Tipo::Memorizzata);
    QCOMPARE(lib.nome(300), QByteArray("N300"));
    lib.ImpostaImmagineDaCercare(256, -1);
    QCOMPARE(lib.ImmagineDaCercare(256), -1);
    QCOMPARE(lib.ImmagineDaCercare(0), 0);
}

// 50 MB of 4.4 million short records cost no more than twice the file.
void TestCameraLibreria::libreriaGrandeInPocaMemoria() {
    // 11 bytes plus a CR each: 4,400,000 × 12 − 1 = 52,799,999 bytes, so the library may use about
    // 24 bytes per record, its text included.
    const QByteArray uno = "\"a\",1,1,255";
    const int n = 4'400'000;
    QByteArray contenuto;
    // One byte more than the final size, so building the content needs no reallocation.
    contenuto.reserve(qsizetype(n) * (uno.size() + 1));
    for (int i = 0; i < n; ++i) {
        if (i) contenuto += '\r';
        contenuto += uno;
    }
    const qsizetype dimensione = contenuto.size();
    LibreriaImmagini lib;
    // Passed as an rvalue so the library can take over the buffer.
    QVERIFY(lib.CaricaDati(std::move(contenuto)));
    QCOMPARE(lib.conta(), n);
    // On failure the message gives both sizes.
    QVERIFY2(lib.memoriaUsata() <= std::size_t(2 * dimensione),
             qPrintable(QStringLiteral("%1 byte per un file di %2").arg(lib.memoriaUsata()).arg(dimensione)));
    QCOMPARE(lib.record(n - 1).toByteArray(), uno);
    QCOMPARE(lib.nome(n - 1), QByteArray("a"));
}

// No QApplication is created, so the code under test must work without one.
QTEST_APPLESS_MAIN(TestCameraLibreria)
#include "tst_camera_libreria.moc"
