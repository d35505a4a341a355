// Draws the program's windows offscreen into PNG files, for the README and for reviewing the artwork.
// Usage: cordane-screenshot <output folder>
#include "app/Applicazione.h"
#include "camera/frmEsploraFile.h"
#include "common/MessageBoxes.h"
#include "link/QtSerialPort.h"
#include "common/FileDialogs.h"
#include "movelists/frmEditor.h"
#include "movelists/frmImpCondizioni.h"
#include "movelists/frmProcessor.h"
#include "principale/frmOpzioni.h"
#include "principale/frmPrincipale.h"
#include "principale/frmSchermataIniziale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(CORDANE_VERSIONE));
    const QDir uscita(QDir::current().absoluteFilePath(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));

    // The program's own start-up, in a folder whose settings say not to connect.
    QTemporaryDir cartella;
    QFile prog(QDir(cartella.path()).filePath(QStringLiteral("Prog.dat")));
    if (!prog.open(QIODevice::WriteOnly) || prog.write("0;00:00:00,no,no,no,no") < 0)
        return 1;
    prog.close();
    Applicazione programma(new QtSerialPort);
    programma.principale().impostaCartellaProgramma(cartella.path());
    programma.avvia();
    QApplication::processEvents();
    programma.principale().grab().save(uscita.filePath(QStringLiteral("frmPrincipale.png")));

    frmSchermataIniziale splash;
    splash.show();
    splash.tmrAnimazione_Timer();
    QApplication::processEvents();
    splash.grab().save(uscita.filePath(QStringLiteral("frmSchermataIniziale.png")));

    frmOpzioni opzioni;
    opzioni.show();
    QApplication::processEvents();
    opzioni.grab().save(uscita.filePath(QStringLiteral("frmOpzioni.png")));

    frmEditor* editor = programma.editor();
    for (const char* riga : {"Avanti veloce", "Testa LED tutti on", "Pausa 1500", "Frase 12", "Testa destra 2",
                             "Ripeti 2 volte", "Foto", "Stop"})
        editor->inserisciRiga(QString::fromUtf8(riga));
    editor->lstMosse()->setCurrentRow(3);
    editor->show();
    QApplication::processEvents();
    editor->grab().save(uscita.filePath(QStringLiteral("frmEditor.png")));

    // The explorer with the robot's root listed, as its entries fill the lists. Its opening asks a robot
    // that is not there: the box that says so is answered unseen.
    MessageBoxes::installaRisponditore(
        [](const MessageBoxes::Richiesta&) { return MessageBoxes::Risposta::OK; });
    frmEsploraFile* esploratore = programma.esploratore();
    esploratore->show();
    esploratore->activateWindow();
    QApplication::processEvents();
    for (const char* cartella : {"disk", "mmc", "usb"})
        esploratore->lstCartelle()->addItem(QString::fromLatin1(cartella));
    for (const char* file :
         {"avvio.zvm",  "ballo.zvm",   "foto1.jpg",  "foto2.jpg", "foto3.jpg", "giro.zvm",  "leggimi.txt",
          "log.txt",    "mappa.bin",   "musica.wav", "orvek.cfg", "pinza.zvm", "porta.zvm", "ritorno.zvm",
          "saluto.wav", "sensori.csv", "stanza.jpg", "suoni.dat", "testa.zvm", "voce1.wav", "voce2.wav"})
        esploratore->lstFile()->addItem(QString::fromLatin1(file));
    QApplication::processEvents();
    esploratore->grab().save(uscita.filePath(QStringLiteral("frmEsploraFile.png")));

    // The list processor over a few lists of the folder, some ticked with their conditions.
    const QDir dati(cartella.path());
    for (const char* nome : {"Benvenuto.zvm", "Giro del salotto.zvm", "Pulizia serale.zvm",
                             "Saluto al mattino con musica e luci.zvm", "Ronda notturna.zvm"})
        QFile(dati.filePath(QString::fromUtf8(nome))).open(QIODevice::WriteOnly);
    QFile insieme(dati.filePath(QStringLiteral("Casa.zvp")));
    if (!insieme.open(QIODevice::WriteOnly) ||
        insieme.write(" 4 \r\n\"Benvenuto.zvm\",#TRUE#,\"no,010,no,no,no\"\r\n"
                      "\"Giro del salotto.zvm\",#TRUE#,\"18:30:00,no,no,no,no\"\r\n"
                      "\"Pulizia serale.zvm\",#FALSE#,\"no,no,no,no,1\"\r\n"
                      "\"Ronda notturna.zvm\",#TRUE#,\"23:00:00,101,no,no,no\"\r\n") < 0)
        return 1;
    insieme.close();
    FileDialogs::installaScelta([&](const FileDialogs::Richiesta&) { return insieme.fileName(); });
    frmProcessor* processore = programma.processore();
    processore->mnuFileApri_Click();
    FileDialogs::installaScelta({});
    processore->lstFile()->setCurrentRow(1);
    processore->show();
    QApplication::processEvents();
    processore->grab().save(uscita.filePath(QStringLiteral("frmProcessor.png")));

    frmImpCondizioni condizione(QString(), QStringLiteral("23:00:00,101,no,no,no"),
                                processore->lstFile()->item(3)->text(), dati.filePath(QStringLiteral("Prog.dat")));
    condizione.show();
    QApplication::processEvents();
    condizione.grab().save(uscita.filePath(QStringLiteral("frmImpCondizioni.png")));
    return 0;
}
