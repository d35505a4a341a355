// Start conditions: the field walk, the field test, the row summary and the program's own form; the
// condition dialog's state (filling from a condition, the sections' reactions, the time boxes and
// spinners, the text it writes back); the default condition in Prog.dat.
#include "FileDiProva.h"
#include "LimiteDimensioneFile.h"
#include "common/Gest_File.h"
#include "movelists/CondizioneAvvio.h"
#include "movelists/CondizionePredefinita.h"
#include "movelists/StatoImpCondizioni.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace CondizioneAvvio;
using Casella = StatoImpCondizioni::Casella;

// Lets a column hold std::optional<QByteArray>. An empty optional means no Prog.dat is written at
// all, unlike an empty array, which writes an empty file.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

// The dialog's sections as five characters, "1" for a section that is on.
QString sezioni(const StatoImpCondizioni& s) {
    QString t;
    // Sections are numbered from 1: the first character is the time section, then sensors,
    // temperature, logic battery and motor battery.
    for (int k = 1; k <= 5; ++k)
        t += s.SezioneAttiva(k) ? QLatin1Char('1') : QLatin1Char('0');
    return t;
}

// Sensor boxes 1 to 3 in the same order as the digits of the condition's sensor field, so the
// field 101 shows here as 101.
QString sensori(const StatoImpCondizioni& s) {
    QString t;
    for (int k = 1; k <= 3; ++k)
        t += s.Sensore(k) ? QLatin1Char('1') : QLatin1Char('0');
    return t;
}

// The texts of the three time boxes, hours then minutes then seconds, either as typed or as the
// dialog last rewrote them.
QString caselle(const StatoImpCondizioni& s) {
    return QStringList{s.TestoCasella(Casella::Ore), s.TestoCasella(Casella::Minuti),
                       s.TestoCasella(Casella::Secondi)}
        .join(QLatin1Char(' '));
}

// The spinner values behind the same three boxes. They can differ from the box texts until a box
// is left.
QString spinner(const StatoImpCondizioni& s) {
    return QStringLiteral("%1 %2 %3")
        .arg(s.Spinner(Casella::Ore))
        .arg(s.Spinner(Casella::Minuti))
        .arg(s.Spinner(Casella::Secondi));
}

// Clock passed to Attiva. Rows whose time is not used show 13 45 7 in boxes and spinners, with the
// milliseconds dropped.
const QTime Adesso(13, 45, 7, 250);
} // namespace

class TestCondizioni : public QObject {
    Q_OBJECT
private slots:
    void valoreNumerico_data();
    void valoreNumerico();
    void percorsoCampi_data();
    void percorsoCampi();
    void campoAttivo_data();
    void campoAttivo();
    void riassumi_data();
    void riassumi();
    void valida_data();
    void valida();
    void oraCorrisponde_data();
    void oraCorrisponde();

    void dialogoAttiva_data();
    void dialogoAttiva();
    void dialogoRiscrive_data();
    void dialogoRiscrive();
    void dialogoSensori();
    void dialogoListeAccendono();
    void limita_data();
    void limita();
    void avvolgi_data();
    void avvolgi();
    void lasciaCasella_data();
    void lasciaCasella();
    void spinnerAvvolgeEAccende();
    void okConInvioSenzaLasciareLaCasella();
    void spiegazione_data();
    void spiegazione();

    void predefinitaLetta_data();
    void predefinitaLetta();
    void progConCondizione_data();
    void progConCondizione();
    void predefinitaScritta_data();
    void predefinitaScritta();
    void predefinitaScritturaFallita();
    void predefinitaProgIlleggibile();
};

void TestCondizioni::valoreNumerico_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("atteso");
    // ValoreNumerico reads only leading ASCII digits and stops at the first other character. A
    // comma, a letter, a blank or a sign ends the number, and a text that starts with none of the
    // digits gives 0.
    QTest::newRow("field and the rest") << "25,no,no" << 25;
    QTest::newRow("single digit before comma") << "5,no" << 5;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("no") << "no" << 0;
    QTest::newRow("n") << "n" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("digits then letters") << "12abc" << 12;
    QTest::newRow("blank first is no number") << " 1" << 0;
    QTest::newRow("sign is no digit") << "-3" << 0;
    // Twenty nines do not overflow: the value stops growing at 1000000000.
    QTest::newRow("very long run stops growing") << "99999999999999999999" << 1000000000;
    QTest::newRow("non-ASCII digits are not read") << QString::fromUtf8("٣٤") << 0;
}

void TestCondizioni::valoreNumerico() {
    QFETCH(QString, testo);
    QFETCH(int, atteso);
    QCOMPARE(ValoreNumerico(testo), atteso);
}

void TestCondizioni::percorsoCampi_data() {
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<QList<int>>("posizioni");
    // The default's fields start at 1, 10, 13, 16 and 19: the time takes eight characters plus its
    // comma, and each later field takes three.
    QTest::newRow("default") << Predefinita << QList<int>{1, 10, 13, 16, 19};
    // "101," takes four characters, so field 3 starts at 14 instead of 13, and each one-digit
    // field after it takes two.
    QTest::newRow("all set") << "07:05:09,101,5,1,4" << QList<int>{1, 10, 14, 16, 18};
    // Without a comma the search finds nothing, so every position stays 1.
    QTest::newRow("no commas: every field at 1") << "07:05:09" << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("empty: every field at 1") << "" << QList<int>{1, 1, 1, 1, 1};
    // After the last comma the search wraps back to the start of the text, so a,b gives 1, 3, then
    // 1, 3, 1 again.
    QTest::newRow("two fields: the walk starts again") << "a,b" << QList<int>{1, 3, 1, 3, 1};
    // A trailing comma gives position 9 in an eight-character text, one past the end.
    QTest::newRow("trailing comma") << "a,b,c,d," << QList<int>{1, 3, 5, 7, 9};
}

void TestCondizioni::percorsoCampi() {
    QFETCH(QString, condizione);
    QFETCH(QList<int>, posizioni);
    const auto trovate = PosizioniCampi(condizione);
    QCOMPARE(QList<int>(trovate.begin(), trovate.end()), posizioni);
}

void TestCondizioni::campoAttivo_data() {
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<int>("posizione");
    QTest::addColumn<bool>("attivo");
    // A field counts as not set only when the text at the position is a lower-case no. No, NO, a
    // lone n, a digit, an empty text or a position past the end all count as set.
    QTest::newRow("time set") << Predefinita << 1 << true;
    QTest::newRow("field not set") << Predefinita << 10 << false;
    QTest::newRow("last field not set") << Predefinita << 19 << false;
    QTest::newRow("one digit and its comma") << "no,no,5,no,no" << 7 << true;
    QTest::newRow("one digit at the end") << "no,no,no,no,0" << 13 << true;
    QTest::newRow("No is set") << "No,no,no,no,no" << 1 << true;
    QTest::newRow("NO is set") << "NO,no,no,no,no" << 1 << true;
    QTest::newRow("past the end") << "no" << 5 << true;
    QTest::newRow("empty condition") << "" << 1 << true;
    QTest::newRow("n alone") << "no,n" << 4 << true;
}

void TestCondizioni::campoAttivo() {
    QFETCH(QString, condizione);
    QFETCH(int, posizione);
    QFETCH(bool, attivo);
    QCOMPARE(CampoAttivo(condizione, posizione), attivo);
}

void TestCondizioni::riassumi_data() {
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<QString>("riassunto");
    // A single set field shows its name, or the time itself for the time field. Logic and motor
    // battery together show Batterie, any other mix shows Varie, and no field set gives an empty
    // text.
    QTest::newRow("default: midnight") << Predefinita << "00:00:00";
    QTest::newRow("none set") << "no,no,no,no,no"
                              << "";
    QTest::newRow("time only") << "07:30:00,no,no,no,no"
                               << "07:30:00";
    QTest::newRow("ultrasonic only") << "no,101,no,no,no"
                                     << "Ultrasuoni";
    QTest::newRow("temperature only") << "no,no,25,no,no"
                                      << "Temperatura";
    QTest::newRow("temperature of one digit") << "no,no,5,no,no"
                                              << "Temperatura";
    QTest::newRow("logic battery only") << "no,no,no,1,no"
                                        << "Batt.Logica";
    QTest::newRow("motor battery only, class 0") << "no,no,no,no,0"
                                                 << "Batt.Motori";
    QTest::newRow("both batteries") << "no,no,no,1,3"
                                    << "Batterie";
    QTest::newRow("time and motor battery") << "07:30:00,no,no,no,2"
                                            << "Varie";
    QTest::newRow("time and both batteries") << "07:30:00,no,no,1,2"
                                             << "Varie";
    QTest::newRow("ultrasonic and temperature") << "no,010,20,no,no"
                                                << "Varie";
    QTest::newRow("temperature and logic battery") << "no,no,20,4,no"
                                                   << "Varie";
    QTest::newRow("all set") << "07:05:09,111,40,4,4"
                             << "Varie";
    // A text without commas sums up as Varie whatever it holds, including a bare no and an empty
    // text.
    QTest::newRow("no commas") << "07:05:09"
                               << "Varie";
    QTest::newRow("no commas, just no") << "no"
                                        << "Varie";
    QTest::newRow("empty text") << ""
                                << "Varie";
    // With No in the time field the time counts as set, and the summary shows the first eight
    // characters of the text: here No,no,no.
    QTest::newRow("No counts as set") << "No,no,no,no,no"
                                      << "No,no,no";
    QTest::newRow("six fields none set") << "no,no,no,no,no,no"
                                         << "";
    // Only five fields are summed up; a sixth, set or not, changes nothing.
    QTest::newRow("sixth field is not shown") << "no,no,no,no,no,1"
                                              << "";
}

void TestCondizioni::riassumi() {
    QFETCH(QString, condizione);
    QFETCH(QString, riassunto);
    QCOMPARE(RiassumiCondizione(condizione), riassunto);
}

void TestCondizioni::valida_data() {
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<bool>("valida");
    // CondizioneValida wants exactly five fields: a two-digit HH:MM:SS time with hours up to 23
    // and minutes up to 59, three sensor digits of 0 or 1, a temperature from 0 to 40 without a
    // leading zero, and battery classes from 0 to 4. A field that is not set must be a lower-case
    // no.
    QTest::newRow("default") << Predefinita << true;
    QTest::newRow("none set") << "no,no,no,no,no" << true;
    QTest::newRow("all set, highest") << "23:59:59,111,40,4,4" << true;
    QTest::newRow("all set, lowest") << "00:00:00,000,0,0,0" << true;
    QTest::newRow("hour 24") << "24:00:00,no,no,no,no" << false;
    QTest::newRow("minute 60") << "12:60:00,no,no,no,no" << false;
    QTest::newRow("one-digit hour") << "7:05:09,no,no,no,no" << false;
    QTest::newRow("sensor digit 2") << "no,201,no,no,no" << false;
    QTest::newRow("two sensors") << "no,10,no,no,no" << false;
    QTest::newRow("temperature 41") << "no,no,41,no,no" << false;
    QTest::newRow("temperature with leading zero") << "no,no,05,no,no" << false;
    QTest::newRow("battery class 5") << "no,no,no,5,no" << false;
    QTest::newRow("No") << "No,no,no,no,no" << false;
    QTest::newRow("four fields") << "no,no,no,no" << false;
    QTest::newRow("six fields") << "no,no,no,no,no,no" << false;
    QTest::newRow("no commas") << "07:05:09" << false;
    // An empty text, a line end, a blank or a control byte makes the text invalid; nothing is
    // trimmed first.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("line end") << "no,no,no,no,no\r\n" << false;
    QTest::newRow("blank") << "no, no,no,no,no" << false;
    QTest::newRow("control byte") << QStringLiteral("no,no,no,no,n\x01") << false;
}

void TestCondizioni::valida() {
    QFETCH(QString, condizione);
    QFETCH(bool, valida);
    QCOMPARE(CondizioneValida(condizione), valida);
}

void TestCondizioni::oraCorrisponde_data() {
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<QTime>("ora");
    QTest::addColumn<bool>("corrisponde");
    // Only hours, minutes and seconds are compared, so 00:00:00.999 still matches midnight while
    // 00:00:01 does not.
    QTest::newRow("default at midnight") << Predefinita << QTime(0, 0, 0, 999) << true;
    QTest::newRow("default a second later") << Predefinita << QTime(0, 0, 1) << false;
    QTest::newRow("same second") << "07:05:09,no,no,no,no" << QTime(7, 5, 9, 500) << true;
    QTest::newRow("other minute") << "07:05:09,no,no,no,no" << QTime(7, 6, 9) << false;
    QTest::newRow("afternoon") << "19:05:09,no,no,no,no" << QTime(19, 5, 9) << true;
    // A time that is not set never matches, and a one-digit hour is not read as a time, so 7:05:09
    // never matches either.
    QTest::newRow("time not set") << "no,101,no,no,no" << QTime(0, 0) << false;
    QTest::newRow("one digit hour is no time") << "7:05:09,no" << QTime(7, 5, 9) << false;
    QTest::newRow("empty") << "" << QTime(0, 0) << false;
    // A default-constructed QTime is invalid and matches nothing, not even the default condition.
    QTest::newRow("invalid clock") << Predefinita << QTime() << false;
}

void TestCondizioni::oraCorrisponde() {
    QFETCH(QString, condizione);
    QFETCH(QTime, ora);
    QFETCH(bool, corrisponde);
    QCOMPARE(OraCorrisponde(condizione, ora), corrisponde);
}

// What the dialog shows once filled from a condition: sections on, OK, time boxes and spinners, sensor
// boxes, the temperature and the two battery lists.
void TestCondizioni::dialogoAttiva_data() {
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<QString>("sezioni");
    QTest::addColumn<QString>("caselle");
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<QString>("sensori");
    QTest::addColumn<QList<int>>("liste"); // temperature, logic, motor

    // A midnight time counts as no time: the time section stays off and the boxes and spinners
    // take the clock, 13 45 7. Lists that are not set fall back to 25 for temperature and class 3
    // for both batteries.
    QTest::newRow("default: all off, the clock") << Predefinita << "00000"
                                                 << "13 45 7"
                                                 << "13 45 7"
                                                 << "000" << QList<int>{25, 3, 3};
    QTest::newRow("midnight with others set") << "00:00:00,010,20,no,no"
                                              << "01100"
                                              << "13 45 7"
                                              << "13 45 7"
                                              << "010" << QList<int>{20, 3, 3};
    QTest::newRow("midnight with sensors, temperature and motor class 0") << "00:00:00,101,12,no,0"
                                                                          << "01101"
                                                                          << "13 45 7"
                                                                          << "13 45 7"
                                                                          << "101" << QList<int>{12, 3, 0};
    QTest::newRow("no time, both batteries") << "no,010,no,4,2"
                                             << "01011"
                                             << "13 45 7"
                                             << "13 45 7"
                                             << "010" << QList<int>{25, 4, 2};
    QTest::newRow("time 07:05:09") << "07:05:09,no,no,no,no"
                                   << "10000"
                                   << "7 5 9"
                                   << "7 5 9"
                                   << "000" << QList<int>{25, 3, 3};
    QTest::newRow("none set") << "no,no,no,no,no"
                              << "00000"
                              << "13 45 7"
                              << "13 45 7"
                              << "000" << QList<int>{25, 3, 3};
    // An empty text switches every section on, with zeros in the boxes, spinners and lists and no
    // sensor ticked.
    QTest::newRow("empty text: all on") << ""
                                        << "11111"
                                        << "0 0 0"
                                        << "0 0 0"
                                        << "000" << QList<int>{0, 0, 0};
    QTest::newRow("all but the time") << "no,101,5,1,4"
                                      << "01111"
                                      << "13 45 7"
                                      << "13 45 7"
                                      << "101" << QList<int>{5, 1, 4};
    QTest::newRow("right sensor alone") << "no,100,no,no,no"
                                        << "01000"
                                        << "13 45 7"
                                        << "13 45 7"
                                        << "100" << QList<int>{25, 3, 3};
    // Class 0 is a real choice and stays distinct from the fallback class 3.
    QTest::newRow("motor battery class 0") << "no,no,no,no,0"
                                           << "00001"
                                           << "13 45 7"
                                           << "13 45 7"
                                           << "000" << QList<int>{25, 3, 0};
    // Out-of-range time parts are clamped to 23, 59 and 59, except an hour of 24, which becomes 0.
    QTest::newRow("time out of range is clamped") << "99:75:61,no,no,no,no"
                                                  << "10000"
                                                  << "23 59 59"
                                                  << "23 59 59"
                                                  << "000" << QList<int>{25, 3, 3};
    QTest::newRow("hour 24 becomes 0") << "24:00:30,no,no,no,no"
                                       << "10000"
                                       << "0 0 30"
                                       << "0 0 30"
                                       << "000" << QList<int>{25, 3, 3};
    // Values past a list's end select its last entry: 55 gives 40, and battery classes 9 and 7
    // give 4.
    QTest::newRow("lists out of range pick the last") << "no,no,55,9,7"
                                                      << "00111"
                                                      << "13 45 7"
                                                      << "13 45 7"
                                                      << "000" << QList<int>{40, 4, 4};
    // Every field position is 1, so each field reads from the start of 07:05:09. The temperature
    // gets 7, and both batteries get 7, which is past their list and becomes 4.
    QTest::newRow("no commas: every field reads the text") << "07:05:09"
                                                           << "11111"
                                                           << "7 5 9"
                                                           << "7 5 9"
                                                           << "000" << QList<int>{7, 4, 4};
}

void TestCondizioni::dialogoAttiva() {
    QFETCH(QString, condizione);
    QFETCH(QString, sezioni);
    QFETCH(QString, caselle);
    QFETCH(QString, spinner);
    QFETCH(QString, sensori);
    QFETCH(QList<int>, liste);

    StatoImpCondizioni s;
    s.Attiva(condizione, Adesso);
    QCOMPARE(::sezioni(s), sezioni);
    // OK is enabled exactly when at least one section is on.
    QCOMPARE(s.OkAbilitato(), sezioni.contains(QLatin1Char('1')));
    QCOMPARE(::caselle(s), caselle);
    QCOMPARE(::spinner(s), spinner);
    QCOMPARE(::sensori(s), sensori);
    QCOMPARE((QList<int>{s.Temperatura(), s.BattLogica(), s.BattMotori()}), liste);
    for (int k = 1; k <= 5; ++k)
        QVERIFY2(s.SezionePronta(k), "every section is ready again once filled");
}

// OK without any change writes the condition back.
void TestCondizioni::dialogoRiscrive_data() {
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<QString>("scritta");
    // Well-formed conditions come back unchanged, 00:00:01 included; only an exact midnight is
    // dropped as no time.
    for (const char* c : {"07:05:09,no,no,no,no", "no,101,5,1,4", "23:59:59,111,40,0,0", "no,no,no,no,0",
                          "00:00:01,no,no,no,no", "no,010,no,no,no"})
        QTest::newRow(c) << c << c;
    // The default loses its time because a midnight time leaves the time section off.
    QTest::newRow("default: time section off") << Predefinita << "no,no,no,no,no";
    QTest::newRow("midnight with others") << "00:00:00,010,20,no,no"
                                          << "no,010,20,no,no";
    QTest::newRow("clamped time") << "99:75:61,no,no,no,no"
                                  << "23:59:59,no,no,no,no";
    // The empty text fills every section with zero, and writing that back gives the lowest valid
    // condition.
    QTest::newRow("empty text") << ""
                                << "00:00:00,000,0,0,0";
}

void TestCondizioni::dialogoRiscrive() {
    QFETCH(QString, condizione);
    QFETCH(QString, scritta);
    StatoImpCondizioni s;
    s.Attiva(condizione, Adesso);
    QCOMPARE(s.CreaCondizione(), scritta);
    // Whatever text the dialog was filled from, what it writes back passes CondizioneValida.
    QVERIFY(CondizioneValida(s.CreaCondizione()));
}

void TestCondizioni::dialogoSensori() {
    StatoImpCondizioni s;
    // The default leaves every section off and no sensor ticked, so each step below starts from a
    // known state.
    s.Attiva(Predefinita, Adesso);

    // Switching the section on with no box ticked ticks "Centrale".
    s.CambiaSezione(2);
    QCOMPARE(sensori(s), QStringLiteral("010"));
    QVERIFY(s.OkAbilitato());
    QCOMPARE(s.CreaCondizione(), QStringLiteral("no,010,no,no,no"));

    // Unticking the last ticked box switches the section off, and OK with it.
    s.ImpostaSensore(2, false);
    QCOMPARE(sezioni(s), QStringLiteral("00000"));
    QVERIFY(!s.OkAbilitato());

    // Ticking a box switches the section on; "Centrale" is not added beside "Destro".
    s.ImpostaSensore(1, true);
    QCOMPARE(sezioni(s), QStringLiteral("01000"));
    QCOMPARE(sensori(s), QStringLiteral("100"));
    s.ImpostaSensore(3, true);
    s.ImpostaSensore(1, false);
    QCOMPARE(sezioni(s), QStringLiteral("01000"));
    QCOMPARE(s.CreaCondizione(), QStringLiteral("no,001,no,no,no"));

    // With another section on, the last box unticked leaves OK enabled.
    s.ScegliTemperatura(30);
    s.ImpostaSensore(3, false);
    // 00100: the temperature section was switched on by ScegliTemperatura, and the sensor section
    // went off with its last box.
    QCOMPARE(sezioni(s), QStringLiteral("00100"));
    QVERIFY(s.OkAbilitato());

    // Toggling the frame off and on again keeps the boxes' state and refills "Centrale" only when needed.
    s.ImpostaSensore(3, true);
    s.CambiaSezione(2);
    QCOMPARE(sezioni(s), QStringLiteral("00100"));
    QCOMPARE(sensori(s), QStringLiteral("001"));
    s.CambiaSezione(2);
    QCOMPARE(sensori(s), QStringLiteral("001"));
}

void TestCondizioni::dialogoListeAccendono() {
    StatoImpCondizioni s;
    s.Attiva(Predefinita, Adesso);
    // Each list choice switches its own section on, so three choices give 00111. The written
    // condition carries 0, 0 and 4, because a value of 0 counts as set.
    s.ScegliTemperatura(0);
    s.ScegliBattLogica(0);
    s.ScegliBattMotori(4);
    QCOMPARE(sezioni(s), QStringLiteral("00111"));
    QCOMPARE(s.CreaCondizione(), QStringLiteral("no,no,0,0,4"));

    // A click on a list whose section the user switched off switches it on again with its choice.
    s.CambiaSezione(3);
    QCOMPARE(s.CreaCondizione(), QStringLiteral("no,no,no,0,4"));
    s.ScegliTemperatura(12);
    QCOMPARE(s.CreaCondizione(), QStringLiteral("no,no,12,0,4"));

    // An index outside a list keeps the choice it had.
    s.ScegliBattLogica(7);
    // The battery list ends at class 4, so 7 lies outside it and the earlier 0 stays.
    QCOMPARE(s.BattLogica(), 0);
}

void TestCondizioni::limita_data() {
    QTest::addColumn<int>("casella");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    // Limita clamps the typed text to the box's range. Hours above 24 go to 23, while 24 itself
    // becomes 0; minutes and seconds above 59 go to 59, 60 included; an empty text becomes 0.
    QTest::newRow("hours 30") << int(Casella::Ore) << "30"
                              << "23";
    QTest::newRow("hours 25") << int(Casella::Ore) << "25"
                              << "23";
    QTest::newRow("hours 24") << int(Casella::Ore) << "24"
                              << "0";
    QTest::newRow("hours 23") << int(Casella::Ore) << "23"
                              << "23";
    QTest::newRow("hours empty") << int(Casella::Ore) << ""
                                 << "0";
    // A value already in range comes back exactly as typed, leading zero included.
    QTest::newRow("hours with leading zero kept") << int(Casella::Ore) << "07"
                                                  << "07";
    // Eleven digits still give 23, with no overflow into a wrong value.
    QTest::newRow("hours huge") << int(Casella::Ore) << "99999999999"
                                << "23";
    QTest::newRow("minutes 75") << int(Casella::Minuti) << "75"
                                << "59";
    QTest::newRow("minutes 60") << int(Casella::Minuti) << "60"
                                << "59";
    QTest::newRow("minutes 59") << int(Casella::Minuti) << "59"
                                << "59";
    QTest::newRow("minutes 24") << int(Casella::Minuti) << "24"
                                << "24";
    QTest::newRow("seconds empty") << int(Casella::Secondi) << ""
                                   << "0";
    QTest::newRow("seconds 100") << int(Casella::Secondi) << "100"
                                 << "59";
}

void TestCondizioni::limita() {
    QFETCH(int, casella);
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    // The box travels through the data as an int and is cast back here.
    QCOMPARE(StatoImpCondizioni::Limita(Casella(casella), testo), atteso);
}

void TestCondizioni::avvolgi_data() {
    QTest::addColumn<int>("casella");
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("atteso");
    // Avvolgi handles a spinner stepping one past either end: hours wrap 24 to 0 and -1 to 23,
    // minutes and seconds wrap 60 to 0 and -1 to 59. Values in range come back unchanged.
    QTest::newRow("hours up from 23") << int(Casella::Ore) << 24 << 0;
    QTest::newRow("hours down from 0") << int(Casella::Ore) << -1 << 23;
    QTest::newRow("hours 23 stays") << int(Casella::Ore) << 23 << 23;
    QTest::newRow("hours 0 stays") << int(Casella::Ore) << 0 << 0;
    QTest::newRow("minutes up from 59") << int(Casella::Minuti) << 60 << 0;
    QTest::newRow("minutes down from 0") << int(Casella::Minuti) << -1 << 59;
    QTest::newRow("minutes 24 stays") << int(Casella::Minuti) << 24 << 24;
    QTest::newRow("seconds up from 59") << int(Casella::Secondi) << 60 << 0;
    QTest::newRow("seconds down from 0") << int(Casella::Secondi) << -1 << 59;
}

void TestCondizioni::avvolgi() {
    QFETCH(int, casella);
    QFETCH(int, valore);
    QFETCH(int, atteso);
    QCOMPARE(StatoImpCondizioni::Avvolgi(Casella(casella), valore), atteso);
}

// Leaving a time box of a dialog opened on the default condition (spinners 13, 45, 7, section 1 off).
void TestCondizioni::lasciaCasella_data() {
    QTest::addColumn<int>("casella");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("casellaDopo");
    QTest::addColumn<int>("spinnerDopo");
    QTest::addColumn<bool>("sezioneAccesa");
    // Leaving a box clamps its text and moves the spinner to match. The time section switches on
    // only when the new value differs from the spinner's 13, 45 or 7.
    QTest::newRow("hours 30") << int(Casella::Ore) << "30"
                              << "23" << 23 << true;
    QTest::newRow("hours 24") << int(Casella::Ore) << "24"
                              << "0" << 0 << true;
    QTest::newRow("hours as they were") << int(Casella::Ore) << "13"
                                        << "13" << 13 << false;
    // 013 equals the spinner's 13, so the text stays as typed and the section stays off.
    QTest::newRow("hours with a leading zero, same value") << int(Casella::Ore) << "013"
                                                           << "013" << 13 << false;
    QTest::newRow("hours 8") << int(Casella::Ore) << "8"
                             << "8" << 8 << true;
    QTest::newRow("minutes 75") << int(Casella::Minuti) << "75"
                                << "59" << 59 << true;
    QTest::newRow("minutes empty") << int(Casella::Minuti) << ""
                                   << "0" << 0 << true;
    QTest::newRow("seconds as they were") << int(Casella::Secondi) << "7"
                                          << "7" << 7 << false;
    QTest::newRow("seconds 60") << int(Casella::Secondi) << "60"
                                << "59" << 59 << true;
    QTest::newRow("seconds empty") << int(Casella::Secondi) << ""
                                   << "0" << 0 << true;
    // 06 differs from the spinner's 7, so the section switches on and the box is rewritten as the
    // plain number 6.
    QTest::newRow("seconds 06 written back plain") << int(Casella::Secondi) << "06"
                                                   << "6" << 6 << true;
}

void TestCondizioni::lasciaCasella() {
    QFETCH(int, casella);
    QFETCH(QString, testo);
    QFETCH(QString, casellaDopo);
    QFETCH(int, spinnerDopo);
    QFETCH(bool, sezioneAccesa);
    StatoImpCondizioni s;
    s.Attiva(Predefinita, Adesso);
    s.ScriviCasella(Casella(casella), testo);
    // Typing alone does not switch the time section on; only leaving the box does.
    QVERIFY(!s.SezioneAttiva(1));
    s.LasciaCasella(Casella(casella), testo);
    QCOMPARE(s.TestoCasella(Casella(casella)), casellaDopo);
    QCOMPARE(s.Spinner(Casella(casella)), spinnerDopo);
    QCOMPARE(s.SezioneAttiva(1), sezioneAccesa);
    QCOMPARE(s.OkAbilitato(), sezioneAccesa);
}

void TestCondizioni::spinnerAvvolgeEAccende() {
    StatoImpCondizioni s;
    // From 23:59:00, each spinner is stepped one past its end: hours 24 wraps to 0, minutes 60 to
    // 0 and seconds -1 to 59. The box texts follow the spinners, and no wrap carries into the next
    // unit.
    s.Attiva(QStringLiteral("23:59:00,no,no,no,no"), Adesso);
    s.CambiaSpinner(Casella::Ore, 24);
    s.CambiaSpinner(Casella::Minuti, 60);
    s.CambiaSpinner(Casella::Secondi, -1);
    QCOMPARE(caselle(s), QStringLiteral("0 0 59"));
    QCOMPARE(spinner(s), QStringLiteral("0 0 59"));
    QCOMPARE(s.CreaCondizione(), QStringLiteral("00:00:59,no,no,no,no"));

    StatoImpCondizioni spento;
    // A clock of 00:00:00 sets all the default's spinners to 0, so stepping the hours down wraps
    // to 23 and switches the time section on.
    spento.Attiva(Predefinita, QTime(0, 0, 0));
    spento.CambiaSpinner(Casella::Ore, -1);
    QCOMPARE(spento.TestoCasella(Casella::Ore), QStringLiteral("23"));
    QVERIFY2(spento.SezioneAttiva(1), "a spinner's change switches the time section on");
    QCOMPARE(spento.CreaCondizione(), QStringLiteral("23:00:00,no,no,no,no"));
}

// Enter presses OK while the focus is still in a time box: the text written is clamped all the same.
void TestCondizioni::okConInvioSenzaLasciareLaCasella() {
    StatoImpCondizioni s;
    s.Attiva(QStringLiteral("07:05:09,no,no,no,no"), Adesso);
    // 123 clamps to 23, the empty minutes become 00 and 75 becomes 59; each part of the written
    // time is padded to two digits.
    s.ScriviCasella(Casella::Ore, QStringLiteral("123"));
    s.ScriviCasella(Casella::Minuti, QString());
    s.ScriviCasella(Casella::Secondi, QStringLiteral("75"));
    QCOMPARE(s.CreaCondizione(), QStringLiteral("23:00:59,no,no,no,no"));
}

void TestCondizioni::spiegazione_data() {
    QTest::addColumn<bool>("predefinita");
    QTest::addColumn<QString>("testoRiga");
    QTest::addColumn<QString>("atteso");
    const QString normale =
        QStringLiteral("Imposta la condizione che si deve verificare per avviare la lista ");
    // In default mode the row text is ignored. Otherwise the quoted name is taken from the row
    // text, without the padding and summary after it; a name of exactly 30 characters is quoted
    // whole, and no current row quotes an empty name.
    QTest::newRow("default mode") << true << "Lista.zvm                      Varie"
                                  << "Imposta la condizione predefinita per l'avvio automatico delle liste";
    QTest::newRow("short name") << false << "Lista.zvm                      00:00:00"
                                << normale + "\"Lista.zvm\"";
    QTest::newRow("cut name") << false << "Una lista dal nome molto lu... Varie"
                              << normale + "\"Una lista dal nome molto lu...\"";
    QTest::newRow("name of exactly 30")
        << false << "123456789012345678901234567890 Varie" << normale + "\"123456789012345678901234567890\"";
    QTest::newRow("no current row") << false << "" << normale + "\"\"";
}

void TestCondizioni::spiegazione() {
    QFETCH(bool, predefinita);
    QFETCH(QString, testoRiga);
    QFETCH(QString, atteso);
    QCOMPARE(StatoImpCondizioni::Spiegazione(predefinita, testoRiga), atteso);
}

void TestCondizioni::predefinitaLetta_data() {
    QTest::addColumn<std::optional<QByteArray>>("contenuto");
    QTest::addColumn<QString>("condizione");
    using Contenuto = std::optional<QByteArray>;
    // DaContenuto works on bytes and Leggi on a file, and the two must agree on every row. The
    // flag before the first ; plays no part in the result, and a missing file or an empty or
    // malformed condition gives the default.
    QTest::newRow("no file") << Contenuto() << Predefinita;
    QTest::newRow("flag and a condition") << Contenuto("0;07:05:09,no,no,no,no") << "07:05:09,no,no,no,no";
    QTest::newRow("none set is a condition") << Contenuto("1;no,no,no,no,no") << "no,no,no,no,no";
    QTest::newRow("empty file") << Contenuto("") << Predefinita;
    QTest::newRow("empty condition") << Contenuto("1;") << Predefinita;
    QTest::newRow("just the flag") << Contenuto("1") << Predefinita;
    QTest::newRow("condition without flag") << Contenuto(";no,101,no,no,no") << "no,101,no,no,no";
    // A line end after the condition does not reach the result.
    QTest::newRow("line end after it") << Contenuto("1;no,101,no,no,no\r\n") << "no,101,no,no,no";
    // The flag is all before the first ";", line ends included.
    QTest::newRow("line end before the ;") << Contenuto("0\r\n#;no,101,no,no,no") << "no,101,no,no,no";
    QTest::newRow("empty first line") << Contenuto("\r\n1;no,101,no,no,no") << "no,101,no,no,no";
    // Without commas, with a second ;, or with bytes that are not text, the condition is not used
    // and the default comes back.
    QTest::newRow("no commas") << Contenuto("1;07:05:09") << Predefinita;
    QTest::newRow("second semicolon") << Contenuto("1;no,no,no,no,no;x") << Predefinita;
    QTest::newRow("binary bytes") << Contenuto(QByteArray("1;\x00\xff\x80,no", 9)) << Predefinita;
}

void TestCondizioni::predefinitaLetta() {
    QFETCH(std::optional<QByteArray>, contenuto);
    QFETCH(QString, condizione);
    QCOMPARE(CondizionePredefinita::DaContenuto(contenuto), condizione);

    QTemporaryDir cartella;
    const QString prog = cartella.filePath(QStringLiteral("Prog.dat"));
    // Without content no file is written, so Leggi meets a missing Prog.dat.
    if (contenuto) scriviGrezzo(prog, *contenuto);
    QCOMPARE(CondizionePredefinita::Leggi(prog), condizione);
}

void TestCondizioni::progConCondizione_data() {
    QTest::addColumn<std::optional<QByteArray>>("vecchio");
    QTest::addColumn<QByteArray>("nuovo");
    using Contenuto = std::optional<QByteArray>;
    // Scrivi keeps the old flag byte for byte, blanks and line ends included, and replaces
    // everything after the first ; with the condition. With no file, no ; or an empty flag, the
    // flag written is 1.
    QTest::newRow("no file") << Contenuto() << QByteArray("1;no,010,no,no,no");
    QTest::newRow("flag 0 kept") << Contenuto("0;00:00:00,no,no,no,no") << QByteArray("0;no,010,no,no,no");
    QTest::newRow("flag 1 kept") << Contenuto("1;x") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("flag kept as written") << Contenuto(" 0;x;y") << QByteArray(" 0;no,010,no,no,no");
    QTest::newRow("empty flag") << Contenuto(";x") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("no semicolon") << Contenuto("0") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("empty file") << Contenuto("") << QByteArray("1;no,010,no,no,no");
    QTest::newRow("flag over a line end kept")
        << Contenuto("0\r\n#;x\r\ny") << QByteArray("0\r\n#;no,010,no,no,no");
}

void TestCondizioni::progConCondizione() {
    QFETCH(std::optional<QByteArray>, vecchio);
    QFETCH(QByteArray, nuovo);
    QTemporaryDir cartella;
    const QString prog = cartella.filePath(QStringLiteral("Prog.dat"));
    if (vecchio) scriviGrezzo(prog, *vecchio);
    // A null error pointer is accepted.
    QVERIFY(CondizionePredefinita::Scrivi(QStringLiteral("no,010,no,no,no"), nullptr, prog));
    QCOMPARE(contenuto(prog), nuovo);
    // Reading the written file back gives the same condition.
    QCOMPARE(CondizionePredefinita::Leggi(prog), QStringLiteral("no,010,no,no,no"));
}

void TestCondizioni::predefinitaScritta_data() {
    QTest::addColumn<std::optional<QByteArray>>("vecchio");
    QTest::addColumn<QString>("nomeSulDisco");
    QTest::addColumn<QByteArray>("atteso");
    using Contenuto = std::optional<QByteArray>;
    // An existing prog.dat in lower case is rewritten under its own name with its flag 0 kept, no
    // second file appears beside it, and Leggi still finds it as Prog.dat.
    QTest::newRow("no Prog.dat") << Contenuto() << "Prog.dat" << QByteArray("1;07:05:09,no,no,no,no");
    QTest::newRow("flag 0") << Contenuto("0;00:00:00,no,no,no,no") << "Prog.dat"
                            << QByteArray("0;07:05:09,no,no,no,no");
    QTest::newRow("lower-case name on disk")
        << Contenuto("0;no,no,no,no,no") << "prog.dat" << QByteArray("0;07:05:09,no,no,no,no");
}

void TestCondizioni::predefinitaScritta() {
    QFETCH(std::optional<QByteArray>, vecchio);
    QFETCH(QString, nomeSulDisco);
    QFETCH(QByteArray, atteso);
    QTemporaryDir cartella;
    if (vecchio) scriviGrezzo(cartella.filePath(nomeSulDisco), *vecchio);
    QString errore;
    QVERIFY(CondizionePredefinita::Scrivi(QStringLiteral("07:05:09,no,no,no,no"), &errore,
                                          cartella.filePath(QStringLiteral("Prog.dat"))));
    // A successful write leaves the error text empty.
    QVERIFY(errore.isEmpty());
    QCOMPARE(contenuto(cartella.filePath(nomeSulDisco)), atteso);
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{nomeSulDisco});
    QCOMPARE(CondizionePredefinita::Leggi(cartella.filePath(QStringLiteral("Prog.dat"))),
             QStringLiteral("07:05:09,no,no,no,no"));
}

// A write that cannot complete is reported and leaves the old Prog.dat whole; a folder that does not
// exist is reported too.
void TestCondizioni::predefinitaScritturaFallita() {
    QTemporaryDir cartella;
    const QString prog = cartella.filePath(QStringLiteral("Prog.dat"));
    const QByteArray vecchio("0;no");
    scriviGrezzo(prog, vecchio);

    QString errore;
    bool scritto = true;
    {
        // The limit of 8 is below the 22 bytes of 0;07:05:09,no,no,no,no, so the write cannot
        // complete. attivo() confirms the limit is in effect; without it the test would prove
        // nothing.
        LimiteDimensioneFile limite(8);
        QVERIFY(limite.attivo());
        scritto = CondizionePredefinita::Scrivi(QStringLiteral("07:05:09,no,no,no,no"), &errore, prog);
    }

    // The limit has ended with its block, so it does not affect reading the file back.
    QVERIFY(!scritto);
    QVERIFY(!errore.isEmpty());
    QCOMPARE(contenuto(prog), vecchio);
    // Listing hidden files too shows that the failed write left nothing behind beside Prog.dat.
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Prog.dat"});

    errore.clear();
    QVERIFY(!CondizionePredefinita::Scrivi(Predefinita, &errore,
                                           cartella.filePath(QStringLiteral("manca/Prog.dat"))));
    QVERIFY(!errore.isEmpty());
}

// A Prog.dat that is there but cannot be read is not replaced (its flag would be lost).
void TestCondizioni::predefinitaProgIlleggibile() {
    QTemporaryDir cartella;
    const QString prog = cartella.filePath(QStringLiteral("Prog.dat"));
    // A directory named Prog.dat exists at the path but cannot be read as a file.
    QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("Prog.dat")));
    QString errore;
    QVERIFY(!CondizionePredefinita::Scrivi(Predefinita, &errore, prog));
    QVERIFY(!errore.isEmpty());
    // Scrivi leaves the directory in place, and Leggi falls back to the default.
    QVERIFY(QFileInfo(prog).isDir());
    QCOMPARE(CondizionePredefinita::Leggi(prog), Predefinita);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so nothing tested here may need a GUI application.
QTEST_GUILESS_MAIN(TestCondizioni)
#include "tst_condizioni.moc"
