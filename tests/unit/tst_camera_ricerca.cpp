// The search for stored pictures in a camera frame: the scan with its tolerance, its restarts and its
// limits, and the search over the flagged pictures of the library.
#include "camera/LibreriaImmagini.h"
#include "camera/RicercaImmagini.h"

#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <map>

using namespace Video;
using RecordImmagine::Immagine;

namespace {
constexpr std::uint32_t Blu = 16711680;
constexpr std::uint32_t Rosso = 255;
constexpr std::uint32_t Verde = 65280;

Fotogramma pieno(std::uint32_t colore) {
    Fotogramma f;
    for (int r = 1; r <= Righe; ++r)
        for (int c = 1; c <= Colonne; ++c)
            f.imposta(c, r, colore);
    return f;
}

Immagine modello(int w, int h, std::uint32_t colore) {
    return Immagine{w, h, std::vector<std::uint32_t>(size_t(w) * size_t(h), colore)};
}

// The picture's pixel (c, r) painted on the frame from (x, y).
void dipingi(Fotogramma& f, const Immagine& m, int x, int y) {
    for (int r = 1; r <= m.altezza; ++r)
        for (int c = 1; c <= m.larghezza; ++c)
            f.imposta(x + c - 1, y + r - 1, m.colore(c, r));
}

// A picture whose every pixel differs from its neighbours and from a black frame.
Immagine variegata(int w, int h, std::uint32_t base) {
    Immagine m{w, h, {}};
    for (int i = 0; i < w * h; ++i)
        m.colori.push_back(base + std::uint32_t(i) * 20001);
    return m;
}

struct Caso {
    Fotogramma fotogramma;
    Immagine modello;
};

const std::map<QString, std::function<Caso()>>& casi() {
    static const std::map<QString, std::function<Caso()>> c = {
        {"1x1 in (1,1)",
         [] {
             Caso k{pieno(Blu), modello(1, 1, 1000)};
             k.fotogramma.imposta(1, 1, 5000);
             return k;
         }},
        {"rosso come nero",
         [] {
             return Caso{pieno(Rosso), modello(1, 1, 0)};
         }},
        {"blu mai come nero",
         [] {
             return Caso{pieno(Blu), modello(1, 1, 0)};
         }},
        {"verde di 39 passi",
         [] {
             return Caso{pieno(39 * 256), modello(1, 1, 0)};
         }},
        {"verde di 40 passi",
         [] {
             return Caso{pieno(40 * 256), modello(1, 1, 0)};
         }},
        {"tolleranza esatta",
         [] {
             return Caso{pieno(10000), modello(1, 1, 20000)};
         }},
        {"tolleranza superata",
         [] {
             return Caso{pieno(9999), modello(1, 1, 20000)};
         }},
        {"alta 60 righe",
         [] {
             return Caso{pieno(0), modello(1, 60, 0)};
         }},
        {"larga 80 colonne",
         [] {
             return Caso{pieno(0), modello(80, 1, 0)};
         }},
        {"40 x 30 ovunque",
         [] {
             return Caso{pieno(0), modello(40, 30, 0)};
         }},
        {"79 x 59 ovunque",
         [] {
             return Caso{pieno(0), modello(79, 59, 0)};
         }},
        {"2x3 in (70,50)",
         [] {
             Caso k{pieno(0), variegata(2, 3, Verde)};
             dipingi(k.fotogramma, k.modello, 70, 50);
             return k;
         }},
        // Candidates start at columns up to 80 - W only.
        {"2x1 sul bordo destro",
         [] {
             Caso k{pieno(0), variegata(2, 1, Verde)};
             dipingi(k.fotogramma, k.modello, 79, 5);
             return k;
         }},
        {"3x3 in basso", // the last candidate row is 60 - H
         [] {
             Caso k{pieno(0), variegata(3, 3, Verde)};
             dipingi(k.fotogramma, k.modello, 10, 57);
             return k;
         }},
        // A candidate at (7,4) fails on the model's third row; the scan goes on from (8,4), where the
        // picture really is.
        {"ripresa dopo (7,4)",
         [] {
             Caso k{pieno(0), modello(3, 3, Blu)};
             for (int r = 4; r <= 5; ++r)
                 k.fotogramma.imposta(7, r, Blu);
             dipingi(k.fotogramma, k.modello, 8, 4);
             return k;
         }},
        // A 50-wide picture: row 1 of the frame holds its pixels 1..30, row 2 its pixels 31..50.
        {"riga continuata",
         [] {
             Caso k{pieno(Blu), variegata(50, 1, 0)};
             for (int c = 1; c <= 30; ++c)
                 k.fotogramma.imposta(c, 1, k.modello.colore(c, 1));
             for (int c = 1; c <= 20; ++c)
                 k.fotogramma.imposta(c, 2, k.modello.colore(30 + c, 1));
             return k;
         }},
        {"riga intera di 50 non trovata",
         [] {
             Caso k{pieno(Blu), variegata(50, 1, 0)};
             dipingi(k.fotogramma, k.modello, 1, 1);
             return k;
         }},
        {"assente",
         [] {
             return Caso{pieno(Blu), variegata(20, 20, 0)};
         }},
        {"modello senza colori",
         [] {
             return Caso{pieno(0), Immagine{2, 2, {}}};
         }},
        {"modello largo 0",
         [] {
             return Caso{pieno(0), Immagine{0, 1, {}}};
         }},
    };
    return c;
}
} // namespace

class TestCameraRicerca : public QObject {
    Q_OBJECT
private slots:
    void scansione_data();
    void scansione();
    void scansioneCasuale();
    void nessunaCercata();
    void soloLaSecondaAllAvvio();
    void primaDelleDuePresenti();
    void illeggibiliSaltate();
    void oltreLaPosizione255();
    void segno_data();
    void segno();
};

void TestCameraRicerca::scansione_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QPoint>("atteso"); // (0,0): not found
    QTest::newRow("1x1") << "1x1 in (1,1)" << QPoint(1, 1);
    QTest::newRow("rosso") << "rosso come nero" << QPoint(1, 1);
    QTest::newRow("blu") << "blu mai come nero" << QPoint();
    QTest::newRow("verde 39") << "verde di 39 passi" << QPoint(1, 1);
    QTest::newRow("verde 40") << "verde di 40 passi" << QPoint();
    QTest::newRow("10000") << "tolleranza esatta" << QPoint(1, 1);
    QTest::newRow("10001") << "tolleranza superata" << QPoint();
    QTest::newRow("60 righe") << "alta 60 righe" << QPoint();
    QTest::newRow("80 colonne") << "larga 80 colonne" << QPoint();
    QTest::newRow("40 x 30") << "40 x 30 ovunque" << QPoint(1, 1);
    // One candidate column and one candidate row: its first model row never completes.
    QTest::newRow("79 x 59") << "79 x 59 ovunque" << QPoint();
    QTest::newRow("2x3") << "2x3 in (70,50)" << QPoint(70, 50);
    QTest::newRow("bordo destro") << "2x1 sul bordo destro" << QPoint();
    QTest::newRow("in basso") << "3x3 in basso" << QPoint(10, 57);
    QTest::newRow("ripresa") << "ripresa dopo (7,4)" << QPoint(8, 4);
    QTest::newRow("continuata") << "riga continuata" << QPoint(1, 1);
    QTest::newRow("riga intera") << "riga intera di 50 non trovata" << QPoint();
    QTest::newRow("assente") << "assente" << QPoint();
    QTest::newRow("senza colori") << "modello senza colori" << QPoint();
    QTest::newRow("largo 0") << "modello largo 0" << QPoint();
}

void TestCameraRicerca::scansione() {
    QFETCH(QString, caso);
    QFETCH(QPoint, atteso);
    const Caso k = casi().at(caso)();
    const std::optional<QPoint> trovato = ScansionaImmagine(k.fotogramma, k.modello);
    QCOMPARE(trovato.value_or(QPoint()), atteso);
}

// Frames and pictures of two colours, so that candidates open, run on past the row's end and fail
// everywhere: for every size up to 80 x 60 the scan ends, stays inside the frame and the picture (checked
// in debug builds), and a find is a candidate start. (A candidate still open when its rows run past row
// 60 - H ends the scan, so a picture further on can be missed; that is the scan's rule.)
void TestCameraRicerca::scansioneCasuale() {
    QRandomGenerator caso(42);
    int trovate = 0;
    for (int giro = 0; giro < 3000; ++giro) {
        Fotogramma f;
        for (int r = 1; r <= Righe; ++r)
            for (int c = 1; c <= Colonne; ++c)
                f.imposta(c, r, caso.bounded(2) ? Blu : 0);
        const int w = 1 + int(caso.bounded(giro < 2900 ? 6 : Colonne));
        const int h = 1 + int(caso.bounded(giro < 2900 ? 6 : Righe));
        Immagine m{w, h, {}};
        const int x = 1 + int(caso.bounded(Colonne - w + 1));
        const int y = 1 + int(caso.bounded(Righe - h + 1));
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                m.colori.push_back(f.colore(x + c, y + r));
        if (const std::optional<QPoint> t = ScansionaImmagine(f, m)) {
            ++trovate;
            QVERIFY(t->x() >= 1 && t->x() <= Colonne - w);
            QVERIFY(t->y() >= 1 && t->y() <= Righe - h);
        }
    }
    QVERIFY(trovate > 2000);
}

namespace {
QByteArray record(const QByteArray& nome, const Immagine& m) {
    QByteArray dati = QByteArray::number(m.larghezza) + ',' + QByteArray::number(m.altezza);
    for (const std::uint32_t c : m.colori)
        dati += ',' + QByteArray::number(c);
    return RecordImmagine::Componi(nome, dati);
}

LibreriaImmagini libreria(const QList<QByteArray>& records) {
    LibreriaImmagini lib;
    lib.CaricaDati(records.join('\r'));
    return lib;
}
} // namespace

void TestCameraRicerca::nessunaCercata() {
    Fotogramma f = pieno(0);
    LibreriaImmagini lib = libreria({record("A", modello(1, 1, 0))});
    QVERIFY(!CercaImmagini(f, lib));
    lib.ImpostaImmagineDaCercare(0, -1);
    QCOMPARE(CercaImmagini(f, lib)->posizione, 0);
    lib.ImpostaImmagineDaCercare(0, 0);
    QVERIFY(!CercaImmagini(f, lib));
}

// Three pictures all in the frame: only the second is searched after loading.
void TestCameraRicerca::soloLaSecondaAllAvvio() {
    const Immagine a = variegata(3, 3, 100), b = variegata(3, 3, 200000), c = variegata(3, 3, 400000);
    Fotogramma f = pieno(Blu);
    dipingi(f, a, 5, 5);
    dipingi(f, b, 20, 20);
    dipingi(f, c, 40, 40);
    const LibreriaImmagini lib = libreria({record("A", a), record("B", b), record("C", c)});
    const std::optional<ImmagineTrovata> t = CercaImmagini(f, lib);
    QVERIFY(t);
    QCOMPARE(t->posizione, 1);
    QCOMPARE(QPoint(t->colonna, t->riga), QPoint(20, 20));
    QCOMPARE(QSize(t->larghezza, t->altezza), QSize(3, 3));
}

// Both flagged and present: the one earlier in the library wins, wherever it is in the frame.
void TestCameraRicerca::primaDelleDuePresenti() {
    const Immagine a = variegata(2, 2, 100), b = variegata(4, 1, 300000);
    Fotogramma f = pieno(Blu);
    dipingi(f, a, 50, 40);
    dipingi(f, b, 2, 2);
    LibreriaImmagini lib = libreria({record("A", a), record("B", b)});
    lib.ImpostaImmagineDaCercare(0, -1);
    const std::optional<ImmagineTrovata> t = CercaImmagini(f, lib);
    QVERIFY(t);
    QCOMPARE(t->posizione, 0);
    QCOMPARE(QPoint(t->colonna, t->riga), QPoint(50, 40));
}

// Records that cannot be pictures are passed over; the next flagged one is still searched.
void TestCameraRicerca::illeggibiliSaltate() {
    const Immagine b = modello(1, 1, 0);
    LibreriaImmagini lib = libreria({"\"Vuota\",0,0", "\"Larga\",81,1", "\"Corta\",2,2,0,0,0", "",
                                     "senza virgole", "\"Alta\",1,61", record("B", b)});
    for (int p = 0; p < lib.conta(); ++p)
        lib.ImpostaImmagineDaCercare(p, -1);
    const std::optional<ImmagineTrovata> t = CercaImmagini(pieno(0), lib);
    QVERIFY(t);
    QCOMPARE(t->posizione, 6);
}

void TestCameraRicerca::oltreLaPosizione255() {
    QList<QByteArray> records;
    for (int i = 0; i < 300; ++i)
        records << record("N" + QByteArray::number(i), modello(1, 1, std::uint32_t(i) * 30000));
    LibreriaImmagini lib = libreria(records);
    lib.ImpostaImmagineDaCercare(1, 0);
    lib.ImpostaImmagineDaCercare(299, -1);
    lib.ImpostaImmagineDaCercare(256, -1);
    // Only picture 299's colour is in the frame; 299 - 256 = 43 would be another picture.
    Fotogramma f = pieno(Blu);
    f.imposta(30, 20, 299 * 30000);
    const std::optional<ImmagineTrovata> t = CercaImmagini(f, lib);
    QVERIFY(t);
    QCOMPARE(t->posizione, 299);
    QCOMPARE(QPoint(t->colonna, t->riga), QPoint(30, 20));
    QCOMPARE(lib.nome(t->posizione), QByteArray("N299"));
}

void TestCameraRicerca::segno_data() {
    QTest::addColumn<QRect>("trovata"); // column, row, W, H
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QRect>("contorno");
    QTest::addColumn<QPoint>("etichetta");
    QTest::addColumn<int>("punti");
    QTest::newRow("1x1 in (1,1), zoom 3") << QRect(1, 1, 1, 1) << 3 << QRect(3, 3, 3, 3) << QPoint(0, 3) << 9;
    QTest::newRow("1x1 in (1,1), zoom 1") << QRect(1, 1, 1, 1) << 1 << QRect(1, 1, 1, 1) << QPoint(0, 1) << 3;
    QTest::newRow("20x10 in (5,7), zoom 2")
        << QRect(5, 7, 20, 10) << 2 << QRect(10, 14, 40, 20) << QPoint(8, 32) << 6;
}

void TestCameraRicerca::segno() {
    QFETCH(QRect, trovata);
    QFETCH(int, zoom);
    QFETCH(QRect, contorno);
    QFETCH(QPoint, etichetta);
    QFETCH(int, punti);
    const SegnoRilevamento s =
        SegnoPer(ImmagineTrovata{0, trovata.x(), trovata.y(), trovata.width(), trovata.height()}, zoom);
    QCOMPARE(s.contorno, contorno);
    QCOMPARE(s.etichetta, etichetta);
    QCOMPARE(s.puntiCarattere, punti);
}

QTEST_APPLESS_MAIN(TestCameraRicerca)
#include "tst_camera_ricerca.moc"
