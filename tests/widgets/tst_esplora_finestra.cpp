// The file explorer's window in the whole program on a fake port: opened from the toolbar, the listing
// filling its lists, double clicks on folders and files, the home button, the window disabled during a
// download, the photo of a downloaded picture, the layout on resize, and the window closed by the user
// or by the disconnect routine with a request under way.
#include "FakePort.h"
#include "Hex.h"
#include "ProgrammaDiProva.h"
#include "SenzaScavalcarePermessi.h"
#include "VociDisegnate.h"
#include "common/GuardedTimer.h"
#include "common/TextCodec.h"
#include "common/Twips.h"
#include "esploratore/DisposizioneEsploraFile.h"
#include "esploratore/frmEsploraFile.h"
#include "link/BarraStato.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>
#include <optional>

namespace {
const QString Scaricato = QStringLiteral("File scaricato correttamente!");

// The program connected to the fake robot, which answers each write with one byte.
struct Banco {
    ProgrammaDiProva p;

    // Writes the port setting into the test folder's "Porta COM" file before the connect click,
    // and returns false if that file cannot be opened or written, so COLLEGA fails the test rather
    // than letting it go on unconnected.
    bool collega() {
        QFile porta(p.cartella.file(QStringLiteral("Porta COM")));
        if (!porta.open(QIODevice::WriteOnly) || porta.write("3\r\n") < 0) return false;
        porta.close();
        p.w().pulConnetti_Click();
        return p.w().connesso();
    }
    // Opened from the toolbar, as the user opens it.
    frmEsploraFile* apri() {
        // Clicks toolbar button 7, the path a user takes; soloDaCollegato shows the same click
        // loads no window while unconnected, so this returns nullptr there.
        QTest::mouseClick(p.w().barraPulsanti()->pulsante(7), Qt::LeftButton);
        if (!p.app.esploratoreCaricato()) return nullptr;
        // The pointer is captured before the wait, so it is the window that was loaded by this
        // very click.
        frmEsploraFile* f = p.app.esploratore();
        // The activation comes from the window system, after the toolbar's handler has returned.
        return QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }) ? f : nullptr;
    }
    // Reads the window afresh each time, so after a close and reopen it gives the new window
    // rather than a stale pointer.
    frmEsploraFile* f() { return p.app.esploratore(); }

    // The file-system commands the program wrote (the link's own polls and answers left out).
    QString comandi() const {
        // Keeps only chunks whose first byte is one of four command kinds; every expected string
        // in the cases below is built from these four alone.
        QList<QByteArray> file;
        for (const QByteArray& c : p.porta->chunks) {
            const auto tipo = static_cast<unsigned char>(c.at(0));
            if (tipo == 0x28 || tipo == 0x29 || tipo == 0x2C || tipo == 0x2E) file << c;
        }
        // An empty list formats as an empty string, which is what soloDaCollegato and the reopen
        // checks compare against.
        return mostraChunks(file);
    }
    void ricevi(const QByteArray& dati) { p.porta->feed(dati); }
    // Takes the robot's reply written as spaced hex, for example "2A 03 00", and feeds its bytes
    // to the port.
    void ricevi(const char* testo) { ricevi(hex(testo)); }

    // The robot's replies until the listing's end, on channel 3.
    void elenca(const QList<QPair<int, QByteArray>>& voci) {
        // The opening reply on channel 3; elencoDellaRadice shows the program answers it with its
        // first [2E 03] request for an entry.
        ricevi("2A 03 00");
        for (const auto& v : voci)
            ricevi(voce(3, v.first, v.second));
        // The closing reply on channel 3, after which the program sends [29 03] and hides the
        // animation.
        ricevi("2A 03 FF");
    }
    // An entry is 0x2F, the channel, the entry type, one length byte, the name and a closing zero;
    // so "mmc" gives 2F 03 02 03 followed by the three name bytes and 00, and a name must stay
    // under 256 bytes.
    static QByteArray voce(int n, int tipo, const QByteArray& nome) {
        return QByteArray(1, '\x2F') + char(n) + char(tipo) + char(nome.size()) + nome + '\0';
    }
    static QByteArray dati(int n, const QByteArray& contenuto) {
        const int N = int(contenuto.size());
        // The length goes low byte first: for the 3000-byte row, 3000 = 11 * 256 + 184, so the
        // bytes are 184 then 11; an empty content gives 00 00.
        return QByteArray(1, '\x2D') + char(n) + char(N & 0xFF) + char(N >> 8) + contenuto + '\0';
    }
    QByteArray leggi(const QString& nome) const {
        QFile f(p.cartella.file(nome));
        // "<manca>" marks a file that could not be opened, so it differs from an empty download
        // such as the "vuoto" row, which reads back as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
    }
    static QStringList testi(const QListWidget* lista) {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t << lista->item(i)->text();
        return t;
    }
    // Fails through QVERIFY2 unless exactly one item has the text exactly, so a name that is
    // missing or listed twice is reported by name.
    static void doppioClic(QListWidget* lista, const QString& testo) {
        const QList<QListWidgetItem*> trovati = lista->findItems(testo, Qt::MatchExactly);
        QVERIFY2(trovati.size() == 1, qPrintable(testo));
        const QPoint punto = lista->visualItemRect(trovati.first()).center();
        // Both clicks go to the viewport, where a QListWidget takes its mouse input, at the centre
        // of the item's visible rectangle.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
    }
};

// These macros use QVERIFY and QTRY_COMPARE, which return from the enclosing function on failure,
// so they belong at the top level of a void test slot.
#define COLLEGA(b) QVERIFY((b).collega())
// Connecting comes first because the toolbar opens no explorer while unconnected.
#define APRI(b)                                                                                              \
    COLLEGA(b);                                                                                              \
    QVERIFY((b).apri())

// The root that most cases start from: folders disk, mmc, usb and foto, files a.jpg, A.JPG, b.txt.
#define RADICE(b)                                                                                            \
    APRI(b);                                                                                                 \
    (b).elenca(                                                                                              \
        {{2, "disk"}, {2, "mmc"}, {2, "usb"}, {2, "foto"}, {1, "a.jpg"}, {1, "A.JPG"}, {1, "b.txt"}});       \
    QTRY_COMPARE((b).f()->esploratore().RichiestaInCorso(), QString());                                      \
    (b).p.porta->dimentica()

// Builds a 16 by 12 JPEG in memory filled with one colour; scaricamento checks the shown photo has
// this size and roughly this colour.
QByteArray jpeg(const QColor& colore) {
    QImage immagine(16, 12, QImage::Format_RGB32);
    immagine.fill(colore);
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "JPG");
    return dati;
}

// The animation frame for a given step, rendered at 18 by 18 so it can be compared pixel for pixel
// with the image the window shows.
QImage fotogramma(int passo) {
    return QIcon(frmEsploraFile::percorsoFotogramma(passo)).pixmap(QSize(18, 18)).toImage();
}
} // namespace

// Each slot with a _data partner runs once per row that the partner adds, with its columns read
// back through QFETCH.
class TestEsploraFinestra : public QObject {
    Q_OBJECT
private slots:
    void soloDaCollegato();
    void elencoDellaRadice();
    void doppioClicCartella_data();
    void doppioClicCartella();
    void pulsanteHome();
    void scaricamento_data();
    void scaricamento();
    void immagineNonValida();
    void nomeRifiutato();
    void testoNelPannello_data();
    void testoNelPannello();
    void disposizione_data();
    void disposizione();
    void nomiInteri_data();
    void nomiInteri();
    void chiusaDuranteScaricamento_data();
    void chiusaDuranteScaricamento();
};

// Without connecting first, the toolbar click must show the message once, load no window and write
// no file-system command.
void TestEsploraFinestra::soloDaCollegato() {
    Banco b;
    QTest::mouseClick(b.p.w().barraPulsanti()->pulsante(7), Qt::LeftButton);
    QCOMPARE(
        b.p.box.quante(QStringLiteral("I file del ROBOT si possono vedere solo se si è collegati ad Orvek")),
        1);
    QVERIFY(!b.p.app.esploratoreCaricato());
    QCOMPARE(b.comandi(), QString());
}

void TestEsploraFinestra::elencoDellaRadice() {
    Banco b;
    APRI(b);
    frmEsploraFile* f = b.f();
    QCOMPARE(f->windowTitle(), QStringLiteral("Esplora Risorse"));
    QVERIFY(b.p.w().finestre().esploratore->mostrato());
    // Shown and activated: the root listing goes out at once, with the animation on.
    QCOMPARE(b.comandi(), QStringLiteral("[28 10 00]"));
    // The animation is visible before any reply arrives.
    QVERIFY(f->imgAttesa()->isVisible());

    b.ricevi("2A 03 00");
    // The opening reply alone brings the first request for an entry.
    QTRY_COMPARE(b.comandi(), QStringLiteral("[28 10 00] [2E 03]"));
    // Entries fill their lists in arrival order, each moving the animation on and asking for the next.
    QList<int> passi;
    const QList<QPair<int, QByteArray>> voci = {
        {2, "mmc"}, {1, "z.txt"}, {2, "disk"}, {0, "a.jpg"}, {2, "usb"}};
    for (const auto& v : voci) {
        b.ricevi(Banco::voce(3, v.first, v.second));
        // Waits until the lists hold one more name than steps recorded so far, so each step is
        // read only after its own entry has been placed.
        QTRY_COMPARE(Banco::testi(f->lstCartelle()).size() + Banco::testi(f->lstFile()).size(),
                     int(passi.size()) + 1);
        passi << f->esploratore().PassoAttesa();
        // The shown frame must match the frame file for the current step.
        QCOMPARE(f->imgAttesa()->pixmap().toImage(), fotogramma(passi.last()));
    }
    // Each entry moves the step on by one, starting at 2 for the first of the five.
    QCOMPARE(passi, QList<int>({2, 3, 4, 5, 6}));
    QCOMPARE(Banco::testi(f->lstCartelle()), QStringList({"mmc", "disk", "usb"}));
    QCOMPARE(Banco::testi(f->lstFile()), QStringList({"z.txt", "a.jpg"}));
    // One [2E 03] answers the opening reply and one follows each of the five entries, six in all;
    // type 0 entries land in the file list like type 1, and only type 2 goes to the folders.
    QCOMPARE(b.comandi(), QStringLiteral("[28 10 00] [2E 03] [2E 03] [2E 03] [2E 03] [2E 03] [2E 03]"));

    // The end hides the animation and closes the channel; coming back to the window asks for nothing more.
    b.ricevi("2A 03 FF");
    QTRY_VERIFY(!f->imgAttesa()->isVisible());
    QVERIFY(b.comandi().endsWith(QStringLiteral("[2E 03] [29 03]")));
    // Clears the recorded writes so the reopen below is checked on its own.
    b.p.porta->dimentica();
    QApplication::setActiveWindow(&b.p.w());
    // Activating the window again after the listing has ended must write nothing.
    QVERIFY(b.apri());
    QCOMPARE(b.comandi(), QString());
}

// Each row gives a folder, the listing command its double click must write, and the prefix the
// explorer keeps for requests inside it.
void TestEsploraFinestra::doppioClicCartella_data() {
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("prefisso");
    // The "disk" folder leads back to the root: the same command as the first listing and an empty
    // prefix.
    QTest::newRow("disk: la radice") << "disk"
                                     << "[28 10 00]"
                                     << "";
    QTest::newRow("mmc") << "mmc"
                         << "[28 10 06 2E 2E 2F 6D 6D 63]"
                         << "mmc/";
    QTest::newRow("usb") << "usb"
                         << "[28 10 06 2E 2E 2F 75 73 62]"
                         << "usb/";
    // An ordinary folder is asked for by its own name with a trailing slash kept as the prefix.
    QTest::newRow("una cartella col suo nome") << "foto"
                                               << "[28 10 04 66 6F 74 6F]"
                                               << "foto/";
}

void TestEsploraFinestra::doppioClicCartella() {
    QFETCH(QString, cartella);
    QFETCH(QString, comando);
    QFETCH(QString, prefisso);
    Banco b;
    RADICE(b);
    frmEsploraFile* f = b.f();
    Banco::doppioClic(f->lstCartelle(), cartella);
    QCOMPARE(b.comandi(), comando);
    QCOMPARE(f->esploratore().RichiestaInCorso(), QStringLiteral("Elenco"));
    QCOMPARE(f->esploratore().PrefissoCartella(), prefisso);
    // Both lists are emptied at the double click, before any reply arrives.
    QVERIFY(Banco::testi(f->lstCartelle()).isEmpty());
    QVERIFY(Banco::testi(f->lstFile()).isEmpty());

    // The folder's files are asked for with the prefix.
    b.elenca({{1, "c.txt"}});
    QTRY_COMPARE(Banco::testi(f->lstFile()), QStringList({"c.txt"}));
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    // Forgets the listing traffic so only the file request below is compared.
    b.p.porta->dimentica();
    Banco::doppioClic(f->lstFile(), QStringLiteral("c.txt"));
    // The file request carries the prefix joined to the name, with a length of prefix plus five
    // for "c.txt": 10 for "foto/", 5 for the root.
    QCOMPARE(b.comandi(), mostraChunks({QByteArray("\x28\x01", 2) + char(prefisso.size() + 5) +
                                        TextCodec::aByte(prefisso + QStringLiteral("c.txt"))}));
}

void TestEsploraFinestra::pulsanteHome() {
    Banco b;
    RADICE(b);
    frmEsploraFile* f = b.f();
    // Goes into a folder first so that the home button has somewhere to come back from.
    Banco::doppioClic(f->lstCartelle(), QStringLiteral("foto"));
    b.elenca({{1, "c.txt"}});
    QTRY_COMPARE(Banco::testi(f->lstFile()), QStringList({"c.txt"}));
    b.p.porta->dimentica();

    // What it does, said in the program's language.
    QCOMPARE(f->pulHome()->toolTip(), QStringLiteral("Torna alla radice"));
    QTest::mouseClick(f->pulHome(), Qt::LeftButton);
    // Home sends the root listing command and clears the prefix at once, with the file list
    // emptied and the animation on.
    QCOMPARE(b.comandi(), QStringLiteral("[28 10 00]"));
    QCOMPARE(f->esploratore().PrefissoCartella(), QString());
    QCOMPARE(f->esploratore().RichiestaInCorso(), QStringLiteral("Elenco"));
    QVERIFY(Banco::testi(f->lstFile()).isEmpty());
    QVERIFY(f->imgAttesa()->isVisible());
}

void TestEsploraFinestra::scaricamento_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<bool>("foto");
    // Values i * 7 mod 256 fill 3000 bytes, more than one length byte can hold, so the two-byte
    // length is exercised.
    QByteArray binario;
    for (int i = 0; i < 3000; ++i)
        binario += char(i * 7 % 256);
    // Carriage returns, a zero and 0xFF check the content is saved byte for byte.
    QTest::newRow("un file di testo") << "b.txt" << QByteArray("riga 1\r\nriga 2\0\xFF", 16) << false;
    QTest::newRow("una foto .jpg") << "a.jpg" << jpeg(Qt::blue) << true;
    // Only the lowercase ".jpg" name is shown as a photo; the uppercase one is only saved.
    QTest::newRow(".JPG: solo salvato") << "A.JPG" << jpeg(Qt::green) << false;
    QTest::newRow("vuoto") << "b.txt" << QByteArray() << false;
    QTest::newRow("binario di 3000 byte") << "b.txt" << binario << false;
}

void TestEsploraFinestra::scaricamento() {
    QFETCH(QString, nome);
    QFETCH(QByteArray, contenuto);
    QFETCH(bool, foto);
    Banco b;
    RADICE(b);
    frmEsploraFile* f = b.f();
    // The file list's width before any photo, for the comparison below.
    const int larghezzaFile = f->lstFile()->width();

    Banco::doppioClic(f->lstFile(), nome);
    // The request is 28 01, one length byte and the name; for "b.txt" the length byte is 05.
    QCOMPARE(b.comandi(),
             mostraChunks({QByteArray("\x28\x01", 2) + char(nome.size()) + TextCodec::aByte(nome)}));
    // The whole window waits for the data, so the file asked for stays selected.
    QVERIFY(!f->isEnabled());
    // The status text while waiting for the data.
    QCOMPARE(b.p.stato(), QStringLiteral("Attendere..."));
    QVERIFY(f->imgAttesa()->isVisible());
    QCOMPARE(f->imgFoto()->isVisible(), foto);
    QCOMPARE(f->lblNomeFoto()->isVisible(), foto);
    // The photo area takes room from the file list.
    QCOMPARE(f->lstFile()->width() < larghezzaFile, foto);
    if (foto) QVERIFY(f->lstFile()->geometry().right() < f->imgFoto()->geometry().left());

    // Channel 5 carries the download; after this opening reply the program must answer [2C 05 FF
    // FF] before the data is fed.
    b.ricevi("2A 05 00");
    QTRY_VERIFY(b.comandi().endsWith(QStringLiteral("[2C 05 FF FF]")));
    b.ricevi(Banco::dati(5, contenuto));
    QTRY_VERIFY(f->isEnabled());
    // The saved file must equal the content byte for byte, including the empty and 3000-byte rows.
    QCOMPARE(b.leggi(nome), contenuto);
    QCOMPARE(b.p.stato(), Scaricato);
    QVERIFY(!f->imgAttesa()->isVisible());
    // After the data the program closes channel 5 with [29 05].
    QVERIFY(b.comandi().endsWith(QStringLiteral("[2C 05 FF FF] [29 05]")));
    QCOMPARE(f->esploratore().RichiestaInCorso(), QString());
    if (foto) {
        QCOMPARE(f->lblNomeFoto()->text(), nome);
        const QImage mostrata = f->imgFoto()->pixmap().toImage();
        QCOMPARE(mostrata.size(), QSize(16, 12));
        // Pixel (8, 6) is near the centre of the 16 by 12 picture; JPEG is lossy, so blue need
        // only be within 16 of 255.
        QVERIFY(qAbs(mostrata.pixelColor(8, 6).blue() - 255) < 16);
    } else {
        // A file that is not shown as a photo leaves no picture behind.
        QVERIFY(f->imgFoto()->pixmap().isNull());
    }
}

void TestEsploraFinestra::immagineNonValida() {
    Banco b;
    RADICE(b);
    frmEsploraFile* f = b.f();
    // A first picture, then a .jpg that is none: the old picture goes, the program goes on.
    Banco::doppioClic(f->lstFile(), QStringLiteral("a.jpg"));
    // A first good download puts a picture in place, so the next one can be seen to remove it.
    b.ricevi("2A 05 00");
    b.ricevi(Banco::dati(5, jpeg(Qt::red)));
    QTRY_VERIFY(f->isEnabled());
    QVERIFY(!f->imgFoto()->pixmap().isNull());

    Banco::doppioClic(f->lstFile(), QStringLiteral("a.jpg"));
    b.ricevi("2A 05 00");
    // Bytes that are not a JPEG, sent under a .jpg name.
    b.ricevi(Banco::dati(5, "non una foto"));
    QTRY_VERIFY(f->isEnabled());
    QCOMPARE(b.p.stato(), QStringLiteral("Errore nella rappresentazione dell'immagine!"));
    // The old picture goes, but the photo area and the name stay, and the bad bytes are still
    // saved to disk.
    QVERIFY(f->imgFoto()->pixmap().isNull());
    QVERIFY(f->imgFoto()->isVisible());
    QCOMPARE(f->lblNomeFoto()->text(), QStringLiteral("a.jpg"));
    QCOMPARE(b.leggi(QStringLiteral("a.jpg")), QByteArray("non una foto"));
    QVERIFY(b.comandi().endsWith(QStringLiteral("[29 05]")));
}

void TestEsploraFinestra::nomeRifiutato() {
    Banco b;
    APRI(b);
    // Keeps Prog.dat's content before the download so it can be shown unchanged afterwards.
    QFile prog(b.p.cartella.file(QStringLiteral("Prog.dat")));
    QVERIFY(prog.open(QIODevice::ReadOnly));
    const QByteArray impostazioni = prog.readAll();
    prog.close();
    // Lists Prog.dat at the root on its own, in place of RADICE's usual entries.
    b.elenca({{1, "Prog.dat"}});
    frmEsploraFile* f = b.f();
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    b.p.porta->dimentica();

    Banco::doppioClic(f->lstFile(), QStringLiteral("Prog.dat"));
    b.ricevi("2A 05 00");
    b.ricevi(Banco::dati(5, "1;sovrascritto"));
    QTRY_VERIFY(f->isEnabled());
    // The name is refused because it is the program's own file, and the file keeps its earlier
    // content.
    QCOMPARE(b.p.stato(), QStringLiteral("Nome del file rifiutato (è un file del programma): Prog.dat"));
    QCOMPARE(b.leggi(QStringLiteral("Prog.dat")), impostazioni);
    QVERIFY(b.comandi().endsWith(QStringLiteral("[29 05]")));
    QVERIFY(!f->imgAttesa()->isVisible());
}

// A download that ends in a refusal or a failed write says why in panel 3 at the panel's designed width:
// the reason stays whole, a long name loses its middle, and the tooltip holds the whole text.
void TestEsploraFinestra::testoNelPannello_data() {
    QTest::addColumn<QByteArray>("nome");
    QTest::addColumn<bool>("solaLettura"); // the program folder may not be written
    QTest::addColumn<QString>("atteso");   // the whole text

    // 3 + 150 + 4 = 157 characters, so the refusal text is too long for the panel.
    const QByteArray lungoRifiutato = "../" + QByteArray(150, 'a') + "fine";
    // 120 + 4 = 124 characters, long enough that the failed-save text must be shortened.
    const QByteArray lungo = QByteArray(120, 'b') + ".bin";
    QTest::newRow("nome rifiutato")
        << QByteArray("../../fuori") << false
        << "Nome del file rifiutato (contiene un separatore di cartella): ../../fuori";
    QTest::newRow("nome rifiutato, lungo")
        << lungoRifiutato << false
        << "Nome del file rifiutato (contiene un separatore di cartella): " +
               QString::fromLatin1(lungoRifiutato);
    QTest::newRow("salvataggio non riuscito")
        << QByteArray("max.bin") << true << "Impossibile salvare il file (accesso negato): max.bin";
    QTest::newRow("salvataggio non riuscito, nome lungo")
        << lungo << true << "Impossibile salvare il file (accesso negato): " + QString::fromLatin1(lungo);
}

void TestEsploraFinestra::testoNelPannello() {
    QFETCH(QByteArray, nome);
    QFETCH(bool, solaLettura);
    QFETCH(QString, atteso);
    Banco b;
    APRI(b);
    b.elenca({{1, nome}});
    frmEsploraFile* f = b.f();
    QTRY_COMPARE(f->esploratore().RichiestaInCorso(), QString());
    const QString cartella = b.p.cartella.percorso();
    // Kept so the folder's permissions can be put back after the download.
    const QFile::Permissions permessi = QFile::permissions(cartella);
    // Held in an optional so it lives only while the folder is read-only, and is reset before the
    // permissions are restored.
    std::optional<SenzaScavalcarePermessi> senzaPermessi;
    if (solaLettura) {
        // Owner read and execute only: the folder can be listed but no file can be created in it.
        QVERIFY(QFile::setPermissions(cartella, QFile::ReadOwner | QFile::ExeOwner));
        senzaPermessi.emplace();
    }

    Banco::doppioClic(f->lstFile(), QString::fromLatin1(nome));
    b.ricevi("2A 05 00");
    b.ricevi(Banco::dati(5, "dati"));
    QTRY_VERIFY(f->isEnabled());
    senzaPermessi.reset();
    // Restores the folder before any check below, so a failing compare does not leave it
    // unwritable.
    QFile::setPermissions(cartella, permessi);
    // If the file was written in spite of the permissions, the user running the test passes over
    // them and the case cannot be judged.
    if (solaLettura && b.leggi(QString::fromLatin1(nome)) == "dati")
        QSKIP("this user passes over permissions");

    QCOMPARE(b.p.stato(), atteso);
    // The panel is found by its object name inside the status bar.
    const auto* pannello = b.p.w().barraStato()->findChild<QLabel*>(QStringLiteral("Pannello3"));
    const QString mostrato = pannello->text();
    // The reason up to and including ": ", for example "Impossibile salvare il file (accesso
    // negato): ".
    const QString motivo = atteso.left(atteso.indexOf(QLatin1String(": ")) + 2);
    QVERIFY2(mostrato.startsWith(motivo), qPrintable(mostrato));
    // The shown text, shortened or not, must fit inside the panel's content width.
    QVERIFY2(pannello->fontMetrics().horizontalAdvance(mostrato) <= pannello->contentsRect().width(),
             qPrintable(mostrato));
    if (mostrato == atteso) {
        // A text that fits whole needs no tooltip.
        QCOMPARE(pannello->toolTip(), QString());
    } else {
        // The name keeps its start and its end around the ellipsis.
        const QString resto = mostrato.mid(motivo.size());
        // U+2026 marks the cut; at least seven characters must remain after the reason, ellipsis
        // included.
        QVERIFY2(resto.contains(QChar(0x2026)) && resto.size() >= 7, qPrintable(mostrato));
        // The part before the ellipsis must start the name, and the part after it must end the
        // whole text.
        QVERIFY2(atteso.mid(motivo.size()).startsWith(resto.left(resto.indexOf(QChar(0x2026)))),
                 qPrintable(mostrato));
        QVERIFY2(atteso.endsWith(resto.mid(resto.indexOf(QChar(0x2026)) + 1)), qPrintable(mostrato));
        QCOMPARE(pannello->toolTip(), atteso);
    }
}

// Each row gives the client size in pixels and whether a photo is shown during the layout.
void TestEsploraFinestra::disposizione_data() {
    QTest::addColumn<QSize>("client"); // pixels
    QTest::addColumn<bool>("foto");
    QTest::newRow("grande, senza foto") << QSize(900, 500) << false;
    QTest::newRow("grande, con foto") << QSize(900, 500) << true;
    // Small enough to check the layout on a cramped window.
    QTest::newRow("stretta, senza foto") << QSize(200, 150) << false;
    QTest::newRow("alta e stretta, con foto") << QSize(700, 800) << true;
}

void TestEsploraFinestra::disposizione() {
    QFETCH(QSize, client);
    QFETCH(bool, foto);
    Banco b;
    RADICE(b);
    frmEsploraFile* f = b.f();
    // A photo is downloaded first so that the photo area is part of the layout.
    if (foto) {
        Banco::doppioClic(f->lstFile(), QStringLiteral("a.jpg"));
        b.ricevi("2A 05 00");
        b.ricevi(Banco::dati(5, jpeg(Qt::red)));
        QTRY_VERIFY(f->isEnabled());
    }
    f->resize(client);
    // The resize must give exactly the client size asked for.
    QCOMPARE(f->size(), client);

    // The same rules as the layout's own, applied in pixels.
    const QSize esterna = frmEsploraFile::dimensioneEsternaTwips(client);
    // The expected layout is worked out in twips from the outer size that matches this client
    // size.
    const DisposizioneEsploraFile attesa =
        Disponi(DisposizioneIniziale(), esterna.width(), esterna.height(), foto);
    // Converts each expected rectangle from twips to pixels with the same helper the window uses,
    // so the comparisons are exact.
    auto px = [](const QRect& r) { return rettangoloTwips(r.x(), r.y(), r.width(), r.height()); };
    QCOMPARE(f->lstCartelle()->geometry(), px(attesa.lstCartelle));
    QCOMPARE(f->lstFile()->geometry(), px(attesa.lstFile));
    QCOMPARE(f->pulHome()->geometry(), px(attesa.pulHome));
    QCOMPARE(f->imgAttesa()->geometry(), px(attesa.imgAttesa));
    QCOMPARE(f->imgFoto()->geometry(), px(attesa.imgFoto));
    QCOMPARE(f->lblNomeFoto()->geometry(), px(attesa.lblNomeFoto));
    // The home button sits flush with the file list's right edge, the animation just left of it.
    QCOMPARE(f->pulHome()->geometry().right(), f->lstFile()->geometry().right());
    // The photo area is visible exactly when a photo was downloaded.
    QCOMPARE(f->imgFoto()->isVisible(), foto);
}

void TestEsploraFinestra::nomiInteri_data() {
    QTest::addColumn<bool>("foto");
    // Twelve long names force several wide columns; one is enough without the photo.
    QTest::addColumn<int>("lunghi"); // names wider than the whole list with the photo beside it
    QTest::newRow("photo shown, short names") << true << 0;
    QTest::newRow("no photo, a long name") << false << 1;
    QTest::newRow("photo shown, long names") << true << 12;
}

// The file list never cuts a name: each column is as wide as its longest name, and where the columns are
// wider than the list, it scrolls sideways to every name.
void TestEsploraFinestra::nomiInteri() {
    QFETCH(bool, foto);
    QFETCH(int, lunghi);
    Banco b;
    APRI(b);
    // Four short names, plus as many long ones as the row asks for.
    QList<QPair<int, QByteArray>> voci{{1, "a.jpg"}, {1, "leggimi.txt"}, {1, "registro.log"}, {1, "b.txt"}};
    for (int i = 0; i < lunghi; ++i)
        voci.append({1, "percorso_registrato_nel_giardino_dietro_casa_" + QByteArray::number(i) + ".txt"});
    b.elenca(voci);
    QTRY_COMPARE(b.f()->esploratore().RichiestaInCorso(), QString());
    frmEsploraFile* f = b.f();
    if (foto) {
        Banco::doppioClic(f->lstFile(), QStringLiteral("a.jpg"));
        b.ricevi("2A 05 00");
        b.ricevi(Banco::dati(5, jpeg(Qt::red)));
        QTRY_VERIFY(f->isEnabled());
        QVERIFY(f->imgFoto()->isVisible());
    }

    QListWidget* lista = f->lstFile();
    // Every entry, short and long, becomes one item.
    QCOMPARE(lista->count(), voci.size());
    for (int i = 0; i < lista->count(); ++i) {
        const QModelIndex indice = lista->model()->index(i, 0);
        // The item drawn 1000 pixels wide, as the uncut reference.
        const QImage libera = voceDisegnata(lista, indice, 1000);
        // The rightmost pixel in the middle row of the uncut drawing is taken as the background
        // colour.
        const QColor sfondo = libera.pixelColor(libera.width() - 1, libera.height() / 2);
        const int larghezza = lista->visualRect(indice).width();
        // The same ink at the item's real width as at 1000 pixels means no part of the name was
        // cut off.
        QVERIFY2(
            inchiostro(voceDisegnata(lista, indice, larghezza), sfondo) == inchiostro(libera, sfondo),
            qPrintable(QStringLiteral("\"%1\" cut in %2 px").arg(lista->item(i)->text()).arg(larghezza)));
    }
    // Sideways through the whole list, every name's start and end come into view.
    QScrollBar* barra = lista->horizontalScrollBar();
    QSet<int> inizi, fini;
    // Steps the scroll bar through every value and records which items show their top-left and
    // bottom-right corners in the viewport.
    for (int valore = barra->minimum(); valore <= barra->maximum(); ++valore) {
        barra->setValue(valore);
        for (int i = 0; i < lista->count(); ++i) {
            const QRect posto = lista->visualItemRect(lista->item(i));
            if (lista->viewport()->rect().contains(posto.topLeft())) inizi << i;
            if (lista->viewport()->rect().contains(posto.bottomRight())) fini << i;
        }
    }
    // Every item must show its start and its end at some scroll position.
    QCOMPARE(inizi.size(), lista->count());
    QCOMPARE(fini.size(), lista->count());
    // With long names and the photo beside the list, the columns are wider than the list, so it
    // must scroll sideways.
    if (lunghi > 0 && foto) QVERIFY(lista->horizontalScrollBar()->maximum() > 0);
}

// Each row closes the window during a download, by the user or by disconnecting.
void TestEsploraFinestra::chiusaDuranteScaricamento_data() {
    QTest::addColumn<bool>("scollegando"); // the disconnect routine, otherwise the user's close box
    QTest::newRow("chiusa dall'utente") << false;
    QTest::newRow("scollegato") << true;
}

void TestEsploraFinestra::chiusaDuranteScaricamento() {
    QFETCH(bool, scollegando);
    Banco b;
    RADICE(b);
    Banco::doppioClic(b.f()->lstFile(), QStringLiteral("b.txt"));
    b.ricevi("2A 05 00");
    // The download is under way: the program has answered the opening reply and now waits for the
    // data.
    QTRY_VERIFY(b.comandi().endsWith(QStringLiteral("[2C 05 FF FF]")));

    if (scollegando) {
        // Toolbar button 1 disconnects, and that also unloads the explorer.
        QTest::mouseClick(b.p.w().barraPulsanti()->pulsante(1), Qt::LeftButton);
        QVERIFY(!b.p.w().connesso());
        QVERIFY(!b.p.app.esploratoreCaricato());
        // A new connection: the data that still comes in finds no request.
        QVERIFY(b.collega());
    } else {
        // close() returns true when the window accepts the close while the request is still
        // pending.
        QVERIFY(b.f()->close());
        QVERIFY(!b.p.app.esploratoreCaricato());
    }
    QVERIFY(!b.p.w().finestre().esploratore->mostrato());
    // Data for the abandoned download arrives after the window has gone.
    b.ricevi(Banco::dati(5, "dati tardivi"));
    // The link must take in and drop the late bytes, leaving nothing in its input buffer.
    QTRY_VERIFY(b.p.w().collegamento().bufferIngresso().isEmpty());
    // The late data must not be saved as b.txt.
    QCOMPARE(b.leggi(QStringLiteral("b.txt")), QByteArray("<manca>"));
    // Late data must not load the window again.
    QVERIFY(!b.p.app.esploratoreCaricato());

    // Opened again, it starts afresh with the root listing.
    b.p.porta->dimentica();
    QVERIFY(b.apri());
    // The reopened window starts with only the root listing command, an empty file list and
    // enabled controls.
    QCOMPARE(b.comandi(), QStringLiteral("[28 10 00]"));
    QVERIFY(Banco::testi(b.f()->lstFile()).isEmpty());
    QVERIFY(b.f()->isEnabled());
}

QTEST_MAIN(TestEsploraFinestra)
#include "tst_esplora_finestra.moc"
