// The input processor of the main window: what each message from the robot does to the indicators,
// the status bar and the other windows, how it waits for messages still arriving, and that a failing
// hand-over does not stop it.
#include "FakePort.h"
#include "FinestreFinte.h"
#include "Hex.h"
#include "common/FiltroEventi.h"
#include "common/Gest_File.h"
#include "common/GuardedTimer.h"
#include "common/Twips.h"
#include "common/Waits.h"
#include "link/BarraStato.h"
#include "principale/frmPrincipale.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>
#include <memory>
#include <stdexcept>

Q_DECLARE_METATYPE(FinestraProcessore::Stato)

namespace {
// The main window on a fake port, connected as far as the processor is concerned, with stand-ins for
// the windows it hands messages to. Every hand-over is logged in order.
struct Banco {
    FakePort* porta = new FakePort; // owned by the window
    frmPrincipale w{porta};
    QStringList consegne;
    FinestraProcessore::Stato statoProcessore = FinestraProcessore::Stato::Avviato;
    bool esploratore = true;
    int canale = -1; // the channel a download waits for data on
    // The stand-in named here throws, once; the hand-over that threw.
    QString fallisce;
    QString fallita;
    // Recorded as each tick ends (connected after the processor itself).
    QSignalSpy giri{w.tmrElabInput(), &GuardedTimer::timer};

    FinestreFinte f;

    Banco() {
        f.processore.stato = [this] { return statoProcessore; };
        f.processore.verifica = [this](const QString& t) {
            registra(QStringLiteral("VerificaCondizioni ") + t);
        };
        f.esploratore.aperto = [this] { return esploratore; };
        f.esploratore.canale = [this] { return canale; };
        f.esploratore.stato = [this](int n, int s) {
            registra(QStringLiteral("StatoFile %1 %2").arg(n).arg(s));
        };
        f.esploratore.dati = [this](int n, const QByteArray& d) {
            registra(QStringLiteral("DatiFile %1 %2").arg(n).arg(mostraHex(d)));
        };
        f.esploratore.elenco = [this](int n, int t, const QByteArray& nome) {
            registra(QStringLiteral("VisualizzaElenco %1 %2 %3").arg(n).arg(t).arg(mostraHex(nome)));
        };
        f.esploratore.attesa = [this](bool a) { registra(QStringLiteral("ImmagineAttesa %1").arg(int(a))); };
        f.camera.riga = [this](const QByteArray& r) {
            registra(QStringLiteral("CalcolaRiga ") + mostraHex(r));
        };
        f.installa(w);
        w.barraStato()->impostaTesto(2, QStringLiteral("-")); // so that "left alone" shows
        porta->open();
        w.tmrElabInput()->setEnabled(true);
    }

    void registra(const QString& voce) {
        consegne << voce;
        if (!fallisce.isEmpty() && voce.startsWith(fallisce + QLatin1Char(' '))) {
            const QString quale = fallisce;
            fallisce.clear();
            fallita = voce;
            if (quale == QStringLiteral("DatiFile"))
                throw Gest_File::ErroreFile{75, QStringLiteral("Scrittura non riuscita")};
            throw std::runtime_error("consegna non riuscita");
        }
    }

    // Feeds bytes and returns once a tick has run to its end after them. Only for bytes that do not leave
    // the processor waiting in place (that wait would sit below this call).
    bool dai(const QByteArray& byte) {
        const int prima = int(giri.count());
        porta->feed(byte);
        return QTest::qWaitFor([&] { return giri.count() > prima; }, 5000);
    }

    QString pannello2() const { return w.barraStato()->testo(2); }
    QString buffer() { return mostraHex(w.collegamento().bufferIngresso().testo()); }
    QString temperatura() const { return w.findChild<QLabel*>(QStringLiteral("lblTemperatura"))->text(); }
    QWidget* controllo(const char* nome) const { return w.findChild<QWidget*>(QString::fromLatin1(nome)); }
    // "1" for each ultrasonic mark shown: right, centre, left.
    QString segni() const {
        QString s;
        for (const char* nome : {"shpUltrasuoniDx", "shpUltrasuoniCe", "shpUltrasuoniSx"})
            s += controllo(nome)->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        return s;
    }
};

// A camera row: the type byte and `n` bytes of picture.
QByteArray riga(int n) {
    QByteArray r(1 + n, Qt::Uninitialized);
    r[0] = 0x0D;
    for (int i = 1; i <= n; ++i)
        r[i] = char((i * 7) & 0xFF);
    return r;
}

QString calcolaRiga(const QByteArray& dati) {
    return QStringLiteral("CalcolaRiga ") + mostraHex(dati);
}

QStringList eventi(const QStringList& testi) {
    QStringList l;
    for (const QString& t : testi)
        l << QStringLiteral("VerificaCondizioni ") + t;
    return l;
}
} // namespace

class TestElabInput : public QObject {
    Q_OBJECT
private slots:
    void sensori_data();
    void sensori();
    void pannelloMessaggioPerMessaggio_data();
    void pannelloMessaggioPerMessaggio();
    void consegne_data();
    void consegne();
    void incompletiFinoAllUltimoByte_data();
    void incompletiFinoAllUltimoByte();
    void attesaSulPosto_data();
    void attesaSulPosto();
    void processoreNonAvviato_data();
    void processoreNonAvviato();
    void consegnaCheFallisce_data();
    void consegnaCheFallisce();
    void trattenutoDaUnAttesa();
    void barreDiUnaSolaFigura();
    void rispostaUgualeNonRidisegna();
};

void TestElabInput::sensori_data() {
    QTest::addColumn<QByteArray>("prima"); // handled before, to set the indicators
    QTest::addColumn<QByteArray>("ingresso");
    QTest::addColumn<QString>("temperatura");
    QTest::addColumn<int>("logicaTwips");
    QTest::addColumn<int>("motoriTwips");
    QTest::addColumn<QString>("tipLogica");
    QTest::addColumn<QString>("tipMotori");
    QTest::addColumn<QString>("segni"); // right, centre, left
    QTest::addColumn<QStringList>("eventi");
    QTest::addColumn<QString>("pannello");

    const QByteArray nulla;
    auto temperatura = [&](const char* nome, const QByteArray& prima, const char* ingresso,
                           const char* etichetta, const char* evento) {
        QTest::newRow(nome) << prima << hex(ingresso) << QString::fromUtf8(etichetta) << 615 << 615
                            << QString() << QString() << "000" << QStringList{evento} << "<31>";
    };
    temperatura("temperature 23", nulla, "1F 17", "23°", "Temperatura:23");
    temperatura("temperature 0", nulla, "1F 00", "0°", "Temperatura:0");
    temperatura("temperature 50 shown", nulla, "1F 32", "50°", "Temperatura:50");
    temperatura("temperature 51 keeps the label", hex("1F 14"), "1F 33", "20°", "Temperatura:51");
    temperatura("temperature 255 keeps the label", hex("1F 14"), "1F FF", "20°", "Temperatura:255");

    auto batterie = [&](const char* nome, const char* ingresso, int l, int m, const char* tl, const char* tm,
                        const char* evento) {
        QTest::newRow(nome) << nulla << hex(ingresso) << QString() << l << m << QString::fromLatin1(tl)
                            << QString::fromLatin1(tm) << "000" << QStringList{evento} << "<32>";
    };
    batterie("batteries full and empty", "20 FF 00", 615, 0, "255/255 (Carichissima)",
             "0/255 (Scarichissima)", "Batterie:40");
    batterie("batteries half", "20 80 80", 308, 308, "128/255 (Media)", "128/255 (Media)", "Batterie:22");
    batterie("batteries 200 and 51", "20 C8 33", 482, 123, "200/255 (Carica)", "51/255 (Scarica)",
             "Batterie:31");

    auto ultrasuoni = [&](const char* nome, const QByteArray& prima, const char* ingresso,
                          const char* segni) {
        QTest::newRow(nome) << prima << hex(ingresso) << QString() << 615 << 615 << QString() << QString()
                            << QString::fromLatin1(segni)
                            << QStringList{QStringLiteral("Ultrasuoni:") + QString::fromLatin1(segni)}
                            << "<33>";
    };
    ultrasuoni("ultrasonic centre only", nulla, "21 00 05 00", "010");
    ultrasuoni("ultrasonic any non-zero byte", nulla, "21 FF 01 80", "111");
    ultrasuoni("ultrasonic right and left", nulla, "21 01 00 02", "101");
    ultrasuoni("ultrasonic marks hidden again", hex("21 01 01 01"), "21 00 00 00", "000");

    QTest::newRow("unknown byte dropped") << nulla << hex("7E") << QString() << 615 << 615 << QString()
                                          << QString() << "000" << QStringList() << "<126>";
    QTest::newRow("unknown byte, then temperature")
        << nulla << hex("7E 1F 14") << "20°" << 615 << 615 << QString() << QString() << "000"
        << QStringList{"Temperatura:20"} << "<31>";
    QTest::newRow("two messages in one read")
        << nulla << hex("1F 14 21 00 00 01") << "20°" << 615 << 615 << QString() << QString() << "001"
        << QStringList{"Temperatura:20", "Ultrasuoni:001"} << "<33>";
}

// Each sensor message sets its own indicators, leaves the others alone and reports to the running
// list processor.
void TestElabInput::sensori() {
    QFETCH(QByteArray, prima);
    QFETCH(QByteArray, ingresso);
    QFETCH(QString, temperatura);
    QFETCH(int, logicaTwips);
    QFETCH(int, motoriTwips);
    QFETCH(QString, tipLogica);
    QFETCH(QString, tipMotori);
    QFETCH(QString, segni);
    QFETCH(QStringList, eventi);
    QFETCH(QString, pannello);

    Banco b;
    if (!prima.isEmpty()) {
        QVERIFY(b.dai(prima));
        QCOMPARE(b.buffer(), QString());
        b.consegne.clear();
    }
    QVERIFY(b.dai(ingresso));
    QCOMPARE(b.buffer(), QString());
    QCOMPARE(b.temperatura(), temperatura);
    QCOMPARE(b.controllo("imgLivBattLogica")->width(), twipsInPixel(logicaTwips));
    QCOMPARE(b.controllo("imgLivBattMotori")->width(), twipsInPixel(motoriTwips));
    QCOMPARE(b.controllo("imgBattLogica")->toolTip(), tipLogica);
    QCOMPARE(b.controllo("imgBattMotori")->toolTip(), tipMotori);
    QCOMPARE(b.segni(), segni);
    QCOMPARE(b.consegne, ::eventi(eventi));
    QCOMPARE(b.pannello2(), pannello);
}

void TestElabInput::pannelloMessaggioPerMessaggio_data() {
    QTest::addColumn<QByteArray>("ingresso");
    QTest::addColumn<QStringList>("pannelliAllaConsegna"); // panel 2 as each sensor text is handed over
    QTest::addColumn<QString>("pannello");
    QTest::newRow("7E dropped first") << hex("7E 1F 14") << QStringList{"<126>"} << "<31>";
    QTest::newRow("two messages") << hex("1F 14 21 00 00 01") << QStringList{"-", "<31>"} << "<33>";
    QTest::newRow("three messages") << hex("20 FF 00 1F 14 2A 00 00 21 00 00 00")
                                    << QStringList{"-", "<32>", "<42>"} << "<33>";
}

// Messages that arrive together are taken one by one, in order, in one tick, each showing its type in
// panel 2 before the next is handled.
void TestElabInput::pannelloMessaggioPerMessaggio() {
    QFETCH(QByteArray, ingresso);
    QFETCH(QStringList, pannelliAllaConsegna);
    QFETCH(QString, pannello);
    Banco b;
    b.esploratore = false;
    QStringList visti;
    b.f.processore.verifica = [&](const QString&) { visti << b.pannello2(); };
    const int giriPrima = int(b.giri.count());
    QVERIFY(b.dai(ingresso));
    QCOMPARE(visti, pannelliAllaConsegna);
    QCOMPARE(b.pannello2(), pannello);
    QCOMPARE(b.buffer(), QString());
    QCOMPARE(int(b.giri.count()), giriPrima + 1);
}

void TestElabInput::consegne_data() {
    QTest::addColumn<bool>("esploratore");
    QTest::addColumn<int>("canale"); // a download waits for data on it
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QByteArray>("ingresso");
    QTest::addColumn<QStringList>("consegne");
    QTest::addColumn<QString>("pannello"); // "-": unchanged
    QTest::addColumn<QString>("resto");    // left in the buffer

    QByteArray dati300(300, Qt::Uninitialized);
    for (int i = 0; i < 300; ++i)
        dati300[i] = char(i);
    const bool fuoriCamera = false;
    const bool camera = true;

    auto caso = [](const char* nome, bool esploratore, bool camera, const QByteArray& ingresso,
                   const QStringList& consegne, const char* pannello, const QString& resto, int canale = -1) {
        QTest::newRow(nome) << esploratore << canale << camera << ingresso << consegne
                            << QString::fromLatin1(pannello) << resto;
    };
    caso("file status, explorer shown", true, fuoriCamera, hex("2A 03 01"), {"StatoFile 3 1"}, "<42>", "");
    caso("file status 4 needs no action", true, fuoriCamera, hex("2A 03 04"), {}, "<42>", "");
    caso("file status, explorer hidden", false, fuoriCamera, hex("2A 03 01"), {}, "<42>", "");
    caso("listing entry", true, fuoriCamera, hex("2F 02 01 03 41 42 43 00"),
         {"VisualizzaElenco 2 1 41 42 43"}, "<47>", "");
    caso("listing entry, folder, no name", true, fuoriCamera, hex("2F 02 02 00 55"),
         {"VisualizzaElenco 2 2 "}, "<47>", "");
    caso("listing entry, explorer hidden", false, fuoriCamera, hex("2F 02 01 03 41 42 43 00"), {}, "<47>",
         "");
    caso("listing entry one byte short", true, fuoriCamera, hex("2F 02 01 03 41 42 43"), {}, "-",
         "2F 02 01 03 41 42 43");
    caso("file data N=0 complete at 5 bytes", true, fuoriCamera, hex("2D 05 00 00 99"),
         {"ImmagineAttesa 1", "DatiFile 5 "}, "<45>", "", 5);
    caso("file data N=0 at 4 bytes", true, fuoriCamera, hex("2D 05 00 00"), {"ImmagineAttesa 1"}, "-",
         "2D 05 00 00", 5);
    caso("file data, explorer hidden", false, fuoriCamera, hex("2D 01 03 00 41 42 43 FF"),
         {"ImmagineAttesa 1", "DatiFile 1 41 42 43"}, "<45>", "", 1);
    caso("file data N=300, low byte first", true, fuoriCamera, hex("2D 07 2C 01") + dati300 + hex("EE"),
         {"ImmagineAttesa 1", "DatiFile 7 " + mostraHex(dati300)}, "<45>", "", 7);
    // File data nobody waits for is no message: its type byte is dropped, and what follows is read as
    // the messages it is, not as a block of 8191 bytes.
    caso("file data, no download", true, fuoriCamera, hex("2D FF FF 1F 14"),
         {"VerificaCondizioni Temperatura:20"}, "<31>", "");
    caso("file data on another channel", true, fuoriCamera, hex("2D 05 00 00 99 1F 14"),
         {"VerificaCondizioni Temperatura:20"}, "<31>", "", 2);
    caso("row, camera closed", false, fuoriCamera, riga(160), {}, "-", "");
    caso("row, camera open", false, camera, riga(160), {calcolaRiga(riga(160).mid(1))}, "-", "");
    caso("row with 100 of its 161 bytes", false, camera, riga(99), {}, "-", mostraHex(riga(99)));
    // The camera gets up to 161 bytes after the type byte and decodes the first 160.
    caso("row, then temperature", false, camera, riga(160) + hex("1F 14"),
         {calcolaRiga(riga(160).mid(1) + hex("1F")), "VerificaCondizioni Temperatura:20"}, "<31>", "");
}

// What the camera and the file explorer receive, and when a message is dropped unseen.
void TestElabInput::consegne() {
    QFETCH(bool, esploratore);
    QFETCH(int, canale);
    QFETCH(bool, camera);
    QFETCH(QByteArray, ingresso);
    QFETCH(QStringList, consegne);
    QFETCH(QString, pannello);
    QFETCH(QString, resto);
    Banco b;
    b.esploratore = esploratore;
    b.canale = canale;
    b.w.impostaModoCamera(camera);
    QVERIFY(b.dai(ingresso));
    QCOMPARE(b.consegne, consegne);
    QCOMPARE(b.pannello2(), pannello);
    QCOMPARE(b.buffer(), resto);
}

void TestElabInput::incompletiFinoAllUltimoByte_data() {
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QList<QByteArray>>("pezzi"); // arriving one after the other
    QTest::addColumn<QStringList>("consegne");
    QTest::addColumn<QString>("pannello");

    const QByteArray r = riga(160);
    QTest::newRow("row, camera open")
        << true << QList<QByteArray>{r.left(100), r.mid(100)} << QStringList{calcolaRiga(r.mid(1))} << "-";
    QTest::newRow("row, camera closed: removed silently")
        << false << QList<QByteArray>{r.left(100), r.mid(100, 60), r.right(1)} << QStringList() << "-";
    QTest::newRow("listing entry N=3") << false << QList<QByteArray>{hex("2F 02 01 03 41 42 43"), hex("00")}
                                       << QStringList{"VisualizzaElenco 2 1 41 42 43"} << "<47>";
    // The explorer's wait animation moves on at every look at an unfinished data message.
    QTest::newRow("file data in three reads")
        << false << QList<QByteArray>{hex("2D 01 03 00"), hex("41 42"), hex("43 FF")}
        << QStringList{"ImmagineAttesa 1", "ImmagineAttesa 1", "ImmagineAttesa 1", "DatiFile 1 41 42 43"}
        << "<45>";
    QTest::newRow("file data N=0") << false << QList<QByteArray>{hex("2D 05 00 00"), hex("99")}
                                   << QStringList{"ImmagineAttesa 1", "ImmagineAttesa 1", "DatiFile 5 "}
                                   << "<45>";
}

// Rows, file data and listing entries stay whole at the front until their last byte is in; panel 2
// and the buffer are left alone meanwhile.
void TestElabInput::incompletiFinoAllUltimoByte() {
    QFETCH(bool, camera);
    QFETCH(QList<QByteArray>, pezzi);
    QFETCH(QStringList, consegne);
    QFETCH(QString, pannello);
    Banco b;
    b.w.impostaModoCamera(camera);
    if (pezzi.first().startsWith('\x2D')) b.canale = pezzi.first().at(1); // a download waits for it
    QByteArray arrivati;
    for (int i = 0; i < pezzi.size(); ++i) {
        QVERIFY(b.dai(pezzi[i]));
        arrivati += pezzi[i];
        if (i + 1 < pezzi.size()) {
            QCOMPARE(b.buffer(), mostraHex(arrivati));
            QCOMPARE(b.pannello2(), QStringLiteral("-"));
            for (const QString& c : b.consegne)
                QVERIFY2(c.startsWith(QStringLiteral("ImmagineAttesa")), qPrintable(c));
        }
    }
    QCOMPARE(b.consegne, consegne);
    QCOMPARE(b.pannello2(), pannello);
    QCOMPARE(b.buffer(), QString());
}

void TestElabInput::attesaSulPosto_data() {
    QTest::addColumn<QByteArray>("prima");
    QTest::addColumn<QString>("intanto"); // what happens while the processor waits
    QTest::addColumn<QByteArray>("dopo");
    QTest::addColumn<QStringList>("consegne");
    QTest::addColumn<QString>("temperatura");
    QTest::addColumn<QString>("pannello");
    QTest::addColumn<int>("canale"); // a download waits for data on it

    auto caso = [](const char* nome, const char* prima, const char* intanto, const char* dopo,
                   QStringList consegne, const char* temperatura, const char* pannello, int canale = -1) {
        QTest::newRow(nome) << hex(prima) << QString::fromLatin1(intanto) << hex(dopo) << consegne
                            << QString::fromUtf8(temperatura) << QString::fromLatin1(pannello) << canale;
    };
    caso("temperature", "1F", "", "17", eventi({"Temperatura:23"}), "23°", "<31>");
    caso("batteries after one byte", "20", "", "FF 00", eventi({"Batterie:40"}), "", "<32>");
    caso("batteries after two bytes", "20 FF", "", "00", eventi({"Batterie:40"}), "", "<32>");
    caso("ultrasonic", "21 00", "", "05 00", eventi({"Ultrasuoni:010"}), "", "<33>");
    caso("file status", "2A 03", "", "01", {"StatoFile 3 1"}, "", "<42>");
    caso("file data length", "2D 05 00", "", "00 99", {"ImmagineAttesa 1", "DatiFile 5 "}, "", "<45>", 5);
    // The channel decides whether file data is a message at all.
    caso("file data channel, another one", "2D", "", "03 1F 14", eventi({"Temperatura:20"}), "20°", "<31>",
         5);
    caso("listing entry length", "2F 02 01", "", "00 00", {"VisualizzaElenco 2 1 "}, "", "<47>");
    // The camera's reception reset empties the buffer: the processor waits for the next byte and takes it
    // as a new message.
    caso("buffer emptied meanwhile", "1F", "svuota", "20 FF 00", eventi({"Batterie:40"}), "", "<32>");
    // The disconnect ends the wait and drops the message, with the bytes still waiting at the port; the
    // next connection's bytes are messages of their own.
    caso("disconnected and connected again", "1F", "riconnetti", "17", eventi({"Batterie:40"}), "", "<32>");
}

// A message whose first bytes are in waits in place for the rest, with the user interface alive, and
// nothing done before the wait is done twice.
void TestElabInput::attesaSulPosto() {
    QFETCH(QByteArray, prima);
    QFETCH(QString, intanto);
    QFETCH(QByteArray, dopo);
    QFETCH(QStringList, consegne);
    QFETCH(QString, temperatura);
    QFETCH(QString, pannello);
    QFETCH(int, canale);
    Banco b;
    b.canale = canale;

    // Runs only when the event loop turns: inside the processor's wait, if it waits.
    struct {
        int fase = 0;
        QString bufferInAttesa, pannelloInAttesa, bufferChiusa;
        QStringList consegneInAttesa;
        bool bloccato = false;
        QElapsedTimer dalSeguito;
    } stato;
    QTimer intervento;
    intervento.setInterval(1);
    connect(&intervento, &QTimer::timeout, [&] {
        const bool inAttesa = b.w.tmrElabInput()->inEsecuzione() && Waits::attiveOra() > 0;
        if (stato.fase == 0 && inAttesa) {
            stato.bufferInAttesa = b.buffer();
            stato.pannelloInAttesa = b.pannello2();
            stato.consegneInAttesa = b.consegne;
            if (intanto == QStringLiteral("svuota")) {
                b.w.collegamento().bufferIngresso().svuota();
            }
            b.porta->feed(dopo);
            if (intanto == QStringLiteral("riconnetti")) b.w.collegamento().Disconnetti();
            stato.dalSeguito.start();
            stato.fase = 1;
        } else if (stato.fase == 1 && intanto == QStringLiteral("riconnetti")) {
            stato.bufferChiusa = b.buffer();
            b.porta->open();
            b.w.tmrElabInput()->setEnabled(true);
            b.porta->feed(hex("20 FF 00"));
            stato.fase = 2;
        } else if (stato.fase > 0 && inAttesa && stato.dalSeguito.elapsed() > 3000 && !stato.bloccato) {
            stato.bloccato = true; // release a processor stuck in its wait, so the test can report it
            b.porta->feed(QByteArray(70000, '\0'));
        }
    });
    intervento.start();

    b.porta->feed(prima);
    QTRY_VERIFY2(stato.fase > 0, "the processor waits in place for the rest of the message");
    QCOMPARE(stato.bufferInAttesa, mostraHex(prima));
    QCOMPARE(stato.pannelloInAttesa, QStringLiteral("-"));
    QCOMPARE(stato.consegneInAttesa, QStringList());

    const int ultimaFase = intanto == QStringLiteral("riconnetti") ? 2 : 1;
    QTRY_VERIFY(stato.fase == ultimaFase && !b.w.tmrElabInput()->inEsecuzione() &&
                b.porta->inArrivo.isEmpty());
    QVERIFY(!stato.bloccato);
    if (intanto == QStringLiteral("riconnetti")) QCOMPARE(stato.bufferChiusa, QString());
    QCOMPARE(b.consegne, consegne);
    QCOMPARE(b.temperatura(), temperatura);
    QCOMPARE(b.pannello2(), pannello);
    QCOMPARE(b.buffer(), QString());
}

void TestElabInput::processoreNonAvviato_data() {
    using Stato = FinestraProcessore::Stato;
    QTest::addColumn<Stato>("stato");
    QTest::addColumn<bool>("finestraAssente");
    QTest::newRow("stopped") << Stato::Fermo << false;
    QTest::newRow("no list processor window") << Stato::Fermo << true;
}

// Sensor readings reach the list processor only while it runs; the indicators are set all the same.
void TestElabInput::processoreNonAvviato() {
    QFETCH(FinestraProcessore::Stato, stato);
    QFETCH(bool, finestraAssente);
    Banco b;
    b.statoProcessore = stato;
    if (finestraAssente) {
        Finestre senza = b.w.finestre();
        senza.processore = Finestre().processore;
        b.w.impostaFinestre(senza);
    }
    QVERIFY(b.dai(hex("1F 17 20 FF 00 21 00 05 00")));
    QCOMPARE(b.consegne, QStringList());
    QCOMPARE(b.temperatura(), QStringLiteral("23°"));
    QCOMPARE(b.controllo("imgBattLogica")->toolTip(), QStringLiteral("255/255 (Carichissima)"));
    QCOMPARE(b.segni(), QStringLiteral("010"));
    QCOMPARE(b.buffer(), QString());
}

void TestElabInput::consegnaCheFallisce_data() {
    QTest::addColumn<QString>("consegna");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QByteArray>("ingresso"); // a message for that hand-over
    auto caso = [](const char* nome, const char* consegna, bool camera, const QByteArray& ingresso) {
        QTest::newRow(nome) << QString::fromLatin1(consegna) << camera << ingresso;
    };
    caso("list processor", "VerificaCondizioni", false, hex("1F 17"));
    caso("camera row", "CalcolaRiga", true, riga(160));
    caso("file status", "StatoFile", false, hex("2A 01 01"));
    caso("file data not written", "DatiFile", false, hex("2D 01 01 00 41 00"));
    caso("explorer wait animation", "ImmagineAttesa", false, hex("2D 01 01 00 41 00"));
    caso("listing entry", "VisualizzaElenco", false, hex("2F 01 01 01 41 00"));
}

// A hand-over that fails is not tried again and does not stop the messages after it; a failure that is
// not the program's own kind is logged.
void TestElabInput::consegnaCheFallisce() {
    QFETCH(QString, consegna);
    QFETCH(bool, camera);
    QFETCH(QByteArray, ingresso);
    Banco b;
    b.canale = 1; // the file data below comes on the channel a download waits on
    if (consegna != QLatin1String("DatiFile"))
        QTest::ignoreMessage(QtWarningMsg, "Errore imprevisto: consegna non riuscita");
    b.w.impostaModoCamera(camera);
    b.fallisce = consegna;
    QVERIFY(b.dai(ingresso + hex("1F 14")));
    QTRY_COMPARE(b.temperatura(), QStringLiteral("20°"));
    QVERIFY2(b.fallisce.isEmpty(), "the failing hand-over was reached");
    QCOMPARE(b.consegne.count(b.fallita), 1);
    QCOMPARE(b.consegne.last(), QStringLiteral("VerificaCondizioni Temperatura:20"));
    QCOMPARE(b.pannello2(), QStringLiteral("<31>"));
    QCOMPARE(b.buffer(), QString());
}

// While another handler waits for the robot the processor leaves the bytes at the port, where that
// handler's answer test counts them; once the wait ends it takes them.
void TestElabInput::trattenutoDaUnAttesa() {
    Banco b;
    auto attesa = std::make_unique<Waits::Attesa>();
    QVERIFY(b.dai(hex("1F 17")));
    QCOMPARE(mostraHex(b.porta->inArrivo), QStringLiteral("1F 17"));
    QCOMPARE(b.porta->waitingCount(), 2);
    QCOMPARE(b.temperatura(), QString());
    attesa.reset();
    QTRY_COMPARE(b.temperatura(), QStringLiteral("23°"));
    QCOMPARE(b.consegne, eventi({"Temperatura:23"}));
    QCOMPARE(b.buffer(), QString());
}

// A battery bar on the screen draws its one picture at whatever width the readings give it: a robot that
// keeps changing the levels costs no new picture, so no memory.
void TestElabInput::barreDiUnaSolaFigura() {
    Banco b;
    b.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.w));
    QWidget* logica = b.controllo("imgLivBattLogica");
    QWidget* motori = b.controllo("imgLivBattMotori");
    logica->show();
    motori->show();
    for (int i = 0; i < 120; ++i) {
        QVERIFY(b.dai(QByteArray{"\x20", 1} + char(i * 97) + char(255 - i)));
        if (i % 20 == 0) QTest::qWait(1); // lets the bars be drawn
    }
    QVERIFY(b.dai(hex("20 80 FF")));
    QCOMPARE(logica->width(), twipsInPixel(308));
    QCOMPARE(motori->width(), twipsInPixel(615));
    for (QWidget* barra : {logica, motori}) {
        // The bar still shows the level picture: its light top band over its darker body.
        const QImage figura = barra->grab().toImage();
        const int x = figura.width() / 2;
        QCOMPARE(figura.pixelColor(x, 1).rgb(), QColor(0x6a, 0xd8, 0x78).rgb());
        QCOMPARE(figura.pixelColor(x, figura.height() - 2).rgb(), QColor(0x3c, 0xb8, 0x4a).rgb());
        QCOMPARE(barra->property("rendering"), QVariant(1));
    }
}

// The robot answers every sensor poll, three times a second, mostly with the readings it sent before. Such
// a reply leaves the window as it was: no panel repainted, no tooltip set again.
void TestElabInput::rispostaUgualeNonRidisegna() {
    Banco b;
    b.statoProcessore =
        FinestraProcessore::Stato::Fermo; // a running list processor sees panel 2 change at each reading
    b.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.w));
    QWidget* pannello2 = b.w.findChild<QWidget*>(QStringLiteral("Pannello2"));
    QWidget* logica = b.controllo("imgBattLogica");
    QWidget* motori = b.controllo("imgBattMotori");
    QVERIFY(pannello2);
    QHash<QWidget*, int> pitture;
    QHash<QWidget*, int> suggerimenti;
    FiltroEventi filtro(nullptr, [&](QObject* o, QEvent* e) {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint) ++pitture[w];
        if (e->type() == QEvent::ToolTipChange) ++suggerimenti[w];
        return false;
    });
    for (QWidget* w : {pannello2, logica, motori})
        w->installEventFilter(&filtro);

    const QByteArray risposta = hex("1F 17 20 C8 96 21 00 00 00");
    QVERIFY(b.dai(risposta));
    QTRY_VERIFY(pitture.value(pannello2) > 0); // "-" became "<33>"
    // Whatever else the first reply left dirty is painted before the count starts.
    QWidget* temperatura = b.controllo("lblTemperatura");
    temperatura->installEventFilter(&filtro);
    temperatura->update();
    QTRY_VERIFY(pitture.value(temperatura) > 0);
    pitture.clear();
    suggerimenti.clear();

    for (int i = 0; i < 3; ++i)
        QVERIFY(b.dai(risposta));
    // Another control repainted: the window paints whatever is dirty in one pass, so once that control has
    // been painted a changed panel 2 would have been too.
    temperatura->update();
    QTRY_VERIFY(pitture.value(temperatura) > 0);
    QCOMPARE(pitture.value(pannello2), 0);
    QCOMPARE(suggerimenti.value(logica), 0);
    QCOMPARE(suggerimenti.value(motori), 0);
    QCOMPARE(b.pannello2(), QStringLiteral("<33>"));
    QCOMPARE(logica->toolTip(), QStringLiteral("200/255 (Carica)"));
    QCOMPARE(motori->toolTip(), QStringLiteral("150/255 (Media)"));
    QCOMPARE(b.temperatura(), QStringLiteral("23°"));
}

QTEST_MAIN(TestElabInput)
#include "tst_elabinput.moc"
