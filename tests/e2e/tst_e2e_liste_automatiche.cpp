// The whole program as it is put together, on a real serial port against the simulated robot: the list
// processor starts a list when the robot reports an obstacle, or at a second of the clock, and the real
// editor plays it, so the robot receives the list's commands.
#include "ProgrammaSulSimulatore.h"
#include "movelists/FileMosse.h"
#include "movelists/frmEditor.h"
#include "movelists/frmProcessor.h"
#include "principale/Finestre.h"
#include "principale/frmPrincipale.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
const QByteArray AvantiVeloce = QByteArray::fromHex("134102");
const QByteArray IndietroPiano = QByteArray::fromHex("134201");

// Two lists in the folder, and a list set ticking the first with `condizione`, opened in the processor.
void liste(ProgrammaSulSimulatore& p, const QString& condizione) {
    const QDir cartella(p.cartella());
    QVERIFY(FileMosse::scrivi(cartella.filePath(QStringLiteral("evita.zvm")),
                              RigheMosse({QStringLiteral("Indietro piano"), QStringLiteral("Avanti veloce")}))
                .riuscito);
    QVERIFY(FileMosse::scrivi(cartella.filePath(QStringLiteral("altra.zvm")),
                              RigheMosse({QStringLiteral("Stop")}))
                .riuscito);
    p.dialoghiFile.scelte << p.scrivi(QStringLiteral("prova.zvp"),
                                      " 1 \r\n\"evita.zvm\",#TRUE#,\"" + condizione.toLatin1() + "\"\r\n");
    p.app->processore()->findChild<QAction*>("mnuFileApri")->trigger();
}

void connettiEAvvia(ProgrammaSulSimulatore& p) {
    QVERIFY(p.collega());
    QPushButton* avvia = p.app->processore()->pulAvvia();
    QVERIFY(avvia->isEnabled());
    QTest::mouseClick(avvia, Qt::LeftButton);
    QCOMPARE(p.w().finestre().processore->StatoProcessore(), frmProcessor::Stato::Avviato);
}
} // namespace

class TestE2eListeAutomatiche : public QObject {
    Q_OBJECT
private slots:
    void ostacoloADestra();
    void allOraStabilita();
};

void TestE2eListeAutomatiche::ostacoloADestra() {
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avviaScollegato(), qPrintable(p.errore()));
    liste(p, QStringLiteral("no,100,no,no,no"));
    connettiEAvvia(p);
    const int da = int(p.robot.ricevuti().size());
    QVERIFY(p.robot.comanda(QStringLiteral("us 9 0 0")));
    // The list's two lines reach the robot in order, then the processor, with no row ticked, stops.
    QVERIFY(p.robot.attendiRicevuti(AvantiVeloce, 1, da, 10000));
    const QByteArray dopo = p.robot.ricevuti().mid(da);
    QVERIFY(dopo.indexOf(IndietroPiano) >= 0);
    QVERIFY(dopo.indexOf(IndietroPiano) < dopo.indexOf(AvantiVeloce));
    QTRY_COMPARE_WITH_TIMEOUT(p.w().finestre().processore->StatoProcessore(), frmProcessor::Stato::Fermo,
                              5000);
    QCOMPARE(p.app->editor()->righe(), QStringList({"Indietro piano", "Avanti veloce"}));
    QVERIFY(p.box.viste.isEmpty());
}

void TestE2eListeAutomatiche::allOraStabilita() {
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avviaScollegato(), qPrintable(p.errore()));
    QTime quando = QTime::currentTime().addSecs(3);
    if (quando < QTime(0, 0, 10)) QSKIP("too close to midnight");
    quando = QTime(quando.hour(), quando.minute(), quando.second());
    liste(p, quando.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(",no,no,no,no"));
    connettiEAvvia(p);
    const int da = int(p.robot.ricevuti().size());
    QVERIFY(p.robot.attendiRicevuti(IndietroPiano, 1, da, 10000));
    // It started within the second it was set for.
    const QTime ora = QTime::currentTime();
    QVERIFY2(ora >= quando && ora < quando.addSecs(2), qPrintable(ora.toString()));
    QVERIFY(p.robot.attendiRicevuti(AvantiVeloce, 1, da, 10000));
}

QTEST_MAIN(TestE2eListeAutomatiche)
#include "tst_e2e_liste_automatiche.moc"
