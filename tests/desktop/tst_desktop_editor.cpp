// The move-list editor on a real desktop, opened from the toolbar. File > Apri, walked to with the arrow
// keys, and the path typed into the file dialog: Enter then plays the list on the robot, each command in
// order at its interval by the robot's clock. The save question answered "Sì" and the save dialog left
// with Esc: the editor stays, with its line. The value dialog emptied, its message dismissed, then OK
// clicked: the number is corrected and the line goes in. A malformed file: the error box is the editor's.
// A "Programma" line starts its program with the user's own locale variables, though the program itself
// runs in Italian, and the program never changes its environment once it runs threads.
#include "DesktopProgramma.h"
#include "DesktopTest.h"
#include "Hex.h"
#include "common/Twips.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {
const int AltezzaEditor = twipsInPixel(7530); // the designed client area, under the menu bar
enum Menu { File, Inserisci };

const QByteArray LED = hex("13 25 80");          // "Testa LED Vd on"
const QByteArray Mex = hex("13 63 81 13 63 81"); // "Mex 1 play", sent twice over
const QByteArray Foto = hex("13 03 01");

// The editor, opened from the main window's toolbar and active.
FinestraX apriEditor(ProgrammaSulDesktop& p) {
    p.clicBarra(5);
    const FinestraX editor = p.attendi(QStringLiteral("Tarsel"));
    return editor.valida() && p.attendiAttiva(editor) ? editor : FinestraX{};
}

// File > Apri of `nome` in the program's folder, its path typed into the open dialog.
bool apriFile(ProgrammaSulDesktop& p, const FinestraX& editor, const QString& nome) {
    return p.scegliNelMenu(editor, AltezzaEditor, File, 2) &&
           p.scegliFile(QStringLiteral("Apri"), p.file(nome));
}
} // namespace

class TestDesktopEditor : public TestSulDesktop {
    Q_OBJECT
private slots:
    void apriEdEsegui();
    void siEdEscNelSalvataggio();
    void valoreVuotoPoiOK();
    void fileMalformato();
    void programmaConLAmbienteDellUtente_data();
    void programmaConLAmbienteDellUtente();
};

void TestDesktopEditor::apriEdEsegui() {
    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    QVERIFY(p.scrivi(QStringLiteral("giro.zvm"),
                     " 4 \r\nTesta LED Vd on\r\nMex 1 play\r\nPausa 250\r\nRipeti 1 volta\r\nFoto\r\n"));
    const FinestraX editor = apriEditor(p);
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));
    QVERIFY2(apriFile(p, editor, QStringLiteral("giro.zvm")), qPrintable(p.finestre()));
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));

    const int da = p.ricevutiFinora();
    p.schermo.tasto("Return");
    QVERIFY2(p.robot.attendiRicevuti(Foto, 1, da, 15000), qPrintable(mostraHex(p.robot.ricevuti().mid(da))));

    // In order, with the repeat: LED, Mex, LED, Mex, Foto.
    struct Evento {
        qint64 ms;
        QByteArray comando;
    };
    QList<Evento> eventi;
    for (const QByteArray& c : {LED, Mex, Foto})
        for (qint64 t : p.robot.istanti(c, da))
            eventi.append({t, c});
    std::sort(eventi.begin(), eventi.end(), [](const Evento& x, const Evento& y) { return x.ms < y.ms; });
    QStringList visti;
    for (const Evento& e : eventi)
        visti << mostraHex(e.comando);
    QCOMPARE(visti,
             QStringList({mostraHex(LED), mostraHex(Mex), mostraHex(LED), mostraHex(Mex), mostraHex(Foto)}));

    // Each at its interval after the one before: LED 600; Mex 500, the pause 250 and the repeat's 100
    // back; LED 600; Mex 500, the pause 250 and the repeat's 1 after its last pass.
    const QList<qint64> intervalli{600, 850, 600, 751};
    // The real program on a busy machine: wide enough for its scheduling, still narrow enough to tell
    // apart every 100 ms step of the list (a pause or the repeat's return missing or doubled).
    const qint64 Tolleranza = 75;
    QStringList scarti;
    bool entro = true;
    for (int i = 1; i < eventi.size(); ++i) {
        const qint64 scarto = eventi[i].ms - eventi[i - 1].ms - intervalli[i - 1];
        scarti << QString::number(scarto);
        entro = entro && scarto > -Tolleranza && scarto < Tolleranza;
    }
    QVERIFY2(entro, qPrintable(QStringLiteral("ms off: ") + scarti.join(QLatin1Char(' '))));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopEditor::siEdEscNelSalvataggio() {
    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    const FinestraX editor = apriEditor(p);
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));
    // Inserisci > "Visione camera", past Pausa, Frase, Suono and the sub-menus Testa and Base.
    QVERIFY2(p.scegliNelMenu(editor, AltezzaEditor, Inserisci, 6), qPrintable(p.finestre()));

    // Closed as a user closes a window; the question is a box with the editor's caption.
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));
    p.schermo.tastoCon("Alt_L", "F4");
    const FinestraX domanda = p.attendi(QStringLiteral("Tarsel"), 5000, editor);
    QVERIFY2(domanda.valida() && p.attendiAttiva(domanda), qPrintable(p.finestre()));
    p.schermo.tasto("Return"); // "Sì", the default button
    const FinestraX salva = p.attendi(QStringLiteral("Salva con nome"));
    QVERIFY2(salva.valida() && p.attendiAttiva(salva), qPrintable(p.finestre()));
    p.schermo.tasto("Escape");
    QVERIFY2(p.schermo.attendiScomparsa(salva.id), qPrintable(p.finestre()));

    // The save did not happen, so the editor did not close: its list is still there to be saved.
    QVERIFY2(p.attendiAttiva(editor), qPrintable(QStringLiteral("the editor closed; ") + p.finestre()));
    QVERIFY2(p.scegliNelMenu(editor, AltezzaEditor, File, 4), qPrintable(p.finestre()));
    QVERIFY2(p.scegliFile(QStringLiteral("Salva con nome"), p.file(QStringLiteral("camera.zvm"))),
             qPrintable(p.finestre()));
    QTRY_COMPARE(p.leggi(QStringLiteral("camera.zvm")), QByteArray(" 0 \r\nCamera\r\n"));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopEditor::valoreVuotoPoiOK() {
    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    const FinestraX editor = apriEditor(p);
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));
    QVERIFY2(p.scegliNelMenu(editor, AltezzaEditor, Inserisci, 2), qPrintable(p.finestre())); // "Frase"
    const FinestraX valore = p.attendi(QStringLiteral("Inserisci il numero della frase desiderata"));
    QVERIFY2(valore.valida() && p.attendiAttiva(valore), qPrintable(p.finestre()));

    // The box emptied, then Enter: OK is the default button, and the box still has the focus.
    p.schermo.clic(centroControllo(valore, rettangoloTwips(240, 225, 795, 240)));
    p.schermo.tasto("End");
    for (int i = 0; i < 3; ++i)
        p.schermo.tasto("BackSpace");
    p.schermo.tasto("Return");
    const FinestraX avviso = p.attendi(QStringLiteral("Controllo remoto Orvek"));
    QVERIFY2(avviso.valida() && p.attendiAttiva(avviso), qPrintable(p.finestre()));
    p.schermo.tasto("Return");
    QVERIFY2(p.schermo.attendiScomparsa(avviso.id), qPrintable(p.finestre()));

    // A click on OK takes the focus from the box: the box becomes 1 and the dialog returns it.
    QVERIFY2(p.attendiAttiva(valore), qPrintable(p.finestre()));
    p.schermo.clic(centroControllo(valore, rettangoloTwips(1080, 180, 855, 375)));
    QVERIFY2(p.schermo.attendiScomparsa(valore.id),
             qPrintable(QStringLiteral("the value dialog stayed; ") + p.finestre()));

    // The dialog is the editor's: closed, it leaves the editor active, so Enter plays the list. "Frase 1"
    // is the list's line: played, it speaks phrase 1 (code 67).
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));
    const int da = p.ricevutiFinora();
    p.schermo.tasto("Return");
    QVERIFY2(p.robot.attendiRicevuti(hex("13 61 43"), 1, da),
             qPrintable(mostraHex(p.robot.ricevuti().mid(da))));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopEditor::fileMalformato() {
    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    // The count line announces four lines; one follows.
    QVERIFY(p.scrivi(QStringLiteral("rotto.zvm"), " 3 \r\nFoto\r\n"));
    const FinestraX editor = apriEditor(p);
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));
    QVERIFY2(apriFile(p, editor, QStringLiteral("rotto.zvm")), qPrintable(p.finestre()));

    // The error box belongs to the editor, whichever window is active when the dialog has gone.
    const FinestraX errore = p.attendi(QStringLiteral("Tarsel - Errore"));
    QVERIFY2(errore.valida(), qPrintable(p.finestre()));
    QVERIFY2(p.attendiAttiva(errore), qPrintable(p.finestre()));
    p.schermo.tasto("Return");
    QVERIFY2(p.schermo.attendiScomparsa(errore.id), qPrintable(p.finestre()));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

void TestDesktopEditor::programmaConLAmbienteDellUtente_data() {
    // The user's LANG, LC_ALL, LANGUAGE; "" leaves the variable out.
    QTest::addColumn<QByteArrayList>("ambiente");
    QTest::newRow("C.UTF-8") << QByteArrayList{"C.UTF-8", "", ""};
    QTest::newRow("inglese") << QByteArrayList{"en_US.UTF-8", "en_GB.UTF-8", "en_US:en"};
}

void TestDesktopEditor::programmaConLAmbienteDellUtente() {
    QFETCH(QByteArrayList, ambiente);
    // The program takes its environment from this process's, put back as it was afterwards.
    const char* const Nomi[] = {"LANG", "LC_ALL", "LANGUAGE", "LD_PRELOAD", "DIARIO_AMBIENTE_FILE"};
    QList<std::optional<QByteArray>> prima;
    for (const char* nome : Nomi)
        prima << (qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome)) : std::nullopt);
    const auto ripristina = qScopeGuard([&] {
        for (int i = 0; i < prima.size(); ++i) {
            if (prima[i])
                qputenv(Nomi[i], *prima[i]);
            else
                qunsetenv(Nomi[i]);
        }
    });
    QByteArray attesa;
    for (int i = 0; i < 3; ++i) {
        if (ambiente[i].isEmpty())
            qunsetenv(Nomi[i]);
        else
            qputenv(Nomi[i], ambiente[i]);
        attesa += Nomi[i] + QByteArray("=") + (ambiente[i].isEmpty() ? "(nessuna)" : ambiente[i]) + "\n";
    }
    // Every change of the program's environment while it runs threads is noted here.
    QTemporaryDir diario;
    QVERIFY(diario.isValid());
    qputenv("LD_PRELOAD", qgetenv("DIARIO_AMBIENTE"));
    qputenv("DIARIO_AMBIENTE_FILE", QFile::encodeName(diario.filePath(QStringLiteral("cambi"))));

    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    // The started program writes what it was given, whole once it is there.
    QVERIFY(p.scrivi(QStringLiteral("ambiente.sh"), "#!/bin/sh\n"
                                                    "{\n"
                                                    "    echo \"LANG=${LANG-(nessuna)}\"\n"
                                                    "    echo \"LC_ALL=${LC_ALL-(nessuna)}\"\n"
                                                    "    echo \"LANGUAGE=${LANGUAGE-(nessuna)}\"\n"
                                                    "} >\"$0.tmp\" && mv \"$0.tmp\" \"$0.txt\"\n"));
    QVERIFY(QFile::setPermissions(p.file(QStringLiteral("ambiente.sh")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(
        p.scrivi(QStringLiteral("ambiente.zvm"),
                 " 0 \r\nProgramma " + QFile::encodeName(p.file(QStringLiteral("ambiente.sh"))) + "\r\n"));
    const FinestraX editor = apriEditor(p);
    QVERIFY2(editor.valida(), qPrintable(p.finestre()));
    QVERIFY2(apriFile(p, editor, QStringLiteral("ambiente.zvm")), qPrintable(p.finestre()));
    QVERIFY2(p.attendiAttiva(editor), qPrintable(p.finestre()));
    p.schermo.tasto("Return");
    QTRY_COMPARE_WITH_TIMEOUT(p.leggi(QStringLiteral("ambiente.sh.txt")), attesa, 10000);
    QVERIFY2(p.ferma(), qPrintable(p.errore()));

    QFile cambi(diario.filePath(QStringLiteral("cambi")));
    QCOMPARE(cambi.open(QIODevice::ReadOnly) ? cambi.readAll() : QByteArray(), QByteArray());
}

QTEST_GUILESS_MAIN(TestDesktopEditor)
#include "tst_desktop_editor.moc"
