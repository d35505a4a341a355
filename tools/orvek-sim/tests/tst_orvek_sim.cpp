// The simulated robot as the program meets it: a serial port on its pty, and the control lines tests use.
#include "Hex.h"
#include "SimRobot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int RigaByte = 161;

// The robot with the program's end of the line open.
struct Banco {
    SimRobot robot;
    QSerialPort porta;
    QByteArray arrivati;

    bool avvia(const QStringList& opzioni = {}) {
        if (!robot.avvia(opzioni)) return false;
        porta.setPortName(QDir(robot.cartella()).filePath(QStringLiteral("COM3")));
        porta.setBaudRate(QSerialPort::Baud9600);
        QObject::connect(&porta, &QSerialPort::readyRead, [this] { arrivati += porta.readAll(); });
        return porta.open(QIODevice::ReadWrite);
    }
    void invia(const char* byte) {
        porta.write(hex(byte));
        porta.flush();
    }
    // Waits for `n` bytes beyond the first `da` and hands them over.
    QByteArray attendi(qsizetype n, qsizetype da = 0, int limiteMs = 5000) {
        static_cast<void>(QTest::qWaitFor([&] { return arrivati.size() >= da + n; }, limiteMs));
        return arrivati.mid(da, n);
    }
    // Answer to one request, when nothing else is coming.
    QByteArray chiedi(const char* richiesta, qsizetype n) {
        const qsizetype da = arrivati.size();
        invia(richiesta);
        return attendi(n, da);
    }
};

#define AVVIA(banco, ...) QVERIFY2((banco).avvia(__VA_ARGS__), qPrintable((banco).robot.errore()))

// The colour at (colonna, riga), both from 1, of a frame's rows.
quint16 pixel(const QList<QByteArray>& righe, int colonna, int riga) {
    const QByteArray& r = righe.at(riga - 1);
    return quint16(quint8(r[2 * colonna - 1]) << 8 | quint8(r[2 * colonna]));
}

} // namespace

class TestOrvekSim : public QObject {
    Q_OBJECT
private slots:
    void letture_data();
    void letture();
    void istantiDeiRicevuti();
    void videoConImmagine();
    void videoDaFile();
    void videoNelLog();
    void righeDiControlloRifiutate_data();
    void righeDiControlloRifiutate();
    void rgb565();
    void file();
    void datiABlocchi();
    void cartelleAnnidate_data();
    void cartelleAnnidate();
    void controlloDaTubo();
};

void TestOrvekSim::letture_data() {
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QByteArray>("attesi");
    QTest::newRow("all three") << "report" << hex("1F 18 20 01 02 21 03 00 05");
    QTest::newRow("temperature") << "report temp" << hex("1F 18");
    QTest::newRow("batteries") << "report batt" << hex("20 01 02");
    QTest::newRow("ultrasound") << "report us" << hex("21 03 00 05");
}

void TestOrvekSim::letture() {
    QFETCH(QString, comando);
    QFETCH(QByteArray, attesi);
    Banco b;
    AVVIA(b, {"--temp", "24", "--batt", "1", "2", "--us", "3", "0", "5"});
    QVERIFY(b.robot.comanda(comando));
    QCOMPARE(b.attendi(attesi.size()), attesi);
    // Also while silent, since the test asks for it; the poll's own reply is held back then.
    QVERIFY(b.robot.comanda(QStringLiteral("silent on")));
    b.invia("1B 46");
    QVERIFY(b.robot.attendiRicevuti(hex("1B 46")));
    QVERIFY(b.robot.comanda(comando));
    QCOMPARE(b.attendi(attesi.size(), attesi.size()), attesi);
    QVERIFY(b.robot.comanda(QStringLiteral("silent off")));
    QCOMPARE(b.chiedi("1B 46", 9), hex("1F 18 20 01 02 21 03 00 05"));
}

void TestOrvekSim::istantiDeiRicevuti() {
    Banco b;
    AVVIA(b);
    b.invia("13 41");
    QVERIFY(b.robot.attendiRicevuti(hex("13 41")));
    QTest::qWait(300); // the gap being measured
    b.invia("02");
    QVERIFY(b.robot.attendiRicevuti(hex("13 41 02")));
    const QList<SimRobot::Lettura>& letture = b.robot.letture();
    QCOMPARE(letture.size(), 2);
    const qint64 intervallo = letture[1].ms - letture[0].ms;
    QVERIFY2(intervallo >= 290 && intervallo < 1500, qPrintable(QString::number(intervallo)));
    QCOMPARE(b.robot.istanti(hex("13 41 02")), QList<qint64>{letture[1].ms});
}

void TestOrvekSim::videoConImmagine() {
    Banco b;
    AVVIA(b, {"--log-rows"});
    QVERIFY(b.robot.comanda(QStringLiteral("camera plain 1234")));
    QVERIFY(b.robot.mostraRettangolo(79, 59, 3, 2, {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0, 0x838183}));
    QCOMPARE(b.chiedi("0A 0A 80 00", 1), hex("06"));
    const qsizetype inizio = b.arrivati.size();
    b.invia("0B A0 00");
    QCOMPARE(b.attendi(1, inizio), hex("06"));
    QByteArray fotogramma = b.attendi(60 * RigaByte, inizio + 1);
    QCOMPARE(fotogramma.size(), 60 * RigaByte);
    QList<QByteArray> righe;
    for (int r = 0; r < 60; ++r) {
        righe << fotogramma.mid(r * RigaByte, RigaByte);
        QCOMPARE(quint8(righe.last()[0]), quint8(0x0D));
    }
    QCOMPARE(pixel(righe, 1, 1), quint16(0x1234));
    QCOMPARE(pixel(righe, 78, 59), quint16(0x1234));
    QCOMPARE(pixel(righe, 79, 59), quint16(0xFFFF));
    QCOMPARE(pixel(righe, 80, 59), quint16(0xF800));
    QCOMPARE(pixel(righe, 79, 60), quint16(0x001F)); // the third colour was clipped off the first row
    QCOMPARE(pixel(righe, 80, 60), quint16(0));

    // Two frames a second: not a flood, yet enough to watch.
    const QList<SimRobot::Lettura>& inviati = b.robot.inviati();
    QVERIFY(QTest::qWaitFor([&] { return inviati.size() >= 122; }, 5000));
    const qint64 durata = inviati.last().ms - inviati[inviati.size() - 121].ms;
    QVERIFY2(durata >= 900 && durata < 1500, qPrintable(QString::number(durata)));

    // A change shows from the next frame's first row on: no frame is half old, half new.
    QVERIFY(b.robot.comanda(QStringLiteral("camera bars")));
    QVERIFY(QTest::qWaitFor([&] { return inviati.size() >= 2 + 5 * 60; }, 5000));
    for (int f = 0; f < 5; ++f) {
        int vecchie = 0;
        for (int r = 0; r < 60; ++r)
            vecchie += inviati[2 + f * 60 + r].dati.mid(1, 2) == hex("12 34") ? 1 : 0;
        QVERIFY2(vecchie == 60 || vecchie == 0, qPrintable(QString::number(vecchie)));
    }
    // The bars, moved 8 columns to the right in the fifth frame: white in columns 9 to 18.
    QCOMPARE(inviati[2 + 4 * 60].dati.mid(1 + 2 * 8, 20), QByteArray(20, '\xFF'));

    // The video stop ends the rows.
    b.invia("0C");
    QVERIFY(b.robot.attendiRicevuti(hex("0C")));
    const qsizetype dopoStop = inviati.size();
    QTest::qWait(200);
    QCOMPARE(inviati.size(), dopoStop);
}

void TestOrvekSim::videoDaFile() {
    Banco b;
    AVVIA(b);
    QImage immagine(2, 1, QImage::Format_RGB32);
    immagine.setPixel(0, 0, qRgb(255, 0, 0));
    immagine.setPixel(1, 0, qRgb(131, 129, 131));
    const QString percorso = QDir(b.robot.cartella()).filePath(QStringLiteral("con spazi.ppm"));
    QVERIFY(immagine.save(percorso, "PPM"));
    QVERIFY(b.robot.comanda(QStringLiteral("camera plain 0")));
    QVERIFY(b.robot.comanda(QStringLiteral("camera image 80 2 ") + percorso));
    b.invia("0B A0 00");
    const QByteArray fotogramma = b.attendi(1 + 60 * RigaByte);
    QList<QByteArray> righe;
    for (int r = 0; r < 60; ++r)
        righe << fotogramma.mid(1 + r * RigaByte, RigaByte);
    QCOMPARE(pixel(righe, 80, 2), quint16(0xF800));
    QCOMPARE(pixel(righe, 79, 2), quint16(0));
    QCOMPARE(pixel(righe, 80, 1), quint16(0));
    QCOMPARE(pixel(righe, 80, 3), quint16(0));
}

// While the camera streams, the log counts its rows once a second instead of writing each one out.
void TestOrvekSim::videoNelLog() {
    Banco b;
    AVVIA(b);
    b.invia("0B A0 00");
    const qsizetype righe = 3 * 120; // three seconds
    QCOMPARE(b.attendi(1 + righe * RigaByte, 0, 15000).size(), 1 + righe * RigaByte);
    b.invia("0C");
    QVERIFY(b.robot.attendiRicevuti(hex("0C")));
    QVERIFY2(b.robot.dimensioneLog() < 2000, qPrintable(QString::number(b.robot.dimensioneLog())));
    // The counts add up to the rows that went out, the last ones counted at the stop.
    const auto contate = [&] {
        qsizetype n = 0;
        for (const QByteArray& riga : b.robot.altre())
            if (riga.startsWith("video ") && riga.endsWith(" rows")) n += riga.split(' ').at(2).toLongLong();
        return n;
    };
    QTRY_COMPARE(contate(), (b.arrivati.size() - 1) / RigaByte);
    QCOMPARE((b.arrivati.size() - 1) % RigaByte, 0);
    QCOMPARE(b.robot.inviati().size(), 1); // only the answer to the start
}

void TestOrvekSim::righeDiControlloRifiutate_data() {
    QTest::addColumn<QString>("riga");
    QTest::newRow("too few pixels") << "camera rect 1 1 2 1 FFFF";
    QTest::newRow("column 0") << "camera rect 0 1 1 1 FFFF";
    QTest::newRow("colour of five digits") << "camera plain 12345";
    QTest::newRow("missing picture") << "camera image 1 1 /nonexistent.ppm";
    QTest::newRow("not a picture") << "camera image 1 1 /dev/null";
    QTest::newRow("report of nothing known") << "report light";
    QTest::newRow("entry without kind") << "entry .";
    QTest::newRow("entry kind 256") << "entry . 256 x";
}

void TestOrvekSim::righeDiControlloRifiutate() {
    QFETCH(QString, riga);
    Banco b;
    AVVIA(b);
    QVERIFY(!b.robot.comanda(riga));
    QCOMPARE(b.robot.rifiutate(), QList<QByteArray>{riga.toLatin1()});
    QVERIFY(b.robot.comanda(QStringLiteral("report temp")));
}

void TestOrvekSim::rgb565() {
    // Every colour the program decodes from RGB565 comes back to the same RGB565.
    for (quint32 v = 0; v <= 0xFFFF; ++v) {
        const quint32 r = (v >> 11) * 255 / 31, g = ((v >> 5) & 0x3F) * 255 / 63, b = (v & 0x1F) * 255 / 31;
        if (SimRobot::inRgb565(r + 256 * g + 65536 * b) != v) QFAIL(qPrintable(QString::number(v, 16)));
    }
}

namespace {

// Length of the robot's message at the front of `dati`; 0 while it is incomplete.
qsizetype lunghezza(const QByteArray& dati) {
    if (dati.isEmpty()) return 0;
    qsizetype n = 0;
    switch (quint8(dati[0])) {
    case 0x2A:
        n = 3;
        break;
    case 0x2F:
        n = dati.size() >= 4 ? quint8(dati[3]) + 5 : 1000000;
        break;
    case 0x2D:
        n = dati.size() >= 4 ? quint8(dati[2]) + 256 * quint8(dati[3]) + 5 : 1000000;
        break;
    default:
        n = 1;
    }
    return dati.size() >= n ? n : 0;
}

// The reply to one file command, whole.
QByteArray risposta(Banco& b, const QByteArray& richiesta) {
    const qsizetype da = b.arrivati.size();
    b.porta.write(richiesta);
    static_cast<void>(QTest::qWaitFor([&] { return lunghezza(b.arrivati.mid(da)) > 0; }, 5000));
    return b.arrivati.mid(da, lunghezza(b.arrivati.mid(da)));
}

QByteArray apri(quint8 modo, const QByteArray& percorso) {
    return QByteArray("\x28", 1) + char(modo) + char(percorso.size()) + percorso;
}

QByteArray comando(quint8 tipo, quint8 canale) {
    return QByteArray(1, char(tipo)) + char(canale);
}

QByteArray dati(quint8 canale, const QByteArray& contenuto) {
    return QByteArray(1, '\x2D') + char(canale) + char(contenuto.size() & 0xFF) +
           char(contenuto.size() >> 8) + contenuto + '\0';
}

// Lists a folder through channel 1 and closes it: the names with their kind, "2 name" or "1 name".
QStringList elenco(Banco& b, const QByteArray& percorso) {
    QStringList voci;
    if (risposta(b, apri(0x10, percorso)) != hex("2A 01 00")) return {QStringLiteral("open failed")};
    for (int i = 0; i < 20; ++i) {
        const QByteArray r = risposta(b, comando(0x2E, 1));
        if (r == hex("2A 01 FF")) break;
        if (!r.startsWith(hex("2F 01"))) return {QStringLiteral("bad reply ") + mostraHex(r)};
        voci << QString::number(quint8(r[2])) + ' ' + QString::fromLatin1(r.mid(4, r.size() - 5));
    }
    b.porta.write(comando(0x29, 1));
    return voci;
}

struct BancoFile : Banco {
    QTemporaryDir memoria; // the robot's storage
    QByteArray binario;
    QByteArray jpeg;

    bool prepara() {
        QDir radice(memoria.path());
        for (int i = 0; i < 1024; ++i)
            binario += char(i % 256);
        QImage foto(16, 8, QImage::Format_RGB32);
        foto.fill(qRgb(10, 200, 30));
        const QString percorsoJpeg = radice.filePath(QStringLiteral("a.jpg"));
        if (!foto.save(percorsoJpeg, "JPG")) return false;
        QFile letto(percorsoJpeg);
        if (!letto.open(QIODevice::ReadOnly)) return false;
        jpeg = letto.readAll();
        const auto scrivi = [&](const QString& nome, const QByteArray& contenuto) {
            QFile f(radice.filePath(nome));
            return f.open(QIODevice::WriteOnly) && f.write(contenuto) == contenuto.size();
        };
        return radice.mkpath(QStringLiteral("disk")) && radice.mkpath(QStringLiteral("mmc")) &&
               scrivi(QStringLiteral("bin.dat"), binario) && scrivi(QStringLiteral("Prog.dat"), "1;robot") &&
               scrivi(QStringLiteral("mmc/m.txt"), "emme");
    }
};

} // namespace

void TestOrvekSim::file() {
    BancoFile b;
    QVERIFY(b.prepara());
    AVVIA(b, {"--files", b.memoria.path()});
    QVERIFY(b.robot.comanda(QStringLiteral("entry . 1 ../x")));
    QVERIFY(b.robot.comanda(QStringLiteral("entry ../mmc 1 ../y z")));
    QVERIFY(b.robot.comanda(QStringLiteral("entry . 2 fantasma")));

    // Listings: the root as "" and as "disk" sends it, mmc as "../mmc"; real entries in byte order, then the
    // invented ones in the order given.
    const QStringList radice = {"1 Prog.dat", "1 a.jpg", "1 bin.dat", "2 disk",
                                "2 mmc",      "1 ../x",  "2 fantasma"};
    QCOMPARE(elenco(b, ""), radice);
    QCOMPARE(elenco(b, "../mmc"), (QStringList{"1 m.txt", "1 ../y z"}));
    QCOMPARE(elenco(b, "mmc"), (QStringList{"1 m.txt", "1 ../y z"}));

    // Files, with the paths the program forms: the prefix and the name.
    const struct {
        QByteArray percorso;
        QByteArray contenuto;
    } file[] = {
        {"a.jpg", b.jpeg},     {"bin.dat", b.binario}, {"Prog.dat", "1;robot"},
        {"mmc/m.txt", "emme"}, {"../x", "../x\n"},     {"mmc/../y z", "../y z\n"},
    };
    for (const auto& f : file) {
        QCOMPARE(risposta(b, apri(0x01, f.percorso)), hex("2A 01 00"));
        QCOMPARE(risposta(b, hex("2C 01 FF FF")), dati(1, f.contenuto));
        QCOMPARE(risposta(b, hex("2C 01 FF FF")), dati(1, f.contenuto)); // as often as asked
        b.porta.write(comando(0x29, 1));
    }

    // Statuses: 02 for what can't be opened, 03 for a channel not open for that use, FF after the last entry.
    QCOMPARE(risposta(b, apri(0x10, "fantasma")), hex("2A 00 02"));
    QCOMPARE(risposta(b, apri(0x01, "disk")), hex("2A 00 02"));
    QCOMPARE(risposta(b, apri(0x10, "a.jpg")), hex("2A 00 02"));
    QCOMPARE(risposta(b, apri(0x01, "x")), hex("2A 00 02")); // "../x" is only its invented self
    QCOMPARE(risposta(b, hex("2E 01")), hex("2A 01 03"));
    QCOMPARE(risposta(b, hex("2C 05 FF FF")), hex("2A 05 03"));
    QCOMPARE(risposta(b, apri(0x10, "mmc")), hex("2A 01 00"));
    QCOMPARE(risposta(b, hex("2C 01 FF FF")), hex("2A 01 03"));
    for (int i = 0; i < 3; ++i)
        risposta(b, hex("2E 01"));
    QCOMPARE(risposta(b, hex("2E 01")), hex("2A 01 FF"));
    QCOMPARE(risposta(b, hex("2E 01")), hex("2A 01 FF"));
    for (int canale = 2; canale <= 9; ++canale)
        QCOMPARE(risposta(b, apri(0x10, "")), hex("2A 00 00").replace(1, 1, QByteArray(1, char(canale))));
    QCOMPARE(risposta(b, apri(0x10, "")), hex("2A 00 02"));
}

void TestOrvekSim::datiABlocchi() {
    BancoFile b;
    QVERIFY(b.prepara());
    AVVIA(b, {"--files", b.memoria.path()});
    QCOMPARE(risposta(b, apri(0x01, "bin.dat")), hex("2A 01 00"));
    const qsizetype prima = b.robot.inviati().size();
    // A sensor poll asked for meanwhile comes after the data, never inside it.
    b.invia("2C 01 FF FF 1B 46");
    const QByteArray atteso = dati(1, b.binario) + hex("1F 17 20 C8 96 21 00 00 00");
    QCOMPARE(b.attendi(atteso.size(), 3), atteso);
    // 1029 bytes in blocks of 256, then the poll's reply; the log's lines may come after the bytes.
    QTRY_COMPARE(b.robot.inviati().size() - prima, 6);
    const QList<SimRobot::Lettura> blocchi = b.robot.inviati().mid(prima);
    for (qsizetype i = 0; i + 1 < blocchi.size() - 1; ++i) {
        QCOMPARE(blocchi[i].dati.size(), 256);
        QVERIFY2(blocchi[i + 1].ms - blocchi[i].ms >= 9,
                 qPrintable(QString::number(blocchi[i + 1].ms - blocchi[i].ms)));
    }
}

namespace {

// What opening `percorso` gives: a folder's entries, a file's content, or "open failed".
QString esito(Banco& b, bool cartella, const QByteArray& percorso) {
    if (cartella) return elenco(b, percorso).join(QStringLiteral(", "));
    if (risposta(b, apri(0x01, percorso)) != hex("2A 01 00")) return QStringLiteral("open failed");
    const QByteArray r = risposta(b, hex("2C 01 FF FF"));
    b.porta.write(comando(0x29, 1));
    return QString::fromLatin1(r.mid(4, r.size() - 5));
}

} // namespace

// The program asks for a folder by the bare name it listed, and for a file under the name of its folder:
// the robot looks such a name up in the folder it listed last, then in the root.
void TestOrvekSim::cartelleAnnidate_data() {
    QTest::addColumn<QStringList>("listate"); // folders listed before, in this order
    QTest::addColumn<bool>("cartella");
    QTest::addColumn<QByteArray>("percorso");
    QTest::addColumn<QString>("atteso");
    const QStringList mmc = {"../mmc"}, foto = {"../mmc", "foto"}, vecchie = {"../mmc", "foto", "vecchie"};
    QTest::newRow("folder of the root") << QStringList{""} << true << QByteArray("foto") << "1 r.txt";
    QTest::newRow("folder of mmc") << mmc << true << QByteArray("foto") << "1 m.txt, 2 vecchie";
    QTest::newRow("file in it") << foto << false << QByteArray("foto/m.txt") << "scheda";
    QTest::newRow("folder deeper down") << foto << true << QByteArray("vecchie") << "1 v.txt";
    QTest::newRow("file deeper down") << vecchie << false << QByteArray("vecchie/v.txt") << "vecchia";
    QTest::newRow("file of mmc") << mmc << false << QByteArray("mmc/l.txt") << "elle";
    QTest::newRow("home from deep down") << vecchie << true << QByteArray("") << "2 foto, 2 mmc, 2 usb";
    QTest::newRow("another medium") << vecchie << true << QByteArray("../usb") << "1 u.txt";
    QTest::newRow("name only in the root") << foto << true << QByteArray("mmc") << "2 foto, 1 l.txt";
    QTest::newRow("root's folder after home")
        << QStringList{"../mmc", ""} << true << QByteArray("foto") << "1 r.txt";
    QTest::newRow("name nowhere") << mmc << true << QByteArray("nessuna") << "open failed";
    QTest::newRow("failed open keeps the last")
        << QStringList{"../mmc", "nessuna"} << true << QByteArray("foto") << "1 m.txt, 2 vecchie";
}

void TestOrvekSim::cartelleAnnidate() {
    QFETCH(QStringList, listate);
    QFETCH(bool, cartella);
    QFETCH(QByteArray, percorso);
    QFETCH(QString, atteso);
    QTemporaryDir memoria;
    QDir radice(memoria.path());
    const auto scrivi = [&](const QString& nome, const QByteArray& contenuto) {
        QFile f(radice.filePath(nome));
        return radice.mkpath(QFileInfo(nome).path()) && f.open(QIODevice::WriteOnly) &&
               f.write(contenuto) == contenuto.size();
    };
    // A folder "foto" both in the root and on the card, so it shows which one was opened.
    QVERIFY(scrivi("foto/r.txt", "radice") && scrivi("mmc/l.txt", "elle") &&
            scrivi("mmc/foto/m.txt", "scheda") && scrivi("mmc/foto/vecchie/v.txt", "vecchia") &&
            scrivi("usb/u.txt", "u"));
    Banco b;
    AVVIA(b, {"--files", memoria.path()});
    for (const QString& prima : listate)
        elenco(b, prima.toLatin1());
    QCOMPARE(esito(b, cartella, percorso), atteso);
}

namespace {

// One line into the pipe as `echo LINE > PIPE` writes it: open, write, close.
bool scriviNelTubo(const QString& tubo, const QByteArray& riga) {
    const int fd = ::open(QFile::encodeName(tubo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) return false;
    const bool scritta = ::write(fd, riga.constData(), size_t(riga.size())) == riga.size();
    return ::close(fd) == 0 && scritta;
}

bool eTubo(const QString& percorso) {
    struct stat info {};
    return ::lstat(QFile::encodeName(percorso).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

// A named pipe takes the control lines stdin takes, from writers that come and go (echo from a terminal).
void TestOrvekSim::controlloDaTubo() {
    Banco b;
    const QString tubo = QDir(b.robot.cartella()).filePath(QStringLiteral("orvek-controllo"));
    {
        // A file in its place, as an echo leaves it while no simulator runs, gives way to the pipe.
        QFile resto(tubo);
        QVERIFY(resto.open(QIODevice::WriteOnly) && resto.write("temp 99\n") == 8);
    }
    AVVIA(b, {"--controllo", tubo});
    QVERIFY(eTubo(tubo));
    const struct {
        QByteArray riga;
        QByteArray risposta; // to the next sensor poll
    } passi[] = {
        {"temp 40\n", hex("1F 28 20 C8 96 21 00 00 00")},
        {"batt 40 240\n", hex("1F 28 20 28 F0 21 00 00 00")},
        {"us 0 7 0\r\n", hex("1F 28 20 28 F0 21 00 07 00")},
    };
    for (const auto& passo : passi) {
        QVERIFY(scriviNelTubo(tubo, passo.riga));
        QTRY_COMPARE(b.chiedi("1B 46", 9), passo.risposta);
    }
    // Two writers, each with half a line: the line is carried out once whole.
    QVERIFY(scriviNelTubo(tubo, "te") && scriviNelTubo(tubo, "mp 41\n"));
    QTRY_COMPARE(b.chiedi("1B 46", 9).left(2), hex("1F 29"));
    QVERIFY(scriviNelTubo(tubo, "frobnica\n"));
    QTRY_COMPARE(b.robot.rifiutate(), QList<QByteArray>{"frobnica"});

    // Stdin still steers it, and its end still ends the simulator, which takes its pipe along.
    QVERIFY(b.robot.inEsecuzione());
    QVERIFY(b.robot.comanda(QStringLiteral("temp 23")));
    QCOMPARE(b.chiedi("1B 46", 9), hex("1F 17 20 28 F0 21 00 07 00"));
    b.robot.scrivi(QStringLiteral("quit"));
    QVERIFY(b.robot.attendiFine());
    QVERIFY(!QFileInfo::exists(tubo) && !eTubo(tubo));
}

QTEST_GUILESS_MAIN(TestOrvekSim)
#include "tst_orvek_sim.moc"
