// The list processor on a real desktop, opened from the toolbar: a double click on a move list's row opens
// the condition dialog; the centre ultrasonic sensor ticked and OK, then AVVIA. The robot's sensor reading
// of an obstacle in front then starts the row's list, which reaches the robot. A line added in the editor
// while the processor runs is not thrown away by that reading, and closing the editor still asks about it;
// a line added before AVVIA draws the save question first (Esc: no start; No: the changes given up). While a
// dialog of the editor's is open (Salva con nome over the user's own file, the value dialog, the save
// question), the reading starts nothing, and what the user answers goes into their own list and file. A
// malformed list-set file opened with File > Apri: the error box is the processor's.
#include "DesktopProgramma.h"
#include "DesktopTest.h"
#include "Hex.h"
#include "common/Twips.h"

#include <QtTest>

namespace {
const int AltezzaProcessore = twipsInPixel(3465); // the designed client area, under the menu bar
const int AltezzaEditor = twipsInPixel(7530);
const QByteArray Foto = hex("13 03 01");
const QByteArray Interrogazione = hex("1B 46");
enum Menu { File, Inserisci };
// The user's own list; its name sorts after saluto.zvm, so the processor's first row stays saluto.zvm.
const QString Uscita = QStringLiteral("uscita.zvm");
const QByteArray RigheUscita(" 1 \r\nAvanti veloce\r\nStop\r\n");

// The program started with saluto.zvm, a list of one "Foto", in its folder.
bool avviaConSaluto(ProgrammaSulDesktop& p) {
    return p.scrivi(QStringLiteral("saluto.zvm"), " 0 \r\nFoto\r\n") && p.avvia();
}

// The processor opened from the toolbar, its first row given the centre ultrasonic sensor in the condition
// dialog (a double click on the row, the sensor's tick, OK); the processor's window, active again.
FinestraX impostaCentrale(ProgrammaSulDesktop& p) {
    SchermoX& s = p.schermo;
    p.clicBarra(6);
    const FinestraX ombrel = p.attendi(QStringLiteral("Ombrel"));
    if (!ombrel.valida() || !p.attendiAttiva(ombrel)) return {};
    // The first row, at the top of the list (lstFile at 0, 0).
    s.doppioClic(puntoProgettato(ombrel, QPoint(40, 9), AltezzaProcessore));
    const FinestraX condizione = p.attendi(QStringLiteral("Imposta condizione di avvio"));
    if (!condizione.valida() || !p.attendiAttiva(condizione)) return {};

    // "Centrale" (frame 2 at 60, 1740; the box at 1260, 630 in it), by its tick; then OK.
    s.clic(puntoProgettato(condizione,
                           rettangoloTwips(60 + 1260, 1740 + 630, 1095, 285).topLeft() + QPoint(8, 9)));
    s.clic(centroControllo(condizione, rettangoloTwips(300, 5820, 1455, 375)));
    if (!s.attendiScomparsa(condizione.id) || !p.attendiAttiva(ombrel)) return {};
    return ombrel;
}

void clicAvvia(ProgrammaSulDesktop& p, const FinestraX& ombrel) {
    p.schermo.clic(centroControllo(ombrel, rettangoloTwips(4740, 3000, 915, 375), AltezzaProcessore));
}

// The processor's first row given the centre sensor, then AVVIA; the editor, which the start shows.
FinestraX avviaProcessore(ProgrammaSulDesktop& p) {
    const FinestraX ombrel = impostaCentrale(p);
    if (!ombrel.valida()) return {};
    clicAvvia(p, ombrel);
    return p.attendi(QStringLiteral("Tarsel"));
}

// The editor active, a line added through Inserisci > "Visione camera" (no dialog): "Camera", unsaved.
// True once the program has handled the menu's Enter.
bool aggiungiRiga(ProgrammaSulDesktop& p, const FinestraX& editor) {
    p.schermo.clicTitolo(editor);
    return p.attendiAttiva(editor) && p.scegliNelMenu(editor, AltezzaEditor, 1, 6) && p.attendiAttiva(editor);
}

// A box of the editor's (titled as the editor is), waited for and active; invalid otherwise.
FinestraX boxDellEditor(ProgrammaSulDesktop& p, const FinestraX& editor) {
    const FinestraX box = p.attendi(QStringLiteral("Tarsel"), 5000, editor);
    return box.valida() && p.attendiAttiva(box) ? box : FinestraX{};
}

// An obstacle in front, reported over a few sensor polls; then nothing in front again. True when the
// robot received `foto` photos meanwhile (the processor's list is a single "Foto").
bool ostacolo(ProgrammaSulDesktop& p, int foto) {
    const int da = p.ricevutiFinora();
    if (!p.robot.comanda(QStringLiteral("us 0 40 0"))) return false;
    const bool arrivate =
        foto == 0 ? p.robot.attendiRicevuti(Interrogazione, 5, da) : p.robot.attendiRicevuti(Foto, foto, da);
    return p.robot.comanda(QStringLiteral("us 0 0 0")) && arrivate && p.robot.quante(Foto, da) == foto;
}
} // namespace

class TestDesktopProcessore : public TestSulDesktop {
    Q_OBJECT
private slots:
    void condizioneEAvvio();
    void rigaNonSalvataResta();
    void avviaChiedePrima();
    void salvaConNomeSulProprioFile();
    void valoreNonFinisceNellaListaAvviata();
    void domandaDiNuovoSalvaLaSuaLista();
    void fileMalformato();
};

void TestDesktopProcessore::condizioneEAvvio() {
    ProgrammaSulDesktop p;
    QVERIFY2(avviaConSaluto(p), qPrintable(p.errore()));
    const FinestraX editor = avviaProcessore(p);
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));

    // Nothing in front: a few readings start nothing. Then an obstacle in front starts the list.
    const int da = p.ricevutiFinora();
    QVERIFY(p.robot.attendiRicevuti(Interrogazione, 4, da));
    QCOMPARE(p.robot.quante(Foto, da), 0);
    QVERIFY(p.robot.comanda(QStringLiteral("us 0 40 0")));
    QVERIFY2(p.robot.attendiRicevuti(Foto, 1, da), qPrintable(mostraHex(p.robot.ricevuti().mid(da))));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopProcessore::rigaNonSalvataResta() {
    ProgrammaSulDesktop p;
    QVERIFY2(avviaConSaluto(p), qPrintable(p.errore()));
    const FinestraX editor = avviaProcessore(p);
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));

    // While it runs, the user adds a line and has not saved it; the robot then sees an obstacle in front.
    QVERIFY2(aggiungiRiga(p, editor), qPrintable(p.finestre()));
    QVERIFY2(ostacolo(p, 0), "the processor played its list over the unsaved one");

    // Closing the editor asks about the line: Sì, and the save dialog writes it.
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));
    p.schermo.tastoCon("Alt_L", "F4");
    QVERIFY2(boxDellEditor(p, editor).valida(), qPrintable(p.finestre()));
    p.schermo.tasto("Return"); // "Sì"
    QVERIFY2(p.scegliFile(QStringLiteral("Salva con nome"), p.file(QStringLiteral("mia.zvm"))),
             qPrintable(p.finestre()));
    QTRY_COMPARE(p.leggi(QStringLiteral("mia.zvm")), QByteArray(" 0 \r\nCamera\r\n"));
    // Then whether to stop the running processor with it: Sì, and the editor closes.
    QVERIFY2(boxDellEditor(p, editor).valida(), qPrintable(p.finestre()));
    p.schermo.tasto("Return");
    QVERIFY2(p.schermo.attendiScomparsa(editor.id), qPrintable(p.finestre()));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopProcessore::avviaChiedePrima() {
    ProgrammaSulDesktop p;
    QVERIFY2(avviaConSaluto(p), qPrintable(p.errore()));
    p.clicBarra(5);
    const FinestraX editor = p.attendi(QStringLiteral("Tarsel"));
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));
    QVERIFY2(aggiungiRiga(p, editor), qPrintable(p.finestre()));
    const FinestraX ombrel = impostaCentrale(p);
    QVERIFY2(ombrel.valida(), qPrintable(p.finestre()));

    // AVVIA asks first; Esc is Annulla: the processor does not start.
    clicAvvia(p, ombrel);
    FinestraX domanda = boxDellEditor(p, editor);
    QVERIFY2(domanda.valida(), qPrintable(p.finestre()));
    p.schermo.tasto("Escape");
    QVERIFY2(p.schermo.attendiScomparsa(domanda.id), qPrintable(p.finestre()));
    QVERIFY2(ostacolo(p, 0), "the processor started after Annulla");

    // Asked again: No (past the default "Sì") gives the line up, and the obstacle plays the list. The
    // question was the editor's, so the editor is active now.
    p.schermo.clicTitolo(ombrel);
    QVERIFY2(p.attendiAttiva(ombrel), qPrintable(p.finestre()));
    clicAvvia(p, ombrel);
    domanda = boxDellEditor(p, editor);
    QVERIFY2(domanda.valida(), qPrintable(p.finestre()));
    p.schermo.tasto("Tab");
    p.schermo.tasto("space");
    QVERIFY2(p.schermo.attendiScomparsa(domanda.id), qPrintable(p.finestre()));
    QVERIFY2(ostacolo(p, 1), qPrintable(p.finestre()));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopProcessore::salvaConNomeSulProprioFile() {
    ProgrammaSulDesktop p;
    QVERIFY(p.scrivi(Uscita, RigheUscita));
    QVERIFY2(avviaConSaluto(p), qPrintable(p.errore()));
    const FinestraX editor = avviaProcessore(p);
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));
    p.schermo.clicTitolo(editor);
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));
    QVERIFY2(p.scegliNelMenu(editor, AltezzaEditor, File, 2), qPrintable(p.finestre()));
    QVERIFY2(p.scegliFile(QStringLiteral("Apri"), p.file(Uscita)), qPrintable(p.finestre()));

    // Salva con nome, and the obstacle while its dialog is open.
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));
    QVERIFY2(p.scegliNelMenu(editor, AltezzaEditor, File, 4), qPrintable(p.finestre()));
    const FinestraX salva = p.attendi(QStringLiteral("Salva con nome"));
    QVERIFY2(salva.valida() && p.attendiAttiva(salva), qPrintable(p.finestre()));
    QVERIFY2(ostacolo(p, 0), "the processor played its list under the save dialog");

    // The user's own name typed over the one proposed, and the file dialog's "replace it?" answered Sì.
    p.schermo.tastoCon("Control_L", "a");
    p.schermo.scrivi(p.file(Uscita));
    p.schermo.tasto("Return");
    const FinestraX sostituisci = p.attendi(QStringLiteral("Salva con nome"), 5000, salva);
    QVERIFY2(sostituisci.valida() && p.attendiAttiva(sostituisci), qPrintable(p.finestre()));
    p.schermo.tasto("s");
    QVERIFY2(p.schermo.attendiScomparsa(salva.id), qPrintable(p.finestre()));
    QTRY_COMPARE(p.leggi(Uscita), RigheUscita);

    // Saved: the next obstacle plays the processor's list.
    QVERIFY2(ostacolo(p, 1), qPrintable(p.finestre()));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopProcessore::valoreNonFinisceNellaListaAvviata() {
    ProgrammaSulDesktop p;
    QVERIFY2(avviaConSaluto(p), qPrintable(p.errore()));
    const FinestraX editor = avviaProcessore(p);
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));
    p.schermo.clicTitolo(editor);
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));
    // Inserisci > "Ripeti comandi...", past the sub-menus, "Visione camera" and "Apri un programma...".
    QVERIFY2(p.scegliNelMenu(editor, AltezzaEditor, Inserisci, 8), qPrintable(p.finestre()));
    const FinestraX valore = p.attendi(QStringLiteral("Indica quante volte si devono ripetere i comandi"));
    QVERIFY2(valore.valida() && p.attendiAttiva(valore), qPrintable(p.finestre()));
    QVERIFY2(ostacolo(p, 0), "the processor played its list under the value dialog");

    // Enter takes "all'infinito" into the editor's own list, which is all it holds.
    p.schermo.tasto("Return");
    QVERIFY2(p.schermo.attendiScomparsa(valore.id), qPrintable(p.finestre()));
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));
    QVERIFY2(p.scegliNelMenu(editor, AltezzaEditor, File, 4), qPrintable(p.finestre()));
    QVERIFY2(p.scegliFile(QStringLiteral("Salva con nome"), p.file(QStringLiteral("ripeti.zvm"))),
             qPrintable(p.finestre()));
    QTRY_COMPARE(p.leggi(QStringLiteral("ripeti.zvm")), QByteArray(" 0 \r\nRipeti all'infinito\r\n"));
    QCOMPARE(p.leggi(QStringLiteral("saluto.zvm")), QByteArray(" 0 \r\nFoto\r\n"));

    QVERIFY2(ostacolo(p, 1), qPrintable(p.finestre()));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopProcessore::domandaDiNuovoSalvaLaSuaLista() {
    ProgrammaSulDesktop p;
    QVERIFY2(avviaConSaluto(p), qPrintable(p.errore()));
    p.clicBarra(5);
    const FinestraX editor = p.attendi(QStringLiteral("Tarsel"));
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));
    QVERIFY2(aggiungiRiga(p, editor), qPrintable(p.finestre()));
    const FinestraX ombrel = impostaCentrale(p);
    QVERIFY2(ombrel.valida(), qPrintable(p.finestre()));
    // AVVIA's question answered No: the line is given up to the processor.
    clicAvvia(p, ombrel);
    FinestraX domanda = boxDellEditor(p, editor);
    QVERIFY2(domanda.valida(), qPrintable(p.finestre()));
    p.schermo.tasto("Tab");
    p.schermo.tasto("space");
    QVERIFY2(p.schermo.attendiScomparsa(domanda.id), qPrintable(p.finestre()));

    // File > Nuovo asks about the line; the obstacle comes while it asks.
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));
    QVERIFY2(p.scegliNelMenu(editor, AltezzaEditor, File, 1), qPrintable(p.finestre()));
    domanda = boxDellEditor(p, editor);
    QVERIFY2(domanda.valida(), qPrintable(p.finestre()));
    QVERIFY2(ostacolo(p, 0), "the processor played its list under the save question");

    // Sì saves the line the question was about, under the name the user gives it.
    p.schermo.tasto("Return");
    QVERIFY2(p.scegliFile(QStringLiteral("Salva con nome"), p.file(QStringLiteral("camera.zvm"))),
             qPrintable(p.finestre()));
    QTRY_COMPARE(p.leggi(QStringLiteral("camera.zvm")), QByteArray(" 0 \r\nCamera\r\n"));
    QCOMPARE(p.leggi(QStringLiteral("saluto.zvm")), QByteArray(" 0 \r\nFoto\r\n"));

    // The editor is empty now: the next obstacle plays the processor's list.
    QVERIFY2(ostacolo(p, 1), qPrintable(p.finestre()));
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
