// Draws the program's windows offscreen into PNG files, for the README and for reviewing the artwork.
// Usage: cordane-screenshot <output folder>
#include "app/Applicazione.h"
#include "link/QtSerialPort.h"
#include "movelists/frmEditor.h"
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
    return 0;
}
