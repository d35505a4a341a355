// The camera's video: pixel decoding, zoom, rows gathered into frames, and the capture of a selection
// from window pixels to camera pixels.
#include "camera/Acquisizione.h"
#include "camera/Fotogramma.h"
#include "camera/RicezioneVideo.h"

#include <QtTest>

using namespace Video;

namespace {
// Packs the channels with red in the low byte and blue in the high byte; for example,
// colore(255,0,0) is 255 and colore(0,0,255) is 16711680, the values the decoding table expects.
constexpr std::uint32_t colore(int r, int g, int b) {
    return std::uint32_t(r + 256 * g + 65536 * b);
}

// A row whose pixel c has the high byte `riga` and the low byte c: every pixel of a frame differs.
QByteArray rigaDiProva(int riga) {
    // Pixel c takes two bytes: its high byte at index 2c-2 and its low byte at 2c-1.
    // CalcolaColore(riga, c) is therefore the expected colour of column c.
    QByteArray b(ByteRiga, '\0');
    for (int c = 1; c <= Colonne; ++c) {
        b[2 * c - 2] = char(riga);
        b[2 * c - 1] = char(c);
    }
    return b;
}

// Every pixel of the frame different: column + 100 x row.
Fotogramma fotogrammaNumerato() {
    // Each value identifies its own cell. For example, (1,1) is 101 and (80,60) is 6080, and later
    // checks rely on these numbers.
    Fotogramma f;
    for (int r = 1; r <= Righe; ++r)
        for (int c = 1; c <= Colonne; ++c)
            f.imposta(c, r, std::uint32_t(c + 100 * r));
    return f;
}
} // namespace

// Lets a QTest data column hold Selezione::Esito values.
Q_DECLARE_METATYPE(Video::Selezione::Esito)

class TestCameraVideo : public QObject {
    Q_OBJECT
private slots:
    void calcolaColore_data();
    void calcolaColore();
    void ingrandimento_data();
    void ingrandimento();
    void righeInFotogrammi();
    void azzeraARigaCominciata();
    void righeCorteELunghe();
    void fotogrammaComeImmagine();
    void fuoriDalFotogramma();

    void regioneDaSelezione_data();
    void regioneDaSelezione();
    void immagineCatturata();
    void anteprimaDueRigheAllaVolta_data();
    void anteprimaDueRigheAllaVolta();
    void regioneFuoriTagliata();
};

// The two bytes form a 5-6-5 value: red in the top five bits of the high byte, green across both
// bytes, and blue in the low five bits. Each channel is scaled to 0..255 with truncation.
void TestCameraVideo::calcolaColore_data() {
    QTest::addColumn<int>("alto");
    QTest::addColumn<int>("basso");
    QTest::addColumn<uint>("atteso");
    QTest::newRow("bianco") << 0xFF << 0xFF << uint(16777215);
    QTest::newRow("rosso") << 0xF8 << 0x00 << uint(255);
    QTest::newRow("verde") << 0x07 << 0xE0 << uint(65280);
    QTest::newRow("blu") << 0x00 << 0x1F << uint(16711680);
    QTest::newRow("nero") << 0x00 << 0x00 << uint(0);
    // Worked example for 0x8410: red and blue are 16, giving 16*255/31 = 131, and green is 32,
    // giving 32*255/63 = 129.
    QTest::newRow("grigio 84 10") << 0x84 << 0x10 << uint(colore(131, 129, 131));
    // Worked example for 0x1234: red 2 gives 16, green 17 gives 68, and blue 20 gives 164.
    QTest::newRow("12 34") << 0x12 << 0x34 << uint(colore(16, 68, 164));
    // The green's upper bits come from the high byte, the lower from the low byte.
    QTest::newRow("verde alto") << 0x07 << 0x00 << uint(colore(0, 56 * 255 / 63, 0));
    QTest::newRow("verde basso") << 0x00 << 0xE0 << uint(colore(0, 7 * 255 / 63, 0));
}

void TestCameraVideo::calcolaColore() {
    QFETCH(int, alto);
    QFETCH(int, basso);
    QFETCH(uint, atteso);
    QCOMPARE(uint(CalcolaColore(static_cast<unsigned char>(alto), static_cast<unsigned char>(basso))),
             atteso);
}

// The expected values follow the integer quotient of twips by 120 times the factor; for example,
// 2955/1200 = 2 and 3599/1200 = 2. A zero factor yields 0 rather than a division.
void TestCameraVideo::ingrandimento_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("fattore");
    QTest::addColumn<int>("atteso");
    QTest::newRow("2955") << 2955 << 10 << 2;
    QTest::newRow("1199") << 1199 << 10 << 0;
    QTest::newRow("1200") << 1200 << 10 << 1;
    QTest::newRow("3599") << 3599 << 10 << 2;
    QTest::newRow("3600") << 3600 << 10 << 3;
    QTest::newRow("zero") << 0 << 10 << 0;
    QTest::newRow("video non avviato") << 2955 << 0 << 0;
}

void TestCameraVideo::ingrandimento() {
    QFETCH(int, twips);
    QFETCH(int, fattore);
    QFETCH(int, atteso);
    QCOMPARE(Ingrandimento(twips, fattore), atteso);
}

// 59 rows only store; the 60th completes the frame and the count is back to 0; the 61st is row 1 of the
// next frame.
void TestCameraVideo::righeInFotogrammi() {
    RicezioneVideo v;
    for (int r = 1; r < Righe; ++r) {
        QCOMPARE(v.CalcolaRiga(rigaDiProva(r)), RicezioneVideo::Esito::RigaMemorizzata);
        QCOMPARE(v.rigaCorrente(), r);
    }
    QCOMPARE(v.CalcolaRiga(rigaDiProva(Righe)), RicezioneVideo::Esito::FotogrammaCompleto);
    QCOMPARE(v.rigaCorrente(), 0);
    for (int r = 1; r <= Righe; ++r)
        for (int c = 1; c <= Colonne; ++c)
            QCOMPARE(v.fotogramma().colore(c, r),
                     CalcolaColore(static_cast<unsigned char>(r), static_cast<unsigned char>(c)));

    // High byte 200 is outside 1..60. It only marks this row as the new row 1.
    QCOMPARE(v.CalcolaRiga(rigaDiProva(200)), RicezioneVideo::Esito::RigaMemorizzata);
    QCOMPARE(v.rigaCorrente(), 1);
    QCOMPARE(v.fotogramma().colore(5, 1), CalcolaColore(200, 5));
    QCOMPARE(v.fotogramma().colore(5, 2), CalcolaColore(2, 5)); // the rest is the last frame's
}

// "Azzera" (exactly) puts the next row at the top; any other text is a row.
void TestCameraVideo::azzeraARigaCominciata() {
    RicezioneVideo v;
    for (int r = 1; r <= 30; ++r)
        v.CalcolaRiga(rigaDiProva(r));
    QCOMPARE(v.CalcolaRiga(QByteArrayLiteral("Azzera")), RicezioneVideo::Esito::Azzerata);
    QCOMPARE(v.rigaCorrente(), 0);
    v.CalcolaRiga(rigaDiProva(77));
    QCOMPARE(v.fotogramma().colore(1, 1), CalcolaColore(77, 1));

    // The match is case-sensitive, so this six-byte text counts as a short row and advances the
    // count from 1 to 2.
    QCOMPARE(v.CalcolaRiga(QByteArrayLiteral("azzera")), RicezioneVideo::Esito::RigaMemorizzata);
    QCOMPARE(v.rigaCorrente(), 2);
    for (int r = 3; r < Righe; ++r)
        v.CalcolaRiga(rigaDiProva(r));
    QCOMPARE(v.CalcolaRiga(rigaDiProva(Righe)), RicezioneVideo::Esito::FotogrammaCompleto);
}

// The input processor hands up to 161 bytes; only the first 160 count. A short row still counts as a
// row, its missing pixels black.
void TestCameraVideo::righeCorteELunghe() {
    RicezioneVideo v;
    // A 161st byte is appended, and the test checks that it does not disturb column 80.
    QByteArray lunga = rigaDiProva(9) + QByteArray(1, char(0xFF));
    v.CalcolaRiga(lunga);
    QCOMPARE(v.fotogramma().colore(80, 1), CalcolaColore(9, 80));
    // Three bytes give column 1 a full pixel and column 2 only its high byte. Everything after
    // that is black.
    QByteArray corta = rigaDiProva(9).left(3);
    v.CalcolaRiga(corta);
    QCOMPARE(v.rigaCorrente(), 2);
    QCOMPARE(v.fotogramma().colore(1, 2), CalcolaColore(9, 1));
    QCOMPARE(v.fotogramma().colore(2, 2), CalcolaColore(9, 0)); // its low byte is missing
    QCOMPARE(v.fotogramma().colore(80, 2), 0u);
    // Even an empty array counts as a row.
    v.CalcolaRiga(QByteArray());
    QCOMPARE(v.rigaCorrente(), 3);
}

// Frame cells are 1-based and image pixels 0-based, so (1,1) lands at (0,0). The low byte becomes
// the red channel of qRgb.
void TestCameraVideo::fotogrammaComeImmagine() {
    Fotogramma f;
    f.imposta(1, 1, colore(255, 0, 0));
    f.imposta(80, 60, colore(1, 2, 3));
    f.imposta(2, 1, colore(0, 0, 255));
    const QImage img = f.immagine();
    QCOMPARE(img.size(), QSize(80, 60));
    QCOMPARE(img.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(1, 0), qRgb(0, 0, 255));
    QCOMPARE(img.pixel(79, 59), qRgb(1, 2, 3));
    QCOMPARE(img.pixel(40, 30), qRgb(0, 0, 0));
}

// Writes outside 1..80 x 1..60 are ignored and reads there give 0. The corner values confirm that
// nothing inside was overwritten.
void TestCameraVideo::fuoriDalFotogramma() {
    Fotogramma f = fotogrammaNumerato();
    f.imposta(0, 1, 7);
    f.imposta(81, 1, 7);
    f.imposta(1, 61, 7);
    QCOMPARE(f.colore(0, 1), 0u);
    QCOMPARE(f.colore(81, 60), 0u);
    QCOMPARE(f.colore(1, 61), 0u);
    QCOMPARE(f.colore(80, 60), 6080u);
    QCOMPARE(f.colore(1, 1), 101u);
}

void TestCameraVideo::regioneDaSelezione_data() {
    using E = Selezione::Esito;
    QTest::addColumn<QRect>("rettangolo");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<Selezione::Esito>("esito");
    QTest::addColumn<QRect>("regione"); // x, y, W, H

    // Each window value is divided by the zoom: 30/3 = 10, 45/3 = 15, 60/3 = 20 and 30/3 = 10. The
    // region's x and y are offsets, so this covers columns 11..30.
    QTest::newRow("zoom 3: 30/45/60/30") << QRect(30, 45, 60, 30) << 3 << E::Valida << QRect(10, 15, 20, 10);
    // The start 210/3 = 70 leaves 80 - 70 = 10 columns, so the width of 20 is cut to 10.
    QTest::newRow("oltre il bordo destro") << QRect(210, 30, 60, 6) << 3 << E::Valida << QRect(70, 10, 10, 2);
    QTest::newRow("oltre il bordo in basso")
        << QRect(30, 150, 6, 60) << 3 << E::Valida << QRect(10, 50, 2, 10);
    // 2/3 and 1/3 round down to 0, and the origin is raised to 1. The size stays 30/3 = 10.
    QTest::newRow("margine in alto a sinistra")
        << QRect(2, 1, 30, 30) << 3 << E::Valida << QRect(1, 1, 10, 10);
    // 237/3 = 79 leaves one column, so the width of 10 is cut to 1.
    QTest::newRow("ultima colonna") << QRect(237, 3, 30, 3) << 3 << E::Valida << QRect(79, 1, 1, 1);
    QTest::newRow("arrotondata per difetto")
        << QRect(31, 47, 62, 32) << 3 << E::Valida << QRect(10, 15, 20, 10);
    // With the origin at 1, the largest region is 80 - 1 by 60 - 1.
    QTest::newRow("zoom 1, tutto il riquadro")
        << QRect(0, 0, 500, 500) << 1 << E::Valida << QRect(1, 1, 79, 59);

    QTest::newRow("zoom 0") << QRect(30, 45, 60, 30) << 0 << E::ZoomNullo << QRect();
    // Sizes below one camera pixel after division, such as 1/3 or 2/3, give an empty selection.
    QTest::newRow("click senza trascinare") << QRect(30, 45, 1, 1) << 3 << E::Vuota << QRect();
    QTest::newRow("meno di un passo in larghezza") << QRect(30, 45, 2, 30) << 3 << E::Vuota << QRect();
    QTest::newRow("meno di un passo in altezza") << QRect(30, 45, 30, 2) << 3 << E::Vuota << QRect();
    // 240/3 = 80 leaves no column after the start. The bottom cases fail the same way at 180/3 =
    // 60.
    QTest::newRow("inizia sul bordo destro") << QRect(240, 45, 30, 30) << 3 << E::Vuota << QRect();
    QTest::newRow("inizia oltre il bordo destro") << QRect(300, 45, 30, 30) << 3 << E::Vuota << QRect();
    QTest::newRow("inizia sul bordo in basso") << QRect(30, 180, 30, 30) << 3 << E::Vuota << QRect();
    // A tall picture box: 300 must not wrap to row 44.
    QTest::newRow("molto in basso") << QRect(10, 300, 5, 5) << 1 << E::Vuota << QRect();
    // 10 + 300 overruns the frame, so the width is cut to 80 - 10 = 70.
    QTest::newRow("larghezza enorme") << QRect(10, 10, 300, 5) << 1 << E::Valida << QRect(10, 10, 70, 5);
}

void TestCameraVideo::regioneDaSelezione() {
    QFETCH(QRect, rettangolo);
    QFETCH(int, zoom);
    QFETCH(Selezione::Esito, esito);
    QFETCH(QRect, regione);
    const Selezione s = RegioneDaSelezione(rettangolo.left(), rettangolo.top(), rettangolo.width(),
                                           rettangolo.height(), zoom);
    QCOMPARE(s.esito, esito);
    if (esito != Selezione::Esito::Valida) return;
    QCOMPARE(QRect(s.regione.x, s.regione.y, s.regione.larghezza, s.regione.altezza), regione);
    // Every valid region must end inside the frame.
    QVERIFY(s.regione.x + s.regione.larghezza <= Colonne);
    QVERIFY(s.regione.y + s.regione.altezza <= Righe);
}

// The picture is columns 11..30 of rows 16..25 of the frame, and a copy: later frames leave it alone.
void TestCameraVideo::immagineCatturata() {
    // The offset {10,15} maps picture cell (1,1) to frame cell (11,16), whose value is 11 + 1600.
    Fotogramma f = fotogrammaNumerato();
    const ImmagineCatturata img(f, RegioneAcquisita{10, 15, 20, 10});
    // The frame is changed after the capture. The next checks still see the old value, which shows
    // the picture holds its own copy.
    f.imposta(11, 16, 999999);
    QCOMPARE(img.larghezza(), 20);
    QCOMPARE(img.altezza(), 10);
    QCOMPARE(img.colore(1, 1), 11u + 1600u);
    QCOMPARE(img.colore(20, 10), 30u + 2500u);
    // Cells outside the captured size read as 0.
    QCOMPARE(img.colore(21, 1), 0u);

    // The data is width and height followed by W*H colours row by row, giving 2 + 200 fields.
    const QList<QByteArray> campi = img.DatiAcquisiti().split(',');
    QCOMPARE(campi.size(), 2 + 200);
    QCOMPARE(campi[0], QByteArray("20"));
    QCOMPARE(campi[1], QByteArray("10"));
    QCOMPARE(campi[2], QByteArray("1611"));
    QCOMPARE(campi[2 + 20], QByteArray("1711")); // row 2 follows row 1
    QCOMPARE(campi.last(), QByteArray("2530"));

    const QImage q = img.immagine();
    QCOMPARE(q.size(), QSize(20, 10));
    // The QImage pixel goes through the same colour-to-RGB conversion as the frame.
    QCOMPARE(q.pixel(19, 9), Video::rgbDaColore(2530));
}

void TestCameraVideo::anteprimaDueRigheAllaVolta_data() {
    QTest::addColumn<int>("altezza");
    QTest::addColumn<QList<int>>("passi");
    // Two rows come at capture time and two more on each step, capped at the height. Five rows
    // therefore give 2, 4, 5.
    QTest::newRow("5 righe") << 5 << QList<int>{2, 4, 5};
    QTest::newRow("4 righe") << 4 << QList<int>{2, 4};
    QTest::newRow("1 riga") << 1 << QList<int>{1};
}

// Rows 1 and 2 at the capture, then two per tick; the last step completes the preview.
void TestCameraVideo::anteprimaDueRigheAllaVolta() {
    QFETCH(int, altezza);
    QFETCH(QList<int>, passi);
    ImmagineCatturata img(fotogrammaNumerato(), RegioneAcquisita{1, 1, 3, altezza});
    for (int i = 0; i < passi.size(); ++i) {
        QVERIFY(!img.completa());
        QCOMPARE(img.AvanzaAnteprima(), passi[i]);
    }
    QVERIFY(img.completa());
    // Once complete, further steps keep returning the full height.
    QCOMPARE(img.AvanzaAnteprima(), altezza);
}

// A region handed in by hand that reaches outside the frame is cut to it.
void TestCameraVideo::regioneFuoriTagliata() {
    // Columns 76..80 and rows 76..80 are impossible, so rows 56..60 and columns 76..80 remain, a 5
    // x 5 picture. Its cell (5,5) is frame cell (80,60), with value 6080.
    const ImmagineCatturata img(fotogrammaNumerato(), RegioneAcquisita{75, 55, 20, 20});
    QCOMPARE(img.larghezza(), 5);
    QCOMPARE(img.altezza(), 5);
    QCOMPARE(img.colore(5, 5), 6080u);
    // A start past column 80 leaves nothing, and the data is then only "0,0".
    const ImmagineCatturata fuori(fotogrammaNumerato(), RegioneAcquisita{90, 1, 5, 5});
    QCOMPARE(fuori.larghezza(), 0);
    QCOMPARE(fuori.altezza(), 0);
    QCOMPARE(fuori.DatiAcquisiti(), QByteArray("0,0"));
}

// Runs the slots without creating an application object. The moc include that follows supplies the
// Q_OBJECT code for this class, which is declared in this .cpp.
QTEST_APPLESS_MAIN(TestCameraVideo)
#include "tst_camera_video.moc"
