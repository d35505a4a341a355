// A picture library far bigger than memory in the program's folder (a sparse file costs no disk): the
// real program starts as with one it cannot read, connects, shows its windows and ends on SIGTERM, and the
// file is still there as it was.
#include "DesktopProgramma.h"
#include "DesktopTest.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

class TestDesktopFileGrandi : public TestSulDesktop {
    Q_OBJECT
private slots:
    void libreriaDiCentoGB();
};

void TestDesktopFileGrandi::libreriaDiCentoGB() {
    constexpr qint64 CentoGB = qint64(100) << 30;
    ProgrammaSulDesktop p;
    QFile libreria(p.file(QStringLiteral("Immagini.dat")));
    QVERIFY(libreria.open(QIODevice::WriteOnly) && libreria.resize(CentoGB));
    libreria.close();

    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    p.clicBarra(8);
    const FinestraX immagini = p.attendi(QStringLiteral("Immagini acquisite"));
    QVERIFY2(immagini.valida(), qPrintable(p.finestre()));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
    QCOMPARE(QFileInfo(libreria.fileName()).size(), CentoGB);
}

QTEST_GUILESS_MAIN(TestDesktopFileGrandi)
#include "tst_desktop_file_grandi.moc"
