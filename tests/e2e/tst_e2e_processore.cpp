// The list processor end to end: the real main window and serial port against the simulated robot, the
// processor reached through its adapter as the program installs it, and an editor that records the lists
// it is asked to play. A row watching an ultrasonic sensor starts when the robot reports that sensor, a
// row with a time a few seconds ahead starts at that second, and the disconnect stops the processor.
#include "FinestreFinte.h"
#include "ScriptedBoxes.h"
#include "SimRobot.h"
#include "common/Clock.h"
#include "common/FileDialogs.h"
#include "common/GuardedTimer.h"
#include "link/QtSerialPort.h"
#include "movelists/AccessoProcessore.h"
#include "movelists/frmProcessor.h"
#include "principale/frmPrincipale.h"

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

struct Banco {
    SimRobot robot;
    QString cartellaPrima = QDir::currentPath();
    ScriptedBoxes box;
    frmPrincipale finestra{new QtSerialPort};
    FinestreFinte finte;
    EditorRegistrato editor;
    AccessoProcessore processore{&finestra, [] { return QDir::currentPath(); }, editor,
                                 finestra.collegamento(), [this] { finestra.pulConnetti_Click(); }};

    Banco() {
        finestra.tmrChiusuraAutomatica()->setEnabled(false);
        finte.installa(finestra);
        Finestre f = finestra.finestre();
        f.processore = &processore;
        f.editor = &editor;
        finestra.impostaFinestre(f);
        finestra.show();
    }
    ~Banco() {
        FileDialogs::installaScelta({});
        QDir::setCurrent(cartellaPrima);
    }

    bool avvia() {
        if (!robot.avvia()) return false;
        QDir::setCurrent(robot.cartella());
        robot.scriviFilePorta(QStringLiteral("3"));
        return true;
    }
    // The lists of the folder, and a list set that ticks `spuntata` with `condizione`, opened in the window.
    void righe(const QString& spuntata, const QString& condizione) {
        for (const QString& nome : {QStringLiteral("altra.zvm"), spuntata}) {
            QFile f(QDir(robot.cartella()).filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Avanti 1\r\n");
        }
        const QString insieme = QDir(robot.cartella()).filePath(QStringLiteral("prova.zvp"));
        QFile f(insieme);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(" 1 \r\n\"" + spuntata.toLatin1() + "\",#TRUE#,\"" + condizione.toLatin1() + "\"\r\n");
        f.close();
        FileDialogs::installaScelta([insieme](const FileDialogs::Richiesta&) { return insieme; });
        p()->mnuFileApri_Click();
    }
    frmProcessor* p() { return processore.finestra().get(); }
    void connettiEAvvia() {
        finestra.pulConnetti_Click();
        QVERIFY(finestra.connesso());
        QVERIFY(p()->pulAvvia()->isEnabled());
        QTest::mouseClick(p()->pulAvvia(), Qt::LeftButton);
        QCOMPARE(processore.StatoProcessore(), frmProcessor::Avviato);
        QCOMPARE(editor.icona, IconaOmb::InAttesa);
    }
};

#define AVVIA(banco) QVERIFY2((banco).avvia(), qPrintable((banco).robot.errore()))
} // namespace

class TestE2eProcessore : public QObject {
    Q_OBJECT
private slots:
    void sensoreAUltrasuoni();
    void orarioFraPochiSecondi();
    void loScollegamentoFermaIlProcessore();
};

void TestE2eProcessore::sensoreAUltrasuoni() {
    Banco b;
    AVVIA(b);
    b.righe(QStringLiteral("ostacolo.zvm"), QStringLiteral("no,100,no,no,no"));
    b.connettiEAvvia();
    // Readings with nothing on the right sensor start nothing.
    const QByteArray Poll = QByteArray::fromHex("1B46");
    QVERIFY(b.robot.comanda(QStringLiteral("us 0 7 7")));
    const int prima = b.robot.quante(Poll);
    QVERIFY(b.robot.attendiRicevuti(Poll, prima + 3));
    QVERIFY(b.editor.avvii.isEmpty());
    // The robot sees something on the right: the row's list plays, and the row is unticked.
    QVERIFY(b.robot.comanda(QStringLiteral("us 9 0 0")));
    QTRY_COMPARE(b.editor.avvii.size(), 1);
    QCOMPARE(b.editor.avvii[0].lista, QStringLiteral("ostacolo.zvm"));
    QCOMPARE(b.editor.icona, IconaOmb::InEsecuzione);
    QCOMPARE(b.p()->lstFile()->item(1)->checkState(), Qt::Unchecked);
    // Its end leaves no row ticked: the processor stops.
    b.editor.suona = false;
    b.processore.ListaFinita();
    QCOMPARE(b.processore.StatoProcessore(), QString());
    QCOMPARE(b.editor.icona, IconaOmb::Fermo);
    QVERIFY(b.box.viste.isEmpty());
}

void TestE2eProcessore::orarioFraPochiSecondi() {
    Banco b;
    AVVIA(b);
    QTime quando = QTime::currentTime().addSecs(3);
    if (quando < QTime(0, 0, 10)) QSKIP("too close to midnight");
    quando = QTime(quando.hour(), quando.minute(), quando.second());
    b.righe(QStringLiteral("sveglia.zvm"),
            quando.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(",no,no,no,no"));
    b.connettiEAvvia();
    QTRY_COMPARE_WITH_TIMEOUT(b.editor.avvii.size(), 1, 8000);
    QCOMPARE(b.editor.avvii[0].lista, QStringLiteral("sveglia.zvm"));
    QCOMPARE(b.editor.avvii[0].ora.second(), quando.second());
    QCOMPARE(b.editor.avvii[0].ora.minute(), quando.minute());
}

void TestE2eProcessore::loScollegamentoFermaIlProcessore() {
    Banco b;
    AVVIA(b);
    b.righe(QStringLiteral("ostacolo.zvm"), QStringLiteral("no,010,no,no,no"));
    b.connettiEAvvia();
    // The toolbar's disconnect: the processor stops with the link.
    b.finestra.BarraPulsanti_ButtonClick(1);
    QVERIFY(!b.finestra.connesso());
    QCOMPARE(b.processore.StatoProcessore(), QString());
    QCOMPARE(b.editor.icona, IconaOmb::Fermo);
    QVERIFY(!b.p()->tmrAttivaAut()->isEnabled());
    QCOMPARE(b.p()->pulAvvia()->text(), QStringLiteral("AVVIA"));
    // Started again while disconnected: the connection question, not answered Yes.
    QTest::mouseClick(b.p()->pulAvvia(), Qt::LeftButton);
    QCOMPARE(b.box.viste.size(), 1);
    QCOMPARE(b.processore.StatoProcessore(), QString());
}

QTEST_MAIN(TestE2eProcessore)
#include "tst_e2e_processore.moc"
