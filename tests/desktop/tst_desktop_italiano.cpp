// The program in Italian on a machine whose locale is not: LANG=C.UTF-8 without LC_ALL and LANGUAGE, no
// locale at all, or English set everywhere. The editor's File > Apri on a program folder that holds a move
// list and a folder: the open dialog shows the folder's type, the file's size and its date in Italian
// ("Cartella", "78 byte", "15/12/26"), never in English ("Folder", "78 bytes", "Dec"). The texts are found on
// the screen as the dialog's list draws them: each drawn here in the dialog's font, black on white, and
// looked for in the dialog's pixels.
#include "DesktopProgramma.h"
#include "DesktopScritte.h"
#include "DesktopTest.h"
#include "common/Twips.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const int AltezzaEditor = twipsInPixel(7530); // the editor's designed client area, under its menu bar
} // namespace

class TestDesktopItaliano : public TestSulDesktop {
    Q_OBJECT
private slots:
    void dialogoFileInItaliano_data();
    void dialogoFileInItaliano();
};

void TestDesktopItaliano::dialogoFileInItaliano_data() {
    // The machine's locale: LANG, LC_ALL, LANGUAGE; "" leaves the variable out.
    QTest::addColumn<QByteArrayList>("ambiente");
    QTest::newRow("C.UTF-8") << QByteArrayList{"C.UTF-8", "", ""};
    QTest::newRow("nessuno") << QByteArrayList{"", "", ""};
    QTest::newRow("inglese") << QByteArrayList{"en_US.UTF-8", "en_US.UTF-8", "en_US:en"};
}

void TestDesktopItaliano::dialogoFileInItaliano() {
    QFETCH(QByteArrayList, ambiente);
    // The program takes its environment from this process's.
    for (const char* variabile : {"LC_MESSAGES", "LC_TIME", "LC_NUMERIC"})
        qunsetenv(variabile);
    const char* const Nomi[] = {"LANG", "LC_ALL", "LANGUAGE"};
    for (int i = 0; i < 3; ++i) {
        if (ambiente[i].isEmpty())
            qunsetenv(Nomi[i]);
        else
            qputenv(Nomi[i], ambiente[i]);
    }

    ProgrammaSulDesktop p;
    QVERIFY2(p.avvia(), qPrintable(p.errore()));
    QVERIFY(QDir(p.cartella()).mkdir(QStringLiteral("liste")));
    QByteArray lista(" 0 \r\nPausa ");
    lista += QByteArray(78 - lista.size() - 2, '1') + "\r\n";
    QVERIFY(p.scrivi(QStringLiteral("giro.zvm"), lista));
    {
        QFile file(p.file(QStringLiteral("giro.zvm")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(10, 0)),
                                 QFileDevice::FileModificationTime));
    }

    p.clicBarra(5);
    const FinestraX editor = p.attendi(QStringLiteral("Tarsel"));
    QVERIFY2(editor.valida() && p.attendiAttiva(editor), qPrintable(p.finestre()));
    QVERIFY2(p.scegliNelMenu(editor, AltezzaEditor, 0, 2), qPrintable(p.finestre())); // File > Apri
    const FinestraX dialogo = p.attendi(QStringLiteral("Apri"));
    QVERIFY2(dialogo.valida() && p.attendiAttiva(dialogo), qPrintable(p.finestre()));

    struct Testo {
        QString italiano, inglese;
    };
    const QList<Testo> testi{{QStringLiteral("Cartella"), QStringLiteral("Folder")},
                             {QStringLiteral("78 byte"), QStringLiteral("78 bytes")},
                             {QStringLiteral("15/12/26"), QStringLiteral("Dec")}};
    QStringList visti;
    // The dialog lists the folder in the background: looked at again until every text is there.
    const bool tutti = QTest::qWaitFor(
        [&] {
            const QImage schermo = p.schermo.cattura(dialogo.area);
            visti.clear();
            bool trovati = true;
            for (const Testo& t : testi) {
                const int it = differenze(schermo, scritta(t.italiano));
                const int en = differenze(schermo, scritta(t.inglese));
                visti
                    << QStringLiteral("\"%1\" %2, \"%3\" %4").arg(t.italiano).arg(it).arg(t.inglese).arg(en);
                trovati = trovati && it <= ScrittaTrovata && en > ScrittaTrovata;
            }
            return trovati;
        },
        10000);
    QVERIFY2(tutti, qPrintable(QStringLiteral("differences: ") + visti.join(QStringLiteral("; "))));

    p.schermo.tasto("Escape");
    QVERIFY2(p.schermo.attendiScomparsa(dialogo.id), qPrintable(p.finestre()));
    QVERIFY2(p.ferma(), qPrintable(p.errore()));
}

DESKTOP_SCRITTE_MAIN(TestDesktopItaliano)
#include "tst_desktop_italiano.moc"
