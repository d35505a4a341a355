// The list processor and the editor together, as the program puts them together (on the fake port): the
// editor's unsaved list is never replaced without the user's word (AVVIA asks first; a trigger that would
// replace it does not start, says so in panel 3 and keeps its row ticked), and showing the stopped
// processor in every way brings its rows up to date with the folder.
#include "ProgrammaDiProva.h"
#include "QuandoAppare.h"
#include "ScriptedFileDialogs.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "movelists/frmEditor.h"
#include "movelists/frmImpCondizioni.h"
#include "movelists/frmProcessor.h"
#include "principale/BarraPulsanti.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <optional>

namespace {
using Risposta = MessageBoxes::Risposta;
const QString Rifiuto = QStringLiteral("Lista \"giro.zvm\" non avviata: il Tarsel ha modifiche non salvate");

// The program with giro.zvm in its folder, ticked in the processor with an obstacle on the right as its
// condition.
struct Banco {
    ProgrammaDiProva p;
    ScriptedFileDialogs dialoghi;

    Banco() {
        p.cartella.scrivi(QStringLiteral("giro.zvm"), " 0 \r\nFoto\r\n");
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
};
} // namespace

class TestProcessoreEditor : public QObject {
    Q_OBJECT
private slots:
    void avviaConModifiche_data();
    void avviaConModifiche();
    void scattoConModifiche_data();
    void scattoConModifiche();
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
