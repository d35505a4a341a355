// What the player does for each move-list line: the bytes that go out, the answer wait and the interval
// before the next line.
#include "FakePort.h"
#include "Hex.h"
#include "ScriptedBoxes.h"
#include "movelists/RigaComando.h"

#include <QtTest>
#include <limits>

// Declared as a metatype so the row table can hold the line type.
Q_DECLARE_METATYPE(TipoRiga)

namespace {
// The whole set of head LEDs as byte triples: 25 switches a LED on and 26 switches it off.
const char* const LEDTuttiOn = "[13] [25] [08] [13] [25] [80] [13] [25] [04] [13] [25] [40] "
                               "[13] [25] [02] [13] [25] [20] [13] [25] [01] [13] [25] [10]";
const char* const LEDTuttiOff = "[13] [26] [08] [13] [26] [80] [13] [26] [04] [13] [26] [40] "
                                "[13] [26] [02] [13] [26] [20] [13] [26] [01] [13] [26] [10]";
} // namespace

class TestRigheComando : public QObject {
    Q_OBJECT
private slots:
    void riga_data();
    void riga();
    void programma();
    void ripeti_data();
    void ripeti();
};

// Each row gives the line's type, the exact bytes written, whether the player waits for an answer,
// and the interval before the next line. The bracket grouping is part of the compared text, so
// splitting or merging writes fails a row.
void TestRigheComando::riga_data() {
    QTest::addColumn<QString>("riga");
    QTest::addColumn<TipoRiga>("tipo");
    QTest::addColumn<QString>("chunks");
    QTest::addColumn<bool>("attende");
    QTest::addColumn<int>("intervallo");

    const auto C = TipoRiga::Comando;
    auto r = [](const char* nome, const QString& riga, TipoRiga tipo, const char* chunks, bool attende,
                int intervallo) {
        QTest::newRow(nome) << riga << tipo << QString::fromLatin1(chunks) << attende << intervallo;
    };
    // Lines the main window records and the editor inserts.
    r("Avanti veloce", "Avanti veloce", C, "[13] [41] [02]", true, 1600);
    r("Avanti piano", "Avanti piano", C, "[13] [41] [01]", true, 1600);
    r("lower case", "avanti veloce", C, "[13] [41] [02]", true, 1600);
    r("upper case piano", "AVANTI PIANO", C, "[13] [41] [01]", true, 1600);
    r("Indietro piano", "Indietro piano", C, "[13] [42] [01]", true, 1600);
    r("Indietro veloce", "Indietro veloce", C, "[13] [42] [02]", true, 1600);
    r("Destra half", QStringLiteral("Destra ½"), C, "[13] [43] [12]", true, 1600);
    r("Destra quarter", QStringLiteral("Destra ¼"), C, "[13] [43] [11]", true, 1600);
    r("Destra continuous (main window)", "Destra ", C, "[13] [43] [10]", true, 1600);
    r("Destra continuous (editor)", "Destra", C, "[13] [43] [10]", true, 1600);
    r("Sinistra half", QStringLiteral("Sinistra ½"), C, "[13] [44] [12]", true, 1600);
    r("Sinistra quarter", QStringLiteral("Sinistra ¼"), C, "[13] [44] [11]", true, 1600);
    r("Sinistra continuous", "Sinistra", C, "[13] [44] [10]", true, 1600);
    r("Sinistra continuous, marked", "Sinistra ~", C, "[13] [44] [10]", true, 1600);
    // A turn typed into the main window's box: only its first character tells half or a quarter.
    r("Destra typed turn", "Destra mezzo", C, "[13] [43] [10]", true, 1600);
    r("Sinistra typed turn", "Sinistra 3/4", C, "[13] [44] [10]", true, 1600);
    r("Destra typed half", QStringLiteral("Destra ½g"), C, "[13] [43] [12]", true, 1600);
    r("Stop", "Stop", C, "[13] [41] [00]", true, 1600);
    r("STOP", "STOP", C, "[13] [41] [00]", true, 1600);
    r("Braccia Stop", "Braccia Stop", C, "[13] [81] [00] [13] [82] [00]", true, 1600);
    // The interval follows the step count: 4 steps give 3200 ms and 12 give 9600 ms (800 ms a
    // step), while 1 step gives 1500 ms.
    r("Testa su 1", "Testa su 1", C, "[13] [21] [01]", true, 1500);
    r("Testa giu 2", "Testa giu 2", C, "[13] [22] [02]", true, 1600);
    r("Testa su 4", "Testa su 4", C, "[13] [21] [04]", true, 3200);
    r("Testa destra 12", "Testa destra 12", C, "[13] [23] [0C]", true, 9600);
    r("Testa sinistra 2", "Testa sinistra 2", C, "[13] [24] [02]", true, 1600);
    r("Bacino Alza", "Bacino Alza", C, "[13 49 04]", true, 1600);
    r("Bacino Abbassa", "Bacino Abbassa", C, "[13 49 08]", true, 1600);
    r("Braccio Sx Alza", "Braccio Sx Alza", C, "[13] [81] [02]", true, 1600);
    r("Braccio Dx Alza", "Braccio Dx Alza", C, "[13] [82] [02]", true, 1600);
    r("Braccio Sx Abbassa", "Braccio Sx Abbassa", C, "[13] [81] [04]", true, 1600);
    r("Braccio Dx Abbassa", "Braccio Dx Abbassa", C, "[13] [82] [04]", true, 1600);
    r("LED Posizione ON", "LED Posizione ON", C, "[13] [83] [FF]", true, 1600);
    r("LED Posizione OFF", "LED Posizione OFF", C, "[13] [83] [00]", true, 1600);
    r("Pinza Apri", "Pinza Apri", C, "[13 A1 01]", true, 1600);
    r("Pinza Chiudi", "Pinza Chiudi", C, "[13 A1 02]", true, 1600);
    r("Prog interno 1", "Prog interno 1", C, "[13 02] [01]", true, 1600);
    r("Prog interno 10", "Prog interno 10", C, "[13 02] [25]", true, 1600);
    r("Prog interno Stop", "Prog interno Stop", C, "[13 02] [00]", true, 1600);
    r("Tool Destro ON", "Tool Destro ON", C, "[13] [8C FF]", true, 1600);
    r("Tool Destro OFF", "Tool Destro OFF", C, "[13] [8C 00]", true, 1600);
    r("Tool Sinistro ON", "Tool Sinistro ON", C, "[13] [8B FF]", true, 1600);
    r("Tool Sinistro OFF", "Tool Sinistro OFF", C, "[13] [8B 00]", true, 1600);
    // LED commands do not wait for an answer. A single LED has an interval of 600 ms, while all
    // LEDs together have 1600 ms.
    r("Testa LED tutti on", "Testa LED tutti on", C, LEDTuttiOn, false, 1600);
    r("Testa LED tutti off", "Testa LED tutti off", C, LEDTuttiOff, false, 1600);
    r("Testa LED Vd on", "Testa LED Vd on", C, "[13] [25] [80]", false, 600);
    r("Testa LED Gs off", "Testa LED Gs off", C, "[13] [26] [02]", false, 600);
    // The LED name is matched case-sensitively, so "vs" matches no LED and the command's last byte
    // is 00.
    r("LED name keeps its case", "testa led vs on", C, "[13] [25] [00]", false, 600);
    r("Foto", "Foto", C, "[13 03 01]", true, 1600);
    // Play and record each send their triple twice and have their own intervals (500 ms and 16000
    // ms). Cancella sends it once.
    r("Mex 3 play", "Mex 3 play", C, "[13] [63] [83] [13] [63] [83]", true, 500);
    r("Mex 3 registra", "Mex 3 registra", C, "[13] [63] [43] [13] [63] [43]", true, 16000);
    r("Mex 10 cancella", "Mex 10 cancella", C, "[13] [63] [2A]", true, 1600);
    r("Mex stop", "Mex stop", C, "[13] [63] [00]", true, 1600);
    // Frase n sends n+66: 1 gives 43 and 140 gives CE. Suono n sends n+206: 1 gives CF and 16
    // gives DE.
    r("Frase 1", "Frase 1", C, "[13] [61] [43]", true, 1600);
    r("Frase 140", "Frase 140", C, "[13] [61] [CE]", true, 1600);
    r("Suono 1", "Suono 1", C, "[13] [61] [CF]", true, 1600);
    r("Suono 16", "Suono 16", C, "[13] [61] [DE]", true, 1600);
    r("Pausa 1500", "Pausa 1500", TipoRiga::Pausa, "", false, 1500);
    r("Pausa 60000", "Pausa 60000", TipoRiga::Pausa, "", false, 60000);
    r("Pausa of 60000 seconds", "Pausa 60000000", TipoRiga::Pausa, "", false, 60000000);
    // Ripeti sends nothing and does not wait. Its count is checked in ripeti.
    r("Ripeti", "Ripeti 2 volte", TipoRiga::Ripeti, "", false, 1600);
    r("Camera", "Camera", TipoRiga::Camera, "", true, 1600);
    r("camera", "camera", TipoRiga::Camera, "", true, 1600);
    r("Programma", "Programma C:\\a.exe", TipoRiga::Programma, "", true, 1600);
    // An unknown line, an empty line, or "Stop" with a trailing blank sends nothing but still
    // waits and takes the default interval.
    r("unknown line", "Saluta", C, "", true, 1600);
    r("empty line", "", C, "", true, 1600);
    r("Stop with a trailing blank", "Stop ", C, "", true, 1600);

    // Hand-made lines: the largest numbers that fit still go out; one more sends nothing and does not wait.
    r("Mex 127 play", "Mex 127 play", C, "[13] [63] [FF] [13] [63] [FF]", true, 500);
    // The offsets fix each limit: play is 128+n up to 127, record is 64+n up to 191, and cancella
    // is 32+n, so 224 would be 256. Prog interno is 4n−3, so 64 gives FD and 65 would exceed a
    // byte.
    r("Mex 128 play", "Mex 128 play", C, "", false, 500);
    r("Mex 191 registra", "Mex 191 registra", C, "[13] [63] [FF] [13] [63] [FF]", true, 16000);
    r("Mex 300 registra", "Mex 300 registra", C, "", false, 16000);
    r("Mex 224 cancella", "Mex 224 cancella", C, "", false, 1600);
    r("Prog interno 64", "Prog interno 64", C, "[13 02] [FD]", true, 1600);
    r("Prog interno 65", "Prog interno 65", C, "", false, 1600);
    r("Prog interno 300", "Prog interno 300", C, "", false, 1600);
    // With Frase's 66 and Suono's 206 offsets, 189 and 49 give FF and one more would overflow.
    r("Frase 189", "Frase 189", C, "[13] [61] [FF]", true, 1600);
    r("Frase 190", "Frase 190", C, "", false, 1600);
    r("Frase with many digits", "Frase 99999999999999999999999", C, "", false, 1600);
    r("Suono 49", "Suono 49", C, "[13] [61] [FF]", true, 1600);
    r("Suono 50", "Suono 50", C, "", false, 1600);
    // ... and the intervals that would hold the timer go on instead.
    r("Pausa 0", "Pausa 0", TipoRiga::Pausa, "", false, 1);
    r("Pausa without a number", "Pausa ", TipoRiga::Pausa, "", false, 1);
    r("Pausa beyond a timer", "Pausa 99999999999", TipoRiga::Pausa, "", false,
      std::numeric_limits<int>::max());
    // The step count comes from the last two characters. A blank, "0" or "00" (from "100") gives 0
    // steps, which sends 00 with an interval of 1 ms instead of 0.
    r("head with empty step count", "Testa su ", C, "[13] [21] [00]", true, 1);
    r("head step count 0", "Testa destra 0", C, "[13] [23] [00]", true, 1);
    r("head reads the last two characters", "Testa su 100", C, "[13] [21] [00]", true, 1);
}

void TestRigheComando::riga() {
    QFETCH(QString, riga);
    QFETCH(TipoRiga, tipo);
    QFETCH(QString, chunks);
    QFETCH(bool, attende);
    QFETCH(int, intervallo);

    // interpreta only describes the line. Bytes go out only when the returned command is called on
    // a port.
    const AzioneRiga a = RigaComando::interpreta(riga);
    QCOMPARE(a.tipo, tipo);
    QCOMPARE(a.attendeRisposta, attende);
    QCOMPARE(a.intervalloMs, intervallo);
    QCOMPARE(bool(a.comando), !chunks.isEmpty());

    // The port is opened before the command runs. The check on viste confirms that no line shows a
    // box.
    ScriptedBoxes box;
    FakePort porta;
    porta.open();
    if (a.comando) a.comando(porta);
    QCOMPARE(mostraChunks(porta.chunks), chunks);
    QVERIFY(box.viste.isEmpty());
}

// The path keeps its blanks and commas, and the keyword matches regardless of case. A Programma
// line has no command of its own.
void TestRigheComando::programma() {
    // The whole rest of the line, blanks and commas included, as written.
    const AzioneRiga a =
        RigaComando::interpreta(QStringLiteral("programma C:\\Programmi\\Il mio, gioco.exe"));
    QCOMPARE(a.tipo, TipoRiga::Programma);
    QCOMPARE(a.percorso, QStringLiteral("C:\\Programmi\\Il mio, gioco.exe"));
    QVERIFY(!a.comando);
}

// The count is a qint64, so 300 is read in full rather than cut to a byte. "all'infinito" is read
// as 0.
void TestRigheComando::ripeti_data() {
    QTest::addColumn<QString>("riga");
    QTest::addColumn<qint64>("volte");
    QTest::newRow("all'infinito") << "Ripeti all'infinito" << qint64(0);
    QTest::newRow("1 volta") << "Ripeti 1 volta" << qint64(1);
    QTest::newRow("200 volte") << "Ripeti 200 volte" << qint64(200);
    QTest::newRow("lower case") << "ripeti 3 volte" << qint64(3);
    QTest::newRow("beyond a byte") << "Ripeti 300 volte" << qint64(300);
}

void TestRigheComando::ripeti() {
    QFETCH(QString, riga);
    QFETCH(qint64, volte);
    const AzioneRiga a = RigaComando::interpreta(riga);
    QCOMPARE(a.tipo, TipoRiga::Ripeti);
    QCOMPARE(a.ripetizioni, volte);
    QVERIFY(!a.attendeRisposta);
}

QTEST_MAIN(TestRigheComando)
#include "tst_righe_comando.moc"
