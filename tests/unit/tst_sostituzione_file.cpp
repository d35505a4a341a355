// Files replaced together: all of them or none, whichever one fails, with nothing left beside them; and
// each one replaced as ScriviFile replaces a file (a link followed, its permissions kept, the name's letter
// case as on disk).
#include "FileDiProva.h"
#include "common/SostituzioneFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

// A Qt Test case class: each private slot runs as one test, and tuttiONessuno runs once for every
// row that tuttiONessuno_data adds.
class TestSostituzioneFile : public QObject {
    Q_OBJECT
private slots:
    void tuttiONessuno_data();
    void tuttiONessuno();
    void comeScriviFile();
};

namespace {
// Kept in the order QDir lists them, since voci(...) is compared with this list as a whole.
const QStringList Nomi{"a", "b", "c"};
// Expected from contenuto for a file that must not exist; no file written here holds this text,
// since each starts with "vecchio " or "nuovo ".
const QByteArray Assente("<non leggibile>");

// The content differs per name ("vecchio a", "vecchio b", ...), so a file given another file's
// bytes fails the comparison.
QByteArray vecchio(const QString& nome) {
    return "vecchio " + nome.toLatin1();
}
QByteArray nuovo(const QString& nome) {
    return "nuovo " + nome.toLatin1();
}

// Hidden and system entries are listed too, so any temporary file left beside the replaced ones
// makes the listing differ.
QStringList voci(const QTemporaryDir& cartella) {
    return QDir(cartella.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Replaces the files with what `dati` gives, the one named `guasto` failing with EIO; the error's text, or
// an empty text when all went in.
QString sostituisci(const QList<std::pair<QString, QByteArray>>& dati, const QString& guasto = QString()) {
    Gest_File::SostituzioneFile insieme;
    for (const auto& [nome, contenuto] : dati)
        insieme.prepara(nome, contenuto);
    // The fault is set after every prepara, so only the replacing step meets EIO; an empty name
    // here means no file fails.
    Gest_File::GuastoInSostituzionePerTest(guasto, EIO);
    QString messaggio;
    try {
        insieme.sostituisci();
    } catch (const Gest_File::ErroreFile& e) {
        messaggio = e.descrizione;
    }
    // Cleared before returning so the next call, and the next test, start with no fault set.
    Gest_File::GuastoInSostituzionePerTest(QString(), 0);
    return messaggio;
}
} // namespace

// Letters in "presenti" are file names, so "ab" means a and b exist beforehand and c does not.
void TestSostituzioneFile::tuttiONessuno_data() {
    QTest::addColumn<QString>("presenti"); // which of a, b and c are there before
    QTest::addColumn<QString>("fallisce"); // the one whose replacing fails; "" none, "b/" b turned folder
    QTest::newRow("all there, all replaced") << "abc"
                                             << "";
    QTest::newRow("none there, all made") << ""
                                          << "";
    QTest::newRow("the first fails") << "abc"
                                     << "a";
    QTest::newRow("the last fails: the two before get their old content back") << "abc"
                                                                               << "c";
    QTest::newRow("the last fails: the two made before go again") << ""
                                                                  << "c";
    QTest::newRow("the middle one fails, some there") << "ab"
                                                      << "b";
    QTest::newRow("b turned into a folder after it was prepared") << "abc"
                                                                  << "b/";
}

void TestSostituzioneFile::tuttiONessuno() {
    QFETCH(QString, presenti);
    QFETCH(QString, fallisce);
    QTemporaryDir cartella;
    QList<std::pair<QString, QByteArray>> dati;
    // Only the files named in presenti get old content, but all three are always prepared, in the
    // order a, b, c.
    for (const QString& nome : Nomi) {
        if (presenti.contains(nome)) scriviGrezzo(cartella.filePath(nome), vecchio(nome));
        dati.append({cartella.filePath(nome), nuovo(nome)});
    }

    QString messaggio;
    // This case runs inline because the folder must appear between prepara and sostituisci, and
    // the helper sostituisci(...) gives no room for that.
    if (fallisce == "b/") {
        {
            // Declared in its own block so the set is gone before the folder is checked; anything
            // it leaves behind shows in the listing.
            Gest_File::SostituzioneFile insieme;
            for (const auto& [nome, contenuto] : dati)
                insieme.prepara(nome, contenuto);
            // b's file is swapped for a folder of the same name, so replacing b fails on a path
            // that was fine when it was prepared.
            QVERIFY(QFile::remove(cartella.filePath("b")));
            QVERIFY(QDir(cartella.path()).mkdir("b"));
            try {
                insieme.sostituisci();
            } catch (const Gest_File::ErroreFile& e) {
                messaggio = e.descrizione;
            }
        }
        QCOMPARE(messaggio, "È una cartella: impossibile scrivere il file " + cartella.filePath("b"));
        // a comes before b, yet it keeps its old content: the failure on b undoes a as well.
        QCOMPARE(contenuto(cartella.filePath("a")), vecchio("a"));
        QVERIFY(QFileInfo(cartella.filePath("b")).isDir());
        QCOMPARE(contenuto(cartella.filePath("c")), vecchio("c"));
        QCOMPARE(voci(cartella), Nomi);
        return;
    }

    // A letter such as "c" becomes the full path of c; an empty letter gives a null QString, so no
    // file fails.
    messaggio = sostituisci(dati, fallisce.isEmpty() ? QString() : cartella.filePath(fallisce));
    if (fallisce.isEmpty()) {
        QCOMPARE(messaggio, QString());
        for (const QString& nome : Nomi)
            QCOMPARE(contenuto(cartella.filePath(nome)), nuovo(nome));
        QCOMPARE(voci(cartella), Nomi);
    } else {
        // EIO yields the "Errore del disco" reason, and the message names the file that failed.
        QCOMPARE(messaggio, "Errore del disco: impossibile scrivere il file " + cartella.filePath(fallisce));
        QStringList rimasti;
        for (const QString& nome : Nomi) {
            // A file absent before must be absent after: in "none there" with c failing, a and b
            // were made and then taken away again.
            QCOMPARE(contenuto(cartella.filePath(nome)), presenti.contains(nome) ? vecchio(nome) : Assente);
            if (presenti.contains(nome)) rimasti << nome;
        }
        QCOMPARE(voci(cartella), rimasti);
    }
}

void TestSostituzioneFile::comeScriviFile() {
    QTemporaryDir cartella;
    const auto file = [&](const char* nome) { return cartella.filePath(QLatin1String(nome)); };
    scriviGrezzo(file("vero.dat"), "vecchio");
    // Prog.dat is a link to vero.dat; after replacing, the new bytes must land in vero.dat and the
    // link must stay a link.
    QVERIFY(QFile::link(file("vero.dat"), file("Prog.dat")));
    scriviGrezzo(file("privato"), "vecchio");
    const QFile::Permissions soloProprietario = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(file("privato"), soloProprietario));
    // Read back rather than taken from soloProprietario, so the later comparison uses what the
    // file system actually holds.
    const QFile::Permissions permessi = QFile::permissions(file("privato"));
    scriviGrezzo(file("porta com"), "vecchio");

    // A failure leaves the link a link, to the old content, and the others as they were.
    const QList<std::pair<QString, QByteArray>> dati{
        {file("Prog.dat"), "nuovo"}, {file("privato"), "nuovo"}, {file("Porta COM"), "nuovo"}};
    // The fault names the on-disk spelling "porta com" while the set was given "Porta COM", so it
    // hits only if the asked name is matched to the existing file.
    QVERIFY(!sostituisci(dati, file("porta com")).isEmpty());
    QVERIFY(QFileInfo(file("Prog.dat")).isSymLink());
    QCOMPARE(contenuto(file("vero.dat")), QByteArray("vecchio"));
    QCOMPARE(contenuto(file("privato")), QByteArray("vecchio"));
    QCOMPARE(contenuto(file("porta com")), QByteArray("vecchio"));

    QCOMPARE(sostituisci(dati), QString());
    QVERIFY(QFileInfo(file("Prog.dat")).isSymLink());
    QCOMPARE(contenuto(file("vero.dat")), QByteArray("nuovo"));
    QCOMPARE(contenuto(file("privato")), QByteArray("nuovo"));
    QCOMPARE(QFile::permissions(file("privato")), permessi);
    QCOMPARE(contenuto(file("porta com")), QByteArray("nuovo"));
    // There is no "Porta COM" beside "porta com" and no temporary names; the order follows QDir's
    // default sort, which ignores case.
    QCOMPARE(voci(cartella), (QStringList{"porta com", "privato", "Prog.dat", "vero.dat"}));
}

// No widgets are needed here, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSostituzioneFile)
#include "tst_sostituzione_file.moc"
