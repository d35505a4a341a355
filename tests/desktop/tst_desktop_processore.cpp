// The list processor on a real desktop, opened from the toolbar: a double click on a move list's row opens
// the condition dialog; the centre ultrasonic sensor ticked and OK, then AVVIA. The robot's sensor reading
// of an obstacle in front then starts the row's list, which reaches the robot. A malformed list-set file
// opened with File > Apri: the error box is the processor's.
#include "DesktopProgramma.h"
#include "DesktopTest.h"
#include "Hex.h"
#include "common/Twips.h"

#include <QtTest>

namespace {
const int AltezzaProcessore = twipsInPixel(3465); // the designed client area, under the menu bar
const QByteArray Foto = hex("13 03 01");
const QByteArray Interrogazione = hex("1B 46");
} // namespace

class TestDesktopProcessore : public TestSulDesktop {
    Q_OBJECT
private slots:
    void condizioneEAvvio();
    void fileMalformato();
};

void TestDesktopProcessore::condizioneEAvvio() {
    ProgrammaSulDesktop p;
    QVERIFY(p.scrivi(QStringLiteral("saluto.zvm"), " 0 \r\nFoto\r\n"));
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    SchermoX& s = p.schermo;

    p.clicBarra(6);
    const FinestraX ombrel = p.attendi(QStringLiteral("Ombrel"));
    QVERIFY2(ombrel.valida() && p.attendiAttiva(ombrel), qPrintable(p.finestre()));
    // The first row, at the top of the list (lstFile at 0, 0).
    s.doppioClic(puntoProgettato(ombrel, QPoint(40, 9), AltezzaProcessore));
    const FinestraX condizione = p.attendi(QStringLiteral("Imposta condizione di avvio"));
    QVERIFY2(condizione.valida() && p.attendiAttiva(condizione), qPrintable(p.finestre()));

    // "Centrale" (frame 2 at 60, 1740; the box at 1260, 630 in it), by its tick; then OK.
    s.clic(puntoProgettato(condizione,
                           rettangoloTwips(60 + 1260, 1740 + 630, 1095, 285).topLeft() + QPoint(8, 9)));
    s.clic(centroControllo(condizione, rettangoloTwips(300, 5820, 1455, 375)));
    QVERIFY2(s.attendiScomparsa(condizione.id), qPrintable(p.finestre()));

    QVERIFY2(p.attendiAttiva(ombrel), qPrintable(p.finestre()));
    s.clic(centroControllo(ombrel, rettangoloTwips(4740, 3000, 915, 375), AltezzaProcessore)); // AVVIA
    const FinestraX editor = p.attendi(QStringLiteral("Tarsel"));
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));

    // Nothing in front: a few readings start nothing. Then an obstacle in front starts the list.
    const int da = p.ricevutiFinora();
    QVERIFY(p.robot.attendiRicevuti(Interrogazione, 4, da));
    QCOMPARE(p.robot.quante(Foto, da), 0);
    QVERIFY(p.robot.comanda(QStringLiteral("us 0 40 0")));
    QVERIFY2(p.robot.attendiRicevuti(Foto, 1, da), qPrintable(mostraHex(p.robot.ricevuti().mid(da))));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopProcessore::fileMalformato() {
    ProgrammaSulDesktop p;
    QVERIFY(p.scrivi(QStringLiteral("rotto.zvp"), "nessun numero\r\n"));
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    p.clicBarra(6);
    const FinestraX ombrel = p.attendi(QStringLiteral("Ombrel"));
    QVERIFY2(ombrel.valida() && p.attendiAttiva(ombrel), qPrintable(p.finestre()));
    QVERIFY2(p.scegliNelMenu(ombrel, AltezzaProcessore, 0, 2), qPrintable(p.finestre())); // File > Apri
    QVERIFY2(p.scegliFile(QStringLiteral("Apri"), p.file(QStringLiteral("rotto.zvp"))),
             qPrintable(p.finestre()));

    // The error box belongs to the processor, whichever window is active when the dialog has gone.
    const FinestraX errore = p.attendi(QStringLiteral("Ombrel - Errore"));
    QVERIFY2(errore.valida() && p.attendiAttiva(errore), qPrintable(p.finestre()));
    p.schermo.tasto("Return");
    QVERIFY2(p.schermo.attendiScomparsa(errore.id), qPrintable(p.finestre()));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

QTEST_GUILESS_MAIN(TestDesktopProcessore)
#include "tst_desktop_processore.moc"
