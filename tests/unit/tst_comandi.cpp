// The bytes and write chunks of every robot command, and what a closed port shows.
#include "FakePort.h"
#include "Hex.h"
#include "ScriptedBoxes.h"
#include "link/ComandiOrvek.h"

#include <QtTest>
#include <functional>

using namespace ComandiOrvek;

namespace {
using Comando = std::function<void(SerialPort&)>;
// Text every box raised on a closed port must carry: portaChiusa checks each box against it, and
// partenzaVideoPortaChiusa counts the boxes that show it.
const QString NonSonoCollegato = QStringLiteral("Non sono collegato al robot");

// A stand-in for the main window: answers every wait at once and records the status texts.
struct FinestraFinta : AttesaRisposta {
    // Every text the code under test reports, in call order, whether it came through scriviStato
    // or through AllaRisposta, so one list checks the whole sequence.
    QStringList stati;
    // Holds only the AllaRisposta texts; it stays empty when PartenzaVideo gives up before
    // reaching any wait.
    QStringList attese;
    void scriviStato(const QString& t) override { stati << t; }
    // The answer goes into both lists, so it also takes its place among the status texts at the
    // moment it arrived.
    void AllaRisposta(const QString& s) override {
        attese << s;
        stati << s;
    }
};
} // namespace

// Registers the std::function alias with Qt's meta-type system, which QTest::addColumn and QFETCH
// need before a command can travel as a data column.
Q_DECLARE_METATYPE(Comando)

class TestComandi : public QObject {
    Q_OBJECT
private slots:
    void chunks_data();
    void chunks();
    void portaChiusa_data();
    void portaChiusa();
    void partenzaVideo();
    void partenzaVideoPortaChiusa();
    void mascheraLED_data();
    void mascheraLED();
};

void TestComandi::chunks_data() {
    // The expected writes use one bracketed group per write call, with bytes in upper-case hex:
    // [13] [41] [01] is three one-byte writes, while [13 A1 01] is one write of three bytes.
    QTest::addColumn<Comando>("comando");
    QTest::addColumn<QString>("attesi"); // chunks as "[..] [..]"

    auto riga = [](const char* nome, Comando c, const char* attesi) {
        QTest::newRow(nome) << c << QString::fromLatin1(attesi);
    };
    riga(
        "Collega", [](SerialPort& p) { Collega(p); }, "[03] [01] [01]");
    riga(
        "Scollega", [](SerialPort& p) { Scollega(p); }, "[04]");
    riga(
        "FermaVideo", [](SerialPort& p) { FermaVideo(p); }, "[0C]");
    // The four head commands share the leading 13 and differ only in the second byte (21 up, 22
    // down, 23 right, 24 left). The step count goes out unchanged, so 12 shows as 0C.
    riga(
        "TestaSu 1", [](SerialPort& p) { TestaSu(p, 1); }, "[13] [21] [01]");
    riga(
        "TestaGiu 4", [](SerialPort& p) { TestaGiu(p, 4); }, "[13] [22] [04]");
    riga(
        "TestaDestra 12", [](SerialPort& p) { TestaDestra(p, 12); }, "[13] [23] [0C]");
    riga(
        "TestaSinistra 2", [](SerialPort& p) { TestaSinistra(p, 2); }, "[13] [24] [02]");
    // LEDTesta sends 25 to switch on and 26 to switch off, followed by the mask MascheraLED gives
    // for the name. A name the table does not know, such as lower-case vs, still sends all three
    // writes, with mask 00.
    riga(
        "LEDTesta on Bs", [](SerialPort& p) { LEDTesta(p, true, QStringLiteral("Bs")); }, "[13] [25] [01]");
    riga(
        "LEDTesta off Vd", [](SerialPort& p) { LEDTesta(p, false, QStringLiteral("Vd")); }, "[13] [26] [80]");
    riga(
        "LEDTesta lower case", [](SerialPort& p) { LEDTesta(p, true, QStringLiteral("vs")); },
        "[13] [25] [00]");
    // Eight LEDTesta sequences, one per LED, with masks in the order 08, 80, 04, 40, 02, 20, 01,
    // 10. By the mascheraLED table that is Vs, Vd, Rs, Rd, Gs, Gd, Bs, Bd.
    riga(
        "LEDTestaTutti on", [](SerialPort& p) { LEDTestaTutti(p, true); },
        "[13] [25] [08] [13] [25] [80] [13] [25] [04] [13] [25] [40] "
        "[13] [25] [02] [13] [25] [20] [13] [25] [01] [13] [25] [10]");
    // Tool makes two writes: 13 alone, then a two-byte write. Side 1 maps to 8C and side 2 to 8B,
    // and on or off gives FF or 00.
    riga(
        "Tool right on", [](SerialPort& p) { Tool(p, 1, true); }, "[13] [8C FF]");
    riga(
        "Tool left on", [](SerialPort& p) { Tool(p, 2, true); }, "[13] [8B FF]");
    riga(
        "Tool left off", [](SerialPort& p) { Tool(p, 2, false); }, "[13] [8B 00]");
    riga(
        "Pinza open", [](SerialPort& p) { Pinza(p, true); }, "[13 A1 01]");
    riga(
        "Pinza close", [](SerialPort& p) { Pinza(p, false); }, "[13 A1 02]");
    riga(
        "Avanti piano", [](SerialPort& p) { Avanti(p, 1); }, "[13] [41] [01]");
    riga(
        "Indietro veloce", [](SerialPort& p) { Indietro(p, 2); }, "[13] [42] [02]");
    riga(
        "RuotaDestra half", [](SerialPort& p) { RuotaDestra(p, 1); }, "[13] [43] [12]");
    riga(
        "RuotaSinistra continuous", [](SerialPort& p) { RuotaSinistra(p, 3); }, "[13] [44] [10]");
    // RuotaDestra with 19 still sends 00 as its third write. With 20 the first two writes go out
    // and the third does not.
    riga(
        "RuotaDestra 19", [](SerialPort& p) { RuotaDestra(p, 19); }, "[13] [43] [00]");
    riga(
        "RuotaDestra above 19 stops", [](SerialPort& p) { RuotaDestra(p, 20); }, "[13] [43]");
    riga(
        "Braccio left raise", [](SerialPort& p) { Braccio(p, 0, 2); }, "[13] [81] [02]");
    riga(
        "Braccio right stop", [](SerialPort& p) { Braccio(p, 1, 0); }, "[13] [82] [00]");
    riga(
        "StopBase", [](SerialPort& p) { StopBase(p); }, "[13] [41] [00]");
    riga(
        "LEDPosizione on", [](SerialPort& p) { LEDPosizione(p, true); }, "[13] [83] [FF]");
    riga(
        "LEDPosizione off", [](SerialPort& p) { LEDPosizione(p, false); }, "[13] [83] [00]");
    riga(
        "Bacino raise", [](SerialPort& p) { Bacino(p, 1); }, "[13 49 04]");
    riga(
        "Bacino lower", [](SerialPort& p) { Bacino(p, 2); }, "[13 49 08]");
    // Unlike RuotaDestra 20 or EseguiSuono 256, an overflowing Bacino argument sends no write at
    // all, not even the 13. For comparison, 1 gives 04 and 2 gives 08.
    riga(
        "Bacino overflow sends nothing", [](SerialPort& p) { Bacino(p, 64); }, "");
    riga(
        "ScattaFoto", [](SerialPort& p) { ScattaFoto(p); }, "[13 03 01]");
    // EseguiSuono sends its argument as the third byte: 66 + 1 = 67 = 0x43, and 206 + 16 = 222 =
    // 0xDE. 256 does not fit a byte, so only the first two writes go out.
    riga(
        "EseguiSuono first phrase", [](SerialPort& p) { EseguiSuono(p, 66 + 1); }, "[13] [61] [43]");
    riga(
        "EseguiSuono last sound", [](SerialPort& p) { EseguiSuono(p, 206 + 16); }, "[13] [61] [DE]");
    riga(
        "EseguiSuono above a byte", [](SerialPort& p) { EseguiSuono(p, 256); }, "[13] [61]");
    // The message commands put the number in the low bits of the third byte: play 3 gives 0x80 | 3
    // = 83, record 10 gives 0x40 | 10 = 4A, delete 1 gives 0x20 | 1 = 21. Play and record send
    // their whole three-write sequence twice.
    riga(
        "PlayMessaggio 3", [](SerialPort& p) { PlayMessaggio(p, 3); }, "[13] [63] [83] [13] [63] [83]");
    riga(
        "RegistraMessaggio 10", [](SerialPort& p) { RegistraMessaggio(p, 10); },
        "[13] [63] [4A] [13] [63] [4A]");
    riga(
        "CancellaMessaggio 1", [](SerialPort& p) { CancellaMessaggio(p, 1); }, "[13] [63] [21]");
    riga(
        "StopMessaggio", [](SerialPort& p) { StopMessaggio(p); }, "[13] [63] [00]");
    riga(
        "ProgrammaInterno 1", [](SerialPort& p) { ProgrammaInterno(p, 1); }, "[13 02] [01]");
    riga(
        "ProgrammaInterno 10", [](SerialPort& p) { ProgrammaInterno(p, 10); }, "[13 02] [25]");
    riga(
        "ProgrammaInterno 0 stops", [](SerialPort& p) { ProgrammaInterno(p, 0); }, "[13 02] [00]");
    riga(
        "RichiediSensori", [](SerialPort& p) { RichiediSensori(p); }, "[1B 46]");
    riga(
        "Comando1D", [](SerialPort& p) { Comando1D(p); }, "[1D 84]");
    riga(
        "Comando1C", [](SerialPort& p) { Comando1C(p); }, "[1C 67]");
    // ApriSuRobot makes a single write: 28, the channel, the path length, then the path's bytes.
    // /FOTO/A.J is 9 characters, hence 09 and nine ASCII bytes, and an empty path gives length 00.
    // A 256-character path has a length that does not fit a byte, so nothing is written.
    riga(
        "ApriSuRobot folder, empty path", [](SerialPort& p) { ApriSuRobot(p, 16, QString()); }, "[28 10 00]");
    riga(
        "ApriSuRobot file", [](SerialPort& p) { ApriSuRobot(p, 1, QStringLiteral("/FOTO/A.J")); },
        "[28 01 09 2F 46 4F 54 4F 2F 41 2E 4A]");
    riga(
        "ApriSuRobot path of 256 sends nothing",
        [](SerialPort& p) { ApriSuRobot(p, 16, QString(256, QLatin1Char('x'))); }, "");
    riga(
        "ChiudiCanale", [](SerialPort& p) { ChiudiCanale(p, 3); }, "[29 03]");
    riga(
        "LeggiDaRobot", [](SerialPort& p) { LeggiDaRobot(p, 3, 255, 255); }, "[2C 03 FF FF]");
    riga(
        "LeggiElenco", [](SerialPort& p) { LeggiElenco(p, 2); }, "[2E 02]");
}

void TestComandi::chunks() {
    QFETCH(Comando, comando);
    QFETCH(QString, attesi);
    // box gathers the boxes shown while the command runs; with an open port it must stay empty.
    ScriptedBoxes box;
    FakePort porta;
    // Opened so the commands actually write; portaChiusa leaves the port closed to cover the other
    // path.
    porta.open();
    comando(porta);
    QCOMPARE(mostraChunks(porta.chunks), attesi);
    QVERIFY2(box.viste.isEmpty(), "an open port shows no box, also when a computed byte overflows");
}

void TestComandi::portaChiusa_data() {
    QTest::addColumn<Comando>("comando");
    QTest::addColumn<int>("box");
    QTest::newRow("Avanti") << Comando([](SerialPort& p) { Avanti(p, 1); }) << 1;
    QTest::newRow("Pinza") << Comando([](SerialPort& p) { Pinza(p, true); }) << 1;
    QTest::newRow("PlayMessaggio") << Comando([](SerialPort& p) { PlayMessaggio(p, 3); }) << 1;
    QTest::newRow("ApriSuRobot") << Comando([](SerialPort& p) { ApriSuRobot(p, 1, QStringLiteral("a")); })
                                 << 1;
    // On a closed port, each of the eight LED writes raises its own box, while Collega, Scollega
    // and FermaVideo raise none.
    QTest::newRow("LEDTestaTutti: one per LED")
        << Comando([](SerialPort& p) { LEDTestaTutti(p, false); }) << 8;
    QTest::newRow("Collega") << Comando([](SerialPort& p) { Collega(p); }) << 0;
    QTest::newRow("Scollega") << Comando([](SerialPort& p) { Scollega(p); }) << 0;
    QTest::newRow("FermaVideo") << Comando([](SerialPort& p) { FermaVideo(p); }) << 0;
}

void TestComandi::portaChiusa() {
    QFETCH(Comando, comando);
    QFETCH(int, box);
    ScriptedBoxes boxes;
    FakePort porta;
    // The port is never opened, so every command must write nothing; the row gives how many boxes
    // that causes.
    comando(porta);
    QVERIFY(porta.chunks.isEmpty());
    QCOMPARE(boxes.viste.size(), box);
    // Every box must be the same informational box, with the same title and a single OK button.
    for (const auto& r : boxes.viste) {
        QCOMPARE(r.testo, NonSonoCollegato);
        QCOMPARE(r.titolo, QStringLiteral("Controllo remoto Orvek"));
        QCOMPARE(r.icona, MessageBoxes::Icona::Informazione);
        QCOMPARE(r.pulsanti, MessageBoxes::Pulsanti::OK);
    }
}

void TestComandi::partenzaVideo() {
    FakePort porta;
    porta.open();
    FinestraFinta finestra;
    // PartenzaVideo returns true once both steps complete. FinestraFinta answers each wait
    // immediately, so the whole sequence finishes inside this call.
    QVERIFY(PartenzaVideo(porta, finestra, 10, 0));
    QCOMPARE(mostraChunks(porta.chunks), QStringLiteral("[0A] [0A] [80] [00] [0B] [A0] [00]"));
    // stati mixes scriviStato and AllaRisposta texts, so this single order checks both sources
    // against each other.
    QCOMPARE(finestra.stati, QStringList({"Impostazione del video", "Impostazione del video OK",
                                          "Richiesta partenza del video", "Video partito"}));
}

void TestComandi::partenzaVideoPortaChiusa() {
    ScriptedBoxes boxes;
    FakePort porta;
    FinestraFinta finestra;
    // On a closed port PartenzaVideo fails before its first write: it returns false, shows exactly
    // one box and reaches no wait.
    QVERIFY(!PartenzaVideo(porta, finestra, 10, 0));
    QCOMPARE(boxes.quante(NonSonoCollegato), 1);
    QVERIFY(porta.chunks.isEmpty());
    QVERIFY(finestra.attese.isEmpty());
}

void TestComandi::mascheraLED_data() {
    QTest::addColumn<QString>("led");
    QTest::addColumn<int>("maschera");
    // Only the eight exact two-letter names get a mask, one bit each. Case matters, and any other
    // text, whether empty or longer, gives 0.
    const std::pair<const char*, int> tabella[] = {{"Bs", 0x01}, {"Gs", 0x02}, {"Rs", 0x04}, {"Vs", 0x08},
                                                   {"Bd", 0x10}, {"Gd", 0x20}, {"Rd", 0x40}, {"Vd", 0x80},
                                                   {"vs", 0},    {"VS", 0},    {"", 0},      {"Vsx", 0}};
    // The empty name is labelled "empty" so the test output still identifies that row.
    for (const auto& [led, maschera] : tabella)
        QTest::newRow(led[0] ? led : "empty") << QString::fromLatin1(led) << maschera;
}

void TestComandi::mascheraLED() {
    QFETCH(QString, led);
    QFETCH(int, maschera);
    QCOMPARE(MascheraLED(led), maschera);
}

QTEST_MAIN(TestComandi)
#include "tst_comandi.moc"
