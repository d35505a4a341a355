// A port that cannot be opened, in the real program: an ordinary empty file stands as COM5 in its folder
// and "Porta COM" names port 5 (as Options writes it). Connetti brings the error box, which says why in
// Italian, reason first, and shows none of the system's English ("Inappropriate ioctl for device"); the
// texts are found on the screen as the box draws them. Port 3 again, the program connects as usual.
#include "DesktopProgramma.h"
#include "DesktopScritte.h"
#include "DesktopTest.h"
#include "Hex.h"

#include <QtTest>

class TestDesktopPorta : public TestSulDesktop {
    Q_OBJECT
private slots:
    void fileAlPostoDellaPorta();
};

void TestDesktopPorta::fileAlPostoDellaPorta() {
    ProgrammaSulDesktop p;
    QVERIFY2(p.avviaSenzaCollegare(), qPrintable(p.errore()));
    SchermoX& s = p.schermo;
    QVERIFY(p.scrivi(QStringLiteral("Porta COM"), "5\r\n"));
    QVERIFY(p.scrivi(QStringLiteral("COM5"), QByteArray()));

    p.clicBarra(1);
    const FinestraX box = p.attendi(QStringLiteral("Errore - Collegamento"));
    QVERIFY2(box.valida() && p.attendiAttiva(box), qPrintable(p.finestre()));
    const QImage motivo = scritta(QStringLiteral("Il file non è una porta seriale:"));
    const QImage inglese = scritta(QStringLiteral("Inappropriate ioctl for device"));
    // Along a line this long, anti-aliasing drifts with where the line starts: the text is there when at
    // most one pixel in a hundred differs, and not there when more than one in twenty does.
    const int presente = motivo.width() * motivo.height() / 100;
    const int assente = inglese.width() * inglese.height() / 20;
    int trovato = 0;
    int ancheInglese = 0;
    const bool visto = QTest::qWaitFor(
        [&] {
            const QImage schermo = s.cattura(box.area);
            trovato = differenze(schermo, motivo);
            ancheInglese = differenze(schermo, inglese);
            return trovato <= presente;
        },
        5000);
    QVERIFY2(
        visto && ancheInglese > assente,
        qPrintable(
            QStringLiteral("differences: the reason %1, the English %2").arg(trovato).arg(ancheInglese)));
    s.tasto("Return");
    QVERIFY2(s.attendiScomparsa(box.id), qPrintable(p.finestre()));

    QVERIFY(p.scrivi(QStringLiteral("Porta COM"), "3\r\n"));
    QVERIFY2(p.attendiAttiva(p.principale), qPrintable(p.finestre()));
    p.clicBarra(1);
    QVERIFY(p.robot.attendiRicevuti(hex("1B 46"), 1, 0, 20000));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

DESKTOP_SCRITTE_MAIN(TestDesktopPorta)
#include "tst_desktop_porta.moc"
