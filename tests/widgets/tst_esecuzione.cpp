// The player in the editor window on the fake robot: starting and stopping, the steps with their
// commands, status texts, intervals and answer waits, repeats, the "Camera" line, a STOP or a close
// while a step waits, a port that closes, lines that only hand-made files hold, and what the list
// processor relies on (its icon, the start of one list).
#include "EditorDiProva.h"

#include "Hex.h"
#include "ScriptedProgramStart.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "movelists/LettoreMosse.h"
#include "principale/frmPrincipale.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using MessageBoxes::Risposta;

namespace {
const QByteArray Foto = hex("13 03 01");

void avviaFermo(EditorDiProva& t) {
    t.e->pulEsegui()->click();
    t.e->tmrEseguiMosse()->setInterval(3600000);
}

// Plays one step by hand; the line it played.
int passo(EditorDiProva& t) {
    t.e->tmrEseguiMosse()->scatta();
    return t.e->RigaInEsecuzione();
}
} // namespace

class TestEsecuzione : public QObject {
    Q_OBJECT
private slots:
    void avvioRifiutato();
    void unaRigaFoto();
    void invioPremeEsegui();
    void passi_data();
    void passi();
    void ripetizioni_data();
    void ripetizioni();
    void camera();
    void stopDuranteAttesa();
    void chiusuraDuranteAttesa();
    void portaChiusaDuranteEsecuzione();
    void righeFatteAMano();
    void programmaDalNomeImpossibile();
    void iconaDelProcessore();
    void eseguiLista();
};

void TestEsecuzione::avvioRifiutato() {
    EditorDiProva t;
    t.e->pulEsegui()->click(); // empty: nothing at all
    QVERIFY(!t.e->listaInEsecuzione());
    QVERIFY(t.p.box.viste.isEmpty());
    t.riempi({"Foto"});
    t.p.porta->close();
    t.e->pulEsegui()->click();
    QVERIFY(!t.e->listaInEsecuzione());
    QCOMPARE(t.e->pulEsegui()->text(), QStringLiteral("ESEGUI"));
    QCOMPARE(t.p.box.viste.size(), 1);
    QCOMPARE(t.p.box.viste[0].testo, QStringLiteral("Il robot non è collegato"));
    QCOMPARE(t.p.box.viste[0].titolo, QStringLiteral("Controllo remoto Orvek"));
    QCOMPARE(t.p.box.viste[0].icona, MessageBoxes::Icona::Informazione);
}

void TestEsecuzione::unaRigaFoto() {
    EditorDiProva t;
    t.riempi({"Foto"});
    QElapsedTimer tempo;
    tempo.start();
    t.e->pulEsegui()->click();
    QCOMPARE(t.e->pulEsegui()->text(), QStringLiteral("STOP"));
    QTRY_COMPARE(t.p.porta->scritti(), Foto);
    QTRY_COMPARE(t.p.stato(), QStringLiteral("Comando 1 ricevuto!"));
    QTRY_COMPARE_WITH_TIMEOUT(t.e->pulEsegui()->text(), QStringLiteral("ESEGUI"), 5000);
    // The run ends one interval after the last line started.
    QVERIFY2(tempo.elapsed() >= 1590, qPrintable(QString::number(tempo.elapsed())));
    QCOMPARE(t.p.porta->scritti(), Foto);
}

void TestEsecuzione::invioPremeEsegui() {
    EditorDiProva t;
    t.riempi({"Pausa 100000"}, 0);
    t.lista()->setFocus();
    QTest::keyClick(t.lista(), Qt::Key_Return);
    QTRY_VERIFY(t.e->listaInEsecuzione());
    QTRY_COMPARE(t.p.stato(), QStringLiteral("Comando 1: pausa di 100000 millisecondi"));
    // Enter again is STOP, from any control of the window.
    t.e->opzInsComandi()->setFocus();
    QTest::keyClick(t.e->opzInsComandi(), Qt::Key_Enter);
    QTRY_VERIFY(!t.e->listaInEsecuzione());
    QCOMPARE(t.e->pulEsegui()->text(), QStringLiteral("ESEGUI"));
}

void TestEsecuzione::passi_data() {
    QTest::addColumn<QString>("riga");
    QTest::addColumn<QByteArray>("scritti");
    QTest::addColumn<int>("intervallo");
    QTest::addColumn<QString>("stato"); // empty: no answer awaited
    QTest::newRow("lower case forward")
        << "avanti veloce" << hex("13 41 02") << 1600 << "Comando 1 ricevuto!";
    QTest::newRow("head right 12") << "Testa destra 12" << hex("13 23 0C") << 9600 << "Comando 1 ricevuto!";
    QTest::newRow("head up 1") << "Testa su 1" << hex("13 21 01") << 1500 << "Comando 1 ricevuto!";
    QTest::newRow("eye LED") << "Testa LED Vd on" << hex("13 25 80") << 600 << "";
    QTest::newRow("pause") << "Pausa 5000" << QByteArray() << 5000 << "";
    QTest::newRow("message record") << "Mex 3 registra" << hex("13 63 43") << 16000 << "Comando 1 ricevuto!";
    QTest::newRow("unknown line") << "Saluta" << QByteArray() << 1600 << "Nessuna risposta.";
}

void TestEsecuzione::passi() {
    QFETCH(QString, riga);
    QFETCH(QByteArray, scritti);
    QFETCH(int, intervallo);
    QFETCH(QString, stato);
    EditorDiProva t;
    t.riempi({riga, "Foto"});
    avviaFermo(t);
    t.p.w().scriviStato(QStringLiteral("-"));
    QCOMPARE(passo(t), 0);
    QCOMPARE(t.e->rigaSelezionata(), 0);
    QCOMPARE(t.e->tmrEseguiMosse()->interval(), intervallo);
    if (!scritti.isEmpty())
        QCOMPARE(mostraHex(t.p.porta->scritti().left(scritti.size())), mostraHex(scritti));
    if (scritti.isEmpty()) QCOMPARE(t.p.porta->scritti(), QByteArray());
    if (riga.startsWith("Pausa"))
        QCOMPARE(t.p.stato(), QStringLiteral("Comando 1: pausa di 5000 millisecondi"));
    else
        QCOMPARE(t.p.stato(), stato.isEmpty() ? QStringLiteral("-") : stato);
}

void TestEsecuzione::ripetizioni_data() {
    QTest::addColumn<QStringList>("righe"); // A, B, C stand for lines that wait for no answer
    QTest::addColumn<QString>("suonate");
    QTest::newRow("A B x2 C") << QStringList{"A", "B", "Ripeti 2 volte", "C"} << "ABABABC";
    QTest::newRow("A x1 B x2 C") << QStringList{"A", "Ripeti 1 volta", "B", "Ripeti 2 volte", "C"}
                                 << "AABBBC";
    QTest::newRow("first line once") << QStringList{"Ripeti 1 volta", "A"} << "A";
    QTest::newRow("last line once") << QStringList{"A", "B", "Ripeti 1 volta"} << "ABAB";
    QTest::newRow("count 201: 202 passes")
        << QStringList{"A", "Ripeti 201 volte", "B"} << QString(202, 'A') + "B";
}

void TestEsecuzione::ripetizioni() {
    QFETCH(QStringList, righe);
    QFETCH(QString, suonate);
    const QMap<QString, QString> Righe{
        {"A", "Testa LED Vd on"}, {"B", "Testa LED Gd on"}, {"C", "Testa LED Rd on"}};
    EditorDiProva t;
    QStringList lista;
    for (const QString& r : righe)
        lista << Righe.value(r, r);
    t.riempi(lista);
    avviaFermo(t);
    QString suonato;
    for (int i = 0; i < 1000; ++i) {
        passo(t);
        if (!t.e->listaInEsecuzione()) break;
        suonato += Righe.key(t.modello()->testo(t.e->RigaInEsecuzione()));
    }
    QCOMPARE(suonato, suonate);
    QVERIFY(!t.e->listaInEsecuzione());
    QCOMPARE(t.e->lettore().ContatoreRipetizioni(), 0);
    QCOMPARE(t.e->lettore().InizioRipetizione(), -1);
}

void TestEsecuzione::camera() {
    EditorDiProva t;
    int aperture = 0;
    t.camera.apertura = [&] { ++aperture; };
    t.riempi({"camera", "Foto"});
    avviaFermo(t);
    passo(t);
    QCOMPARE(aperture, 1);
    QVERIFY(t.p.w().ModoCamera());
    QCOMPARE(t.p.stato(), QStringLiteral("Nessuna risposta.")); // the stand-in camera sends nothing
}

void TestEsecuzione::stopDuranteAttesa() {
    EditorDiProva t;
    t.p.robot.ritardoMs = 300;
    t.riempi({"Foto", "Foto", "Foto"});
    QTimer::singleShot(100, t.e, [&] { QTest::mouseClick(t.e->pulEsegui(), Qt::LeftButton); });
    avviaFermo(t);
    t.e->tmrEseguiMosse()->scatta(); // STOP comes inside the answer wait
    QVERIFY(!t.e->listaInEsecuzione());
    QCOMPARE(t.e->pulEsegui()->text(), QStringLiteral("ESEGUI"));
    // The step's wait ended with the answer, and its timer is off: no step can follow.
    QCOMPARE(t.p.stato(), TestiLettore::ricevuto(0));
    QVERIFY(!t.e->tmrEseguiMosse()->isEnabled());
    QCOMPARE(t.p.porta->scritti(), Foto);
    // ESEGUI again starts from the top.
    t.e->pulEsegui()->click();
    QTRY_COMPARE(t.e->RigaInEsecuzione(), 0);
    QTRY_COMPARE(t.p.porta->scritti(), Foto + Foto);
}

void TestEsecuzione::chiusuraDuranteAttesa() {
    EditorDiProva t;
    t.p.robot.ritardoMs = 300;
    t.riempi({"Foto", "Foto"});
    QPointer<frmEditor> editor = t.e;
    t.e->pulEsegui()->click();
    QTRY_COMPARE(t.p.porta->scritti(), Foto);
    QVERIFY(t.e->chiudi()); // inside the step's wait
    QTRY_VERIFY(!editor);
    // The step's wait ends with the robot's answer; the step goes no further.
    QTRY_COMPARE(t.p.stato(), TestiLettore::ricevuto(0));
    QCOMPARE(t.p.porta->scritti(), Foto);
}

void TestEsecuzione::portaChiusaDuranteEsecuzione() {
    EditorDiProva t;
    t.riempi({"Foto", "Foto"});
    avviaFermo(t);
    passo(t);
    t.p.porta->close();
    passo(t);
    QVERIFY(!t.e->listaInEsecuzione());
    QVERIFY(t.p.box.viste.isEmpty());
}

void TestEsecuzione::righeFatteAMano() {
    EditorDiProva t;
    // A pause of 0 and a head line of 0 steps go on; numbers beyond a byte send nothing.
    t.riempi({"Pausa 0", "Testa su 0", "Frase 300", "Ripeti 300 volte", "Pausa 10"});
    t.e->pulEsegui()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!t.e->listaInEsecuzione(), 3000);
    QCOMPARE(mostraHex(t.p.porta->scritti()), mostraHex(hex("13 21 00")));
    // The longest pause the timer can hold.
    t.modello()->svuota();
    t.riempi({"Pausa 99999999999999"});
    avviaFermo(t);
    passo(t);
    QCOMPARE(t.e->tmrEseguiMosse()->interval(), std::numeric_limits<int>::max());
}

void TestEsecuzione::programmaDalNomeImpossibile() {
    EditorDiProva t;
    ScriptedProgramStart avvii;
    // A path of a megabyte names no program: nothing is started and the run goes on.
    t.riempi({QStringLiteral("Programma C:\\") + QString(1 << 20, QLatin1Char('x')), "Foto"});
    t.e->pulEsegui()->click();
    QTRY_COMPARE_WITH_TIMEOUT(t.p.porta->scritti(), Foto, 10000);
    QCOMPARE(avvii.avviati, QStringList());
}

void TestEsecuzione::iconaDelProcessore() {
    EditorDiProva t;
    t.riempi({"Pausa 1"});
    t.e->pulEsegui()->click();
    t.e->impostaIconaOmb(IconaOmb::InEsecuzione);
    QCOMPARE(t.e->imgOmb()->immagine(), QStringLiteral(":/editor/omb3.svg"));
    QTRY_VERIFY(!t.e->listaInEsecuzione());
    QCOMPARE(t.processore.finite, 1);
    // An end while the icon shows anything else tells the processor nothing.
    t.e->impostaIconaOmb(IconaOmb::InAttesa);
    t.e->pulEsegui()->click();
    QTRY_VERIFY(!t.e->listaInEsecuzione());
    QCOMPARE(t.processore.finite, 1);
}

void TestEsecuzione::eseguiLista() {
    EditorDiProva t;
    QFile f(t.percorso("Lista.zvm"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(" 0 \r\nPausa 100000\r\n");
    f.close();
    // A bare name of the program's folder, in any letter case.
    QCOMPARE(t.e->EseguiLista("lista.zvm"), AvvioLista::Avviata);
    QVERIFY(t.e->listaInEsecuzione());
    QCOMPARE(t.e->nomeFile(), QStringLiteral("lista.zvm"));
    QCOMPARE(t.e->lblFile()->text(), QStringLiteral("lista.zvm"));
    QCOMPARE(t.e->EseguiLista("LISTA.zvm"), AvvioLista::GiaInEsecuzione);
    QCOMPARE(t.e->EseguiLista("manca.zvm"), AvvioLista::NonCaricata);
    QVERIFY(!t.e->listaInEsecuzione());
    QVERIFY(t.p.box.viste.isEmpty()); // reporting is the processor's
}

QTEST_MAIN(TestEsecuzione)
#include "tst_esecuzione.moc"
