// Running the list processor: the conflict check before a start, which rows a sensor reading or the clock
// starts, and the clock seconds each tick of the time trigger handles.
#include "link/MessaggiRobot.h"
#include "movelists/AttivazioneListe.h"
#include "movelists/CondizioneAvvio.h"
#include "movelists/OrologioAttivazione.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace AttivazioneListe;
using CondizioneAvvio::Predefinita;
using Righe = QVector<RigaProcessore>;

namespace {
// Rows named A.zvm, B.zvm, ... in order; "+" before a condition ticks the row.
Righe righe(const QStringList& condizioni) {
    // Row i is named from the letter 'A' + i, so the first row is A.zvm and the fifth E.zvm; the
    // indices in the expected lists below are these positions.
    Righe r;
    for (int i = 0; i < condizioni.size(); ++i) {
        // The '+' only sets the tick and is stripped, so "+no,100,no,no,no" gives a ticked row
        // with the condition "no,100,no,no,no".
        const bool spuntata = condizioni[i].startsWith(QLatin1Char('+'));
        r.push_back({QString(QChar('A' + i)) + QStringLiteral(".zvm"), spuntata,
                     spuntata ? condizioni[i].mid(1) : condizioni[i]});
    }
    return r;
}

// An empty list joins to an empty string, which is how orologio_data writes a tick that hands over
// no second.
QString secondi(const QVector<QTime>& s) {
    QStringList t;
    for (const QTime& ora : s)
        t << ora.toString(QStringLiteral("HH:mm:ss"));
    return t.join(QLatin1Char(' '));
}

// Text of any other form, such as "xx" or the empty start time, yields an invalid QTime, which
// orologio() treats as no reading.
QTime ora(const char* testo) {
    return QTime::fromString(QString::fromLatin1(testo), QStringLiteral("HH:mm:ss.zzz"));
}

// Expected tails of CercaConflitto's message, one per condition field; the tests compare them
// character for character.
const QString Orari = QStringLiteral("hanno gli stessi orari di attivazione!");
const QString Sensori = QStringLiteral("si attivano entrambe con gli stessi sensori a ultrasuoni");
const QString Temperatura = QStringLiteral("si attivano entrambe con la stessa temperatura");
const QString Logica = QStringLiteral("si attivano entrambe con lo stesso stato delle batterie logica");
const QString Motori = QStringLiteral("si attivano entrambe con lo stesso stato delle batterie dei motori");
} // namespace

class TestAttivazione : public QObject {
    Q_OBJECT
private slots:
    void conflitto_data();
    void conflitto();
    void testoConflitto();

    void sensore_data();
    void sensore();
    void sensoreDaiMessaggi();
    void allOra_data();
    void allOra();

    void orologio_data();
    void orologio();
    void orologioOgniSecondoUnaVolta();
};

// As the cases show, a condition holds five comma-separated fields, each "no" when unused: time,
// ultrasonic sensors, temperature, logic battery class and motor battery class; a conflict needs
// two ticked rows sharing a value in the same field.
void TestAttivazione::conflitto_data() {
    QTest::addColumn<Righe>("righe");
    QTest::addColumn<int>("prima"); // -1: no conflict
    QTest::addColumn<int>("seconda");
    QTest::addColumn<QString>("messaggio");

    // The default condition clashes on times, so it carries a time; allOra shows it starts at
    // midnight.
    QTest::newRow("two ticked defaults") << righe({"+" + Predefinita, "+" + Predefinita}) << 0 << 1 << Orari;
    QTest::newRow("one of them unticked") << righe({"+" + Predefinita, Predefinita}) << -1 << -1 << QString();
    QTest::newRow("neither ticked") << righe({Predefinita, Predefinita}) << -1 << -1 << QString();
    QTest::newRow("a single row") << righe({"+" + Predefinita}) << -1 << -1 << QString();
    QTest::newRow("no rows") << Righe{} << -1 << -1 << QString();
    QTest::newRow("different times") << righe({"+07:05:09,no,no,no,no", "+07:05:10,no,no,no,no"}) << -1 << -1
                                     << QString();
    // A temperature of 0 is a value, not an absence, yet it clashes neither with "no" nor with a
    // row that only has a time.
    QTest::newRow("temperature 0 and none")
        << righe({"+no,no,0,no,no", "+no,no,no,no,no"}) << -1 << -1 << QString();
    QTest::newRow("temperature 0 and a time")
        << righe({"+no,no,0,no,no", "+07:00:00,no,no,no,no"}) << -1 << -1 << QString();
    // One shared field is enough: the second row's logic battery 3 does not prevent the
    // temperature clash.
    QTest::newRow("same temperature")
        << righe({"+no,no,25,no,no", "+no,no,25,3,no"}) << 0 << 1 << Temperatura;
    QTest::newRow("ultrasonic 100 and 110")
        << righe({"+no,100,no,no,no", "+no,110,no,no,no"}) << -1 << -1 << QString();
    QTest::newRow("same ultrasonic") << righe({"+no,101,no,no,no", "+no,101,no,no,no"}) << 0 << 1 << Sensori;
    QTest::newRow("same logic battery") << righe({"+no,no,no,2,no", "+no,no,no,2,4"}) << 0 << 1 << Logica;
    QTest::newRow("same motor battery") << righe({"+no,no,no,1,0", "+no,no,no,2,0"}) << 0 << 1 << Motori;
    // Fields are compared by position, so a logic class 2 and a motor class 2 are different
    // conditions.
    QTest::newRow("logic 2 and motor 2")
        << righe({"+no,no,no,2,no", "+no,no,no,no,2"}) << -1 << -1 << QString();
    // When several fields clash the time is the one reported, being checked first.
    QTest::newRow("first field in order wins")
        << righe({"+07:05:09,no,30,1,no", "+07:05:09,no,30,1,no"}) << 0 << 1 << Orari;
    // Pairs are tried in list order: rows 0 and 3 clash on the default time before rows 2 and 4
    // clash on the logic battery, and the unticked row 1 is skipped.
    QTest::newRow("first ticked pair in list order")
        << righe({"+" + Predefinita, Predefinita, "+no,no,no,4,no", "+" + Predefinita, "+no,no,no,4,no"}) << 0
        << 3 << Orari;
    // A row with every field "no" clashes with nothing, so the search moves on to rows 1 and 2.
    QTest::newRow("later pair when the first row has none")
        << righe({"+no,no,no,no,no", "+no,010,no,no,no", "+no,010,no,no,no"}) << 1 << 2 << Sensori;
    // "5" and "05" are the same temperature, so the values are parsed as numbers before comparing.
    QTest::newRow("hand-edited: numbers compared, not text")
        << righe({"+no,no,5,no,no", "+no,no,05,no,no"}) << 0 << 1 << Temperatura;
}

void TestAttivazione::conflitto() {
    QFETCH(Righe, righe);
    QFETCH(int, prima);
    QFETCH(int, seconda);
    QFETCH(QString, messaggio);
    const auto c = CercaConflitto(righe);
    // A negative first index means no conflict is expected; if one is found anyway its message
    // becomes the failure reason.
    if (prima < 0) {
        QVERIFY2(!c, c ? qPrintable(c->messaggio) : "");
        return;
    }
    QVERIFY(c);
    QCOMPARE(c->prima, prima);
    QCOMPARE(c->seconda, seconda);
    QCOMPARE(c->messaggio, messaggio);
}

// The message quotes both list names, joins them with " e " and puts a carriage return before the
// reason.
void TestAttivazione::testoConflitto() {
    QCOMPARE(TestoConflitto(QStringLiteral("Mattina.zvm"), QStringLiteral("Sera.zvm"), Orari),
             QStringLiteral("\"Mattina.zvm\" e \"Sera.zvm\"\rhanno gli stessi orari di attivazione!"));
}

// One set of rows against the readings the input processor hands over.
void TestAttivazione::sensore_data() {
    // A reading is a name, a colon and digits; for ultrasonic sensors a row starts when any sensor
    // at 1 in the reading is also 1 in its condition, so 100 starts rows 0 (100) and 1 (110) but
    // not row 2 (010), while conflitto counts only identical patterns as a clash.
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QList<int>>("avviate");
    QTest::newRow("Ultrasuoni 100") << "Ultrasuoni:100" << QList<int>{0, 1};
    QTest::newRow("Ultrasuoni 010") << "Ultrasuoni:010" << QList<int>{1, 2};
    QTest::newRow("Ultrasuoni 001") << "Ultrasuoni:001" << QList<int>{};
    QTest::newRow("Ultrasuoni 000") << "Ultrasuoni:000" << QList<int>{};
    QTest::newRow("Ultrasuoni 111") << "Ultrasuoni:111" << QList<int>{0, 1, 2};
    // The first battery digit is the logic class and the second the motor class: 23 starts row 4
    // (logic 2) and row 5 (motor 3), 32 only row 6 (logic 3).
    QTest::newRow("Batterie 23") << "Batterie:23" << QList<int>{4, 5};
    QTest::newRow("Batterie 32") << "Batterie:32" << QList<int>{6};
    QTest::newRow("Batterie 40") << "Batterie:40" << QList<int>{};
    QTest::newRow("Temperatura 51") << "Temperatura:51" << QList<int>{};
    QTest::newRow("Temperatura 25") << "Temperatura:25" << QList<int>{3};
    // Temperature 0 starts row 9 though that row also has a time, so a reading alone can start a
    // row that names both.
    QTest::newRow("Temperatura 0") << "Temperatura:0" << QList<int>{9};
    QTest::newRow("Temperatura 250") << "Temperatura:250" << QList<int>{};
    // Texts of another form start nothing rather than reading a missing number as 0.
    QTest::newRow("Temperatura without degrees") << "Temperatura:" << QList<int>{};
    QTest::newRow("Batterie without classes") << "Batterie:" << QList<int>{};
    // With the motor digit missing only the logic class 2 is matched.
    QTest::newRow("Batterie with the logic class only") << "Batterie:2" << QList<int>{4};
    QTest::newRow("Ultrasuoni cut short") << "Ultrasuoni:" << QList<int>{};
    QTest::newRow("unknown text") << "Pressione:25" << QList<int>{};
    // The sensor name is matched with its case, so lower case starts nothing.
    QTest::newRow("lower case") << "temperatura:25" << QList<int>{};
    QTest::newRow("empty") << "" << QList<int>{};
}

void TestAttivazione::sensore() {
    QFETCH(QString, valore);
    QFETCH(QList<int>, avviate);
    const Righe r = righe({
        "+no,100,no,no,no",     // 0
        "+no,110,no,no,no",     // 1
        "+no,010,no,no,no",     // 2
        "+no,no,25,no,no",      // 3
        "+no,no,no,2,no",       // 4
        "+no,no,no,no,3",       // 5
        "+no,no,no,3,no",       // 6
        "no,111,25,2,3",        // 7 unticked: never started
        "+" + Predefinita,      // 8 time only: never by a reading
        "+07:05:09,no,0,no,no", // 9
    });
    // The result holds row indices in list order.
    QCOMPARE(RigheDaSensore(r, valore), avviate);
}

// The texts as the input processor builds them from the robot's bytes.
void TestAttivazione::sensoreDaiMessaggi() {
    using namespace MessaggiRobot;
    // Row 0 waits for the third ultrasonic sensor, row 1 for logic class 4 or motor class 0, row 2
    // for 23 degrees; the events are built by the same functions the input processor uses.
    const Righe r = righe({"+no,001,no,no,no", "+no,no,no,4,0", "+no,no,23,no,no"});
    QCOMPARE(RigheDaSensore(r, EventoUltrasuoni(false, false, true)), QList<int>{0});
    QCOMPARE(RigheDaSensore(r, EventoUltrasuoni(true, true, false)), QList<int>{});
    // Both (255, 0) and (0, 0) must start row 1 while (100, 101) starts nothing; how the bytes
    // become classes is up to EventoBatterie.
    QCOMPARE(RigheDaSensore(r, EventoBatterie(255, 0)), QList<int>{1});
    QCOMPARE(RigheDaSensore(r, EventoBatterie(0, 0)), QList<int>{1});
    QCOMPARE(RigheDaSensore(r, EventoBatterie(100, 101)), QList<int>{});
    QCOMPARE(RigheDaSensore(r, EventoTemperatura(23)), QList<int>{2});
}

// Milliseconds are ignored: 07:05:09.999 still matches the time 07:05:09, and one second later
// nothing does.
void TestAttivazione::allOra_data() {
    QTest::addColumn<QTime>("ora");
    QTest::addColumn<QList<int>>("avviate");
    // Midnight starts row 0 (the default) and row 5, whose time also carries an ultrasonic
    // condition; row 3 is unticked and row 2 has no time, so neither starts at any time of day.
    QTest::newRow("midnight: the default") << QTime(0, 0, 0) << QList<int>{0, 5};
    QTest::newRow("07:05:09") << QTime(7, 5, 9, 999) << QList<int>{1};
    QTest::newRow("a second later") << QTime(7, 5, 10) << QList<int>{};
    QTest::newRow("last second of the day") << QTime(23, 59, 59) << QList<int>{4};
    QTest::newRow("noon") << QTime(12, 0, 0) << QList<int>{};
}

void TestAttivazione::allOra() {
    QFETCH(QTime, ora);
    QFETCH(QList<int>, avviate);
    const Righe r = righe({"+" + Predefinita, "+07:05:09,no,no,no,no", "+no,101,no,no,no",
                           "07:05:09,no,no,no,no", "+23:59:59,no,no,no,no", "+00:00:00,010,no,no,no"});
    QCOMPARE(RigheAllOra(r, ora), avviate);
}

// Ticks as they come and the seconds each hands over. A tick is the time of day with milliseconds, and
// time passes up to it (the monotonic clock moves on as far as the time of day, forward); "@n" after it
// says that only n ms passed instead: the rest is a change of the clock. "avvio" is the moment the
// processor started, empty when the clock was never started.
void TestAttivazione::orologio_data() {
    QTest::addColumn<QString>("avvio");
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<QStringList>("attesi");

    // Starting at 12:00:00.500, the first tick at 01.500 hands over both the start's second and
    // its own.
    QTest::newRow("steady ticks, the start's second first")
        << "12:00:00.500" << QStringList{"12:00:01.500", "12:00:02.500"}
        << QStringList{"12:00:00 12:00:01", "12:00:02"};
    // A tick 1 ms past its second's start catches up the second skipped in between.
    QTest::newRow("a late tick handles the second it missed")
        << "12:00:00.999" << QStringList{"12:00:00.999", "12:00:02.001", "12:00:03.001"}
        << QStringList{"12:00:00", "12:00:01 12:00:02", "12:00:03"};
    // The tick at 01.998 falls in a second already handed over, so it gives nothing.
    QTest::newRow("two ticks in one second")
        << "12:00:00.000" << QStringList{"12:00:01.001", "12:00:01.998", "12:00:02.010"}
        << QStringList{"12:00:00 12:00:01", "", "12:00:02"};
    // Across midnight 00:00:00 follows 23:59:59 like any other second.
    QTest::newRow("midnight") << "23:59:59.600" << QStringList{"23:59:59.700", "00:00:00.600", "00:00:01.600"}
                              << QStringList{"23:59:59", "00:00:00", "00:00:01"};
    QTest::newRow("late across midnight") << "23:59:58.999" << QStringList{"23:59:58.999", "00:00:00.001"}
                                          << QStringList{"23:59:58", "23:59:59 00:00:00"};
    QTest::newRow("gap of five seconds: all of them")
        << "12:00:00.100" << QStringList{"12:00:00.200", "12:00:05.200"}
        << QStringList{"12:00:00", "12:00:01 12:00:02 12:00:03 12:00:04 12:00:05"};
    // A stall whose monotonic time matches the clock's is replayed second by second, each once.
    QTest::newRow("stalled 8.6 s: every second, once")
        << "12:00:00.100" << QStringList{"12:00:00.200", "12:00:08.800", "12:00:09.800"}
        << QStringList{"12:00:00", "12:00:01 12:00:02 12:00:03 12:00:04 12:00:05 12:00:06 12:00:07 12:00:08",
                       "12:00:09"};
    QTest::newRow("stalled across midnight")
        << "23:59:57.500" << QStringList{"00:00:02.500", "00:00:03.500"}
        << QStringList{"23:59:57 23:59:58 23:59:59 00:00:00 00:00:01 00:00:02", "00:00:03"};
    // With "@0" the clock moved but no time passed, so only the new second is handed over and 01
    // to 05 are not replayed.
    QTest::newRow("clock six seconds on, no time passed: a jump")
        << "12:00:00.100" << QStringList{"12:00:00.200", "12:00:06.200 @0", "12:00:07.200"}
        << QStringList{"12:00:00", "12:00:06", "12:00:07"};
    QTest::newRow("time zone an hour on") << "12:00:00.500" << QStringList{"13:00:00.500 @0", "13:00:01.500"}
                                          << QStringList{"13:00:00", "13:00:01"};
    QTest::newRow("time zone an hour back")
        << "12:00:00.500" << QStringList{"12:00:00.600", "11:00:00.600 @0", "11:00:01.600"}
        << QStringList{"12:00:00", "11:00:00", "11:00:01"};
    // The monotonic clock moved 8.6 s but the time of day an hour more; the difference counts as a
    // clock change, so nothing before 13:00:08 is replayed.
    QTest::newRow("stalled 8.6 s and an hour on: only the clock's second")
        << "12:00:00.100" << QStringList{"12:00:00.200", "13:00:08.800 @8600", "13:00:09.800"}
        << QStringList{"12:00:00", "13:00:08", "13:00:09"};
    QTest::newRow("machine asleep for an hour: not replayed")
        << "12:00:00.100" << QStringList{"12:00:00.200", "13:00:00.300 @100"}
        << QStringList{"12:00:00", "13:00:00"};
    // After the clock goes back, seconds already handed over are not handed over again: ticks at
    // 03, 04 and 05 give nothing and 06 is the next.
    QTest::newRow("clock set back two seconds")
        << "12:00:05.500"
        << QStringList{"12:00:05.600", "12:00:03.600 @0", "12:00:04.600", "12:00:05.600", "12:00:06.600"}
        << QStringList{"12:00:05", "", "", "", "12:00:06"};
    QTest::newRow("clock set back two seconds during a late tick")
        << "12:00:05.500" << QStringList{"12:00:05.600", "12:00:04.700 @1100", "12:00:06.700"}
        << QStringList{"12:00:05", "", "12:00:06"};
    // Without avvia, the first tick hands over only its own second.
    QTest::newRow("never started: the tick's own second")
        << "" << QStringList{"08:00:00.300", "08:00:01.300"} << QStringList{"08:00:00", "08:00:01"};
    // An invalid time hands over nothing, and the next valid tick still starts from the start's
    // second.
    QTest::newRow("invalid time of day")
        << "12:00:00.000" << QStringList{"xx", "12:00:00.500"} << QStringList{"", "12:00:00"};
}

// The monotonic clock is simulated: without "@n" it advances by the time-of-day difference modulo
// a day, so 23:59:59.700 to 00:00:00.600 gives (600 - 86399700 + 86400000) % 86400000 = 900 ms.
void TestAttivazione::orologio() {
    QFETCH(QString, avvio);
    QFETCH(QStringList, tick);
    QFETCH(QStringList, attesi);
    constexpr qint64 Giorno = 24LL * 3600 * 1000;
    OrologioAttivazione orologio;
    // Any starting value works; only differences between readings matter.
    qint64 monotono = 1000000;
    // An empty avvio gives an invalid time, so the first tick adds nothing to the monotonic clock.
    QTime prima = ora(qPrintable(avvio));
    if (!avvio.isEmpty()) orologio.avvia(prima, monotono);
    QStringList visti;
    for (const QString& t : tick) {
        const QStringList parti = t.split(QLatin1Char(' '));
        const QTime adesso = ora(qPrintable(parti[0]));
        if (parti.size() > 1)
            monotono += parti[1].mid(1).toLongLong();
        else if (prima.isValid() && adesso.isValid())
            monotono += (adesso.msecsSinceStartOfDay() - prima.msecsSinceStartOfDay() + Giorno) % Giorno;
        // An invalid tick keeps the last valid time, so the next valid tick is measured from it.
        if (adesso.isValid()) prima = adesso;
        visti << secondi(orologio.secondiDaGestire(adesso, monotono));
    }
    QCOMPARE(visti, attesi);
}

// Hours of ticks every 1000 ms, each late by up to 1.5 s under load or early by a little, now and then a
// stall of up to 20 s, across midnight: every second from the start on is handed over exactly once and in
// order.
void TestAttivazione::orologioOgniSecondoUnaVolta() {
    // A fixed seed makes every run replay the same ticks.
    QRandomGenerator caso(20240611);
    const qint64 giorno = 24LL * 3600 * 1000;
    // 22:00:00.123, so the four hours cross midnight after two.
    qint64 adesso = 22LL * 3600 * 1000 + 123; // ms since the start of a day; the monotonic clock as well
    const qint64 inizio = adesso;
    OrologioAttivazione orologio;
    orologio.avvia(QTime(0, 0).addMSecs(int(adesso % giorno)), adesso);
    // 79200 at the start; it grows past a day's 86400 seconds and is reduced modulo that in the
    // comparison.
    qint64 atteso = inizio / 1000; // next second expected, counted from the first day's start
    qint64 ultimoTick = adesso;
    while (adesso - inizio < 4LL * 3600 * 1000) {
        // One tick in ten is late by up to 1499 ms, the others by up to 19; one in 500 adds a
        // stall of up to 19999 ms.
        int ritardo = caso.bounded(10) == 0 ? int(caso.bounded(1500)) : int(caso.bounded(20));
        if (caso.bounded(500) == 0) ritardo += int(caso.bounded(20000));
        // The base step is 990 ms, so a tick without delay comes 10 ms early.
        adesso = ultimoTick + 1000 - 10 + ritardo;
        ultimoTick = adesso;
        // The time of day wraps at midnight while adesso keeps growing, so the two always agree
        // modulo a day and no tick looks like a clock change.
        const QTime ora = QTime(0, 0).addMSecs(int(adesso % giorno));
        for (const QTime& s : orologio.secondiDaGestire(ora, adesso)) {
            QCOMPARE(s.msecsSinceStartOfDay() / 1000, int(atteso % (giorno / 1000)));
            ++atteso;
        }
        // After every tick all seconds up to the current one are handed over: at adesso 79201500
        // ms atteso must be 79202.
        QCOMPARE(atteso, adesso / 1000 + 1);
    }
}

// Runs without a QApplication.
QTEST_GUILESS_MAIN(TestAttivazione)
#include "tst_attivazione.moc"
