// The file explorer end to end: the program's own windows and a real serial port against the simulated
// robot serving a folder. Browsing the root and a folder, downloading files byte for byte, a downloaded
// picture on the screen, folders inside folders, a name from the robot that would write outside the
// program folder, and a robot that falls silent in the middle of a download.
#include "Hex.h"
#include "ProgrammaSulSimulatore.h"
#include "common/GuardedTimer.h"
#include "esploratore/frmEsploraFile.h"
#include "link/BarraStato.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

namespace {
// The robot's storage: the media folders, a file in the root, a file and a picture on the card.
struct Memoria {
    QTemporaryDir cartella;
    QByteArray binario;
    QByteArray foto;

    Memoria() {
        QDir radice(cartella.path());
        radice.mkpath(QStringLiteral("disk"));
        radice.mkpath(QStringLiteral("mmc"));
        radice.mkpath(QStringLiteral("usb"));
        // Every byte value, and more than one block of the robot's data.
        for (int i = 0; i < 3000; ++i)
            binario += char((i * 37 + i / 256) % 256);
        QImage immagine(40, 30, QImage::Format_RGB32);
        immagine.fill(QColor(0, 160, 0));
        immagine.save(radice.filePath(QStringLiteral("mmc/foto.jpg")), "JPG");
        QFile letta(radice.filePath(QStringLiteral("mmc/foto.jpg")));
        letta.open(QIODevice::ReadOnly);
        foto = letta.readAll();
        scrivi(QStringLiteral("mmc/dati.bin"), binario);
        scrivi(QStringLiteral("leggimi.txt"), "Orvek\r\n");
    }
    void scrivi(const QString& nome, const QByteArray& dati) const {
        QFile f(QDir(cartella.path()).filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(dati);
    }
};

QStringList testi(const QListWidget* lista) {
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        t << lista->item(i)->text();
    return t;
}

void doppioClic(QListWidget* lista, const QString& testo) {
    const QList<QListWidgetItem*> trovati = lista->findItems(testo, Qt::MatchExactly);
    QVERIFY2(trovati.size() == 1, qPrintable(testo));
    const QPoint punto = lista->visualItemRect(trovati.first()).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

QStringList contenuto(const QString& cartella) {
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

class TestE2eEsploraFile : public QObject {
    Q_OBJECT
private slots:
    void sfogliaEScarica();
    void cartelleDentroLaScheda();
    void robotMutoDuranteLoScaricamento();
};

void TestE2eEsploraFile::sfogliaEScarica() {
    Memoria memoria;
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avviaSimulatore({QStringLiteral("--files"), memoria.cartella.path()}), qPrintable(p.errore()));
    // A robot that sends a name meant to climb out of the program folder.
    QVERIFY(p.robot.comanda(QStringLiteral("entry . 1 ../fuori.txt")));
    p.avviaProgramma(ProgrammaSulSimulatore::CollegaAllAvvio);
    SimRobot& robot = p.robot;
    Applicazione& app = *p.app;
    frmPrincipale& w = p.w();
    QVERIFY(w.connesso());
    auto pannello3 = [&] { return w.barraStato()->testo(3); };

    // The toolbar opens it, and the root listing comes in.
    QTest::mouseClick(w.barraPulsanti()->pulsante(7), Qt::LeftButton);
    frmEsploraFile* f = app.esploratore();
    QTRY_VERIFY(QApplication::activeWindow() == f);
    QTRY_COMPARE(testi(f->lstCartelle()), QStringList({"disk", "mmc", "usb"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    QCOMPARE(testi(f->lstFile()), QStringList({"leggimi.txt", "../fuori.txt"}));
    QVERIFY(!f->imgAttesa()->isVisible());
    QVERIFY(robot.ricevuti().contains(hex("28 10 00")));

    // A file from the root.
    doppioClic(f->lstFile(), QStringLiteral("leggimi.txt"));
    QTRY_COMPARE(pannello3(), QStringLiteral("File scaricato correttamente!"));
    QVERIFY(f->isEnabled());
    QCOMPARE(leggi(QDir(robot.cartella()).filePath(QStringLiteral("leggimi.txt"))), QByteArray("Orvek\r\n"));

    // The memory card: its files are asked for under its name.
    doppioClic(f->lstCartelle(), QStringLiteral("mmc"));
    QTRY_COMPARE(testi(f->lstFile()), QStringList({"dati.bin", "foto.jpg"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    QVERIFY(robot.ricevuti().contains(QByteArray("\x28\x10\x06../mmc", 9)));
    QVERIFY(testi(f->lstCartelle()).isEmpty());

    doppioClic(f->lstFile(), QStringLiteral("dati.bin"));
    QVERIFY(!f->isEnabled());
    QTRY_VERIFY(f->isEnabled());
    QCOMPARE(pannello3(), QStringLiteral("File scaricato correttamente!"));
    QCOMPARE(leggi(QDir(robot.cartella()).filePath(QStringLiteral("dati.bin"))), memoria.binario);
    QVERIFY(robot.ricevuti().contains(QByteArray("\x28\x01\x0Cmmc/dati.bin", 15)));

    doppioClic(f->lstFile(), QStringLiteral("foto.jpg"));
    QVERIFY(f->imgFoto()->isVisible());
    QTRY_VERIFY(f->isEnabled());
    QCOMPARE(leggi(QDir(robot.cartella()).filePath(QStringLiteral("foto.jpg"))), memoria.foto);
    QCOMPARE(f->lblNomeFoto()->text(), QStringLiteral("foto.jpg"));
    const QImage mostrata = f->imgFoto()->pixmap().toImage();
    QCOMPARE(mostrata.size(), QSize(40, 30));
    const QColor centro = mostrata.pixelColor(20, 15);
    QVERIFY2(centro.green() > 140 && centro.red() < 30 && centro.blue() < 30, qPrintable(centro.name()));
    QVERIFY(f->lstFile()->geometry().right() < f->imgFoto()->geometry().left());

    // Back home, and the hostile name: nothing is written, anywhere.
    QTest::mouseClick(f->pulHome(), Qt::LeftButton);
    QTRY_COMPARE(testi(f->lstFile()), QStringList({"leggimi.txt", "../fuori.txt"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    const QStringList prima = contenuto(robot.cartella());
    const QString sopra = QFileInfo(robot.cartella()).dir().filePath(QStringLiteral("fuori.txt"));
    QVERIFY(!QFile::exists(sopra));
    doppioClic(f->lstFile(), QStringLiteral("../fuori.txt"));
    QTRY_VERIFY(f->isEnabled());
    QCOMPARE(pannello3(),
             QStringLiteral("Nome del file rifiutato (contiene un separatore di cartella): ../fuori.txt"));
    QVERIFY(robot.ricevuti().contains(QByteArray("\x28\x01\x0C../fuori.txt", 15)));
    QCOMPARE(contenuto(robot.cartella()), prima);
    QVERIFY(!QFile::exists(sopra));

    // Every channel the robot opened was closed again: three listings and four downloads, one at a
    // time, so always channel 1.
    // The last close is written as the window is enabled: wait until the robot has logged it.
    QVERIFY(robot.attendiRicevuti(hex("29 01"), 7));
    QCOMPARE(robot.quante(hex("28 10")) + robot.quante(hex("28 01")), 7);
    QCOMPARE(robot.quante(hex("29 01")), 7);
    QCOMPARE(robot.quante(hex("29 02")), 0);
    QVERIFY(p.box.viste.isEmpty());

    // The disconnect closes the window.
    QTest::mouseClick(w.barraPulsanti()->pulsante(1), Qt::LeftButton);
    QVERIFY(!w.connesso());
    QVERIFY(!app.esploratoreCaricato());
}

// A folder inside the memory card, and one inside that, open with a double click and their files download.
void TestE2eEsploraFile::cartelleDentroLaScheda() {
    Memoria memoria;
    QVERIFY(QDir(memoria.cartella.path()).mkpath(QStringLiteral("mmc/viaggi/vecchi")));
    memoria.scrivi(QStringLiteral("mmc/viaggi/diario.bin"), memoria.binario);
    memoria.scrivi(QStringLiteral("mmc/viaggi/vecchi/nota.txt"), "1998\n");
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avvia({QStringLiteral("--files"), memoria.cartella.path()}), qPrintable(p.errore()));
    SimRobot& robot = p.robot;
    frmPrincipale& w = p.w();
    auto pannello3 = [&] { return w.barraStato()->testo(3); };
    QTest::mouseClick(w.barraPulsanti()->pulsante(7), Qt::LeftButton);
    frmEsploraFile* f = p.app->esploratore();
    QTRY_COMPARE(testi(f->lstCartelle()), QStringList({"disk", "mmc", "usb"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());

    doppioClic(f->lstCartelle(), QStringLiteral("mmc"));
    QTRY_COMPARE(testi(f->lstCartelle()), QStringList({"viaggi"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());

    // The program asks for it by its bare name, as it asks for any folder but the media.
    doppioClic(f->lstCartelle(), QStringLiteral("viaggi"));
    QTRY_COMPARE(testi(f->lstFile()), QStringList({"diario.bin"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    QCOMPARE(testi(f->lstCartelle()), QStringList({"vecchi"}));
    QCOMPARE(pannello3(), QString());
    QVERIFY(robot.ricevuti().contains(QByteArray("\x28\x10\x06viaggi", 9)));

    doppioClic(f->lstFile(), QStringLiteral("diario.bin"));
    QTRY_VERIFY(f->isEnabled());
    QCOMPARE(pannello3(), QStringLiteral("File scaricato correttamente!"));
    QCOMPARE(leggi(QDir(robot.cartella()).filePath(QStringLiteral("diario.bin"))), memoria.binario);
    QVERIFY(robot.ricevuti().contains(QByteArray("\x28\x01\x11viaggi/diario.bin", 20)));

    doppioClic(f->lstCartelle(), QStringLiteral("vecchi"));
    QTRY_COMPARE(testi(f->lstFile()), QStringList({"nota.txt"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    doppioClic(f->lstFile(), QStringLiteral("nota.txt"));
    QTRY_VERIFY(f->isEnabled());
    QCOMPARE(pannello3(), QStringLiteral("File scaricato correttamente!"));
    QCOMPARE(leggi(QDir(robot.cartella()).filePath(QStringLiteral("nota.txt"))), QByteArray("1998\n"));

    // Home is the root again, from however deep.
    QTest::mouseClick(f->pulHome(), Qt::LeftButton);
    QTRY_COMPARE(testi(f->lstCartelle()), QStringList({"disk", "mmc", "usb"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    QCOMPARE(testi(f->lstFile()), QStringList({"leggimi.txt"}));
    QVERIFY(p.box.viste.isEmpty());
    QTest::mouseClick(w.barraPulsanti()->pulsante(1), Qt::LeftButton);
}

// The robot goes silent after the header and the first bytes of a 60 KB file. The watchdog ends the link;
// the next connection's messages are read as what they are, not as the rest of that file.
void TestE2eEsploraFile::robotMutoDuranteLoScaricamento() {
    Memoria memoria;
    ProgrammaSulSimulatore p;
    QVERIFY2(p.avvia({QStringLiteral("--files"), memoria.cartella.path()}), qPrintable(p.errore()));
    SimRobot& robot = p.robot;
    Applicazione& app = *p.app;
    frmPrincipale& w = p.w();
    w.tmrControllaConn()->setInterval(200); // the watchdog's checks come sooner, not otherwise changed
    auto temperatura = [&] { return w.findChild<QLabel*>(QStringLiteral("lblTemperatura"))->text(); };
    QTRY_COMPARE(temperatura(), QStringLiteral("23°"));

    QTest::mouseClick(w.barraPulsanti()->pulsante(7), Qt::LeftButton);
    frmEsploraFile* f = app.esploratore();
    QTRY_COMPARE(testi(f->lstFile()), QStringList({"leggimi.txt"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());

    QVERIFY(robot.comanda(QStringLiteral("silent on")));
    const int daQui = int(robot.ricevuti().size());
    doppioClic(f->lstFile(), QStringLiteral("leggimi.txt"));
    QVERIFY(robot.attendiRicevuti(QByteArray("\x28\x01\x0Bleggimi.txt", 14), 1, daQui));
    QVERIFY(robot.comanda(QStringLiteral("send 2A 01 00")));
    QVERIFY(robot.attendiRicevuti(hex("2C 01 FF FF"), 1, daQui));
    // 60000 bytes announced (60 EA, low byte first), 200 sent.
    QVERIFY(robot.comanda(QStringLiteral("send 2D 01 60 EA") + QStringLiteral(" 41").repeated(200)));

    QTRY_VERIFY_WITH_TIMEOUT(!w.connesso(), 15000);
    QVERIFY(!app.esploratoreCaricato());

    QVERIFY(robot.comanda(QStringLiteral("silent off")));
    QVERIFY(robot.comanda(QStringLiteral("temp 31")));
    QTest::mouseClick(w.barraPulsanti()->pulsante(1), Qt::LeftButton);
    QVERIFY(w.connesso());
    QTRY_COMPARE(temperatura(), QStringLiteral("31°"));
    QTRY_COMPARE(w.findChild<QWidget*>(QStringLiteral("imgBattLogica"))->toolTip(),
                 QStringLiteral("200/255 (Carica)"));

    // The explorer's listing completes again.
    QTest::mouseClick(w.barraPulsanti()->pulsante(7), Qt::LeftButton);
    f = app.esploratore();
    QTRY_COMPARE(testi(f->lstCartelle()), QStringList({"disk", "mmc", "usb"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    QVERIFY(p.box.viste.isEmpty());
    QTest::mouseClick(w.barraPulsanti()->pulsante(1), Qt::LeftButton);
}

QTEST_MAIN(TestE2eEsploraFile)
#include "tst_e2e_esplora_file.moc"
