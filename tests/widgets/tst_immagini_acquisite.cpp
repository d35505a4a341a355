// The acquired-pictures window in the whole program: opened from the toolbar, its list of names without
// ticks, a click drawing the picture at twice its size and copying its tick to the search flag, pictures
// past position 255, records that are no picture, a reopened window that changes nothing by being
// activated, the memory a large library's list costs, and the window's icon.
#include "ProgrammaDiProva.h"
#include "camera/LibreriaImmagini.h"
#include "camera/frmImmaginiAcquisite.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QLabel>
#include <QListView>
#include <QtTest>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
struct Banco {
    ProgrammaDiProva p;

    explicit Banco(const QByteArray& libreria) {
        p.cartella.scrivi(QStringLiteral("Immagini.dat"), libreria);
        // As the start-up loads it.
        libreria_().Carica(QStringLiteral("Immagini.dat"));
    }
    LibreriaImmagini& libreria_() { return p.app.libreriaImmagini(); }
    frmImmaginiAcquisite* apri() {
        QTest::mouseClick(p.w().barraPulsanti()->pulsante(8), Qt::LeftButton);
        return p.app.immaginiAcquisiteCaricata() ? p.app.immaginiAcquisite() : nullptr;
    }
    static QAbstractItemModel* modello(frmImmaginiAcquisite* f) { return f->lstImgAcquisite()->model(); }
    static QModelIndex voce(frmImmaginiAcquisite* f, int riga) { return modello(f)->index(riga, 0); }
    static int righe(frmImmaginiAcquisite* f) { return modello(f)->rowCount(); }
    static QString nome(frmImmaginiAcquisite* f, int riga) { return voce(f, riga).data().toString(); }
    static Qt::CheckState spunta(frmImmaginiAcquisite* f, int riga) {
        return voce(f, riga).data(Qt::CheckStateRole).value<Qt::CheckState>();
    }
    static void spunta(frmImmaginiAcquisite* f, int riga, Qt::CheckState s) {
        QVERIFY(modello(f)->setData(voce(f, riga), s, Qt::CheckStateRole));
    }
    QStringList nomi(frmImmaginiAcquisite* f) {
        QStringList n;
        for (int i = 0; i < righe(f); ++i)
            n << nome(f, i);
        return n;
    }
    bool nessunaSpunta(frmImmaginiAcquisite* f) {
        for (int i = 0; i < righe(f); ++i)
            if (spunta(f, i) != Qt::Unchecked) return false;
        return true;
    }
    // A real click on an entry's text.
    void clic(frmImmaginiAcquisite* f, int riga) {
        QListView* l = f->lstImgAcquisite();
        l->scrollTo(voce(f, riga));
        const QRect r = l->visualRect(voce(f, riga));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(r.right() - 4, r.center().y()));
    }
    // A real click on an entry's tick box.
    void clicSpunta(frmImmaginiAcquisite* f, int riga) {
        QListView* l = f->lstImgAcquisite();
        l->scrollTo(voce(f, riga));
        QStyleOptionViewItem opzione;
        opzione.initFrom(l->viewport());
        opzione.rect = l->visualRect(voce(f, riga));
        opzione.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        opzione.text = nome(f, riga);
        const QRect casella = l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opzione, l);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, casella.center());
    }
    QImage disegno(frmImmaginiAcquisite* f) { return f->imgSelezionata()->pixmap().toImage(); }
};

QByteArray record(const QByteArray& nome, int w, int h, quint32 colore) {
    QByteArray r = '"' + nome + "\"," + QByteArray::number(w) + ',' + QByteArray::number(h);
    for (int i = 0; i < w * h; ++i)
        r += ',' + QByteArray::number(colore);
    return r;
}

// Bytes the heap holds for the program; 0 where the C library cannot tell.
qint64 heapInUso() {
#ifdef __GLIBC__
    return qint64(mallinfo2().uordblks);
#else
    return 0;
#endif
}
} // namespace

class TestImmaginiAcquisite : public QObject {
    Q_OBJECT
private slots:
    void elencoEClic();
    void disegnoADoppiaDimensione();
    void oltreLaPosizione255_data();
    void oltreLaPosizione255();
    void recordSenzaImmagine_data();
    void recordSenzaImmagine();
    void riaperta();
    void libreriaGrande();
    void senzaIcona();
};

void TestImmaginiAcquisite::elencoEClic() {
    Banco b(record("Gatto", 1, 1, 255) + '\r' + record("Ca,ne", 1, 1, 65280) + '\r' +
            record("Topo", 1, 1, 0));
    frmImmaginiAcquisite* f = b.apri();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowTitle(), QStringLiteral("Immagini acquisite"));
    // A name holding a comma reads up to two places before it; no ticks, although the start-up flagged the
    // second picture.
    QCOMPARE(b.nomi(f), QStringList({"Gatto", "C", "Topo"}));
    QVERIFY(b.nessunaSpunta(f));
    QCOMPARE(b.libreria_().ImmagineDaCercare(1), 1);

    // Clicking the second without ticking it stops its search.
    b.clic(f, 1);
    QCOMPARE(b.libreria_().ImmagineDaCercare(1), 0);
    // Ticking the first (the space bar on the selected entry) and clicking it: searched.
    b.clic(f, 0);
    QTest::keyClick(f->lstImgAcquisite(), Qt::Key_Space);
    QCOMPARE(b.spunta(f, 0), Qt::Checked);
    b.clic(f, 0);
    QCOMPARE(b.libreria_().ImmagineDaCercare(0), -1);
    QCOMPARE(b.libreria_().PosizioniDaCercare(), std::vector<int>({0}));
    // Unticked again: no longer searched.
    b.spunta(f, 0, Qt::Unchecked);
    b.clic(f, 0);
    QVERIFY(b.libreria_().PosizioniDaCercare().empty());
    // The arrow keys move the selection: the entry reached is shown and its tick copied.
    QTest::keyClick(f->lstImgAcquisite(), Qt::Key_Down);
    QCOMPARE(b.libreria_().ImmagineDaCercare(1), 0);
    b.spunta(f, 2, Qt::Checked);
    QTest::keyClick(f->lstImgAcquisite(), Qt::Key_Down);
    QCOMPARE(b.libreria_().ImmagineDaCercare(2), -1);
    // A click on a tick box ticks it and clicks the entry: searched from now on.
    b.clicSpunta(f, 1);
    QCOMPARE(b.spunta(f, 1), Qt::Checked);
    QCOMPARE(b.libreria_().ImmagineDaCercare(1), -1);
}

void TestImmaginiAcquisite::disegnoADoppiaDimensione() {
    Banco b(record("Rosso", 20, 10, 255));
    frmImmaginiAcquisite* f = b.apri();
    QVERIFY(f);
    b.clic(f, 0);
    const QImage d = b.disegno(f);
    const QRgb rosso = qRgb(255, 0, 0);
    // A 40 x 20 block from (2, 2) to (42, 22).
    QCOMPARE(d.pixel(2, 2), rosso);
    QCOMPARE(d.pixel(41, 21), rosso);
    QVERIFY(d.pixel(1, 1) != rosso);
    QVERIFY(d.pixel(42, 21) != rosso);
    QVERIFY(d.pixel(41, 22) != rosso);
}

void TestImmaginiAcquisite::oltreLaPosizione255_data() {
    QTest::addColumn<QByteArray>("fineRiga");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("CR LF") << QByteArray("\r\n");
}

void TestImmaginiAcquisite::oltreLaPosizione255() {
    QFETCH(QByteArray, fineRiga);
    QByteArray dati;
    for (int i = 0; i < 300; ++i) {
        if (i) dati += fineRiga;
        dati += record("P" + QByteArray::number(i), 1, 1, quint32(i));
    }
    Banco b(dati);
    frmImmaginiAcquisite* f = b.apri();
    QVERIFY(f);
    QCOMPARE(b.righe(f), 300);
    QCOMPARE(b.nome(f, 299), QStringLiteral("P299"));
    b.spunta(f, 299, Qt::Checked);
    b.clic(f, 299);
    // Its own picture (colour 299: red 43, green 1), not the one 256 places before.
    QCOMPARE(b.disegno(f).pixel(2, 2), qRgb(43, 1, 0));
    QCOMPARE(b.libreria_().ImmagineDaCercare(299), -1);
    QCOMPARE(b.libreria_().ImmagineDaCercare(43), 0);
}

void TestImmaginiAcquisite::recordSenzaImmagine_data() {
    QTest::addColumn<QByteArray>("dati");
    QTest::newRow("0 wide") << QByteArray("\"Vuota\",0,3");
    QTest::newRow("wider than the frame") << record("Larga", 81, 1, 255);
    QTest::newRow("fewer colours than its size") << QByteArray("\"Corta\",2,2,255,255");
    QTest::newRow("no numbers") << QByteArray("\"Niente\"");
}

void TestImmaginiAcquisite::recordSenzaImmagine() {
    QFETCH(QByteArray, dati);
    Banco b(dati);
    frmImmaginiAcquisite* f = b.apri();
    QVERIFY(f);
    b.spunta(f, 0, Qt::Checked);
    b.clic(f, 0);
    // Drawn empty; the flag is set all the same, and the search passes the record over.
    const QImage d = b.disegno(f);
    QCOMPARE(d.pixel(2, 2), d.pixel(100, 100));
    QCOMPARE(b.libreria_().ImmagineDaCercare(0), -1);
    QVERIFY(b.libreria_().ModelliDaCercare().empty());
}

void TestImmaginiAcquisite::riaperta() {
    Banco b(record("Gatto", 1, 1, 255) + '\r' + record("Cane", 1, 1, 65280));
    // Opened, activated and with the focus in its list, as the user finds it: that alone changes no flag
    // and draws nothing.
    const auto apriAttiva = [&b]() -> frmImmaginiAcquisite* {
        frmImmaginiAcquisite* f = b.apri();
        if (!f) return nullptr;
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f)) return nullptr;
        if (!QTest::qWaitFor([f] { return f->lstImgAcquisite()->hasFocus(); })) return nullptr;
        QCoreApplication::processEvents();
        return f;
    };
    frmImmaginiAcquisite* f = apriAttiva();
    QVERIFY(f);
    QCOMPARE(b.libreria_().ImmagineDaCercare(0), 0);
    QCOMPARE(b.libreria_().ImmagineDaCercare(1), 1);
    QVERIFY(f->imgSelezionata()->pixmap().isNull());

    b.spunta(f, 0, Qt::Checked);
    b.clic(f, 0);
    QCOMPARE(b.libreria_().ImmagineDaCercare(0), -1);
    f->close();
    QTRY_VERIFY(!b.p.app.immaginiAcquisiteCaricata());
    // A fresh window: the list filled afresh without ticks, the flags kept, nothing drawn.
    f = apriAttiva();
    QVERIFY(f);
    QCOMPARE(b.nomi(f), QStringList({"Gatto", "Cane"}));
    QVERIFY(b.nessunaSpunta(f));
    QCOMPARE(b.libreria_().ImmagineDaCercare(0), -1);
    QCOMPARE(b.libreria_().ImmagineDaCercare(1), 1);
    QVERIFY(f->imgSelezionata()->pixmap().isNull());
}

void TestImmaginiAcquisite::libreriaGrande() {
    if (heapInUso() == 0) QSKIP("the heap in use is known only with the GNU C library");
    // 200000 pictures of 22 bytes each, the kind that froze the program.
    constexpr int Quante = 200000;
    QByteArray dati;
    dati.reserve(Quante * 24);
    for (int i = 0; i < Quante; ++i) {
        if (i) dati += '\r';
        dati += "\"P" + QByteArray::number(1000000 + i) + "\",1,1," + QByteArray::number(i % 16777216);
    }
    Banco b(dati);
    const qint64 prima = heapInUso();
    frmImmaginiAcquisite* f = b.apri();
    QVERIFY(f);
    QVERIFY(QTest::qWaitForWindowExposed(f));
    const qint64 dopo = heapInUso();
    // The list reads the names from the library: the window costs less than half the library's bytes
    // (an item per picture cost twelve times them).
    QCOMPARE(b.righe(f), Quante);
    QVERIFY2(dopo - prima < dati.size() / 2,
             qPrintable(QStringLiteral("%1 bytes for a library of %2").arg(dopo - prima).arg(dati.size())));
    // The last picture is the file's last record.
    QCOMPARE(b.nome(f, Quante - 1), QStringLiteral("P%1").arg(1000000 + Quante - 1));
    b.spunta(f, Quante - 1, Qt::Checked);
    b.clic(f, Quante - 1);
    QCOMPARE(b.libreria_().ImmagineDaCercare(Quante - 1), -1);
    QCOMPARE(b.disegno(f).pixel(2, 2), qRgb((Quante - 1) % 256, ((Quante - 1) / 256) % 256, 3));
}

void TestImmaginiAcquisite::senzaIcona() {
    Banco b(record("Gatto", 1, 1, 255));
    frmImmaginiAcquisite* f = b.apri();
    QVERIFY(f);
    // Not the main window's icon, which a window of its would otherwise carry.
    QVERIFY(!b.p.w().windowIcon().isNull());
    QVERIFY(f->windowIcon().isNull());
    QVERIFY(f->windowHandle());
    QVERIFY(f->windowHandle()->icon().isNull());
}

QTEST_MAIN(TestImmaginiAcquisite)
#include "tst_immagini_acquisite.moc"
