// The real file dialogs, offscreen: "Apri un programma..." lists the programs of a folder and the folders
// to walk into, and nothing else; a name typed by hand still goes through. With Qt's translation loaded
// the dialogs and the standard menus speak Italian; without it the program goes on in Qt's own texts.
#include "FileDiProva.h"
#include "QuandoAppare.h"
#include "app/TraduzioneQt.h"
#include "common/FileDialogs.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
const QFile::Permissions Lettura = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions Esecuzione = Lettura | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

void crea(const QString& percorso, QFile::Permissions permessi) {
    scriviGrezzo(percorso, "#!/bin/sh\n");
    QVERIFY(QFile::setPermissions(percorso, permessi));
}

// What the dialog's list shows of the folder it stands in, once the folder has been read whole
// (`voci` entries, whatever the filter keeps of them), in alphabetical order.
QStringList elencati(QFileDialog& dialogo, int voci) {
    auto* modello = dialogo.findChild<QFileSystemModel*>();
    auto* lista = dialogo.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!modello || !lista) return {QStringLiteral("<nessuna lista>")};
    const QString cartella = dialogo.directory().absolutePath();
    if (!QTest::qWaitFor([&] { return modello->rowCount(modello->index(cartella)) == voci; }))
        return {QStringLiteral("<cartella non letta>")};
    QCoreApplication::processEvents();
    QStringList nomi;
    const QAbstractItemModel* vista = lista->model();
    for (int i = 0; i < vista->rowCount(lista->rootIndex()); ++i)
        nomi << vista->index(i, 0, lista->rootIndex()).data().toString();
    nomi.sort();
    return nomi;
}

void scriviEInvia(QFileDialog& dialogo, const QString& testo) {
    auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nome);
    nome->setText(testo);
    QTest::keyClick(nome, Qt::Key_Return);
}
} // namespace

class TestDialoghiFile : public QObject {
    Q_OBJECT
private slots:
    void apriProgramma();
    void traduzioneMancante();
    void finestraInItaliano();
};

// A folder holding a program script and a compiled program (both runnable), a Windows program and a text
// (neither runnable), and a folder with another program in it.
void TestDialoghiFile::apriProgramma() {
    QTemporaryDir radice;
    const QDir cartella(radice.path());
    crea(cartella.filePath(QStringLiteral("mio prog.sh")), Esecuzione);
    crea(cartella.filePath(QStringLiteral("compilato")), Esecuzione);
    crea(cartella.filePath(QStringLiteral("prog.exe")), Lettura);
    crea(cartella.filePath(QStringLiteral("not_exec.txt")), Lettura);
    QVERIFY(cartella.mkdir(QStringLiteral("sotto")));
    crea(cartella.filePath(QStringLiteral("sotto/altro")), Esecuzione);
    crea(cartella.filePath(QStringLiteral("sotto/leggimi")), Lettura);

    QStringList inRadice, inSotto;
    QuandoAppare<QFileDialog> dialogo([&](QFileDialog& d) {
        inRadice = elencati(d, 5);
        // Into the folder as a user gets there by typing its path.
        scriviEInvia(d, cartella.filePath(QStringLiteral("sotto")));
        inSotto = elencati(d, 2);
        // A name the list does not show, typed by hand, is still taken.
        scriviEInvia(d, QStringLiteral("leggimi"));
    });
    const QString scelto =
        FileDialogs::scegli(FileDialogs::Tipo::ApriProgramma, nullptr, QStringLiteral("Apri un programma..."),
                            QStringLiteral("Applicazioni|*.exe"), radice.path());

    QCOMPARE(inRadice, (QStringList{"compilato", "mio prog.sh", "sotto"}));
    QCOMPARE(inSotto, QStringList{"altro"});
    QCOMPARE(scelto, cartella.filePath(QStringLiteral("sotto/leggimi")));
}

// Run first, before the translation is in: a folder without it leaves Qt's texts as they are.
void TestDialoghiFile::traduzioneMancante() {
    QTemporaryDir vuota;
    QVERIFY(!TraduzioneQt::installa(*QCoreApplication::instance(), vuota.path()));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

void TestDialoghiFile::finestraInItaliano() {
    QVERIFY(TraduzioneQt::installa(*QCoreApplication::instance()));

    QFileDialog dialogo(nullptr, QStringLiteral("Salva"), QDir::tempPath());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.show();
    QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Cerca in:"));
    QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(),
             QStringLiteral("&Nome del file:"));
    auto* pulsanti = dialogo.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(pulsanti->button(QDialogButtonBox::Save)->text(), QStringLiteral("&Salva"));
    QCOMPARE(pulsanti->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
    // The type of a folder in the detailed list, which Qt's own translation lacks.
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
             QStringLiteral("Cartella"));

    QLineEdit casella;
    casella.setText(QStringLiteral("testo"));
    const std::unique_ptr<QMenu> menu(casella.createStandardContextMenu());
    QStringList voci;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) voci << a->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(voci.contains(QStringLiteral("&Copia")) && voci.contains(QStringLiteral("&Incolla")),
             qPrintable(voci.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestDialoghiFile)
#include "tst_dialoghi_file.moc"
