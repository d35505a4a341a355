// Draws the program's windows offscreen into PNG files, for the README and for reviewing the artwork.
// Usage: cordane-screenshot <output folder>
#include "app/Applicazione.h"
#include "camera/LibreriaImmagini.h"
#include "camera/frmCamera.h"
#include "camera/frmImmaginiAcquisite.h"
#include "common/FileDialogs.h"
#include "common/GuardedTimer.h"
#include "common/MessageBoxes.h"
#include "esploratore/frmEsploraFile.h"
#include "link/Collegamento.h"
#include "link/QtSerialPort.h"
#include "link/SerialPort.h"
#include "link/VistaCollegamento.h"
#include "movelists/frmEditor.h"
#include "movelists/frmImpCondizioni.h"
#include "movelists/frmProcessor.h"
#include "principale/frmOpzioni.h"
#include "principale/frmPrincipale.h"
#include "principale/frmSchermataIniziale.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QTemporaryDir>

namespace {
// A robot that answers at once and sends nothing: enough for the camera to start its video.
class PortaMuta : public SerialPort {
public:
    void setPortNumber(int numero) override { m_numero = numero; }
    int portNumber() const override { return m_numero; }
    void open() override { m_aperta = true; }
    bool isOpen() const override { return m_aperta; }
    void close() override { m_aperta = false; }
    void write(const QByteArray&) override {}
    QByteArray readAll() override { return {}; }
    // The counter is mutable because waitingCount is const; it returns 1, 2, 3… on successive
    // calls, so any check for waiting bytes passes at once.
    int waitingCount() const override { return ++m_conteggio; } // every look sees an answer
    void discardInput() override {}

private:
    int m_numero = 1;
    bool m_aperta = false;
    mutable int m_conteggio = 0;
};

// RGB565 of a camera picture: a sky over a meadow, with a chessboard lying in it.
quint16 pixelCartolina(int c, int r) {
    // This 8×6 block (columns 50–57, rows 30–35) matches the "Scacchiera" record built below, so
    // the camera finds that library picture in the frame.
    const bool scacchi = c >= 50 && c < 58 && r >= 30 && r < 36;
    // The squares alternate by the parity of c + r: (50, 30) sums to 80, which is even, so it is
    // white (0xFFFF).
    if (scacchi) return ((c + r) % 2) ? 0x0000 : 0xFFFF;
    // Sky rows 1–27 use 5 bits of red, 6 of green and 5 of blue. For example, r = 10 gives red 5,
    // green 30 and blue 31; green peaks at 47, which stays within 6 bits.
    if (r < 28) return quint16(((r / 2) << 11) | ((20 + r) << 5) | 31);
    // For the meadow, red grows with the column and green falls with the row: c = 16, r = 40 gives
    // red 6, green 34, blue 4. At r = 60, green is down to 24.
    return quint16(((4 + c / 8) << 11) | ((40 - (r - 28) / 2) << 5) | 4);
}

// Builds one 80-pixel camera row, with 1-based columns and each pixel sent high byte first, so 160
// bytes.
QByteArray rigaCartolina(int r) {
    QByteArray b;
    for (int c = 1; c <= 80; ++c) {
        const quint16 v = pixelCartolina(c, r);
        b += char(v >> 8);
        b += char(v & 0xFF);
    }
    return b;
}

// A library record is the quoted name, the width and the height, then w×h colours. Each colour is
// decoded by Video::CalcolaColore from the same byte pair that rigaCartolina sends. For example,
// "Scacchiera",8,6 is followed by 48 values.
QByteArray recordDaCartolina(const QByteArray& nome, int x, int y, int w, int h) {
    QByteArray r = '"' + nome + "\"," + QByteArray::number(w) + ',' + QByteArray::number(h);
    for (int riga = y; riga < y + h; ++riga)
        for (int c = x; c < x + w; ++c) {
            const quint16 v = pixelCartolina(c, riga);
            r += ',' + QByteArray::number(Video::CalcolaColore(uchar(v >> 8), uchar(v & 0xFF)));
        }
    return r;
}
} // namespace

int main(int argc, char* argv[]) {
    // This must be set before QApplication is built, because the platform plugin is chosen in its
    // constructor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(CORDANE_VERSIONE));
    // With no argument, the path is empty and the PNGs land in the current folder.
    const QDir uscita(
        QDir::current().absoluteFilePath(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));

    // The program's own start-up, in a folder whose settings say not to connect.
    QTemporaryDir cartella;
    // Prog.dat has to exist before avvia(), so that start-up reads these settings; if it cannot be
    // written, the tool exits with 1.
    QFile prog(QDir(cartella.path()).filePath(QStringLiteral("Prog.dat")));
    if (!prog.open(QIODevice::WriteOnly) || prog.write("0;00:00:00,no,no,no,no") < 0) return 1;
    prog.close();
    Applicazione programma(new QtSerialPort);
    programma.principale().impostaCartellaProgramma(cartella.path());
    programma.avvia();
    // Lets pending layout and paint events run so grab() sees the finished window; each later
    // processEvents call does the same.
    QApplication::processEvents();
    programma.principale().grab().save(uscita.filePath(QStringLiteral("frmPrincipale.png")));

    frmSchermataIniziale splash;
    splash.show();
    // The first frame of the wait animation, as its first tick draws it.
    splash.tmrAnimazione()->setEnabled(true);
    splash.tmrAnimazione()->scatta();
    splash.tmrAnimazione()->setEnabled(false);
    QApplication::processEvents();
    splash.grab().save(uscita.filePath(QStringLiteral("frmSchermataIniziale.png")));

    frmOpzioni opzioni;
    opzioni.show();
    QApplication::processEvents();
    opzioni.grab().save(uscita.filePath(QStringLiteral("frmOpzioni.png")));

    frmEditor* editor = programma.editor();
    for (const char* riga : {"Avanti veloce", "Testa LED tutti on", "Pausa 1500", "Frase 12",
                             "Testa destra 2", "Ripeti 2 volte", "Foto", "Stop"})
        editor->inserisciRiga(QString::fromUtf8(riga));
    // Selects model row 3 so the screenshot shows a highlighted move.
    editor->lstMosse()->setCurrentIndex(editor->lstMosse()->model()->index(3, 0));
    editor->show();
    QApplication::processEvents();
    editor->grab().save(uscita.filePath(QStringLiteral("frmEditor.png")));

    // The camera showing a frame, the chessboard of the library found in it; the acquired pictures.
    LibreriaImmagini libreria;
    // Records are separated by '\r'. Each rectangle lies inside the 80×60 picture: "Cielo" is in
    // the sky rows, "Prato" in the meadow rows, "Scacchiera" on the chessboard.
    libreria.CaricaDati(recordDaCartolina("Cielo", 10, 5, 12, 8) + '\r' +
                        recordDaCartolina("Scacchiera", 50, 30, 8, 6) + '\r' +
                        recordDaCartolina("Prato", 20, 45, 16, 10));
    VistaCollegamento vista;
    // PortaMuta stands in for the robot, so the camera never waits on a real port.
    Collegamento collegamento(new PortaMuta, vista);
    // Opening the port makes isOpen() true before the camera form loads.
    collegamento.COM().open();
    ContestoCamera contesto;
    // The camera context reports camera mode as always on and ignores requests to change it.
    contesto.ModoCamera = [] { return true; };
    contesto.impostaModoCamera = [](bool) {};
    contesto.libreria = &libreria;
    frmCamera camera(collegamento, contesto);
    camera.Form_Load();
    camera.show();
    QApplication::processEvents();
    // Feeds rows 1–60 in order, the same numbering pixelCartolina uses, building the whole frame.
    for (int r = 1; r <= 60; ++r)
        camera.CalcolaRiga(rigaCartolina(r));
    QApplication::processEvents();
    camera.grab().save(uscita.filePath(QStringLiteral("frmCamera.png")));

    frmImmaginiAcquisite acquisite(libreria);
    acquisite.show();
    QAbstractItemModel* voci = acquisite.lstImgAcquisite()->model();
    // Ticks row 1 and selects a different row, 2, so both a checkbox and a selection show.
    voci->setData(voci->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    acquisite.lstImgAcquisite()->setCurrentIndex(voci->index(2, 0));
    QApplication::processEvents();
    acquisite.grab().save(uscita.filePath(QStringLiteral("frmImmaginiAcquisite.png")));
    // The explorer with the robot's root listed, as its entries fill the lists. Its opening asks a robot
    // that is not there: the box that says so is answered unseen.
    MessageBoxes::installaRisponditore(
        [](const MessageBoxes::Richiesta&) { return MessageBoxes::Risposta::OK; });
    frmEsploraFile* esploratore = programma.esploratore();
    esploratore->show();
    esploratore->activateWindow();
    QApplication::processEvents();
    // With no robot answering, the folder and file lists are filled by hand after show().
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
    // Empty list files are created so the processor finds them in the folder; only four of them
    // are named in Casa.zvp.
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
    // The file dialog is bypassed by answering with Casa.zvp's path; the lambda captures insieme
    // by reference, which is still alive when the menu action runs.
    FileDialogs::installaScelta([&](const FileDialogs::Richiesta&) { return insieme.fileName(); });
    frmProcessor* processore = programma.processore();
    processore->findChild<QAction*>(QStringLiteral("mnuFileApri"))->trigger();
    // Clears the chooser so later file dialogs behave normally again.
    FileDialogs::installaScelta({});
    // Row 1 is selected so the shot shows a current entry.
    processore->lstFile()->setCurrentRow(1);
    processore->show();
    QApplication::processEvents();
    processore->grab().save(uscita.filePath(QStringLiteral("frmProcessor.png")));

    // The condition editor opens in line mode on the same condition string written for "Ronda
    // notturna.zvm", with item 3's text and the folder's Prog.dat.
    frmImpCondizioni condizione(frmImpCondizioni::Modo::Riga, QStringLiteral("23:00:00,101,no,no,no"),
                                processore->lstFile()->item(3)->text(),
                                dati.filePath(QStringLiteral("Prog.dat")));
    condizione.show();
    QApplication::processEvents();
    condizione.grab().save(uscita.filePath(QStringLiteral("frmImpCondizioni.png")));
    return 0;
}
