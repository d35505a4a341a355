// The receive buffer and the rules of the robot's messages: lengths, battery classes and the texts
// handed to the list processor.
#include "Hex.h"
#include "link/BufferIngresso.h"
#include "link/MessaggiRobot.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace MessaggiRobot;

namespace {
// Shows the buffer's contents as hex text, so the checks read as byte lists.
QString stato(const BufferIngresso& b) {
    return mostraHex(b.testo());
}
} // namespace

class TestMessaggi : public QObject {
    Q_OBJECT
private slots:
    void bufferMessaggiDalFronte();
    void bufferComeUnTesto();
    void bufferRimuoviOltre();
    void bufferSvuota();

    void byteIntestazione_data();
    void byteIntestazione();
    void lunghezzaMessaggio_data();
    void lunghezzaMessaggio();
    void classiBatteria_data();
    void classiBatteria();
    void eventiSensore_data();
    void eventiSensore();
};

// Thousands of messages appended and taken off the front, far past the point where the dead prefix is
// dropped: every message comes out whole and in order.
void TestMessaggi::bufferMessaggiDalFronte() {
    BufferIngresso b;
    QByteArray atteso;
    int prossimo = 0; // number of the next message to take off
    int messi = 0;
    // Message n is 1 + n % 37 bytes long, filled with the low byte of n, with a first byte chosen
    // by n % 3. For example, n = 40 gives 4 bytes of 0x28 with first byte 0x20.
    auto messaggio = [](int n) {
        QByteArray m(1 + n % 37, char(n & 0xFF)); // varied lengths, content from the number
        m[0] = char(0x1F + n % 3);
        return m;
    };
    // Checks the front of the buffer against the next expected message with both mid and at, then
    // removes it from the buffer and the model alike.
    auto togli = [&] {
        const QByteArray m = messaggio(prossimo);
        QCOMPARE(b.mid(0, int(m.size())), m);
        QCOMPARE(b.at(0), static_cast<unsigned char>(m[0]));
        b.rimuovi(int(m.size()));
        atteso.remove(0, m.size());
        ++prossimo;
    };
    // 3000 rounds put in 6000 messages and take out 3000, so half are still waiting when the loop
    // ends.
    for (int giro = 0; giro < 3000; ++giro) {
        // Two in, one out: the buffer grows while its front moves on.
        for (int k = 0; k < 2; ++k) {
            b.append(messaggio(messi));
            atteso.append(messaggio(messi));
            ++messi;
        }
        togli();
        // A failed QCOMPARE inside the lambda returns only from the lambda, so the test must check
        // for failure here and stop itself.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(b.size(), int(atteso.size()));
    }
    QCOMPARE(b.testo(), atteso);
    // Draining the rest must leave the buffer empty, with no stale bytes returned by testo.
    while (prossimo < messi) {
        togli();
        if (QTest::currentTestFailed()) return;
    }
    QVERIFY(b.isEmpty());
    QCOMPARE(b.testo(), QByteArray());
}

// Random appends and removals checked against a plain byte array after every step.
void TestMessaggi::bufferComeUnTesto() {
    // A fixed seed makes every run take the same steps, so a failure can be repeated.
    QRandomGenerator caso(20240611);
    BufferIngresso b;
    QByteArray modello;
    for (int passo = 0; passo < 20000; ++passo) {
        // One step in three appends 1 to 2999 random bytes; the others remove some.
        if (caso.bounded(3) == 0) {
            QByteArray pezzo(caso.bounded(1, 3000), Qt::Uninitialized);
            for (char& c : pezzo)
                c = char(caso.bounded(256));
            b.append(pezzo);
            modello.append(pezzo);
        } else {
            // n may be up to one past the current size, so some removals ask for more than is
            // held. The model clamps with qMin, so removing past the end must simply empty the
            // buffer.
            const int n = caso.bounded(0, int(modello.size()) + 2);
            b.rimuovi(n);
            modello.remove(0, qMin<qsizetype>(n, modello.size()));
        }
        QCOMPARE(b.size(), int(modello.size()));
        QCOMPARE(b.isEmpty(), modello.isEmpty());
        if (!modello.isEmpty()) {
            const int i = caso.bounded(int(modello.size()));
            QCOMPARE(b.at(i), static_cast<unsigned char>(modello[i]));
            // The 200-byte window can run past the end; the buffer must then return only what is
            // there, as QByteArray::mid does.
            QCOMPARE(b.mid(i, 200), modello.mid(i, 200));
        }
        // The full copy is compared only every 500 steps, since testo builds the whole contents.
        if (passo % 500 == 0) QCOMPARE(b.testo(), modello);
    }
    QCOMPARE(b.testo(), modello);
    // A fresh buffer starts at generation 0.
    QCOMPARE(b.generazione(), 0u); // taking messages off is not an outside reset
}

void TestMessaggi::bufferRimuoviOltre() {
    BufferIngresso b;
    b.append(hex("1F 17 20"));
    // Removing 0 bytes changes nothing.
    b.rimuovi(0);
    QCOMPARE(stato(b), QStringLiteral("1F 17 20"));
    b.rimuovi(2);
    QCOMPARE(stato(b), QStringLiteral("20"));
    // Removing 5 when 1 byte is left empties the buffer, and later appends start again from the
    // front.
    b.rimuovi(5);
    QVERIFY(b.isEmpty());
    b.append(hex("21 00"));
    QCOMPARE(stato(b), QStringLiteral("21 00"));
}

// The camera's reset empties the buffer and bumps the generation, so a parser in the middle of a
// message knows its message is gone; appends and removals leave the generation alone.
void TestMessaggi::bufferSvuota() {
    BufferIngresso b;
    // Leaves 5000 consumed bytes in front of the data before the reset.
    b.append(QByteArray(6000, 'a'));
    b.rimuovi(5000);
    const unsigned prima = b.generazione();
    b.svuota();
    QVERIFY(b.isEmpty());
    QCOMPARE(b.generazione(), prima + 1);
    b.svuota();
    QCOMPARE(b.generazione(), prima + 2); // also when already empty
    b.append(hex("1F 17"));
    QCOMPARE(stato(b), QStringLiteral("1F 17"));
    b.rimuovi(2);
    // Removals leave the generation where svuota put it.
    QCOMPARE(b.generazione(), prima + 2);
}

// How many bytes of a message must have arrived before its length can be told, for each type byte.
// Unknown types need only their own byte.
void TestMessaggi::byteIntestazione_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("byte");
    QTest::newRow("temperature") << 0x1F << 2;
    QTest::newRow("batteries") << 0x20 << 3;
    QTest::newRow("ultrasonic") << 0x21 << 4;
    QTest::newRow("file status") << 0x2A << 3;
    QTest::newRow("file data: type, channel, N low, N high") << 0x2D << 4;
    QTest::newRow("listing entry: type, channel, kind, N") << 0x2F << 4;
    QTest::newRow("camera row: waits whole, not in place") << 0x0D << 1;
    QTest::newRow("unknown 7E") << 0x7E << 1;
    QTest::newRow("unknown 00") << 0x00 << 1;
    QTest::newRow("unknown FF") << 0xFF << 1;
}

void TestMessaggi::byteIntestazione() {
    QFETCH(int, tipo);
    QFETCH(int, byte);
    QCOMPARE(MessaggiRobot::byteIntestazione(static_cast<unsigned char>(tipo)), byte);
}

// Full message length worked out from the header. For 0x2D the size N is two bytes, low byte
// first: "03 01" gives 0x0103 = 259, and 259 + 5 = 264. For 0x2F, N is the single fourth byte,
// giving N + 5. Fixed types are as long as their header.
void TestMessaggi::lunghezzaMessaggio_data() {
    QTest::addColumn<QByteArray>("intestazione");
    QTest::addColumn<int>("lunghezza");
    QTest::newRow("camera row") << hex("0D") << 161;
    QTest::newRow("temperature") << hex("1F 17") << 2;
    QTest::newRow("batteries") << hex("20 80 80") << 3;
    QTest::newRow("ultrasonic") << hex("21 00 01 00") << 4;
    QTest::newRow("file status") << hex("2A 01 00") << 3;
    QTest::newRow("file data, N = 0") << hex("2D 01 00 00") << 5;
    QTest::newRow("file data, N low byte first") << hex("2D 01 03 01") << 259 + 5;
    QTest::newRow("file data, longest") << hex("2D 09 FF FF") << 65535 + 5;
    QTest::newRow("listing entry, N = 0") << hex("2F 01 01 00") << 5;
    QTest::newRow("listing entry, N = FF") << hex("2F 01 02 FF") << 255 + 5;
    // An unknown byte makes a one-byte message, so it can be taken off alone.
    QTest::newRow("unknown byte alone") << hex("7E") << 1;
}

void TestMessaggi::lunghezzaMessaggio() {
    QFETCH(QByteArray, intestazione);
    QFETCH(int, lunghezza);
    QCOMPARE(MessaggiRobot::lunghezzaMessaggio(intestazione), lunghezza);
}

// Five classes split on 50, 100, 150 and 200: class 0 runs from 0 to 50 inclusive and class 4 from
// 201 to 255. Each row probes one edge of a class.
void TestMessaggi::classiBatteria_data() {
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("classe");
    QTest::addColumn<QString>("parola");
    const std::tuple<int, int, const char*> tabella[] = {
        {0, 0, "(Scarichissima)"},  {50, 0, "(Scarichissima)"}, {51, 1, "(Scarica)"}, {100, 1, "(Scarica)"},
        {101, 2, "(Media)"},        {150, 2, "(Media)"},        {151, 3, "(Carica)"}, {200, 3, "(Carica)"},
        {201, 4, "(Carichissima)"}, {255, 4, "(Carichissima)"}};
    // Each row is named after its level.
    for (const auto& [livello, classe, parola] : tabella)
        QTest::addRow("%d", livello) << livello << classe << QString::fromLatin1(parola);
}

void TestMessaggi::classiBatteria() {
    QFETCH(int, livello);
    QFETCH(int, classe);
    QFETCH(QString, parola);
    QCOMPARE(LivelloBatteria(livello), classe);
    QCOMPARE(ParolaBatteria(livello), parola);
}

// The battery text joins the two class digits: 255 and 0 give "40", 128 and 200 give "23", and 50
// and 51 give "01". The ultrasonic digits follow the order of the arguments, so the first argument
// (right) comes first.
void TestMessaggi::eventiSensore_data() {
    QTest::addColumn<QString>("evento");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("temperature 23") << EventoTemperatura(23) << "Temperatura:23";
    QTest::newRow("temperature 0") << EventoTemperatura(0) << "Temperatura:0";
    QTest::newRow("temperature 255") << EventoTemperatura(255) << "Temperatura:255";
    QTest::newRow("batteries full, empty") << EventoBatterie(255, 0) << "Batterie:40";
    QTest::newRow("batteries 128, 200") << EventoBatterie(128, 200) << "Batterie:23";
    QTest::newRow("batteries at the class edges") << EventoBatterie(50, 51) << "Batterie:01";
    QTest::newRow("ultrasonic centre") << EventoUltrasuoni(false, true, false) << "Ultrasuoni:010";
    QTest::newRow("ultrasonic right") << EventoUltrasuoni(true, false, false) << "Ultrasuoni:100";
    QTest::newRow("ultrasonic left") << EventoUltrasuoni(false, false, true) << "Ultrasuoni:001";
    QTest::newRow("ultrasonic none") << EventoUltrasuoni(false, false, false) << "Ultrasuoni:000";
    QTest::newRow("ultrasonic all") << EventoUltrasuoni(true, true, true) << "Ultrasuoni:111";
}

// The event texts are built in the data function, so the body only compares them.
void TestMessaggi::eventiSensore() {
    QFETCH(QString, evento);
    QFETCH(QString, atteso);
    QCOMPARE(evento, atteso);
}

QTEST_MAIN(TestMessaggi)
#include "tst_messaggi.moc"
