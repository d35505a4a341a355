// A named pipe, a device, a socket or a folder where a data file should be: every reader of the program
// answers at once as for a file it cannot read, saying why, and no save replaces it. A reader that opened
// a pipe would wait for a writer for ever, so each case plays in a child process that the test gives up
// on at a limit.
#include "CartellaProgramma.h"
#include "CasoNelFiglio.h"
#include "FakePort.h"
#include "ScriptedBoxes.h"
#include "camera/LibreriaImmagini.h"
#include "common/ErroriFile.h"
#include "common/Gest_File.h"
#include "common/GuardedTimer.h"
#include "movelists/CondizioneAvvio.h"
#include "movelists/CondizionePredefinita.h"
#include "movelists/FileMosse.h"
#include "movelists/FileProcessore.h"
#include "principale/ImpostazioniFile.h"
#include "principale/frmOpzioni.h"
#include "principale/frmPrincipale.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Far beyond what these cases read.
constexpr qint64 LimiteProva = qint64(1) << 20;
const char* const VariabileCasi = "CORDANE_NON_REGOLARI_NEL_FIGLIO";
// A case that does not block ends well within this, even on a loaded machine.
constexpr int LimiteFiglio = 20000;

enum class Tipo { Pipe, LinkAPipe, Dispositivo, Socket, Cartella };

// Puts a thing of that kind under the name in the working folder.
void prepara(Tipo tipo, const QString& nome) {
    const QByteArray percorso = QFile::encodeName(nome);
    switch (tipo) {
    case Tipo::Pipe:
        QVERIFY(::mkfifo(percorso.constData(), 0600) == 0);
        break;
    case Tipo::LinkAPipe:
        QVERIFY(::mkfifo((percorso + ".pipe").constData(), 0600) == 0);
        QVERIFY(QFile::link(nome + QStringLiteral(".pipe"), nome));
        break;
    case Tipo::Dispositivo:
        // A node of its own, like /dev/null: a faulty save run as root replaces this one, never the
        // system's.
        QVERIFY(::mknod(percorso.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0);
        break;
    case Tipo::Socket: {
        sockaddr_un indirizzo{};
        indirizzo.sun_family = AF_UNIX;
        QVERIFY(size_t(percorso.size()) < sizeof(indirizzo.sun_path));
        std::memcpy(indirizzo.sun_path, percorso.constData(), size_t(percorso.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(s >= 0);
        const bool legato = ::bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof(indirizzo)) == 0;
        ::close(s);
        QVERIFY(legato);
        break;
    }
    case Tipo::Cartella:
        QVERIFY(QDir().mkdir(nome));
        break;
    }
}

QString motivoAtteso(Tipo tipo) {
    return tipo == Tipo::Cartella ? QStringLiteral("è una cartella") : ErroriFile::NonRegolare;
}

// The thing is still where it was, not replaced by a file.
void nonSostituito(const QString& nome) {
    QVERIFY2(!QFileInfo(nome).isFile() && QFileInfo(nome).exists(), qPrintable(nome));
}

// One reader: the files it takes, made of the case's kind, and what it must answer.
struct Lettore {
    QStringList file;
    std::function<void(Tipo)> verifica;
};

template <class F> void erroreDiFile(F&& f, Tipo tipo) {
    try {
        f();
    } catch (const Gest_File::ErroreFile& e) {
        QVERIFY(!e.mancante());
        QCOMPARE(e.motivo, motivoAtteso(tipo));
        return;
    }
    QFAIL("read or written as if it were a file");
}

const QString Dati = QStringLiteral("dati.dat");
const QString Prog = ImpostazioniFile::FileProg;
const QString Porta = ImpostazioniFile::FilePorta;

QMap<QString, Lettore> lettori() {
    QMap<QString, Lettore> l;
    l[QStringLiteral("LeggiFile")] = {{Dati}, [](Tipo t) {
                                          erroreDiFile([] { Gest_File::LeggiFile(Dati, 0, LimiteProva); }, t);
                                          erroreDiFile([] { Gest_File::LeggiFile(Dati, 1, LimiteProva); }, t);
                                      }};
    l[QStringLiteral("ScriviFile")] = {{Dati}, [](Tipo t) {
                                           erroreDiFile([] { Gest_File::ScriviFile(Dati, "nuovo"); }, t);
                                           nonSostituito(Dati);
                                       }};
    l[QStringLiteral("Prog.dat all'avvio")] = {
        {Prog}, [](Tipo t) { erroreDiFile([] { ImpostazioniFile::LeggiProg(); }, t); }};
    l[QStringLiteral("condizione predefinita")] = {
        {Prog}, [](Tipo) { QCOMPARE(CondizionePredefinita::Leggi(), CondizioneAvvio::Predefinita); }};
    l[QStringLiteral("condizione predefinita scritta")] = {
        {Prog}, [](Tipo t) {
            QString errore;
            QVERIFY(!CondizionePredefinita::Scrivi(QStringLiteral("no,010,no,no,no"), &errore));
            QVERIFY2(errore.startsWith(ErroriFile::iniziale(motivoAtteso(t))), qPrintable(errore));
            nonSostituito(Prog);
        }};
    l[QStringLiteral("collegamento automatico scritto")] = {
        {Prog}, [](Tipo t) {
            erroreDiFile([] { ImpostazioniFile::ScriviCollegaAut(false); }, t);
            nonSostituito(Prog);
        }};
    l[QStringLiteral("lista di mosse")] = {
        {QStringLiteral("giro.zvm")}, [](Tipo t) {
            const FileMosse::Lettura lettura = FileMosse::leggi(QStringLiteral("giro.zvm"));
            QVERIFY(!lettura.riuscito);
            QVERIFY2(lettura.descrizione.contains(motivoAtteso(t), Qt::CaseInsensitive),
                     qPrintable(lettura.descrizione));
        }};
    l[QStringLiteral("insieme di liste")] = {
        {QStringLiteral("casa.zvp")}, [](Tipo t) {
            const FileProcessore::Lettura lettura = FileProcessore::Leggi(QStringLiteral("casa.zvp"));
            QVERIFY2(lettura.errore.contains(motivoAtteso(t), Qt::CaseInsensitive),
                     qPrintable(lettura.errore));
        }};
    l[QStringLiteral("libreria di immagini")] = {
        {QStringLiteral("Immagini.dat")}, [](Tipo t) {
            LibreriaImmagini libreria;
            QString motivo;
            QVERIFY(!libreria.Carica(QStringLiteral("Immagini.dat"), &motivo));
            QVERIFY2(motivo.contains(motivoAtteso(t), Qt::CaseInsensitive), qPrintable(motivo));
        }};
    // The options dialog as opened and confirmed: as without both files, and the box says why neither
    // was saved.
    l[QStringLiteral("opzioni")] = {
        {Porta, Prog}, [](Tipo t) {
            ScriptedBoxes box;
            frmOpzioni d;
            d.show();
            QVERIFY(d.lblAttenzionePorta()->isVisible());
            QVERIFY(d.opzCollegaAut()->isChecked());
            QTest::mouseClick(d.findChild<QPushButton*>("pulOK"), Qt::LeftButton);
            QCOMPARE(box.viste.size(), 1);
            QVERIFY2(box.viste[0].testo.startsWith(ErroriFile::iniziale(motivoAtteso(t))),
                     qPrintable(box.viste[0].testo));
            nonSostituito(Porta);
            nonSostituito(Prog);
        }};
    // Connetti reads the port number: the error box of the link, and no connection.
    l[QStringLiteral("Connetti")] = {
        {Porta}, [](Tipo t) {
            ScriptedBoxes box;
            frmPrincipale finestra(new FakePort);
            finestra.tmrChiusuraAutomatica()->setEnabled(false);
            finestra.show();
            finestra.pulConnetti_Click();
            QVERIFY(!finestra.connesso());
            QCOMPARE(box.viste.size(), 1);
            QCOMPARE(box.viste[0].titolo, QStringLiteral("Errore - Collegamento"));
            QVERIFY2(box.viste[0].testo.startsWith(ErroriFile::iniziale(motivoAtteso(t))),
                     qPrintable(box.viste[0].testo));
        }};
    return l;
}

void tabella() {
    QTest::addColumn<QString>("lettore");
    QTest::addColumn<int>("tipo");
    const QList<QPair<Tipo, const char*>> tipi = {{Tipo::Pipe, "named pipe"},
                                                  {Tipo::LinkAPipe, "link to a named pipe"},
                                                  {Tipo::Dispositivo, "device"},
                                                  {Tipo::Socket, "socket"},
                                                  {Tipo::Cartella, "folder"}};
    const QStringList nomi = lettori().keys();
    for (const QString& nome : nomi)
        for (const auto& [tipo, testo] : tipi)
            QTest::addRow("%s, %s", qPrintable(nome), testo) << nome << int(tipo);
}
} // namespace

class CasiNelFiglio : public QObject {
    Q_OBJECT
private slots:
    void caso_data() { tabella(); }
    void caso() {
        QFETCH(QString, lettore);
        QFETCH(int, tipo);
        if (Tipo(tipo) == Tipo::Dispositivo && geteuid() != 0) QSKIP("only root may make a device node");
        CartellaProgramma cartella;
        const Lettore l = lettori().value(lettore);
        for (const QString& nome : l.file) {
            prepara(Tipo(tipo), nome);
            if (QTest::currentTestFailed()) return;
        }
        l.verifica(Tipo(tipo));
    }
};

class TestFileNonRegolari : public QObject {
    Q_OBJECT
private slots:
    void ogniLettore_data() { tabella(); }
    void ogniLettore() {
        const QString caso = QStringLiteral("caso:") + QString::fromUtf8(QTest::currentDataTag());
        const EsitoFiglio esito = eseguiNelFiglio(VariabileCasi, caso, LimiteFiglio);
        QVERIFY2(
            esito.finito,
            qPrintable(QStringLiteral("still blocked after %1 ms:\n%2").arg(LimiteFiglio).arg(esito.uscita)));
        if (esito.uscita.contains(QStringLiteral("SKIP   : CasiNelFiglio::caso(")))
            QSKIP(qPrintable(
                esito.uscita.section(QStringLiteral("SKIP   : "), 1).section(QLatin1Char('\n'), 0, 1)));
        QVERIFY2(esito.codice == 0, qPrintable(esito.uscita));
        QVERIFY2(esito.uscita.contains(QStringLiteral("PASS   : CasiNelFiglio::caso(")),
                 qPrintable(esito.uscita));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(VariabileCasi))
        return MainDiProva::avvia<CasiNelFiglio, QApplication>(argc, argv, __FILE__);
    return MainDiProva::avvia<TestFileNonRegolari, QApplication>(argc, argv, __FILE__);
}

#include "tst_file_non_regolari.moc"
