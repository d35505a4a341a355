// The robot's files on a real desktop: "Esplora Risorse", opened from the toolbar, lists the robot's root
// (its media as folders, its files); a double click on the file the listing put first downloads it into
// the program's folder, byte for byte.
#include "DesktopProgramma.h"
#include "DesktopTest.h"
#include "Hex.h"
#include "common/Twips.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

class TestDesktopEsploraFile : public TestSulDesktop {
    Q_OBJECT
private slots:
    void elencoEScaricamento();
};

void TestDesktopEsploraFile::elencoEScaricamento() {
    // The robot's storage: the three media and one file of every byte value, in no order.
    QTemporaryDir memoria;
    QVERIFY(memoria.isValid());
    for (const char* cartella : {"disk", "mmc", "usb"})
        QVERIFY(QDir(memoria.path()).mkdir(QString::fromLatin1(cartella)));
    QByteArray dati(20000, '\0');
    QRandomGenerator generatore(14);
    for (char& c : dati)
        c = char(generatore.bounded(256));
    QFile file(memoria.filePath(QStringLiteral("dati.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size());
    file.close();

    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia({QStringLiteral("--files"), memoria.path()}), qPrintable(p.errore()));
    const int da = p.ricevutiFinora();
    p.clicBarra(7);
    const FinestraX esplora = p.attendi(QStringLiteral("Esplora Risorse"));
    QVERIFY2(esplora.valida() && p.attendiAttiva(esplora), qPrintable(p.finestre()));

    // The root listing: opened on channel 1, its four entries and its end asked for, the channel closed.
    QVERIFY2(p.robot.attendiRicevuti(hex("29 01"), 1, da), qPrintable(mostraHex(p.robot.ricevuti().mid(da))));
    QVERIFY(p.robot.ricevuti().indexOf(hex("28 10 00"), da) >= 0);
    QCOMPARE(p.robot.quante(hex("2E 01"), da), 5);

    // The file list (at 2640, 360) shows dati.bin first, at its top left.
    const int primaDelFile = p.ricevutiFinora();
    p.schermo.doppioClic(puntoProgettato(esplora, QPoint(twipsInPixel(2640) + 20, twipsInPixel(360) + 8)));
    QVERIFY2(p.robot.attendiRicevuti(hex("28 01 08") + "dati.bin", 1, primaDelFile),
             qPrintable(mostraHex(p.robot.ricevuti().mid(primaDelFile))));
    QTRY_VERIFY_WITH_TIMEOUT(p.leggi(QStringLiteral("dati.bin")) == dati, 10000);
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

QTEST_GUILESS_MAIN(TestDesktopEsploraFile)
#include "tst_desktop_esplora_file.moc"
