// The small procedures every window leans on: integers, whole-file I/O, the error box, control arrays,
// the code page, the truth-value rule and the paths a program can be started from.
#include "FileDiProva.h"
#include "Hex.h"
#include "LimiteDimensioneFile.h"
#include "ScriptedBoxes.h"
#include "ScriptedProgramStart.h"
#include "SenzaScavalcarePermessi.h"
#include "common/Abilita_Disabilita.h"
#include "common/AggiungiALista.h"
#include "common/ErroriFile.h"
#include "common/Gest_File.h"
#include "common/Gest_Variabili.h"
#include "common/GuardedTimer.h"
#include "common/TextCodec.h"
#include "common/VisErrori.h"
#include "common/Waits.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
// Far beyond what these cases read.
constexpr qint64 LimiteProva = qint64(1) << 20;
using Calcolo = std::function<int()>;
// Makes the case's files in the folder; returns the path the case reads or writes.
using Preparazione = std::function<QString(const QDir&)>;

// Byte i holds value i, 256 bytes in all; repeated, it fills larger files so the expected byte at
// every offset is known.
QByteArray tuttiIByte() {
    QByteArray b(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        b[i] = char(i);
    return b;
}
} // namespace

// Registered so that a std::function, and Qt's file error enum, can serve as columns in the data
// tables below.
Q_DECLARE_METATYPE(Calcolo)
Q_DECLARE_METATYPE(Preparazione)
Q_DECLARE_METATYPE(QFileDevice::FileError)

class TestUtilita : public QObject {
    Q_OBJECT
private slots:
    void interi_data();
    void interi();

    void fileByteEsatti_data();
    void fileByteEsatti();
    void scriviSostituisceTutto();
    void leggiFileMancante_data();
    void leggiFileMancante();
    void leggiFileModoIgnotoNonTocca();
    void leggiFileConLimite_data();
    void leggiFileConLimite();
    void scriviFileInterrotto();
    void scriviFileSolaLettura_data();
    void scriviFileSolaLettura();
    void erroriFileInItaliano_data();
    void erroriFileInItaliano();
    void motivoErroreFile_data();
    void motivoErroreFile();
    void nomeSenzaMaiuscole_data();
    void nomeSenzaMaiuscole();
    void fileConAltreMaiuscole();

    void mostraErroreTitolo_data();
    void mostraErroreTitolo();
    void mostraErroreProprietario();
    void mostraErroreNonFallisce();

    void abilitaControlli();
    void timerRisvegliato();
    void attesaConLimite_data();
    void attesaConLimite();
    void tickDuranteIlGestore_data();
    void tickDuranteIlGestore();
    void timerChiusoDalGestore_data();
    void timerChiusoDalGestore();
    void mostraControlli();
    void elementoSenzaProprieta();
    void aggiungiElementi();

    void codecGiroCompleto();
    void codecCaratteri_data();
    void codecCaratteri();

    void avvioNomiOltreILimiti_data();
    void avvioNomiOltreILimiti();
};

void TestUtilita::interi_data() {
    using namespace Gest_Variabili;
    // Each row holds a call, not its result, so a throw happens inside interi, where
    // QVERIFY_THROWS_EXCEPTION catches it, and not while the rows are built.
    QTest::addColumn<Calcolo>("calcolo");
    QTest::addColumn<int>("atteso");
    QTest::addColumn<bool>("fallisce"); // a division failure reaching the caller

    auto riga = [](const char* nome, int atteso, Calcolo c) { QTest::newRow(nome) << c << atteso << false; };
    // A failing row carries 0 as the expected value; interi never reads it when fallisce is set.
    auto guasto = [](const char* nome, Calcolo c) { QTest::newRow(nome) << c << 0 << true; };
    // The expected values match value times scale divided by the maximum, truncated: 128 * 615 =
    // 78720, and 78720 / 255 = 308.7, which gives 308; 200 * 615 / 255 = 482.3, which gives 482.
    riga("Proporzione full bar", 615, [] { return Proporzione(255, 255, 615); });
    riga("Proporzione half bar", 308, [] { return Proporzione(128, 255, 615); });
    riga("Proporzione rounds down", 482, [] { return Proporzione(200, 255, 615); });
    riga("Proporzione empty bar", 0, [] { return Proporzione(0, 255, 615); });
    riga("Proporzione 1 of 31", 8, [] { return Proporzione(1, 31, 255); });
    riga("Proporzione 31 of 31", 255, [] { return Proporzione(31, 31, 255); });
    // 62 * 255 = 15810, and 15810 / 63 = 250.9, which gives 250, not 251: there is no rounding up.
    riga("Proporzione 62 of 63", 250, [] { return Proporzione(62, 63, 255); });
    // 1 * -3 / 2 = -1.5 becomes -1, not -2: truncation toward zero, not toward minus infinity.
    riga("Proporzione truncates toward zero", -1, [] { return Proporzione(1, 2, -3); });
    // A zero maximum must throw std::domain_error rather than divide.
    guasto("Proporzione maximum 0", [] { return Proporzione(1, 0, 615); });
}

void TestUtilita::interi() {
    QFETCH(Calcolo, calcolo);
    QFETCH(int, atteso);
    QFETCH(bool, fallisce);
    if (fallisce) {
        QVERIFY_THROWS_EXCEPTION(std::domain_error, calcolo());
        return;
    }
    QCOMPARE(calcolo(), atteso);
}

void TestUtilita::fileByteEsatti_data() {
    QTest::addColumn<QByteArray>("dati");
    QTest::newRow("22 characters, no line end") << QByteArray("Porta COM=3 e video 10");
    QTest::newRow("empty") << QByteArray();
    // The CR, CR LF and Ctrl-Z rows would change if either call treated the bytes as text.
    QTest::newRow("CR inside") << hex("41 0D 42");
    QTest::newRow("CR LF and lone LF") << hex("41 0D 0A 42 0A 43");
    QTest::newRow("Ctrl-Z inside") << hex("41 1A 42 1A");
    QTest::newRow("NUL bytes") << hex("00 41 00 00");
    QTest::newRow("every byte value") << tuttiIByte();
    QTest::newRow("100000 bytes") << tuttiIByte().repeated(390).left(100000);
}

// What ScriviFile writes is exactly the bytes given, and LeggiFile gives back exactly the bytes there.
void TestUtilita::fileByteEsatti() {
    QFETCH(QByteArray, dati);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());

    const QString scritto = cartella.filePath(QStringLiteral("scritto.dat"));
    Gest_File::ScriviFile(scritto, dati);
    // The size is checked on its own, so an added or dropped byte shows even where the hex text is
    // long.
    QCOMPARE(QFileInfo(scritto).size(), qint64(dati.size()));
    // Compared as hex so a failing case prints readable bytes, NUL and control bytes included.
    QCOMPARE(mostraHex(contenuto(scritto)), mostraHex(dati));

    const QString grezzo = cartella.filePath(QStringLiteral("grezzo.dat"));
    scriviGrezzo(grezzo, dati);
    // Modes 0 and 1 both give the bytes untouched, so neither one translates line ends or stops at
    // Ctrl-Z.
    QCOMPARE(mostraHex(Gest_File::LeggiFile(grezzo, 0, LimiteProva)), mostraHex(dati));
    QCOMPARE(mostraHex(Gest_File::LeggiFile(grezzo, 1, LimiteProva)), mostraHex(dati));
    QCOMPARE(contenuto(grezzo), dati); // reading leaves the file alone
}

void TestUtilita::scriviSostituisceTutto() {
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("Prog.dat"));
    // 500 bytes are written first, so a shorter write that left a tail of 'x' would show.
    scriviGrezzo(nome, QByteArray(500, 'x'));
    Gest_File::ScriviFile(nome, "corto");
    QCOMPARE(contenuto(nome), QByteArray("corto"));
    // An empty write leaves an empty file, not a missing one.
    Gest_File::ScriviFile(nome, QByteArray());
    QCOMPARE(QFileInfo(nome).size(), qint64(0));
    QVERIFY(QFileInfo::exists(nome));
}

void TestUtilita::leggiFileMancante_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("errore"); // 0: none
    QTest::addColumn<bool>("creato");
    // Mode 0 on a missing file fails with number 53, mode 1 creates it empty, and modes 2 and 255
    // do nothing and return empty.
    QTest::newRow("text: not found") << 0 << 53 << false;
    QTest::newRow("binary: created empty") << 1 << 0 << true;
    QTest::newRow("mode 2: nothing") << 2 << 0 << false;
    QTest::newRow("mode 255: nothing") << 255 << 0 << false;
}

void TestUtilita::leggiFileMancante() {
    QFETCH(int, modo);
    QFETCH(int, errore);
    QFETCH(bool, creato);
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("manca.dat"));
    // numero stays 0 when nothing was thrown; the sentinel in letto shows whether LeggiFile
    // returned a value at all.
    int numero = 0;
    QByteArray letto = "<non letto>";
    try {
        letto = Gest_File::LeggiFile(nome, modo, LimiteProva);
    } catch (const Gest_File::ErroreFile& e) {
        numero = e.numero;
        // A thrown error must carry some text for the user.
        QVERIFY(!e.descrizione.isEmpty());
    }
    QCOMPARE(numero, errore);
    if (errore == 0) QCOMPARE(letto, QByteArray());
    QCOMPARE(QFileInfo::exists(nome), creato);
    if (creato) QCOMPARE(QFileInfo(nome).size(), qint64(0));
}

void TestUtilita::leggiFileModoIgnotoNonTocca() {
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("c.dat"));
    scriviGrezzo(nome, "dati");
    // Mode 2 returns empty even for a file that exists, and the check after it shows the file is
    // neither emptied nor rewritten.
    QCOMPARE(Gest_File::LeggiFile(nome, 2, LimiteProva), QByteArray());
    QCOMPARE(contenuto(nome), QByteArray("dati"));
}

void TestUtilita::leggiFileConLimite_data() {
    QTest::addColumn<qint64>("dimensione");
    QTest::addColumn<qint64>("massimo");
    QTest::addColumn<QString>("oltre"); // empty: read whole
    // The limit is inclusive: a file of exactly massimo bytes is read, and one byte more is
    // refused.
    QTest::newRow("empty, limit 0") << qint64(0) << qint64(0) << QString();
    QTest::newRow("one byte, limit 0") << qint64(1) << qint64(0) << QStringLiteral("0 byte");
    QTest::newRow("at the limit") << qint64(10) << qint64(10) << QString();
    QTest::newRow("one byte over") << qint64(11) << qint64(10) << QStringLiteral("10 byte");
    QTest::newRow("at the limit, many pieces") << qint64(200005) << qint64(200005) << QString();
    QTest::newRow("one byte over, many pieces")
        << qint64(200001) << qint64(200000) << QStringLiteral("200000 byte");
    // The texts show 2048 as "2 KB" and 1 << 20 as "1 MB", while 10 and 200000 stay in bytes.
    QTest::newRow("over a limit in KB") << qint64(2049) << qint64(2048) << QStringLiteral("2 KB");
    // 100 << 30 bytes, made with resize and never written, so the file takes little disk; only its
    // size is ever looked at.
    QTest::newRow("100 GB, sparse") << (qint64(100) << 30) << (qint64(1) << 20) << QStringLiteral("1 MB");
}

// A file over the reader's limit is refused by its size, in both modes, with the reason first; one up to
// it is read byte for byte.
void TestUtilita::leggiFileConLimite() {
    QFETCH(qint64, dimensione);
    QFETCH(qint64, massimo);
    QFETCH(QString, oltre);
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("grande.dat"));
    QByteArray dati;
    // Up to 1 MiB the file holds real bytes to compare; beyond that, dati stays empty, which works
    // only because those rows expect a refusal.
    if (dimensione <= 1024 * 1024) {
        // Enough copies, then a cut: 200005 / 256 = 781, plus 1 gives 782 copies of 256 bytes =
        // 200192 bytes, cut to 200005.
        dati = tuttiIByte().repeated(int(dimensione / 256) + 1).left(qsizetype(dimensione));
        scriviGrezzo(nome, dati);
    } else {
        QFile f(nome);
        // resize on a file opened for writing extends it without writing any data.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(dimensione));
    }
    // Both the text mode and the binary mode must refuse by size alone.
    for (int modo : {0, 1}) {
        try {
            const QByteArray letto = Gest_File::LeggiFile(nome, modo, massimo);
            // Reaching this line on a row that expects a refusal means the oversized file was
            // read.
            QVERIFY2(oltre.isEmpty(), "read a file over the limit");
            QCOMPARE(mostraHex(letto), mostraHex(dati));
        } catch (const Gest_File::ErroreFile& e) {
            QVERIFY2(!oltre.isEmpty(), qPrintable(e.descrizione));
            // The number, the user text and the bare reason are all checked: the reason comes
            // first and capitalised in the description, and in lower case in motivo.
            QCOMPARE(e.numero, Gest_File::FileTroppoGrande);
            QCOMPARE(e.descrizione,
                     QStringLiteral("File troppo grande (oltre %1): impossibile leggere il file %2")
                         .arg(oltre, nome));
            QCOMPARE(e.motivo, QStringLiteral("file troppo grande (oltre %1)").arg(oltre));
        }
    }
    // The size is unchanged, so the refusal did not truncate the file, in mode 1 as in mode 0.
    QCOMPARE(QFileInfo(nome).size(), dimensione);
}

// A write that fails halfway (here: past the process's file-size limit) must not cost the old content.
void TestUtilita::scriviFileInterrotto() {
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("Immagini.dat"));
    const QByteArray vecchio(100, 'v');
    scriviGrezzo(nome, vecchio);

    bool fallito = false;
    QString descrizione;
    {
        // Scoped to this block, which closes before the checks read the file back.
        LimiteDimensioneFile limite(1024);
        QVERIFY(limite.attivo());
        try {
            // 64 KiB against a 1 KiB limit, so the write stops partway.
            Gest_File::ScriviFile(nome, QByteArray(64 * 1024, 'n'));
        } catch (const Gest_File::ErroreFile& e) {
            fallito = true;
            descrizione = e.descrizione;
        }
    }

    QVERIFY2(fallito, "a write that cannot complete reaches the caller");
    // Unlike the read refusal, the write's text carries no "(oltre ...)" part.
    QCOMPARE(descrizione, QStringLiteral("File troppo grande: impossibile scrivere il file %1").arg(nome));
    QCOMPARE(contenuto(nome), vecchio);
    // Hidden names are listed too, so a partial temporary copy left beside the file would show.
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Immagini.dat"});
}

void TestUtilita::scriviFileSolaLettura_data() {
    QTest::addColumn<bool>("cartella"); // the folder read-only, else the file itself
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

void TestUtilita::scriviFileSolaLettura() {
    QFETCH(bool, cartella);
    // Root may write whatever the permission bits say, so neither case could fail.
    if (geteuid() == 0) QSKIP("running as root: permissions do not stop the writes");
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("Prog.dat"));
    scriviGrezzo(nome, "vecchio");
    // In the folder case the file itself stays writable; only creating or removing names in the
    // folder is blocked.
    const QString bloccato = cartella ? dir.path() : nome;
    const QFile::Permissions prima = QFile::permissions(bloccato);
    QFile::setPermissions(bloccato, prima & ~(QFile::WriteOwner | QFile::WriteUser));
    bool fallito = false;
    try {
        Gest_File::ScriviFile(nome, "nuovo contenuto");
    } catch (const Gest_File::ErroreFile&) {
        fallito = true;
    }
    const QByteArray dopo = contenuto(nome);
    // Restored before any check, so the folder can still be removed if a check fails.
    QFile::setPermissions(bloccato, prima);
    // A file that may not be written is refused; in a folder that may not be written, either the write
    // went through whole or it failed and the old content is still there.
    if (!cartella) QVERIFY2(fallito, "a read-only file is not replaced");
    // In the folder case both outcomes pass, but never a mix: the old bytes after a failure, the
    // new ones whole after a success.
    QCOMPARE(dopo, fallito ? QByteArray("vecchio") : QByteArray("nuovo contenuto"));
}

// Real failures of the system reach the user as the program's own words, the reason first, never the
// system's English text.
void TestUtilita::erroriFileInItaliano_data() {
    // Each row makes its own files and returns the path to use, since some cases need a file or
    // folder in place before the call.
    QTest::addColumn<Preparazione>("prepara");
    QTest::addColumn<int>("modo");      // -1 ScriviFile, else LeggiFile's mode
    QTest::addColumn<bool>("permessi"); // the case needs permissions to stop the user
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("motivo");

    // Path problems give number 75, and denied access gives 70.
    QTest::newRow("scrittura in una cartella mancante")
        << Preparazione([](const QDir& d) { return d.filePath(QStringLiteral("manca/lista.zvm")); }) << -1
        << false << 75 << "percorso inesistente";
    QTest::newRow("scrittura dentro un file") << Preparazione([](const QDir& d) {
        // A plain file named "file", which the returned path then uses as if it were a folder.
        scriviGrezzo(d.filePath(QStringLiteral("file")), "x");
        return d.filePath(QStringLiteral("file/lista.zvm"));
    }) << -1 << false << 75 << "una parte del percorso non è una cartella";
    QTest::newRow("scrittura su una cartella") << Preparazione([](const QDir& d) {
        d.mkdir(QStringLiteral("sotto"));
        return d.filePath(QStringLiteral("sotto"));
    }) << -1 << false << 75 << "è una cartella";
    QTest::newRow("scrittura in una cartella di sola lettura") << Preparazione([](const QDir& d) {
        d.mkdir(QStringLiteral("chiusa"));
        // The owner may list and enter the folder but not create in it, so the write has to fail
        // on access.
        QFile::setPermissions(d.filePath(QStringLiteral("chiusa")), QFile::ReadOwner | QFile::ExeOwner);
        return d.filePath(QStringLiteral("chiusa/lista.zvm"));
    }) << -1 << true << 70 << "accesso negato";
    QTest::newRow("lettura di un file illeggibile") << Preparazione([](const QDir& d) {
        const QString nome = d.filePath(QStringLiteral("segreto.dat"));
        scriviGrezzo(nome, "x");
        // Write-only for the owner, so opening the file to read fails.
        QFile::setPermissions(nome, QFile::WriteOwner);
        return nome;
    }) << 0 << true << 70 << "accesso negato";
    // Mode 1 would create the missing file, but its folder is missing too; the description says
    // "scrivere", because only mode 0 gets "leggere".
    QTest::newRow("creazione in una cartella mancante")
        << Preparazione([](const QDir& d) { return d.filePath(QStringLiteral("manca/Immagini.dat")); }) << 1
        << false << 75 << "percorso inesistente";
}

void TestUtilita::erroriFileInItaliano() {
    QFETCH(Preparazione, prepara);
    QFETCH(int, modo);
    QFETCH(bool, permessi);
    QFETCH(int, numero);
    QFETCH(QString, motivo);
    QTemporaryDir cartella;
    const QString nome = prepara(QDir(cartella.path()));
    std::unique_ptr<SenzaScavalcarePermessi> senzaPermessi;
    // Only rows that rely on permissions drop the ability to pass over them, and the object lives
    // just across the call.
    if (permessi) senzaPermessi = std::make_unique<SenzaScavalcarePermessi>();
    std::optional<Gest_File::ErroreFile> errore;
    try {
        if (modo < 0)
            Gest_File::ScriviFile(nome, "contenuto");
        else
            Gest_File::LeggiFile(nome, modo, LimiteProva);
    } catch (const Gest_File::ErroreFile& e) {
        errore = e;
    }
    // Released before the cleanup below, which changes permissions again.
    senzaPermessi.reset();
    // The folder goes with the test whatever its permissions were.
    for (const QString& voce : QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFile::setPermissions(cartella.filePath(voce),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A permission row that did not fail means this user passes over permissions, which says
    // nothing about the code under test.
    if (!errore && permessi) QSKIP("this user passes over permissions");
    QVERIFY(errore);

    QCOMPARE(errore->numero, numero);
    QCOMPARE(errore->motivo, motivo);
    // "accesso negato" becomes "Accesso negato", since the description starts with the reason.
    const QString Motivo = motivo.left(1).toUpper() + motivo.mid(1);
    // For "lettura di un file illeggibile" this gives "Accesso negato: impossibile leggere il file
    // " followed by the path.
    QCOMPARE(errore->descrizione,
             QStringLiteral("%1: impossibile %2 il file %3")
                 .arg(Motivo, modo == 0 ? QStringLiteral("leggere") : QStringLiteral("scrivere"), nome));
}

void TestUtilita::motivoErroreFile_data() {
    QTest::addColumn<QFileDevice::FileError>("tipo");
    QTest::addColumn<int>("numeroSistema");
    QTest::addColumn<QString>("motivo");
    // Different system numbers can share one reason: ENOSPC and EDQUOT both give "disco pieno",
    // and EACCES and EPERM both give "accesso negato".
    QTest::newRow("disco pieno") << QFileDevice::ResourceError << int(ENOSPC) << "disco pieno";
    QTest::newRow("quota esaurita") << QFileDevice::WriteError << int(EDQUOT) << "disco pieno";
    QTest::newRow("sola lettura") << QFileDevice::OpenError << int(EROFS) << "disco di sola lettura";
    QTest::newRow("accesso negato") << QFileDevice::OpenError << int(EACCES) << "accesso negato";
    QTest::newRow("operazione non permessa") << QFileDevice::OpenError << int(EPERM) << "accesso negato";
    QTest::newRow("nome troppo lungo") << QFileDevice::OpenError << int(ENAMETOOLONG) << "nome troppo lungo";
    QTest::newRow("errore del disco") << QFileDevice::ReadError << int(EIO) << "errore del disco";
    // A number with no reason of its own is shown as it is: 9999 gives "errore di sistema 9999".
    QTest::newRow("numero ignoto") << QFileDevice::WriteError << 9999 << "errore di sistema 9999";
    // Without a number from the system, Qt's kind of error says what it can.
    QTest::newRow("permessi, senza numero") << QFileDevice::PermissionsError << 0 << "accesso negato";
    QTest::newRow("risorse, senza numero")
        << QFileDevice::ResourceError << 0 << "spazio o risorse del sistema esauriti";
    QTest::newRow("scrittura, senza numero") << QFileDevice::WriteError << 0 << "scrittura non riuscita";
    QTest::newRow("sostituzione, senza numero")
        << QFileDevice::RenameError << 0 << "sostituzione del file non riuscita";
    // With no number and no known kind, only the last fallback text is left.
    QTest::newRow("nulla di noto") << QFileDevice::UnspecifiedError << 0 << "errore sconosciuto";
}

void TestUtilita::motivoErroreFile() {
    QFETCH(QFileDevice::FileError, tipo);
    QFETCH(int, numeroSistema);
    QFETCH(QString, motivo);
    QCOMPARE(ErroriFile::motivo(tipo, numeroSistema), motivo);
    // motivoIniziale is motivo with only its first letter raised.
    QCOMPARE(ErroriFile::motivoIniziale(tipo, numeroSistema), motivo.left(1).toUpper() + motivo.mid(1));
}

void TestUtilita::nomeSenzaMaiuscole_data() {
    QTest::addColumn<QStringList>("presenti");
    QTest::addColumn<QString>("chiesto");
    QTest::addColumn<QString>("atteso");
    auto riga = [](const char* nome, const QStringList& presenti, const char* chiesto, const char* atteso) {
        QTest::newRow(nome) << presenti << QString::fromLatin1(chiesto) << QString::fromLatin1(atteso);
    };
    // The lookup ignores letter case but returns the name as it is spelled on disk.
    riga("other case found", {"prog.dat"}, "Prog.dat", "prog.dat");
    riga("upper case found", {"PROG.DAT"}, "prog.dat", "PROG.DAT");
    // An exact match is kept even when other files are present.
    riga("exact name kept", {"Prog.dat", "altro.dat"}, "Prog.dat", "Prog.dat");
    riga("none: name itself", {}, "Prog.dat", "Prog.dat");
    // Only the whole name is matched: "prog.dat.bak" does not stand for "Prog.dat".
    riga("longer name is not a match", {"prog.dat.bak"}, "Prog.dat", "Prog.dat");
}

void TestUtilita::nomeSenzaMaiuscole() {
    QFETCH(QStringList, presenti);
    QFETCH(QString, chiesto);
    QFETCH(QString, atteso);
    QTemporaryDir cartella;
    for (const QString& p : presenti)
        scriviGrezzo(cartella.filePath(p), "x");
    QCOMPARE(Gest_File::nomeSenzaMaiuscole(cartella.filePath(chiesto)), cartella.filePath(atteso));
}

// "Prog.dat" asked, "prog.dat" on disk: both the read and the write go to the existing file.
void TestUtilita::fileConAltreMaiuscole() {
    QTemporaryDir cartella;
    scriviGrezzo(cartella.filePath(QStringLiteral("prog.dat")), "vecchio");
    const QString chiesto = cartella.filePath(QStringLiteral("Prog.dat"));
    QCOMPARE(Gest_File::LeggiFile(chiesto, 0, LimiteProva), QByteArray("vecchio"));
    Gest_File::ScriviFile(chiesto, "nuovo");
    // Only "prog.dat" is listed: the write did not make a second file with the asked spelling.
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"prog.dat"});
    QCOMPARE(contenuto(cartella.filePath(QStringLiteral("prog.dat"))), QByteArray("nuovo"));
}

void TestUtilita::mostraErroreTitolo_data() {
    QTest::addColumn<QString>("argomento");
    QTest::addColumn<QString>("finestraAttiva"); // "": none shown
    QTest::addColumn<QString>("titolo");
    auto riga = [](const char* nome, const char* argomento, const char* attiva, const char* titolo) {
        QTest::newRow(nome) << QString::fromLatin1(argomento) << QString::fromLatin1(attiva)
                            << QString::fromLatin1(titolo);
    };
    // A topic gives "Errore - <topic>"; without one, the active window's caption goes first, as
    // "<caption> - Errore".
    riga("topic", "Collegamento", "", "Errore - Collegamento");
    riga("topic wins over the active window", "Collegamento", "Opzioni", "Errore - Collegamento");
    riga("no topic: active window's caption", "", "Opzioni", "Opzioni - Errore");
}

void TestUtilita::mostraErroreTitolo() {
    QFETCH(QString, argomento);
    QFETCH(QString, finestraAttiva);
    QFETCH(QString, titolo);
    QWidget finestra;
    if (!finestraAttiva.isEmpty()) {
        finestra.setWindowTitle(finestraAttiva);
        finestra.show();
        finestra.activateWindow();
        // Activation arrives through the event loop, so the check retries until it holds.
        QTRY_COMPARE(QApplication::activeWindow(), &finestra);
    }
    // box.viste holds what each box was given, in order; the assertions read the first one.
    ScriptedBoxes box;
    VisErrori::MostraErrore(QStringLiteral("Porta non disponibile"), argomento);
    QCOMPARE(box.viste.size(), 1);
    QCOMPARE(box.viste[0].titolo, titolo);
    QCOMPARE(box.viste[0].testo, QStringLiteral("Porta non disponibile"));
    QCOMPARE(box.viste[0].icona, MessageBoxes::Icona::Critica);
    QCOMPARE(box.viste[0].pulsanti, MessageBoxes::Pulsanti::OK);
}

// A box given its owner takes the owner's caption, whatever window is active, and stands over it.
void TestUtilita::mostraErroreProprietario() {
    QWidget attiva;
    attiva.setWindowTitle(QStringLiteral("Opzioni"));
    attiva.show();
    attiva.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &attiva);
    QWidget proprietario;
    proprietario.setWindowTitle(QStringLiteral("Tarsel"));
    // A control inside the owner window; the box takes the caption "Tarsel" from that window, not
    // "Opzioni" from the active one, and the owner recorded is the window, not the label.
    auto* controllo = new QLabel(&proprietario);
    ScriptedBoxes box;
    VisErrori::MostraErrore(QStringLiteral("x"), QString(), controllo);
    // With a topic, the title comes from the topic even when an owner is given.
    VisErrori::MostraErrore(QStringLiteral("x"), QStringLiteral("Collegamento"), &proprietario);
    QCOMPARE(box.viste.size(), 2);
    QCOMPARE(box.viste[0].titolo, QStringLiteral("Tarsel - Errore"));
    QCOMPARE(box.viste[0].proprietario, &proprietario);
    QCOMPARE(box.viste[1].titolo, QStringLiteral("Errore - Collegamento"));
}

void TestUtilita::mostraErroreNonFallisce() {
    int chiamate = 0;
    // Every box request throws, and MostraErrore must still return to its caller.
    MessageBoxes::installaRisponditore([&](const MessageBoxes::Richiesta&) -> MessageBoxes::Risposta {
        ++chiamate;
        throw std::runtime_error("box non disponibile");
    });
    // Not the program's own kind of failure: it is logged, not hidden.
    QTest::ignoreMessage(QtWarningMsg, "Errore imprevisto: box non disponibile");
    // Stays false if MostraErrore lets the throw out.
    bool uscito = false;
    try {
        VisErrori::MostraErrore(QStringLiteral("x"), QStringLiteral("Collegamento"));
        uscito = true;
    } catch (...) {
    }
    // Cleared before the checks, so a failed check cannot leave the throwing responder in place
    // for later tests.
    MessageBoxes::installaRisponditore({});
    QCOMPARE(chiamate, 1);
    QVERIFY2(uscito, "a failure inside the error box stays inside it");
}

void TestUtilita::abilitaControlli() {
    QWidget padre;
    auto* etichetta = new QLabel(&padre);
    auto* lista = new QListWidget(&padre);
    // An interval of 1 ms, so once enabled the timer ticks well within the QTRY wait below.
    GuardedTimer timer(QStringLiteral("tmrProva"), 1, false, nullptr);
    QSignalSpy scatti(&timer, &GuardedTimer::timer);
    // One list mixes widgets and a timer, and each is handled through QObject*.
    const std::vector<QObject*> controlli = {etichetta, &timer, lista};

    Abilita_Disabilita::AbilitaControlli(true, controlli);
    QVERIFY(etichetta->isEnabled() && lista->isEnabled() && timer.isEnabled());
    QTRY_VERIFY(scatti.count() > 0); // enabled means running

    Abilita_Disabilita::AbilitaControlli(false, controlli);
    QVERIFY(!etichetta->isEnabled() && !lista->isEnabled() && !timer.isEnabled());
}

// A sleeping timer that is woken runs at the next turn of the event loop, not a whole interval later.
void TestUtilita::timerRisvegliato() {
    // A 60-second interval, far past the 5-second waits, so every tick seen here comes from scatta
    // or risveglia.
    GuardedTimer timer(QStringLiteral("tmrProva"), 60000, true, nullptr);
    int scatti = 0;
    connect(&timer, &GuardedTimer::timer, [&] {
        ++scatti;
        // Each tick puts the timer back to sleep once the handler is done.
        timer.dormiDopoQuestoGiro();
    });
    // scatta runs the handler at once: scatti is 1 with no turn of the event loop.
    timer.scatta();
    QCOMPARE(scatti, 1);
    // Once woken, the tick comes through the event loop within the wait, not after 60 seconds.
    timer.risveglia();
    QTRY_COMPARE_WITH_TIMEOUT(scatti, 2, 5000);
    // Asleep again: a wake-up is needed for every further tick.
    timer.risveglia();
    QTRY_COMPARE_WITH_TIMEOUT(scatti, 3, 5000);
}

void TestUtilita::tickDuranteIlGestore_data() {
    QTest::addColumn<int>("cadenza");
    QTest::addColumn<int>("dopo"); // handler runs once the outer one has returned and the loop has turned
    // When the count starts after the handler, the tick that fell due during it is lost; with a
    // fixed cadence it runs once, afterwards.
    QTest::newRow("count afresh: the tick is dropped") << int(GuardedTimer::Cadenza::DopoIlGestore) << 1;
    QTest::newRow("fixed: the tick runs once, right after") << int(GuardedTimer::Cadenza::Fissa) << 2;
}

// A tick that falls due while the handler waits (a nested event loop) comes back into scatta(); the handler
// is never entered twice.
void TestUtilita::tickDuranteIlGestore() {
    QFETCH(int, cadenza);
    QFETCH(int, dopo);
    GuardedTimer timer(QStringLiteral("tmrProva"), 60000, true, nullptr, GuardedTimer::Cadenza(cadenza));
    int scatti = 0;
    bool dentro = false;
    connect(&timer, &GuardedTimer::timer, [&] {
        // Fails if the handler is entered while it is already running.
        QVERIFY(!dentro);
        dentro = true;
        if (++scatti == 1) {
            // Only the first pass makes the nested calls; if a later pass made them too, scatti
            // would grow without end.
            timer.scatta();
            timer.scatta(); // two ticks due still run the handler once
        }
        dentro = false;
    });
    timer.scatta();
    QCOMPARE(scatti, 1);
    // Two turns of the loop give a deferred tick time to run before the count is checked.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(scatti, dopo);
    // Neither cadence leaves the timer disabled.
    QVERIFY(timer.isEnabled());
}

void TestUtilita::timerChiusoDalGestore_data() {
    QTest::addColumn<int>("cadenza");
    QTest::newRow("count afresh") << int(GuardedTimer::Cadenza::DopoIlGestore);
    QTest::newRow("fixed") << int(GuardedTimer::Cadenza::Fissa);
}

// The window that owns a timer may close from the timer's handler; the timer must not touch itself after.
void TestUtilita::timerChiusoDalGestore() {
    QFETCH(int, cadenza);
    // A plain QObject that owns the timer: deleting it deletes the timer as well.
    auto* finestra = new QObject;
    auto* timer =
        new GuardedTimer(QStringLiteral("tmrProva"), 60000, true, finestra, GuardedTimer::Cadenza(cadenza));
    // Becomes null when the timer is deleted, so the test can tell without touching the timer.
    QPointer<GuardedTimer> guardia(timer);
    connect(timer, &GuardedTimer::timer, [finestra] { delete finestra; });
    timer->scatta();
    QVERIFY(guardia.isNull());
    // Any work queued for the deleted timer would run here.
    QCoreApplication::processEvents();
}

void TestUtilita::attesaConLimite_data() {
    QTest::addColumn<int>("limiteMs");
    // From 1 ms up to a second, so both a very short bound and a long one are covered.
    for (int ms : {1, 20, 130, 470, 1000})
        QTest::addRow("%d ms", ms) << ms;
}

// A bounded wait with nothing else going on ends at its bound: the bound alone must wake the last pass,
// even if its timer fires a little early.
void TestUtilita::attesaConLimite() {
    QFETCH(int, limiteMs);
    // Should the wait block past its bound, a watchdog wakes the event loop so the test can fail rather
    // than hang.
    std::atomic<bool> finita = false;
    // Set only if the watchdog had to wake the loop.
    std::atomic<bool> svegliata = false;
    std::thread guardia([&] {
        // The watchdog allows the bound plus five seconds and checks every 10 ms.
        const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs + 5000);
        while (!finita && std::chrono::steady_clock::now() < fine)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!finita) {
            svegliata = true;
            // An empty queued call is enough to wake a loop that is blocked waiting for events.
            QMetaObject::invokeMethod(
                qApp, [] {}, Qt::QueuedConnection);
        }
    });
    QElapsedTimer trascorso;
    trascorso.start();
    // The condition is never met, so attendi can only return at its bound, and it must return
    // false.
    const bool tenuta = Waits::attendi([] { return false; }, limiteMs);
    const qint64 ms = trascorso.elapsed();
    // Set before join, so the watchdog stops polling and its thread ends.
    finita = true;
    guardia.join();
    QVERIFY(!tenuta);
    QVERIFY2(!svegliata, "the wait blocked past its bound");
    // At least the full bound elapsed, so the wait did not end early.
    QVERIFY(ms >= limiteMs);
}

void TestUtilita::mostraControlli() {
    QWidget padre;
    auto* etichetta = new QLabel(&padre);
    auto* lista = new QListWidget(&padre);
    // Hidden first, so showing it is really tested; lista is shown and hidden only by the calls
    // below.
    etichetta->hide();
    const std::vector<QObject*> controlli = {etichetta, lista};

    Abilita_Disabilita::MostraControlli(true, controlli);
    QVERIFY(!etichetta->isHidden() && !lista->isHidden());
    Abilita_Disabilita::MostraControlli(false, controlli);
    QVERIFY(etichetta->isHidden() && lista->isHidden());
}

// An element without the property fails to the caller; the ones before it have already been set.
void TestUtilita::elementoSenzaProprieta() {
    QWidget padre;
    auto* prima = new QLabel(&padre);
    auto* dopo = new QLabel(&padre);
    // A plain QObject has no property for AbilitaControlli to set.
    QObject senza;
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             Abilita_Disabilita::AbilitaControlli(false, {prima, &senza, dopo}));
    // prima was already disabled when the throw came and stays so, with no rollback; dopo is never
    // reached.
    QVERIFY(!prima->isEnabled());
    QVERIFY(dopo->isEnabled());

    GuardedTimer timer(QStringLiteral("tmrProva"), 1000, false, nullptr);
    // A GuardedTimer, which AbilitaControlli accepts, makes MostraControlli throw; prima is hidden
    // before the throw and dopo is not.
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             Abilita_Disabilita::MostraControlli(false, {prima, &timer, dopo}));
    QVERIFY(prima->isHidden());
    QVERIFY(!dopo->isHidden());
}

void TestUtilita::aggiungiElementi() {
    QComboBox combo;
    combo.addItem(QStringLiteral("già"));
    // The items go after the existing one in the given order, not sorted: "b" then "a".
    AggiungiALista::AggiungiElementi(&combo, {QStringLiteral("b"), QStringLiteral("a")});
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(1), QStringLiteral("b"));
    QCOMPARE(combo.itemText(2), QStringLiteral("a"));

    QListWidget lista;
    lista.addItem(QStringLiteral("già"));
    AggiungiALista::AggiungiElementi(&lista, {QStringLiteral("b"), QStringLiteral("a")});
    QCOMPARE(lista.count(), 3);
    QCOMPARE(lista.item(1)->text(), QStringLiteral("b"));
    QCOMPARE(lista.item(2)->text(), QStringLiteral("a"));
}

void TestUtilita::codecGiroCompleto() {
    const QByteArray tutti = tuttiIByte();
    // Every byte value maps to one character, and aByte maps those characters back to the same
    // bytes.
    const QString testo = TextCodec::daByte(tutti);
    QCOMPARE(testo.size(), 256); // one character per byte
    QCOMPARE(mostraHex(TextCodec::aByte(testo)), mostraHex(tutti));
    // Each character outside the code page becomes one '?'.
    QCOMPARE(TextCodec::aByte(QStringLiteral("\u0100\u4E2D")), QByteArray("??")); // outside the code page
}

void TestUtilita::codecCaratteri_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("carattere");
    QTest::newRow("NUL") << 0x00 << 0x0000;
    QTest::newRow("A") << 0x41 << 0x0041;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // An unassigned byte maps to the character of the same value, so the round trip above holds
    // for these bytes too.
    QTest::newRow("unassigned 81") << 0x81 << 0x0081;
    QTest::newRow("S caron") << 0x8A << 0x0160;
    QTest::newRow("unassigned 9D") << 0x9D << 0x009D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("e grave") << 0xE8 << 0x00E8;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

void TestUtilita::codecCaratteri() {
    QFETCH(int, byte);
    QFETCH(int, carattere);
    const QByteArray b(1, char(byte));
    const QString c{QChar(char16_t(carattere))};
    QCOMPARE(TextCodec::daByte(b), c);
    // Each row is checked in both directions.
    QCOMPARE(TextCodec::aByte(c), b);
}

void TestUtilita::avvioNomiOltreILimiti_data() {
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<bool>("avviato"); // reaches the start at all
    // Names are counted in bytes: 255 is the largest one accepted here, and 256 is refused.
    const QString nome255(255, QLatin1Char('n'));
    // Names of 255 bytes, 16 of them: a path of 16 * 256 - 1 bytes.
    QStringList nomi;
    // 16 names of 255 bytes joined by 15 slashes: 16 * 255 + 15 = 4095 bytes.
    for (int i = 0; i < 16; ++i)
        nomi << nome255;
    const QString percorso4095 = nomi.join(QLatin1Char('/'));
    QTest::newRow("a name of 255 bytes") << QStringLiteral("/opt/") + nome255 << true;
    QTest::newRow("a name of 256 bytes") << QStringLiteral("/opt/") + nome255 + QLatin1Char('n') << false;
    QTest::newRow("the last name too long")
        << QStringLiteral("/opt/a/") + nome255 + QLatin1Char('n') << false;
    // A relative path whose first name is too long is refused just as one whose last name is.
    QTest::newRow("a first name too long") << nome255 + QStringLiteral("n/a") << false;
    // A Windows path is one name here, looked for in every folder of PATH.
    QTest::newRow("a Windows path of 255 bytes")
        << QStringLiteral("C:\\") + QString(252, QLatin1Char('n')) << true;
    // "C:\" is 3 characters, so 252 more make 255 bytes and 253 more make 256.
    QTest::newRow("a Windows path of 256 bytes")
        << QStringLiteral("C:\\") + QString(253, QLatin1Char('n')) << false;
    // Counted in the bytes the system is given: two for each of these.
    QTest::newRow("127 two-byte characters") << QStringLiteral("/opt/") + QString(127, QChar(0x436)) << true;
    // 127 of these make 254 bytes, within 255; 128 make 256.
    QTest::newRow("128 two-byte characters") << QStringLiteral("/opt/") + QString(128, QChar(0x436)) << false;
    QTest::newRow("a path of 4095 bytes") << percorso4095 << true;
    // The leading slash adds one byte, and 4096 is refused.
    QTest::newRow("a path of 4096 bytes") << QStringLiteral("/") + percorso4095 << false;
    // Each "n" becomes "n/", so 2048 of them make 4096 bytes of one-byte names: the length of the
    // path alone gets it refused.
    QTest::newRow("a path of 4096 bytes in short names")
        << QString(2048, QLatin1Char('n')).replace(QLatin1Char('n'), QStringLiteral("n/")) << false;
    // Far beyond both limits.
    QTest::newRow("a megabyte") << QStringLiteral("C:\\") + QString(1 << 20, QLatin1Char('n')) << false;
}

void TestUtilita::avvioNomiOltreILimiti() {
    QFETCH(QString, percorso);
    QFETCH(bool, avviato);
    ScriptedProgramStart avvii;
    // A refused path never reaches the start, so avviati stays empty.
    QCOMPARE(ProgramStart::avvia(percorso), avviato);
    QCOMPARE(avvii.avviati.size(), avviato ? 1 : 0);
}

// Widgets are created here, so a full QApplication is needed.
QTEST_MAIN(TestUtilita)
#include "tst_utilita.moc"
