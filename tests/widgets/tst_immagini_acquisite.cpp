// The acquired-pictures window in the whole program: opened from the toolbar, its list of names without
// ticks, a click drawing the picture at twice its size and copying its tick to the search flag, pictures
// past position 255, records that are no picture, and a reopened window.
#include "ProgrammaDiProva.h"
#include "camera/LibreriaImmagini.h"
#include "camera/frmImmaginiAcquisite.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QLabel>
#include <QListWidget>
#include <QtTest>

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
    QStringList nomi(frmImmaginiAcquisite* f) {
        QStringList n;
        for (int i = 0; i < f->lstImgAcquisite()->count(); ++i)
            n << f->lstImgAcquisite()->item(i)->text();
        return n;
    }
    bool nessunaSpunta(frmImmaginiAcquisite* f) {
        for (int i = 0; i < f->lstImgAcquisite()->count(); ++i)
            if (f->lstImgAcquisite()->item(i)->checkState() != Qt::Unchecked) return false;
        return true;
    }
    // A real click on an entry's text.
    void clic(frmImmaginiAcquisite* f, int riga) {
        QListWidget* l = f->lstImgAcquisite();
        l->scrollToItem(l->item(riga));
        const QRect r = l->visualItemRect(l->item(riga));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(r.right() - 4, r.center().y()));
    }
    QImage disegno(frmImmaginiAcquisite* f) { return f->imgSelezionata()->pixmap().toImage(); }
};

QByteArray record(const QByteArray& nome, int w, int h, quint32 colore) {
    QByteArray r = '"' + nome + "\"," + QByteArray::number(w) + ',' + QByteArray::number(h);
    for (int i = 0; i < w * h; ++i)
        r += ',' + QByteArray::number(colore);
    return r;
}
} // namespace

class TestImmaginiAcquisite : public QObject {
    Q_OBJECT
private slots:
    void elencoEClic();
    void disegnoADoppiaDimensione();
    void oltreLaPosizione255();
    void recordSenzaImmagine_data();
    void recordSenzaImmagine();
    void riaperta();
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
    QCOMPARE(f->lstImgAcquisite()->item(0)->checkState(), Qt::Checked);
    b.clic(f, 0);
    QCOMPARE(b.libreria_().ImmagineDaCercare(0), -1);
    QCOMPARE(b.libreria_().PosizioniDaCercare(), std::vector<int>({0}));
    // Unticked again: no longer searched.
    f->lstImgAcquisite()->item(0)->setCheckState(Qt::Unchecked);
    b.clic(f, 0);
    QVERIFY(b.libreria_().PosizioniDaCercare().empty());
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

void TestImmaginiAcquisite::oltreLaPosizione255() {
    QByteArray dati;
    for (int i = 0; i < 300; ++i) {
        if (i) dati += '\r';
        dati += record("P" + QByteArray::number(i), 1, 1, quint32(i));
    }
    Banco b(dati);
    frmImmaginiAcquisite* f = b.apri();
    QVERIFY(f);
    QCOMPARE(f->lstImgAcquisite()->count(), 300);
    QCOMPARE(f->lstImgAcquisite()->item(299)->text(), QStringLiteral("P299"));
    f->lstImgAcquisite()->item(299)->setCheckState(Qt::Checked);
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
    f->lstImgAcquisite()->item(0)->setCheckState(Qt::Checked);
    b.clic(f, 0);
    // Drawn empty; the flag is set all the same, and the search passes the record over.
    const QImage d = b.disegno(f);
    QCOMPARE(d.pixel(2, 2), d.pixel(100, 100));
    QCOMPARE(b.libreria_().ImmagineDaCercare(0), -1);
    QVERIFY(b.libreria_().ModelliDaCercare().empty());
}

void TestImmaginiAcquisite::riaperta() {
    Banco b(record("Gatto", 1, 1, 255) + '\r' + record("Cane", 1, 1, 65280));
    frmImmaginiAcquisite* f = b.apri();
    QVERIFY(f);
    f->lstImgAcquisite()->item(0)->setCheckState(Qt::Checked);
    b.clic(f, 0);
    f->close();
    QTRY_VERIFY(!b.p.app.immaginiAcquisiteCaricata());
    // A fresh window: the list filled afresh without ticks, the flags kept.
    f = b.apri();
    QVERIFY(f);
    QCOMPARE(b.nomi(f), QStringList({"Gatto", "Cane"}));
    QVERIFY(b.nessunaSpunta(f));
    QCOMPARE(b.libreria_().ImmagineDaCercare(0), -1);
    QCOMPARE(b.libreria_().ImmagineDaCercare(1), 1);
}

QTEST_MAIN(TestImmaginiAcquisite)
#include "tst_immagini_acquisite.moc"
