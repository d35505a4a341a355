// The list processor and the editor together, as the program puts them together (on the fake port): the
// editor's unsaved list is never replaced without the user's word (AVVIA asks first; a trigger that would
// replace it does not start, says so in panel 3 and keeps its row ticked), nor a list whose lines were
// only moved, nor any list while a dialog or a question of the editor's is open (the trigger comes from
// inside it); and showing the stopped processor in every way brings its rows up to date with the folder.
#include "ProgrammaDiProva.h"
#include "QuandoAppare.h"
#include "ScriptedFileDialogs.h"
#include "common/CasellaNumero.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "movelists/CaricamentoMosse.h"
#include "movelists/ModelloMosse.h"
#include "movelists/frmEditor.h"
#include "movelists/frmImpCondizioni.h"
#include "movelists/frmProcessor.h"
#include "movelists/frmValore.h"
#include "principale/BarraPulsanti.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <future>
#include <optional>

namespace {
using Risposta = MessageBoxes::Risposta;
const QString Rifiuto = QStringLiteral("Lista \"giro.zvm\" non avviata: il Tarsel ha modifiche non salvate");
const QString RifiutoSpostate =
    QStringLiteral("Lista \"giro.zvm\" non avviata: il Tarsel ha righe spostate non salvate");
const QString RifiutoOccupato =
    QStringLiteral("Lista \"giro.zvm\" non avviata: il Tarsel ha una finestra aperta");
const QByteArray Giro(" 0 \r\nFoto\r\n");
const QByteArray Mia(" 1 \r\nAvanti veloce\r\nStop\r\n"); // the user's own list
const QStringList RigheMia{QStringLiteral("Avanti veloce"), QStringLiteral("Stop")};

// The program with giro.zvm in its folder, ticked in the processor with an obstacle on the right as its
// condition.
struct Banco {
    ProgrammaDiProva p;
    ScriptedFileDialogs dialoghi;

    Banco() {
        p.cartella.scrivi(QStringLiteral("giro.zvm"), Giro);
        // The default condition, which the processor's rows get when its window is made.
        p.cartella.scrivi(QStringLiteral("Prog.dat"), "0;no,100,no,no,no");
        processore()->lstFile()->item(0)->setCheckState(Qt::Checked);
    }
    frmProcessor* processore() { return p.app.processore(); }
    frmEditor* editor() { return p.app.editor(); }
    QString percorso(const QString& nome) const { return QDir(p.cartella.percorso()).filePath(nome); }
    bool avviato() { return processore()->StatoProcessore() == frmProcessor::Stato::Avviato; }
    bool spuntata() { return processore()->lstFile()->item(0)->checkState() == Qt::Checked; }
    // The robot reports an obstacle on the right, as the input processor hands it over while it runs.
    void ostacolo() {
        QVERIFY(avviato());
        processore()->VerificaCondizioni(QStringLiteral("Ultrasuoni:100"));
    }
    QByteArray leggi(const QString& nome) const {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool giroInEsecuzione() {
        return editor()->righe() == QStringList{QStringLiteral("Foto")} && editor()->listaInEsecuzione();
    }
    // The user's mia.zvm opened in the editor, as File > Apri leaves it.
    void apriMia() {
        p.cartella.scrivi(QStringLiteral("mia.zvm"), Mia);
        QVERIFY(editor()->CaricaLista(percorso(QStringLiteral("mia.zvm"))).riuscito);
        editor()->impostaNomeFile(percorso(QStringLiteral("mia.zvm")));
    }
    void spostaGiu(int riga) {
        editor()->lstMosse()->setCurrentIndex(editor()->modello()->index(riga));
        QTest::mouseClick(editor()->pulsanteImmagine(4), Qt::LeftButton); // pulGiu
    }
};
} // namespace

class TestProcessoreEditor : public QObject {
    Q_OBJECT
private slots:
    void avviaConModifiche_data();
    void avviaConModifiche();
    void scattoConModifiche_data();
    void scattoConModifiche();
    void scattoNelMezzo_data();
    void scattoNelMezzo();
    void scattoConRigheSpostate_data();
    void scattoConRigheSpostate();
    void scattoDuranteApertura();
    void righeAggiornateAllaVista_data();
    void righeAggiornateAllaVista();
};

void TestProcessoreEditor::avviaConModifiche_data() {
    QTest::addColumn<bool>("modificata");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<QString>("sceltaFile"); // the save dialog's answer ("" a cancel)
    QTest::addColumn<bool>("avviato");
    QTest::newRow("Annulla") << true << int(Risposta::Annulla) << QString() << false;
    QTest::newRow("No") << true << int(Risposta::No) << QString() << true;
    QTest::newRow("Sì, salvata") << true << int(Risposta::Si) << QStringLiteral("mia.zvm") << true;
    QTest::newRow("Sì, salvataggio annullato") << true << int(Risposta::Si) << QString() << false;
    QTest::newRow("niente da salvare") << false << int(Risposta::OK) << QString() << true;
}

// AVVIA asks the editor's save question first; the processor starts only once the changes are saved or
// given up, and then a trigger plays its list.
void TestProcessoreEditor::avviaConModifiche() {
    QFETCH(bool, modificata);
    QFETCH(int, risposta);
    QFETCH(QString, sceltaFile);
    QFETCH(bool, avviato);
    Banco b;
    if (modificata) b.editor()->inserisciRiga(QStringLiteral("Stop"));
    b.p.box.risposte << Risposta(risposta);
    b.dialoghi.scelte << (sceltaFile.isEmpty() ? QString() : b.percorso(sceltaFile));
    b.processore()->pulAvvia()->click();

    if (modificata) {
        QCOMPARE(b.p.box.viste.size(), 1);
        QCOMPARE(b.p.box.viste[0].testo, QStringLiteral("Vuoi salvare la lista?"));
        QCOMPARE(b.p.box.viste[0].titolo, QStringLiteral("Tarsel"));
        QCOMPARE(b.p.box.viste[0].pulsanti, MessageBoxes::Pulsanti::SiNoAnnulla);
    } else {
        QVERIFY(b.p.box.viste.isEmpty());
    }
    if (!sceltaFile.isEmpty()) QCOMPARE(b.leggi(sceltaFile), QByteArray(" 0 \r\nStop\r\n"));
    QCOMPARE(b.avviato(), avviato);
    if (!avviato) {
        QCOMPARE(b.editor()->righe(), QStringList{QStringLiteral("Stop")});
        return;
    }
    b.ostacolo();
    QVERIFY(b.giroInEsecuzione());
    QCOMPARE(b.editor()->StatoIconaOmb(), IconaOmb::InEsecuzione);
    QCOMPARE(b.p.box.viste.size(), modificata ? 1 : 0);
}

void TestProcessoreEditor::scattoConModifiche_data() {
    QTest::addColumn<QString>("modifica");
    QTest::newRow("lista nuova, dopo AVVIA") << QStringLiteral("dopo");
    QTest::newRow("dopo il No di AVVIA") << QStringLiteral("dopo il No");
    QTest::newRow("lista del processore aperta e cambiata") << QStringLiteral("aperta");
}

// While it runs, a trigger never replaces changes made since the question: nothing starts, panel 3 says
// why, the row stays ticked and the processor waits; closing the editor still asks. Once saved, the next
// trigger plays the list.
void TestProcessoreEditor::scattoConModifiche() {
    QFETCH(QString, modifica);
    Banco b;
    if (modifica == QLatin1String("dopo il No")) {
        b.editor()->inserisciRiga(QStringLiteral("Stop"));
        b.p.box.risposte << Risposta::No;
    }
    if (modifica == QLatin1String("aperta")) {
        QVERIFY(b.editor()->CaricaLista(b.percorso(QStringLiteral("giro.zvm"))).riuscito);
        b.editor()->impostaNomeFile(b.percorso(QStringLiteral("giro.zvm")));
    }
    b.processore()->pulAvvia()->click();
    QVERIFY(b.avviato());
    b.p.box.viste.clear();
    const QStringList prima = b.editor()->righe();
    b.editor()->inserisciRiga(QStringLiteral("Avanti veloce"));
    const QStringList modificata = b.editor()->righe();
    QCOMPARE(modificata.size(), prima.size() + 1);

    b.ostacolo();
    QCOMPARE(b.editor()->righe(), modificata);
    QVERIFY(!b.editor()->listaInEsecuzione());
    QCOMPARE(b.p.stato(), Rifiuto);
    QVERIFY(b.processore()->mnuOpzDeselezionaAut()->isChecked());
    QVERIFY(b.spuntata());
    QVERIFY(b.avviato());
    QCOMPARE(b.editor()->StatoIconaOmb(), IconaOmb::InAttesa);
    QVERIFY(b.p.box.viste.isEmpty()); // unattended: no question

    // Closing the editor still asks about them (Annulla keeps it open).
    b.editor()->show();
    b.p.box.risposte << Risposta::Annulla;
    QVERIFY(!b.editor()->close());
    QCOMPARE(b.p.box.viste.size(), 1);
    QVERIFY(b.p.box.viste[0].testo.startsWith(QStringLiteral("Vuoi salvare")));
    QCOMPARE(b.editor()->righe(), modificata);

    // Saved: the next reading plays the processor's list.
    b.dialoghi.scelte << b.percorso(QStringLiteral("mia.zvm"));
    b.editor()->voceMenu(QStringLiteral("mnuFileSalva"))->trigger();
    QVERIFY(b.editor()->ListaSalvata());
    b.ostacolo();
    QVERIFY(b.editor()->listaInEsecuzione());
    QCOMPARE(b.editor()->StatoIconaOmb(), IconaOmb::InEsecuzione);
    // giro.zvm as it is on disk now (with the change, when that was the list saved).
    QCOMPARE(b.editor()->righe(), modifica == QLatin1String("aperta") ? modificata : QStringList{"Foto"});
    QVERIFY(!b.spuntata()); // "Deseleziona le liste una volta eseguite"
}

void TestProcessoreEditor::scattoNelMezzo_data() {
    QTest::addColumn<QString>("lista");  // what the editor holds first: "vuota", "mia", or "ceduta"
    QTest::addColumn<QString>("via");    // what the user started: a menu item, a picture button, "chiudi"
    QTest::addColumn<QString>("scelta"); // the file dialog's answer, a name in the folder or a path
    QTest::addColumn<QString>("numero"); // the value dialog's answer
    QTest::addColumn<QStringList>("righeDopo");
    QTest::addColumn<QString>("file"); // written by what the user did, with the lines below
    QTest::addColumn<QByteArray>("contenuto");
    const QByteArray Stop(" 0 \r\nStop\r\n");
    const QStringList RigheStop{QStringLiteral("Stop")};
    const QStringList ConProgramma =
        QStringList{QStringLiteral("Programma /opt/un programma/avvia")} + RigheMia;
    struct Caso {
        const char* nome;
        const char* lista;
        const char* via;
        const char* scelta;
        const char* numero;
        QStringList righeDopo;
        const char* file;
        QByteArray contenuto;
    };
    const Caso casi[] = {
        // File dialogs.
        {"Salva con nome, sul suo file", "mia", "mnuFileSalvacome", "mia.zvm", "", RigheMia, "mia.zvm", Mia},
        {"Salva con nome, nome nuovo", "mia", "mnuFileSalvacome", "copia.zvm", "", RigheMia, "copia.zvm",
         Mia},
        {"Apri", "vuota", "mnuFileApri", "mia.zvm", "", RigheMia, "", {}},
        {"Apri un programma...", "mia", "mnuInsProg", "/opt/un programma/avvia", "", ConProgramma, "", {}},
        // The value dialog, from the menu and from the picture buttons.
        {"Pausa", "vuota", "mnuInsPausa", "", "5", {"Pausa 5"}, "", {}},
        {"Frase", "mia", "mnuInsFrase", "", "7", {"Frase 7", "Avanti veloce", "Stop"}, "", {}},
        {"Suono", "vuota", "mnuInsSuono", "", "3", {"Suono 3"}, "", {}},
        {"Ripeti all'infinito", "vuota", "mnuInsRipeti", "", "0", {"Ripeti all'infinito"}, "", {}},
        {"pulPausa", "vuota", "pulPausa", "", "9", {"Pausa 9"}, "", {}},
        {"pulFrase", "vuota", "pulFrase", "", "2", {"Frase 2"}, "", {}},
        {"pulSuono", "vuota", "pulSuono", "", "4", {"Suono 4"}, "", {}},
        // The save question over a line given up at AVVIA: Sì saves that line, under the name asked for.
        {"domanda di Nuovo, Sì", "ceduta", "mnuFileNuovo", "stop.zvm", "", {}, "stop.zvm", Stop},
        {"domanda di Apri, Sì", "ceduta", "mnuFileApri", "stop.zvm", "", RigheStop, "stop.zvm", Stop},
        {"domanda alla chiusura, Sì", "ceduta", "chiudi", "stop.zvm", "", RigheStop, "stop.zvm", Stop},
        // Any other box of the editor's.
        {"Non c'è niente da salvare!", "vuota", "mnuFileSalva", "", "", {}, "", {}},
    };
    for (const Caso& c : casi)
        QTest::newRow(c.nome) << QString::fromUtf8(c.lista) << QString::fromUtf8(c.via)
                              << QString::fromUtf8(c.scelta) << QString::fromUtf8(c.numero) << c.righeDopo
                              << QString::fromUtf8(c.file) << c.contenuto;
}

// While the user is in the middle of something in the editor, a trigger leaves its list alone, whatever
// that list holds: the dialog's answer then goes where the user meant it (their file, their list), panel 3
// says why the row did not start, and the row stays ticked for a later trigger.
void TestProcessoreEditor::scattoNelMezzo() {
    QFETCH(QString, lista);
    QFETCH(QString, via);
    QFETCH(QString, scelta);
    QFETCH(QString, numero);
    QFETCH(QStringList, righeDopo);
    QFETCH(QString, file);
    QFETCH(QByteArray, contenuto);
    Banco b;
    if (lista == QLatin1String("mia")) b.apriMia();
    if (lista == QLatin1String("ceduta")) {
        b.editor()->inserisciRiga(QStringLiteral("Stop"));
        b.p.box.risposte << Risposta::No;
    }
    b.processore()->pulAvvia()->click();
    QVERIFY(b.avviato());
    // The user's own list is in the folder too (for Apri), whatever the editor holds.
    b.p.cartella.scrivi(QStringLiteral("mia.zvm"), Mia);
    b.p.box.viste.clear();

    // The trigger comes while the dialog or the box is open, once.
    bool scattato = false;
    QString statoAlloScatto;
    auto scatto = [&] {
        if (scattato) return;
        scattato = true;
        b.ostacolo();
        statoAlloScatto = b.p.stato();
    };
    b.dialoghi.dopoDialogo = [&](const FileDialogs::Richiesta&) { scatto(); };
    b.p.box.dopoBox = [&](const MessageBoxes::Richiesta&) { scatto(); };
    std::optional<QuandoAppare<frmValore>> valore;
    if (!numero.isEmpty())
        valore.emplace([&](frmValore& d) {
            scatto();
            d.txtValore()->setText(numero);
            d.pulOK()->click();
        });
    if (!scelta.isEmpty())
        b.dialoghi.scelte << (scelta.startsWith(QLatin1Char('/')) ? scelta : b.percorso(scelta));
    if (lista == QLatin1String("ceduta")) b.p.box.risposte << Risposta::Si << Risposta::No;

    if (via.startsWith(QLatin1String("pul"))) {
        const int n = via == QLatin1String("pulPausa") ? 2 : via == QLatin1String("pulFrase") ? 5 : 6;
        QTest::mouseClick(b.editor()->pulsanteImmagine(n), Qt::LeftButton);
    } else if (via == QLatin1String("chiudi")) {
        QVERIFY(!b.editor()->close()); // the processor's question answered No: the editor stays
    } else {
        b.editor()->voceMenu(via)->trigger();
    }

    QVERIFY(scattato);
    QCOMPARE(b.editor()->righe(), righeDopo);
    QVERIFY(!b.editor()->listaInEsecuzione());
    if (!file.isEmpty()) QCOMPARE(b.leggi(file), contenuto);
    QCOMPARE(b.leggi(QStringLiteral("giro.zvm")), Giro);
    QCOMPARE(statoAlloScatto, RifiutoOccupato);
    QCOMPARE(b.editor()->StatoIconaOmb(), IconaOmb::InAttesa);
    QVERIFY(b.spuntata());
    QVERIFY(b.avviato());

    // Once the dialog is gone, a later trigger starts the row, unless the user's answer left changes.
    b.dialoghi.dopoDialogo = nullptr;
    b.p.box.dopoBox = nullptr;
    const bool cambiata = !b.editor()->ListaSalvata() && !b.editor()->righe().isEmpty();
    b.ostacolo();
    QCOMPARE(b.giroInEsecuzione(), !cambiata);
    if (cambiata) QCOMPARE(b.p.stato(), Rifiuto);
}

// A list the user is opening is not yet in the editor: a trigger while it is read leaves it alone, and the
// user's list, not the row's, is what the editor holds once it is in.
void TestProcessoreEditor::scattoDuranteApertura() {
    Banco b;
    b.processore()->pulAvvia()->click();
    QVERIFY(b.avviato());
    b.p.cartella.scrivi(QStringLiteral("mia.zvm"), Mia);
    // The user's file is read only once the trigger has come; any other file at once.
    std::promise<void> scattato;
    std::shared_future<void> dopoLoScatto = scattato.get_future().share();
    CaricamentoMosse::installaLettore(
        [dopoLoScatto](const QString& nome, const FileMosse::Avanzamento& avanza, RigheMosse::PiuLarga* l) {
            if (nome.endsWith(QLatin1String("mia.zvm"))) dopoLoScatto.wait();
            return FileMosse::leggi(nome, avanza, l);
        });
    QString statoAlloScatto;
    bool fatto = false;
    QTimer::singleShot(50, this, [&] {
        b.ostacolo();
        statoAlloScatto = b.p.stato();
        fatto = true;
        scattato.set_value();
    });
    b.dialoghi.scelte << b.percorso(QStringLiteral("mia.zvm"));
    b.editor()->voceMenu(QStringLiteral("mnuFileApri"))->trigger();
    CaricamentoMosse::installaLettore({});

    QVERIFY(fatto);
    QCOMPARE(statoAlloScatto, RifiutoOccupato);
    QCOMPARE(b.editor()->righe(), RigheMia);
    QVERIFY(!b.editor()->listaInEsecuzione());
    QVERIFY(b.spuntata());
    // Once it is in, saved as it is, the next trigger starts the row.
    b.ostacolo();
    QVERIFY(b.giroInEsecuzione());
}

void TestProcessoreEditor::scattoConRigheSpostate_data() {
    QTest::addColumn<QString>("quando");
    QTest::addColumn<QString>("rifiuto"); // panel 3 at the trigger; "" when the list was replaced
    QTest::newRow("dopo AVVIA") << "dopo" << RifiutoSpostate;
    QTest::newRow("prima di AVVIA, No alla domanda") << "prima" << QString();
    QTest::newRow("salvata dopo il No di AVVIA, poi spostata") << "dopo il No" << RifiutoSpostate;
    QTest::newRow("riga aggiunta e ceduta, poi spostata") << "aggiunta" << Rifiuto;
}

// A line moved counts for a trigger as any other change (the closing question still passes it over):
// AVVIA asks about it, and after the start the list stays until it is saved or given up.
void TestProcessoreEditor::scattoConRigheSpostate() {
    QFETCH(QString, quando);
    QFETCH(QString, rifiuto);
    Banco b;
    b.apriMia();
    if (quando == QLatin1String("prima")) {
        b.spostaGiu(0);
        b.p.box.risposte << Risposta::No;
    }
    if (quando == QLatin1String("dopo il No") || quando == QLatin1String("aggiunta")) {
        b.editor()->inserisciRiga(QStringLiteral("Foto"));
        b.p.box.risposte << Risposta::No;
    }
    b.processore()->pulAvvia()->click();
    QVERIFY(b.avviato());
    QCOMPARE(b.p.box.viste.size(), quando == QLatin1String("dopo") ? 0 : 1);
    if (quando == QLatin1String("prima"))
        QCOMPARE(b.p.box.viste[0].testo, QStringLiteral("Vuoi salvare le ultime modifiche?"));
    if (quando == QLatin1String("dopo il No")) {
        // Saved meanwhile, then moved.
        b.dialoghi.scelte << b.percorso(QStringLiteral("mia.zvm"));
        b.editor()->voceMenu(QStringLiteral("mnuFileSalva"))->trigger();
        QVERIFY(b.editor()->ListaSalvata());
    }
    if (quando != QLatin1String("prima")) b.spostaGiu(0);
    const QStringList prima = b.editor()->righe();

    b.ostacolo();
    if (rifiuto.isEmpty()) {
        QVERIFY(b.giroInEsecuzione());
        return;
    }
    QCOMPARE(b.editor()->righe(), prima);
    QVERIFY(!b.editor()->listaInEsecuzione());
    QCOMPARE(b.p.stato(), rifiuto);
    QVERIFY(b.spuntata());

    // Saved: the next trigger plays the row.
    b.dialoghi.scelte << b.percorso(QStringLiteral("mia.zvm"));
    b.editor()->voceMenu(QStringLiteral("mnuFileSalva"))->trigger();
    b.ostacolo();
    QVERIFY(b.giroInEsecuzione());
}

void TestProcessoreEditor::righeAggiornateAllaVista_data() {
    QTest::addColumn<QString>("via");
    QTest::newRow("toolbar") << QStringLiteral("toolbar");
    QTest::newRow("editor's state icon") << QStringLiteral("icona");
    QTest::newRow("Condizione di avvio") << QStringLiteral("menu");
}

// A list saved in the editor after the processor's window was made is there once the window is shown;
// a file gone takes its row along, the others keep tick and condition. While the processor runs, the
// rows stay as they are.
void TestProcessoreEditor::righeAggiornateAllaVista() {
    QFETCH(QString, via);
    Banco b; // giro.zvm ticked
    b.p.cartella.scrivi(QStringLiteral("vecchia.zvm"), " 0 \r\nStop\r\n");
    frmProcessor* pr = b.processore();
    QVERIFY(!pr->isVisible());
    QCOMPARE(pr->righe().size(), 1);

    // While it runs: nothing changes.
    pr->pulAvvia()->click();
    QVERIFY(b.avviato());
    QTest::mouseClick(b.p.w().barraPulsanti()->pulsante(6), Qt::LeftButton);
    QVERIFY(pr->isVisible());
    QCOMPARE(pr->righe().size(), 1);
    pr->Stoppa();
    pr->hide();

    // Saved in the editor under a name that sorts first; vecchia.zvm is gone meanwhile.
    QVERIFY(QFile::remove(b.percorso(QStringLiteral("vecchia.zvm"))));
    b.p.cartella.scrivi(QStringLiteral("Prog.dat"), "0;07:30:00,no,no,no,no");
    b.editor()->inserisciRiga(QStringLiteral("Foto"));
    b.dialoghi.scelte << b.percorso(QStringLiteral("andata.zvm"));
    b.editor()->voceMenu(QStringLiteral("mnuFileSalva"))->trigger();
    QVERIFY(b.editor()->ListaSalvata());

    std::optional<QuandoAppare<frmImpCondizioni>> dialogo;
    if (via == QLatin1String("toolbar")) {
        QTest::mouseClick(b.p.w().barraPulsanti()->pulsante(6), Qt::LeftButton);
    } else if (via == QLatin1String("icona")) {
        b.editor()->show();
        QTest::mouseClick(b.editor()->imgOmb(), Qt::LeftButton);
    } else {
        // The editor's file is now a row: its condition dialog opens, and OK ticks it.
        dialogo.emplace([](frmImpCondizioni& d) { d.findChild<QPushButton*>("pulOK")->click(); });
        b.editor()->voceMenu(QStringLiteral("mnuInsCondizione"))->trigger();
        QCOMPARE(dialogo->volte(), 1);
    }
    QVERIFY(pr->isVisible());
    const bool spuntataDalMenu = via == QLatin1String("menu");
    QCOMPARE(pr->righe(),
             (QVector<RigaProcessore>{
                 {QStringLiteral("giro.zvm"), true, QStringLiteral("no,100,no,no,no")},
                 {QStringLiteral("andata.zvm"), spuntataDalMenu, QStringLiteral("07:30:00,no,no,no,no")},
             }));
    QCOMPARE(pr->lstFile()->count(), 2);
    QVERIFY(pr->lstFile()->item(1)->text().startsWith(QStringLiteral("andata.zvm ")));
    QVERIFY(pr->pulAvvia()->isEnabled());

    // The ticked row's file gone: AVVIA is on only while a ticked row is left.
    QVERIFY(QFile::remove(b.percorso(QStringLiteral("giro.zvm"))));
    QTest::mouseClick(b.p.w().barraPulsanti()->pulsante(6), Qt::LeftButton);
    QCOMPARE(pr->righe().size(), 1);
    QCOMPARE(pr->pulAvvia()->isEnabled(), spuntataDalMenu);
    QVERIFY(!b.avviato());
}

QTEST_MAIN(TestProcessoreEditor)
#include "tst_processore_editor.moc"
