// The list processor end to end: the real main window and serial port against the simulated robot, the
// processor reached through its adapter as the program installs it, and an editor that records the lists
// it is asked to play. A row watching an ultrasonic sensor starts when the robot reports that sensor, a
// row with a time a few seconds ahead starts at that second, and the disconnect stops the processor.
#include "ProgrammaSulSimulatore.h"
#include "common/Clock.h"
#include "common/GuardedTimer.h"
#include "movelists/AccessoProcessore.h"
#include "movelists/frmProcessor.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
struct EditorRegistrato : FinestraEditor {
    struct Avvio {
        QString lista;
        QTime ora;
    };
    QList<Avvio> avvii;
    IconaOmb icona = IconaOmb::Fermo;
    bool suona = false;

    AvvioLista EseguiLista(const QString& fileMosse) override {
        if (suona) return AvvioLista::GiaInEsecuzione;
        avvii.append({fileMosse, Clock::oraCorrente()});
        suona = true;
        return AvvioLista::Avviata;
    }
    bool inEsecuzione() override { return suona; }
    void impostaIconaOmb(IconaOmb stato) override { icona = stato; }
};

// The processor as the program installs it, reached through its adapter, with the recording editor in
// place of the real one.
struct ProcessoreRegistrato {
    ProgrammaSulSimulatore& p;
    EditorRegistrato editor;
    AccessoProcessore processore;

    explicit ProcessoreRegistrato(ProgrammaSulSimulatore& programma)
        : p(programma), processore(
                            &p.w(), [c = p.cartella()] { return c; }, editor, p.w().collegamento(),
                            [this] { p.w().pulConnetti_Click(); }) {
        Finestre f = p.w().finestre();
        f.processore = &processore;
        f.editor = &editor;
        p.sostituisciFinestre(f);
    }
    frmProcessor* finestra() { return processore.finestra().get(); }

    // The lists of the folder, and a list set that ticks `spuntata` with `condizione`, opened in the window.
    void righe(const QString& spuntata, const QString& condizione) {
        for (const QString& nome : {QStringLiteral("altra.zvm"), spuntata})
            p.scrivi(nome, "Avanti 1\r\n");
        p.dialoghiFile.scelte << p.scrivi(QStringLiteral("prova.zvp"), " 1 \r\n\"" + spuntata.toLatin1() +
                                                                           "\",#TRUE#,\"" +
                                                                           condizione.toLatin1() + "\"\r\n");
        finestra()->findChild<QAction*>("mnuFileApri")->trigger();
    }
    void connettiEAvvia() {
        QVERIFY(p.collega());
        QVERIFY(finestra()->pulAvvia()->isEnabled());
        QTest::mouseClick(finestra()->pulAvvia(), Qt::LeftButton);
        QCOMPARE(processore.StatoProcessore(), frmProcessor::Stato::Avviato);
        QCOMPARE(editor.icona, IconaOmb::InAttesa);
    }
};

#define AVVIA(p) QVERIFY2((p).avviaScollegato(), qPrintable((p).errore()))
} // namespace

class TestE2eProcessore : public QObject {
    Q_OBJECT
private slots:
    void sensoreAUltrasuoni();
    void orarioFraPochiSecondi();
    void loScollegamentoFermaIlProcessore();
};

void TestE2eProcessore::sensoreAUltrasuoni() {
    ProgrammaSulSimulatore p;
    AVVIA(p);
    ProcessoreRegistrato b(p);
    b.righe(QStringLiteral("ostacolo.zvm"), QStringLiteral("no,100,no,no,no"));
    b.connettiEAvvia();
    // Readings with nothing on the right sensor start nothing.
    const QByteArray Poll = QByteArray::fromHex("1B46");
    QVERIFY(p.robot.comanda(QStringLiteral("us 0 7 7")));
    const int prima = p.robot.quante(Poll);
    QVERIFY(p.robot.attendiRicevuti(Poll, prima + 3));
    QVERIFY(b.editor.avvii.isEmpty());
    // The robot sees something on the right: the row's list plays, and the row is unticked.
    QVERIFY(p.robot.comanda(QStringLiteral("us 9 0 0")));
    QTRY_COMPARE(b.editor.avvii.size(), 1);
    QCOMPARE(b.editor.avvii[0].lista, QStringLiteral("ostacolo.zvm"));
    QCOMPARE(b.editor.icona, IconaOmb::InEsecuzione);
    QCOMPARE(b.finestra()->lstFile()->item(1)->checkState(), Qt::Unchecked);
    // Its end leaves no row ticked: the processor stops.
    b.editor.suona = false;
    b.processore.ListaFinita();
    QCOMPARE(b.processore.StatoProcessore(), frmProcessor::Stato::Fermo);
    QCOMPARE(b.editor.icona, IconaOmb::Fermo);
    QVERIFY(p.box.viste.isEmpty());
}

void TestE2eProcessore::orarioFraPochiSecondi() {
    ProgrammaSulSimulatore p;
    AVVIA(p);
    ProcessoreRegistrato b(p);
    QTime quando = QTime::currentTime().addSecs(3);
    if (quando < QTime(0, 0, 10)) QSKIP("too close to midnight");
    quando = QTime(quando.hour(), quando.minute(), quando.second());
    b.righe(QStringLiteral("sveglia.zvm"),
            quando.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(",no,no,no,no"));
    b.connettiEAvvia();
    QTRY_COMPARE_WITH_TIMEOUT(b.editor.avvii.size(), 1, 8000);
    QCOMPARE(b.editor.avvii[0].lista, QStringLiteral("sveglia.zvm"));
    // At that second, or in the next when the tick that hands it over comes late on a loaded machine.
    const QTime ora = b.editor.avvii[0].ora;
    QVERIFY2(ora >= quando && ora < quando.addSecs(2),
             qPrintable(ora.toString(QStringLiteral("HH:mm:ss.zzz"))));
}

void TestE2eProcessore::loScollegamentoFermaIlProcessore() {
    ProgrammaSulSimulatore p;
    AVVIA(p);
    ProcessoreRegistrato b(p);
    b.righe(QStringLiteral("ostacolo.zvm"), QStringLiteral("no,010,no,no,no"));
    b.connettiEAvvia();
    // The toolbar's disconnect: the processor stops with the link.
    QTest::mouseClick(p.w().barraPulsanti()->pulsante(1), Qt::LeftButton);
    QVERIFY(!p.w().connesso());
    QCOMPARE(b.processore.StatoProcessore(), frmProcessor::Stato::Fermo);
    QCOMPARE(b.editor.icona, IconaOmb::Fermo);
    QVERIFY(!b.finestra()->tmrAttivaAut()->isEnabled());
    QCOMPARE(b.finestra()->pulAvvia()->text(), QStringLiteral("AVVIA"));
    // Started again while disconnected: the connection question, not answered Yes.
    QTest::mouseClick(b.finestra()->pulAvvia(), Qt::LeftButton);
    QCOMPARE(p.box.viste.size(), 1);
    QCOMPARE(b.processore.StatoProcessore(), frmProcessor::Stato::Fermo);
}

QTEST_MAIN(TestE2eProcessore)
#include "tst_e2e_processore.moc"
