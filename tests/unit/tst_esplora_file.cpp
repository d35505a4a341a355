// The robot file explorer without its window: the bytes of every exchange, the replies in each request
// state, the download into the program folder with its refused names and failed writes, the picture of a
// downloaded .jpg, and the layout on resize.
#include "FakePort.h"
#include "Hex.h"
#include "SenzaScavalcarePermessi.h"
#include "common/TextCodec.h"
#include "esploratore/DisposizioneEsploraFile.h"
#include "esploratore/EsploratoreFile.h"
#include "esploratore/NomeFileScaricato.h"
#include "link/NomePorta.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// Passed to EsploratoreFile as the executable's name; nomiRifiutati puts a file of this name in
// the program folder and expects both "cordane" and "Cordane" refused, while nomiAccettati accepts
// "cordane.txt".
const QString NomeEseguibile = QStringLiteral("cordane");

// Records what the window would show.
struct VistaFinta : VistaEsploraFile {
    // Filled in arrival order by aggiungiCartella and aggiungiFile and emptied together by
    // svuotaListe, so after ApriCartella both must be empty.
    QStringList cartelle;
    QStringList file;
    bool attesaVisibile = false;
    // The last animation step handed over with mostraAttesa; it is kept when the animation is
    // hidden, just as the step shown last.
    int passo = 0;
    // Starts true, so a test sees the window disabled only if the explorer really called
    // abilitaFinestra(false).
    bool abilitata = true;
    // Kept as a full history rather than the last text, so a test can count how many texts were
    // written (datiNonRichiesti) as well as read the last one.
    QStringList stati; // every text given to panel 3
    bool areaFoto = false;
    int fotoMostrate = 0;
    // Overwritten on each mostraFoto, even with a null image; immagine() presets it to a 2x2
    // picture to tell "never shown" from "shown null".
    QImage foto;
    QString nomeFoto;

    void aggiungiCartella(const QString& nome) override { cartelle << nome; }
    void aggiungiFile(const QString& nome) override { file << nome; }
    void svuotaListe() override {
        cartelle.clear();
        file.clear();
    }
    void mostraAttesa(bool visibile, int p) override {
        attesaVisibile = visibile;
        passo = p;
    }
    void abilitaFinestra(bool a) override { abilitata = a; }
    void scriviStato(const QString& testo) override { stati << testo; }
    void mostraAreaFoto(bool visibile) override { areaFoto = visibile; }
    void mostraFoto(const QImage& immagine, const QString& nome) override {
        ++fotoMostrate;
        foto = immagine;
        nomeFoto = nome;
    }
    // "-" marks that no text was written at all, which is not the same as an empty text written:
    // stati_data expects "-" where the explorer stays silent and "" where it clears the panel.
    QString ultimoStato() const { return stati.isEmpty() ? QStringLiteral("-") : stati.last(); }
};

// An open fake port, the recording view, and a program folder inside a temporary folder (so that a name
// escaping the program folder still lands where the test can see it).
struct Banco {
    // Removed with its content when the Banco is destroyed; the program folder lives one level
    // inside it so a name escaping upwards still lands under radice, where albero() sees it.
    QTemporaryDir radice;
    QString cartella;
    FakePort porta;
    VistaFinta vista;
    std::unique_ptr<EsploratoreFile> esp;

    // The folder and an open port must exist before the explorer is built on them, hence this
    // order.
    Banco() {
        cartella = radice.filePath(QStringLiteral("programma"));
        QDir().mkpath(cartella);
        porta.open();
        esp = std::make_unique<EsploratoreFile>(porta, vista, cartella, NomeEseguibile);
    }
    QString percorso(const QString& nome) const { return QDir(cartella).filePath(nome); }
    // QVERIFY returns from this helper only, but still marks the running test as failed.
    void crea(const QString& nome, const QByteArray& dati) const {
        QFile f(percorso(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    // A missing file reads as "<manca>", not as an empty array, so a test expecting zero bytes (as
    // "N = 0 crea il file") fails if the file was never created.
    QByteArray leggi(const QString& nome) const {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
    }
    // Every file under the temporary folder with its content, links as their target.
    QMap<QString, QByteArray> albero() const {
        QMap<QString, QByteArray> tutto;
        // Hidden and System are needed so dot files, links and special entries are listed too;
        // without them a write through a link or a new hidden file would go unnoticed.
        QDirIterator it(radice.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QFileInfo info(p);
            QFile f(p);
            // Links are checked before files so their target is recorded, not what lies behind it:
            // "COM12" points to /dev/null, which would otherwise read as an empty file.
            if (info.isSymLink())
                tutto[p] = "-> " + info.symLinkTarget().toUtf8();
            else if (info.isFile() && f.open(QIODevice::ReadOnly))
                tutto[p] = f.readAll();
            else
                tutto[p] = "<cartella>";
        }
        return tutto;
    }
    // The whole download of `F` from the root on channel 5.
    void scarica(const QString& F, const QByteArray& dati) {
        esp->ScaricaFile(F);
        esp->StatoFile(5, 0);
        esp->DatiFile(5, dati);
    }
};

using Passi = std::function<void(EsploratoreFile&)>;

// "[28 10 04 'foto'] [2E 03]": write chunks with their text parts readable, in the form mostraChunks gives.
QString chunks(const QString& schema) {
    QList<QByteArray> tutti;
    QByteArray corrente;
    for (int i = 0; i < schema.size(); ++i) {
        const QChar c = schema.at(i);
        // '[' starts a new chunk and ']' closes it; spaces and any other sign between are ignored.
        if (c == QLatin1Char('[')) {
            corrente.clear();
        } else if (c == QLatin1Char(']')) {
            tutti << corrente;
        } else if (c == QLatin1Char('\'')) {
            const int fine = schema.indexOf(QLatin1Char('\''), i + 1);
            // Quoted text is encoded with the same codec the program uses for names, so "caffè€"
            // turns into the bytes the explorer itself would send.
            corrente += TextCodec::aByte(schema.mid(i + 1, fine - i - 1));
            i = fine;
        } else if (c.isLetterOrNumber()) {
            // Two characters are read as one hex byte wherever a letter or digit begins, so spaces
            // are optional: "2E2E" gives two bytes, as "2E 2E" does.
            corrente += QByteArray::fromHex(schema.mid(i, 2).toLatin1());
            ++i;
        }
    }
    return mostraChunks(tutti);
}

// A real 8x6 JPEG; immagine() checks the decoded picture has this size.
QByteArray jpeg() {
    QImage immagine(8, 6, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "JPG");
    return dati;
}

// A valid picture that is not a JPEG: named ".jpg" it must still give the image error, so the
// content is what decides, not the name.
QByteArray png() {
    QImage immagine(8, 6, QImage::Format_RGB32);
    immagine.fill(Qt::blue);
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    return dati;
}

// 512 bytes, each value from 0 to 255 twice, to show no byte is altered or dropped on the way to
// disk.
QByteArray tuttiIByte() {
    QByteArray dati;
    for (int i = 0; i < 256; ++i)
        dati.append(char(i));
    return dati + dati;
}

// Probes with a real write whether this user can still write into a folder made read-only, as a
// user who bypasses permissions can; the probe file is removed again.
bool cartellaScrivibile(const QString& cartella) {
    QFile prova(QDir(cartella).filePath(QStringLiteral(".prova")));
    if (!prova.open(QIODevice::WriteOnly)) return false;
    prova.remove();
    return true;
}
} // namespace

// Needed so a std::function and the layout struct can be QTest data columns.
Q_DECLARE_METATYPE(Passi)
Q_DECLARE_METATYPE(DisposizioneEsploraFile)

class TestEsploraFile : public QObject {
    Q_OBJECT
private slots:

    void scambi_data();
    void scambi();
    void cartelle_data();
    void cartelle();
    void stati_data();
    void stati();
    void vociElenco();
    void animazione();

    void scaricamento_data();
    void scaricamento();
    void immagine_data();
    void immagine();
    void nomiRifiutati_data();
    void nomiRifiutati();
    void nomiAccettati_data();
    void nomiAccettati();
    void ogniPortaRifiutata();
    void scritturaNonRiuscita_data();
    void scritturaNonRiuscita();
    void datiNonRichiesti_data();
    void datiNonRichiesti();
    void canaleInScaricamento_data();
    void canaleInScaricamento();
    void percorsoLungo_data();
    void percorsoLungo();

    void disposizione_data();
    void disposizione();
};

// Whole exchanges: every chunk the program writes, in order.
void TestEsploraFile::scambi_data() {
    // Columns: the steps run on a fresh Banco, every chunk written, the request left in progress
    // and the folder prefix kept.
    QTest::addColumn<Passi>("passi");
    QTest::addColumn<QString>("attesi");
    QTest::addColumn<QString>("richiesta");
    QTest::addColumn<QString>("prefisso");

    // Listing the root sends an empty path: 28 10, then length 00 and no name bytes.
    QTest::newRow("apertura: elenco della radice")
        << Passi([](EsploratoreFile& e) { e.Attivata(); }) << "[28 10 00]"
        << "Elenco"
        << "";
    // Status 0 and each entry are acknowledged with 2E on the channel they came on; status FF
    // closes that channel with 29 and ends the request.
    QTest::newRow("elenco completo") << Passi([](EsploratoreFile& e) {
        e.Attivata();
        e.StatoFile(3, 0x00);
        e.VisualizzaElenco(3, 2, "mmc");
        e.VisualizzaElenco(3, 1, "a.jpg");
        e.StatoFile(3, 0xFF);
    }) << "[28 10 00] [2E 03] [2E 03] [2E 03] [29 03]"
                                     << ""
                                     << "";
    // With folders already listed, opening the window again sends nothing.
    QTest::newRow("riattivata con cartelle elencate: nulla") << Passi([](EsploratoreFile& e) {
        e.Attivata();
        e.StatoFile(3, 0x00);
        e.VisualizzaElenco(3, 2, "mmc");
        e.StatoFile(3, 0xFF);
        e.Attivata();
    }) << "[28 10 00] [2E 03] [2E 03] [29 03]"
                                                             << ""
                                                             << "";
    // With only files shown, a new opening lists the root again, a fifth chunk equal to the first.
    QTest::newRow("riattivata con soli file: di nuovo la radice") << Passi([](EsploratoreFile& e) {
        e.Attivata();
        e.StatoFile(3, 0x00);
        e.VisualizzaElenco(3, 1, "a.txt");
        e.StatoFile(3, 0xFF);
        e.Attivata();
    }) << "[28 10 00] [2E 03] [2E 03] [29 03] [28 10 00]"
                                                                  << "Elenco"
                                                                  << "";
    // A request still in progress blocks the new opening's listing, so only the first one is sent.
    QTest::newRow("riattivata durante l'elenco: nessuna seconda richiesta") << Passi([](EsploratoreFile& e) {
        e.Attivata();
        e.StatoFile(3, 0x00);
        e.VisualizzaElenco(3, 1, "a.txt");
        e.Attivata();
    }) << "[28 10 00] [2E 03] [2E 03]"
                                                                            << "Elenco"
                                                                            << "";
    QTest::newRow("riattivata durante uno scaricamento: nulla") << Passi([](EsploratoreFile& e) {
        e.ScaricaFile(QStringLiteral("a.txt"));
        e.Attivata();
    }) << "[28 01 05 'a.txt']"
                                                                << "File"
                                                                << "";
    // Status 4 sends nothing and leaves the listing running; the entry and FF after it are handled
    // as usual.
    QTest::newRow("stato 4 in mezzo: il seguito come sempre") << Passi([](EsploratoreFile& e) {
        e.ListaRadice();
        e.StatoFile(3, 0x00);
        e.StatoFile(3, 0x04);
        e.VisualizzaElenco(3, 2, "x");
        e.StatoFile(3, 0xFF);
    }) << "[28 10 00] [2E 03] [2E 03] [29 03]"
                                                              << ""
                                                              << "";
    // Unlike Attivata, ListaRadice sends even while the folder's listing is pending, and it drops
    // the prefix.
    QTest::newRow("casa dopo una cartella") << Passi([](EsploratoreFile& e) {
        e.ApriCartella(QStringLiteral("foto"));
        e.ListaRadice();
    }) << "[28 10 04 'foto'] [28 10 00]"
                                            << "Elenco"
                                            << "";
    // The download asks for the data with 2C, the channel and FF FF after status 0, and closes the
    // channel once the data arrive.
    QTest::newRow("scaricamento dalla radice") << Passi([](EsploratoreFile& e) {
        e.ListaRadice();
        e.ScaricaFile(QStringLiteral("a.jpg"));
        e.StatoFile(4, 0x00);
        e.DatiFile(4, "dati");
    }) << "[28 10 00] [28 01 05 'a.jpg'] [2C 04 FF FF] [29 04]"
                                               << ""
                                               << "";
    // The file path is the prefix plus the name: "foto/a.txt" is 10 bytes, hence length 0A.
    QTest::newRow("scaricamento da una cartella") << Passi([](EsploratoreFile& e) {
        e.ApriCartella(QStringLiteral("foto"));
        e.ScaricaFile(QStringLiteral("a.txt"));
        e.StatoFile(6, 0x00);
        e.DatiFile(6, "");
    }) << "[28 10 04 'foto'] [28 01 0A 'foto/a.txt'] [2C 06 FF FF] [29 06]"
                                                  << ""
                                                  << "foto/";
    // mmc is opened as "../mmc" (6 bytes) but its files are asked for as "mmc/b" (5 bytes).
    QTest::newRow("scaricamento da mmc") << Passi([](EsploratoreFile& e) {
        e.ApriCartella(QStringLiteral("mmc"));
        e.ScaricaFile(QStringLiteral("b"));
    }) << "[28 10 06 '../mmc'] [28 01 05 'mmc/b']"
                                         << "File"
                                         << "mmc/";
    // disk is the root, so the file path is just "b", sent as the single byte 62.
    QTest::newRow("scaricamento da disk") << Passi([](EsploratoreFile& e) {
        e.ApriCartella(QStringLiteral("disk"));
        e.ScaricaFile(QStringLiteral("b"));
    }) << "[28 10 00] [28 01 01 62]"
                                          << "File"
                                          << "";
}

void TestEsploraFile::scambi() {
    QFETCH(Passi, passi);
    QFETCH(QString, attesi);
    QFETCH(QString, richiesta);
    QFETCH(QString, prefisso);
    Banco b;
    passi(*b.esp);
    // The whole list of chunks is compared, so an extra or missing chunk fails as much as a wrong
    // byte.
    QCOMPARE(mostraChunks(b.porta.chunks), chunks(attesi));
    QCOMPARE(b.esp->RichiestaInCorso(), richiesta);
    QCOMPARE(b.esp->PrefissoCartella(), prefisso);
}

// A folder double click: the path sent, the prefix kept, the lists emptied, no animation yet.
void TestEsploraFile::cartelle_data() {
    QTest::addColumn<QString>("prima"); // a folder opened before, "" for none
    QTest::addColumn<QString>("T");
    QTest::addColumn<QString>("attesi");
    QTest::addColumn<QString>("prefisso");

    // Each row: folder opened before, folder double-clicked, chunk expected, prefix kept
    // afterwards.
    QTest::newRow("disk") << ""
                          << "disk"
                          << "[28 10 00]"
                          << "";
    QTest::newRow("mmc") << ""
                         << "mmc"
                         << "[28 10 06 '../mmc']"
                         << "mmc/";
    QTest::newRow("usb") << ""
                         << "usb"
                         << "[28 10 06 '../usb']"
                         << "usb/";
    QTest::newRow("cartella con nome") << ""
                                       << "foto"
                                       << "[28 10 04 'foto']"
                                       << "foto/";
    // "." is sent as itself but leaves no prefix; ".." is sent as itself and does leave "../".
    QTest::newRow("punto") << ""
                           << "."
                           << "[28 10 01 2E]"
                           << "";
    QTest::newRow("punto punto") << ""
                                 << ".."
                                 << "[28 10 02 2E2E]"
                                 << "../";
    // The special names are matched with exact case; "MMC" and "Disk" are treated as ordinary
    // folders.
    QTest::newRow("MMC maiuscolo non è mmc") << ""
                                             << "MMC"
                                             << "[28 10 03 'MMC']"
                                             << "MMC/";
    QTest::newRow("Disk maiuscolo non è disk") << ""
                                               << "Disk"
                                               << "[28 10 04 'Disk']"
                                               << "Disk/";
    // The new prefix replaces the old one instead of extending it: "vacanze" is sent alone, not as
    // "foto/vacanze".
    QTest::newRow("il prefisso si sostituisce") << "foto"
                                                << "vacanze"
                                                << "[28 10 07 'vacanze']"
                                                << "vacanze/";
    QTest::newRow("disk dopo una cartella") << "mmc"
                                            << "disk"
                                            << "[28 10 00]"
                                            << "";
    // The length byte counts encoded bytes, not characters: "caffè€" is 6 characters and 6 bytes,
    // with è as E8 and € as 80.
    QTest::newRow("byte Windows-1252") << "" << QString::fromUtf8("caffè€") << "[28 10 06 63 61 66 66 E8 80]"
                                       << QString::fromUtf8("caffè€/");
}

void TestEsploraFile::cartelle() {
    QFETCH(QString, prima);
    QFETCH(QString, T);
    QFETCH(QString, attesi);
    QFETCH(QString, prefisso);
    Banco b;
    if (!prima.isEmpty()) b.esp->ApriCartella(prima);
    // Old entries and a hidden animation are set up, and earlier chunks forgotten, so what follows
    // checks only the effects of this ApriCartella.
    b.esp->VisualizzaElenco(2, 2, "vecchia");
    b.esp->VisualizzaElenco(2, 1, "vecchio.txt");
    b.vista.attesaVisibile = false;
    b.porta.dimentica();

    b.esp->ApriCartella(T);
    QCOMPARE(mostraChunks(b.porta.chunks), chunks(attesi));
    QCOMPARE(b.esp->PrefissoCartella(), prefisso);
    QCOMPARE(b.esp->RichiestaInCorso(), QStringLiteral("Elenco"));
    QVERIFY(b.vista.cartelle.isEmpty());
    QVERIFY(b.vista.file.isEmpty());
    QVERIFY(!b.vista.attesaVisibile);
}

// Each status in each request state.
void TestEsploraFile::stati_data() {
    QTest::addColumn<QString>("prima");
    QTest::addColumn<int>("stato");
    QTest::addColumn<QString>("attesi");
    QTest::addColumn<QString>("dopo");
    QTest::addColumn<QString>("pannello"); // last panel-3 text, "-" when none was written
    QTest::addColumn<bool>("attesa");
    QTest::addColumn<bool>("abilitata");

    // Any status treated as an error closes channels 1 to 9, whatever the request.
    const QString chiudiTutti =
        QStringLiteral("[29 01] [29 02] [29 03] [29 04] [29 05] [29 06] [29 07] [29 08] [29 09]");
    const QString errore = EsploratoreFile::ErroreLettura;
    const QString attendere = EsploratoreFile::Attendere;

    // With no request, 0, FF and 4 do nothing at all: no chunk, no panel text.
    QTest::newRow("nessuna, 0") << "" << 0x00 << ""
                                << ""
                                << "-" << false << true;
    QTest::newRow("nessuna, FF") << "" << 0xFF << ""
                                 << ""
                                 << "-" << false << true;
    QTest::newRow("nessuna, 4") << "" << 0x04 << ""
                                << ""
                                << "-" << false << true;
    QTest::newRow("nessuna, 2") << "" << 0x02 << chiudiTutti << "" << errore << false << true;

    // In a listing, status 0 is acknowledged on the status's channel (7 here), clears panel 3 with
    // an empty text and shows the animation.
    QTest::newRow("Elenco, 0") << "Elenco" << 0x00 << "[2E 07]"
                               << "Elenco"
                               << "" << true << true;
    // FF ends the listing: channel closed, request cleared, animation hidden, panel untouched.
    QTest::newRow("Elenco, FF") << "Elenco" << 0xFF << "[29 07]"
                                << ""
                                << "-" << false << true;
    QTest::newRow("Elenco, 4") << "Elenco" << 0x04 << ""
                               << "Elenco"
                               << "-" << true << true;
    // An error shows the read error but keeps the request and the animation, as 2 and 80 both
    // show.
    QTest::newRow("Elenco, 2") << "Elenco" << 0x02 << chiudiTutti << "Elenco" << errore << true << true;
    QTest::newRow("Elenco, 80") << "Elenco" << 0x80 << chiudiTutti << "Elenco" << errore << true << true;

    // In a download the window stays disabled and panel 3 keeps "Attendere" from ScaricaFile; only
    // status 0 sends anything, the data request.
    QTest::newRow("File, 0") << "File" << 0x00 << "[2C 07 FF FF]"
                             << "File" << attendere << true << false;
    QTest::newRow("File, FF") << "File" << 0xFF << ""
                              << "File" << attendere << true << false;
    QTest::newRow("File, 4") << "File" << 0x04 << ""
                             << "File" << attendere << true << false;
    // 1 and FE count as errors here too: the request stays "File" and the window stays disabled.
    QTest::newRow("File, 1") << "File" << 0x01 << chiudiTutti << "File" << errore << true << false;
    QTest::newRow("File, FE") << "File" << 0xFE << chiudiTutti << "File" << errore << true << false;
}

void TestEsploraFile::stati() {
    QFETCH(QString, prima);
    QFETCH(int, stato);
    QFETCH(QString, attesi);
    QFETCH(QString, dopo);
    QFETCH(QString, pannello);
    QFETCH(bool, attesa);
    QFETCH(bool, abilitata);
    Banco b;
    // The request is opened on its usual channel, but the status below comes on channel 7, so the
    // replies follow the status's channel, not the request's.
    if (prima == QLatin1String("Elenco"))
        b.esp->ListaRadice();
    else if (prima == QLatin1String("File"))
        b.esp->ScaricaFile(QStringLiteral("a.txt"));
    QCOMPARE(b.esp->RichiestaInCorso(), prima);
    b.porta.dimentica();

    b.esp->StatoFile(7, stato);
    QCOMPARE(mostraChunks(b.porta.chunks), chunks(attesi));
    QCOMPARE(b.esp->RichiestaInCorso(), dopo);
    QCOMPARE(b.vista.ultimoStato(), pannello);
    QCOMPARE(b.vista.attesaVisibile, attesa);
    QCOMPARE(b.vista.abilitata, abilitata);
}

// Entries go to their list in arrival order, robot bytes read as Windows-1252; names no file may carry are
// still listed as they are.
void TestEsploraFile::vociElenco() {
    Banco b;
    b.esp->ListaRadice();
    b.esp->StatoFile(3, 0);
    const QList<std::pair<int, QByteArray>> voci = {{2, "mmc"},      {1, "z.txt"},    {2, "disk"},
                                                    {0, "a.jpg"},    {3, "\xE8\x80"}, {2, "../su"},
                                                    {1, "Prog.dat"}, {1, ""}};
    for (const auto& [tipo, nome] : voci)
        b.esp->VisualizzaElenco(3, tipo, nome);
    QCOMPARE(b.vista.cartelle, (QStringList{"mmc", "disk", "../su"}));
    QCOMPARE(b.vista.file, (QStringList{"z.txt", "a.jpg", QString::fromUtf8("è€"), "Prog.dat", ""}));
    // Two chunks from the listing request and status 0, then one 2E 03 per entry, duplicates and
    // odd names included.
    QCOMPARE(b.porta.chunks.size(), 2 + voci.size());
    QVERIFY(b.porta.chunks.mid(2) == QList<QByteArray>(voci.size(), hex("2E 03")));
    QVERIFY(b.vista.attesaVisibile);
    // The last panel text is still the empty one from status 0: entries write nothing to panel 3.
    QCOMPARE(b.vista.ultimoStato(), QString());
}

void TestEsploraFile::animazione() {
    Banco b;
    QList<int> passi;
    for (int i = 0; i < 10; ++i) {
        b.esp->ImmagineAttesa(true);
        QVERIFY(b.vista.attesaVisibile);
        passi << b.vista.passo;
    }
    // Ten calls cycle the step 1 to 8 and wrap back to 1, 2.
    QCOMPARE(passi, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2}));
    b.esp->ImmagineAttesa(false);
    QVERIFY(!b.vista.attesaVisibile);
    // Hiding keeps the step, so the next showing continues from it: 2 becomes 3.
    QCOMPARE(b.esp->PassoAttesa(), 2);
    b.esp->ImmagineAttesa(true);
    QCOMPARE(b.vista.passo, 3);
}

// A download lands byte for byte in the program folder, replacing what was there.
void TestEsploraFile::scaricamento_data() {
    QTest::addColumn<QString>("esistente"); // a file already in the folder, "" for none
    QTest::addColumn<QByteArray>("vecchio");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<QString>("scritto"); // the file that must hold the data afterwards

    QTest::newRow("ogni valore di byte") << "" << QByteArray() << "dati.bin" << tuttiIByte() << "dati.bin";
    QTest::newRow("CR LF e NUL intatti")
        << "" << QByteArray() << "testo.txt" << QByteArray("a\r\nb\n\0c", 7) << "testo.txt";
    QTest::newRow("N = 0 crea il file") << "" << QByteArray() << "vuoto.txt" << QByteArray() << "vuoto.txt";
    QTest::newRow("N = 0 svuota il file")
        << "vuoto.txt" << QByteArray("contenuto") << "vuoto.txt" << QByteArray() << "vuoto.txt";
    QTest::newRow("sostituisce un file più lungo")
        << "a.txt" << QByteArray("un contenuto lungo") << "a.txt" << QByteArray("corto") << "a.txt";
    // With a file differing only in letter case, the data must go into the existing "Nota.TXT",
    // leaving no second "nota.txt" beside it.
    QTest::newRow("un nome che differisce solo nelle maiuscole")
        << "Nota.TXT" << QByteArray("vecchio") << "nota.txt" << QByteArray("nuovo") << "Nota.TXT";
    // 65535 bytes, the largest size two bytes can carry, written whole.
    QTest::newRow("65535 byte") << "" << QByteArray() << "grande.bin" << QByteArray(65535, '\xA5')
                                << "grande.bin";
}

void TestEsploraFile::scaricamento() {
    QFETCH(QString, esistente);
    QFETCH(QByteArray, vecchio);
    QFETCH(QString, F);
    QFETCH(QByteArray, dati);
    QFETCH(QString, scritto);
    Banco b;
    if (!esistente.isEmpty()) b.crea(esistente, vecchio);

    // Between the request and the data the window is disabled, the animation runs and panel 3 says
    // to wait.
    b.esp->ScaricaFile(F);
    QVERIFY(!b.vista.abilitata);
    QVERIFY(b.vista.attesaVisibile);
    QCOMPARE(b.vista.ultimoStato(), EsploratoreFile::Attendere);
    QCOMPARE(b.esp->RichiestaInCorso(), QStringLiteral("File"));
    b.esp->StatoFile(5, 0);
    b.esp->DatiFile(5, dati);

    QCOMPARE(b.leggi(scritto), dati);
    // Exactly one file in the folder afterwards: nothing temporary or left over from the write.
    QCOMPARE(QDir(b.cartella).entryList(QDir::Files | QDir::Hidden), QStringList{scritto});
    QCOMPARE(b.vista.ultimoStato(), EsploratoreFile::Scaricato);
    QCOMPARE(b.esp->RichiestaInCorso(), QString());
    QVERIFY(b.vista.abilitata);
    QVERIFY(!b.vista.attesaVisibile);
    QCOMPARE(b.vista.fotoMostrate, 0);
    // The last chunk closes channel 5, the one the data came on.
    QCOMPARE(b.porta.chunks.last(), hex("29 05"));
}

// Only a name ending in ".jpg", exactly so, opens the photo area and shows the picture.
void TestEsploraFile::immagine_data() {
    QTest::addColumn<QString>("F");
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<bool>("area");    // photo area shown by the double click
    QTest::addColumn<int>("mostrate"); // pictures handed to the window
    QTest::addColumn<bool>("valida");
    QTest::addColumn<QString>("pannello");

    const QString ok = EsploratoreFile::Scaricato;
    const QString errore = EsploratoreFile::ErroreImmagine;
    // The photo area opens already at the request, before any data, and only for the exact ending
    // ".jpg".
    QTest::newRow("a.jpg") << "a.jpg" << jpeg() << true << 1 << true << ok;
    QTest::newRow("A.JPG solo salvato") << "A.JPG" << jpeg() << false << 0 << false << ok;
    QTest::newRow("a.Jpg solo salvato") << "a.Jpg" << jpeg() << false << 0 << false << ok;
    QTest::newRow("a.jpeg solo salvato") << "a.jpeg" << jpeg() << false << 0 << false << ok;
    // A ".jpg" that does not decode still reaches mostraFoto, as a null picture, and panel 3 shows
    // the image error instead of "Scaricato"; the file is saved either way.
    QTest::newRow("PNG chiamato .jpg") << "p.jpg" << png() << true << 1 << false << errore;
    QTest::newRow("testo chiamato .jpg")
        << "t.jpg" << QByteArray("non sono una foto") << true << 1 << false << errore;
    QTest::newRow(".jpg vuoto") << "v.jpg" << QByteArray() << true << 1 << false << errore;
}

void TestEsploraFile::immagine() {
    QFETCH(QString, F);
    QFETCH(QByteArray, dati);
    QFETCH(bool, area);
    QFETCH(int, mostrate);
    QFETCH(bool, valida);
    QFETCH(QString, pannello);
    Banco b;
    // A picture set beforehand, so a null image afterwards proves the view was handed a null
    // picture, not left as it was.
    b.vista.foto = QImage(2, 2, QImage::Format_RGB32); // a picture shown before

    b.esp->ScaricaFile(F);
    QCOMPARE(b.vista.areaFoto, area);
    b.esp->StatoFile(5, 0);
    b.esp->DatiFile(5, dati);

    QCOMPARE(b.leggi(F), dati);
    QCOMPARE(b.vista.fotoMostrate, mostrate);
    if (mostrate) {
        QCOMPARE(b.vista.nomeFoto, F);
        QCOMPARE(!b.vista.foto.isNull(), valida);
        if (valida) QCOMPARE(b.vista.foto.size(), QSize(8, 6));
    }
    QCOMPARE(b.vista.ultimoStato(), pannello);
    // The download ends the same way whether the picture could be shown or not.
    QCOMPARE(b.esp->RichiestaInCorso(), QString());
    QVERIFY(b.vista.abilitata);
    QVERIFY(!b.vista.attesaVisibile);
    QCOMPARE(b.porta.chunks.last(), hex("29 05"));
}

// A name that would write anywhere but a plain file of its own in the program folder writes nothing.
void TestEsploraFile::nomiRifiutati_data() {
    // Each row is a name the robot could send that must write nothing at all.
    QTest::addColumn<QString>("F"); // "@" stands for the temporary folder's absolute path

    QTest::newRow("vuoto") << "";
    QTest::newRow("punto") << ".";
    QTest::newRow("punto punto") << "..";
    QTest::newRow("../ fuori") << "../fuori.txt";
    QTest::newRow("..\\ fuori") << "..\\fuori.txt";
    QTest::newRow("/ in una sottocartella") << "sotto/x.txt";
    QTest::newRow("\\ in una sottocartella") << "sotto\\x.txt";
    QTest::newRow("percorso assoluto") << "@/fuori.txt";
    QTest::newRow("percorso assoluto Windows") << "C:\\fuori.txt";
    QTest::newRow("unità senza barra") << "C:fuori.txt";
    QTest::newRow("flusso di un file") << "Prog.dat:x";
    QTest::newRow("NUL che accorcia il nome")
        << QStringLiteral("Prog.dat") + QChar(0) + QStringLiteral(".jpg");
    QTest::newRow("a capo") << "a\nb.txt";
    QTest::newRow("punto finale") << "Prog.dat.";
    QTest::newRow("spazio finale") << "Prog.dat ";
    // The program's own files are refused in any letter case.
    QTest::newRow("Porta COM") << "Porta COM";
    QTest::newRow("porta com") << "porta com";
    QTest::newRow("Prog.dat") << "Prog.dat";
    QTest::newRow("PROG.DAT") << "PROG.DAT";
    QTest::newRow("Immagini.dat") << "Immagini.dat";
    QTest::newRow("immagini.DAT") << "immagini.DAT";
    QTest::newRow("l'eseguibile") << "cordane";
    QTest::newRow("l'eseguibile in maiuscolo") << "Cordane";
    // Windows device names, with or without an extension.
    QTest::newRow("dispositivo NUL") << "NUL";
    QTest::newRow("dispositivo con estensione") << "com1.txt";
    QTest::newRow("LPT9") << "lpt9";
    QTest::newRow("collegamento della porta") << "COM12";
    // What the port lookup would open as a port, where it exists or not.
    QTest::newRow("porta 13") << "COM13";
    QTest::newRow("porta 255 in minuscolo") << "com255";
    QTest::newRow("porta 10 in maiuscole miste") << "Com10";
    QTest::newRow("porta con punto finale") << "COM99.";
    // A link to a file outside the folder; the upper-case spelling is refused too, as the
    // case-insensitive match of the download would reach it.
    QTest::newRow("collegamento a un file fuori") << "collegamento";
    QTest::newRow("collegamento, altre maiuscole") << "COLLEGAMENTO";
    QTest::newRow("una cartella") << "sotto";
}

void TestEsploraFile::nomiRifiutati() {
    QFETCH(QString, F);
    Banco b;
    // "@" becomes the temporary folder's real path, known only once the Banco exists.
    F.replace(QLatin1Char('@'), b.radice.path());
    b.crea(QStringLiteral("Porta COM"), "3");
    b.crea(QStringLiteral("Prog.dat"), "1;00:00:00,no,no,no,no");
    b.crea(QStringLiteral("Immagini.dat"), "\"a\",1,1,0\r");
    b.crea(QStringLiteral("cordane"), "ELF");
    QDir(b.cartella).mkdir(QStringLiteral("sotto"));
    QFile fuori(b.radice.filePath(QStringLiteral("bersaglio")));
    QVERIFY(fuori.open(QIODevice::WriteOnly));
    fuori.write("fuori");
    fuori.close();
    // "collegamento" points outside the program folder and "COM12" to /dev/null, so a write
    // through either would change what albero() records.
    QVERIFY(QFile::link(fuori.fileName(), b.percorso(QStringLiteral("collegamento"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), b.percorso(QStringLiteral("COM12"))));
    const auto prima = b.albero();

    // The same reason the explorer must show; it cannot be empty for any refused name.
    const QString motivo = NomeFileScaricato::MotivoRifiutoInCartella(b.cartella, F, NomeEseguibile);
    QVERIFY(!motivo.isEmpty());

    b.esp->ScaricaFile(F);
    b.esp->StatoFile(5, 0);
    // Earlier chunks are forgotten so only the reply to the data is checked.
    b.porta.dimentica();
    b.esp->DatiFile(5, "MALEVOLO");

    // Nothing anywhere under the temporary folder may differ, links and their targets included.
    QCOMPARE(b.albero(), prima);
    // The reason before the name, which may be long.
    QVERIFY2(b.vista.ultimoStato().startsWith(QStringLiteral("Nome del file rifiutato (%1): ").arg(motivo)),
             qPrintable(b.vista.ultimoStato()));
    QCOMPARE(b.esp->RichiestaInCorso(), QString());
    QVERIFY(b.vista.abilitata);
    QVERIFY(!b.vista.attesaVisibile);
    QCOMPARE(b.vista.fotoMostrate, 0);
    // The refusal still closes the data's channel, and sends nothing else.
    QCOMPARE(mostraChunks(b.porta.chunks), chunks(QStringLiteral("[29 05]")));
}

// Names close to the refused ones that are plain files of their own.
void TestEsploraFile::nomiAccettati_data() {
    // Each row must pass the name check and be written as sent.
    QTest::addColumn<QString>("F");
    QTest::newRow("foto") << "a.jpg";
    QTest::newRow("due punti in mezzo") << "a..b.txt";
    QTest::newRow("inizia con punti") << "..a";
    QTest::newRow("nascosto") << ".config";
    QTest::newRow("simile a Prog.dat") << "Prog.dat.bak";
    QTest::newRow("simile a Porta COM") << "Porta COM2";
    QTest::newRow("simile all'eseguibile") << "cordane.txt";
    QTest::newRow("COM0 non è un dispositivo") << "COM0";
    // No port number the lookup would write.
    QTest::newRow("COM256") << "COM256";
    // A leading zero is not a name the lookup produces.
    QTest::newRow("zero iniziale") << "COM012";
    QTest::newRow("porta con estensione") << "COM12.txt";
    QTest::newRow("COM senza numero") << "COM";
    QTest::newRow("lettera dopo il numero") << "COM12a";
    QTest::newRow("console") << "console.txt";
    QTest::newRow("spazio interno") << "la mia foto.jpg";
    QTest::newRow("Windows-1252") << QString::fromUtf8("caffè€.txt");
}

void TestEsploraFile::nomiAccettati() {
    QFETCH(QString, F);
    Banco b;
    // Checked without a folder first, so the rule is in the name alone, not in what the folder
    // holds.
    QCOMPARE(NomeFileScaricato::MotivoRifiuto(F, NomeEseguibile), QString());
    // ".jpg" names get a real JPEG so the picture decodes and panel 3 shows "Scaricato" like every
    // other name.
    const QByteArray dati = F.endsWith(QLatin1String(".jpg")) ? jpeg() : QByteArray("ok");
    b.scarica(F, dati);
    QCOMPARE(b.leggi(F), dati);
    QCOMPARE(b.vista.ultimoStato(), EsploratoreFile::Scaricato);
}

// Every name the port lookup forms, in any letter case, is refused.
void TestEsploraFile::ogniPortaRifiutata() {
    // Every port name the lookup forms, 1 to 255, both as formed and all lower case.
    for (int n = 1; n <= 255; ++n) {
        const QString nome = NomePorta::nomeFile(n);
        for (const QString& F : {nome, nome.toLower()})
            QVERIFY2(!NomeFileScaricato::MotivoRifiuto(F, NomeEseguibile).isEmpty(), qPrintable(F));
    }
}

// A file that cannot be written: the old content stays, the reason is shown, the request ends, no retry.
void TestEsploraFile::scritturaNonRiuscita_data() {
    // True makes the folder read-only; false removes it.
    QTest::addColumn<bool>("solaLettura"); // else the folder is gone
    QTest::addColumn<QString>("testo");    // panel 3: the reason, then the name
    QTest::newRow("cartella di sola lettura")
        << true << "Impossibile salvare il file (accesso negato): dati.txt";
    QTest::newRow("cartella sparita")
        << false << "Impossibile salvare il file (percorso inesistente): dati.txt";
}

void TestEsploraFile::scritturaNonRiuscita() {
    QFETCH(bool, solaLettura);
    QFETCH(QString, testo);
    Banco b;
    b.crea(QStringLiteral("dati.txt"), "VECCHIO");
    // Kept to restore afterwards, so the temporary folder and its file can be read and removed
    // again.
    const QFile::Permissions permessi = QFile(b.cartella).permissions();
    std::unique_ptr<SenzaScavalcarePermessi> senzaPermessi;
    if (solaLettura) {
        // Read and execute for everyone, no write: the old file can be read but not replaced.
        QVERIFY(QFile(b.cartella)
                    .setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::ExeOther));
        senzaPermessi = std::make_unique<SenzaScavalcarePermessi>();
    } else {
        QVERIFY(QDir(b.cartella).removeRecursively());
    }
    // True only if this user still writes into the read-only folder; then the download part is
    // skipped.
    const bool scrivibile = solaLettura && cartellaScrivibile(b.cartella);

    if (!scrivibile) {
        b.scarica(QStringLiteral("dati.txt"), "NUOVO");
        QCOMPARE(b.vista.ultimoStato(), testo);
        QCOMPARE(b.esp->RichiestaInCorso(), QString());
        QVERIFY(b.vista.abilitata);
        QVERIFY(!b.vista.attesaVisibile);
        // The whole exchange is normal up to the close: the failure shows only in panel 3, and no
        // second request follows.
        QCOMPARE(mostraChunks(b.porta.chunks),
                 chunks(QStringLiteral("[28 01 08 'dati.txt'] [2C 05 FF FF] [29 05]")));
    }
    // Released before the permissions are restored and the file read back.
    senzaPermessi.reset();
    if (solaLettura) {
        QFile(b.cartella).setPermissions(permessi);
        QCOMPARE(b.leggi(QStringLiteral("dati.txt")), QByteArray("VECCHIO"));
        QCOMPARE(QDir(b.cartella).entryList(QDir::Files | QDir::Hidden), QStringList{"dati.txt"});
    } else {
        QVERIFY(!QFileInfo::exists(b.cartella));
    }
    // Skipped only now, after the folder was restored, so cleanup always runs.
    if (scrivibile) QSKIP("this user writes into read-only folders");
}

// File data nobody asked for writes nothing.
void TestEsploraFile::datiNonRichiesti_data() {
    QTest::addColumn<Passi>("prima");
    QTest::addColumn<QString>("richiesta");
    QTest::addColumn<bool>("attesa");
    // The files the folder must hold afterwards: only those a finished download wrote.
    QTest::addColumn<QStringList>("file"); // the program folder's files afterwards

    QTest::newRow("nessuna richiesta") << Passi([](EsploratoreFile&) {}) << "" << false << QStringList{};
    QTest::newRow("durante un elenco") << Passi([](EsploratoreFile& e) {
        e.ListaRadice();
        e.StatoFile(3, 0);
        e.VisualizzaElenco(3, 1, "a.txt");
    }) << "Elenco" << true << QStringList{};
    QTest::newRow("dopo uno scaricamento") << Passi([](EsploratoreFile& e) {
        e.ScaricaFile(QStringLiteral("a.txt"));
        e.StatoFile(5, 0);
        e.DatiFile(5, "primo");
    }) << "" << false << QStringList{"a.txt"};
}

void TestEsploraFile::datiNonRichiesti() {
    QFETCH(Passi, prima);
    QFETCH(QString, richiesta);
    QFETCH(bool, attesa);
    QFETCH(QStringList, file);
    Banco b;
    prima(*b.esp);
    // Snapshot and panel count taken after the earlier steps, so only the unasked data's effects
    // are checked.
    const QMap<QString, QByteArray> albero = b.albero();
    const int stati = b.vista.stati.size();
    b.porta.dimentica();

    // As the input processor hands it over: the animation first, then the data.
    b.esp->ImmagineAttesa(true);
    b.esp->DatiFile(5, "secondo");

    QCOMPARE(b.albero(), albero);
    QCOMPARE(QDir(b.cartella).entryList(QDir::Files | QDir::Hidden), file);
    // No chunk, no new panel text, no file, and the request and animation as they were.
    QVERIFY(b.porta.chunks.isEmpty());
    QCOMPARE(b.esp->RichiestaInCorso(), richiesta);
    QCOMPARE(b.vista.stati.size(), stati);
    QCOMPARE(b.vista.attesaVisibile, attesa);
}

// The channel whose file data the input processor may take as a message: only the one the data was asked
// on, until the download ends.
void TestEsploraFile::canaleInScaricamento_data() {
    QTest::addColumn<Passi>("passi");
    QTest::addColumn<int>("canale");
    auto chiesto = [](EsploratoreFile& e, const QString& F) {
        e.ScaricaFile(F);
        e.StatoFile(5, 0);
    };
    QTest::newRow("nessuna richiesta") << Passi([](EsploratoreFile&) {}) << -1;
    // Opening the file is not enough; the channel is known only once status 0 asks for the data.
    QTest::newRow("file aperto, dati non ancora chiesti")
        << Passi([](EsploratoreFile& e) { e.ScaricaFile(QStringLiteral("a.txt")); }) << -1;
    QTest::newRow("dati chiesti") << Passi([=](EsploratoreFile& e) { chiesto(e, QStringLiteral("a.txt")); })
                                  << 5;
    // A read error keeps the request, so its channel stays reserved.
    QTest::newRow("errore di lettura: la richiesta resta") << Passi([=](EsploratoreFile& e) {
        chiesto(e, QStringLiteral("a.txt"));
        e.StatoFile(5, 2);
    }) << 5;
    QTest::newRow("scaricato") << Passi([=](EsploratoreFile& e) {
        chiesto(e, QStringLiteral("a.txt"));
        e.DatiFile(5, "x");
    }) << -1;
    // A refused name ends the download like a saved one.
    QTest::newRow("nome rifiutato") << Passi([=](EsploratoreFile& e) {
        chiesto(e, QStringLiteral("Prog.dat"));
        e.DatiFile(5, "x");
    }) << -1;
    QTest::newRow("durante un elenco") << Passi([](EsploratoreFile& e) {
        e.ListaRadice();
        e.StatoFile(3, 0);
    }) << -1;
}

void TestEsploraFile::canaleInScaricamento() {
    QFETCH(Passi, passi);
    QFETCH(int, canale);
    Banco b;
    passi(*b.esp);
    QCOMPARE(b.esp->canaleInScaricamento(), canale);
}

// The open command carries the path's length in one byte: a longer path is not asked for at all.
void TestEsploraFile::percorsoLungo_data() {
    QTest::addColumn<int>("cartella"); // length of the folder's name, 0 for the root
    QTest::addColumn<int>("nome");
    QTest::addColumn<bool>("richiesto");
    QTest::newRow("255 dalla radice") << 0 << 255 << true;
    QTest::newRow("255 con il prefisso") << 200 << 54 << true;
    QTest::newRow("256 con il prefisso") << 200 << 55 << false;
    QTest::newRow("cartella e nome lunghi") << 255 << 255 << false;
}

void TestEsploraFile::percorsoLungo() {
    QFETCH(int, cartella);
    QFETCH(int, nome);
    QFETCH(bool, richiesto);
    Banco b;
    // ApriCartella leaves a listing in progress; FF on channel 3 ends it before the download.
    if (cartella) b.esp->ApriCartella(QString(cartella, QLatin1Char('c')));
    b.esp->StatoFile(3, 0xFF);
    b.porta.dimentica();
    const QString F(nome, QLatin1Char('f'));

    b.esp->ScaricaFile(F);
    if (richiesto) {
        QCOMPARE(b.porta.chunks.size(), 1);
        // Byte 2 of the open command is the path length, 255 at the limit.
        QCOMPARE(quint8(b.porta.chunks[0].at(2)), quint8(255));
        QCOMPARE(b.esp->RichiestaInCorso(), QStringLiteral("File"));
        QVERIFY(!b.vista.abilitata);
    } else {
        QVERIFY(b.porta.chunks.isEmpty());
        QCOMPARE(b.esp->RichiestaInCorso(), QString());
        QVERIFY(b.vista.abilitata);
        QVERIFY(!b.vista.attesaVisibile);
        // A path too long ends at once: no chunk, window enabled, no animation, and panel 3 says
        // why.
        QVERIFY(b.vista.ultimoStato().startsWith(QStringLiteral("Percorso troppo lungo")));
    }
}

void TestEsploraFile::disposizione_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<bool>("foto");
    QTest::addColumn<DisposizioneEsploraFile>("attesa");

    // Builds the expected layout as the initial one with only the changed fields set.
    auto con = [](std::function<void(DisposizioneEsploraFile&)> modifica) {
        DisposizioneEsploraFile d = DisposizioneIniziale();
        modifica(d);
        return d;
    };
    // At the design size nothing moves.
    QTest::newRow("dimensione di progetto") << 7335 << 5000 << false << DisposizioneIniziale();
    // Consistent with every row: list heights are H − 800 (6000 gives 5200), file list width W −
    // 2835 (12000 gives 9165), home button left W − 570 (11430), animation 375 left of it (11055),
    // photo left W − 4735 (7265).
    QTest::newRow("larga, senza foto") << 12000 << 6000 << false << con([](DisposizioneEsploraFile& d) {
        d.imgFoto.moveLeft(7265);
        d.lblNomeFoto.moveLeft(7265);
        d.lstCartelle.setHeight(5200);
        d.lstFile.setHeight(5200);
        d.lstFile.setWidth(9165);
        d.pulHome.moveLeft(11430);
        d.imgAttesa.moveLeft(11055);
    });
    // With the photo shown the file list loses 4635 (9165 becomes 4530), and the home button and
    // animation move left by the same 4635.
    QTest::newRow("larga, con foto") << 12000 << 6000 << true << con([](DisposizioneEsploraFile& d) {
        d.imgFoto.moveLeft(7265);
        d.lblNomeFoto.moveLeft(7265);
        d.lstCartelle.setHeight(5200);
        d.lstFile.setHeight(5200);
        d.lstFile.setWidth(4530);
        d.pulHome.moveLeft(6795);
        d.imgAttesa.moveLeft(6420);
    });
    // At 2835 x 800 the heights and width come to exactly 0 and are kept; the photo's left, −1900,
    // is applied although negative.
    QTest::newRow("liste a zero") << 2835 << 800 << false << con([](DisposizioneEsploraFile& d) {
        d.imgFoto.moveLeft(-1900);
        d.lblNomeFoto.moveLeft(-1900);
        d.lstCartelle.setHeight(0);
        d.lstFile.setHeight(0);
        d.lstFile.setWidth(0);
        d.pulHome.moveLeft(2265);
        d.imgAttesa.moveLeft(1890);
    });
    // At 3000 x 500 the heights would be −300, the width and home position negative too; those
    // keep their initial values, while the photo's left still moves to −1735.
    QTest::newRow("troppo piccola: misure negative saltate")
        << 3000 << 500 << true << con([](DisposizioneEsploraFile& d) {
               d.imgFoto.moveLeft(-1735);
               d.lblNomeFoto.moveLeft(-1735);
           });
}

void TestEsploraFile::disposizione() {
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(bool, foto);
    QFETCH(DisposizioneEsploraFile, attesa);
    const DisposizioneEsploraFile d = Disponi(DisposizioneIniziale(), W, H, foto);
    QCOMPARE(d.lstCartelle, attesa.lstCartelle);
    QCOMPARE(d.lstFile, attesa.lstFile);
    QCOMPARE(d.pulHome, attesa.pulHome);
    QCOMPARE(d.imgAttesa, attesa.imgAttesa);
    QCOMPARE(d.imgFoto, attesa.imgFoto);
    QCOMPARE(d.lblNomeFoto, attesa.lblNomeFoto);
    // The rules depend only on the size, not on the layout they start from.
    const DisposizioneEsploraFile ancora = Disponi(d, W, H, foto);
    QCOMPARE(ancora.lstFile, d.lstFile);
    QCOMPARE(ancora.pulHome, d.pulHome);
}

QTEST_MAIN(TestEsploraFile)
#include "tst_esplora_file.moc"
