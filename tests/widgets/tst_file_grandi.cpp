// A data file far bigger than memory (a sparse one costs no disk), or just over what its reader takes:
// every reader refuses it by its size, as a file it cannot read, saying why and naming it, and nothing
// replaces it. A reader that tried to hold it would end the program, so each case plays in a child
// process of its own and only its row fails.
#include "CartellaProgramma.h"
#include "CasoNelFiglio.h"
#include "FakePort.h"
#include "ScriptedBoxes.h"
#include "app/Applicazione.h"
#include "camera/LibreriaImmagini.h"
#include "common/Gest_File.h"
#include "common/GuardedTimer.h"
#include "link/FilePortaCOM.h"
#include "link/VocePorta.h"
#include "movelists/CondizioneAvvio.h"
#include "movelists/CondizionePredefinita.h"
#include "movelists/FileProcessore.h"
#include "principale/ImpostazioniFile.h"
#include "principale/frmOpzioni.h"
#include "principale/frmPrincipale.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>
#include <functional>

namespace {
const char* const VariabileCasi = "CORDANE_FILE_GRANDI_NEL_FIGLIO";
// Refusing a file by its size takes no time; reading one just over a limit takes a second or two.
constexpr int LimiteFiglio = 60000;
constexpr qint64 CentoGB = qint64(100) << 30;

const QString Porta = ImpostazioniFile::FilePorta;
const QString Prog = ImpostazioniFile::FileProg;
const QString Libreria = QStringLiteral("Immagini.dat");
const QString Insieme = QStringLiteral("casa.zvp");

QString troppoGrande(const QString& oltre, const QString& nome) {
    return QStringLiteral("File troppo grande (oltre %1): impossibile leggere il file %2").arg(oltre, nome);
}

// One reader: the file it takes, the largest it reads (0: it reads only the file's start), and what it
// must answer.
struct Lettore {
    QString file;
    qint64 massimo;
    std::function<void()> verifica;
};

QMap<QString, Lettore> lettori() {
    QMap<QString, Lettore> l;
    // Connetti reads the port number: the link's error box, and no connection.
    l[QStringLiteral("Connetti")] = {
        Porta, FilePortaCOM::DimensioneMassima, [] {
            ScriptedBoxes box;
            frmPrincipale finestra(new FakePort);
            finestra.tmrChiusuraAutomatica()->setEnabled(false);
            finestra.show();
            finestra.pulConnetti_Click();
            QVERIFY(!finestra.connesso());
            QCOMPARE(box.viste.size(), 1);
            QCOMPARE(box.viste[0].titolo, QStringLiteral("Errore - Collegamento"));
            QCOMPARE(box.viste[0].testo,
                     troppoGrande(QStringLiteral("1 MB"), Porta) + QStringLiteral(" (7)"));
        }};
    // The options dialog opens as without a port file.
    l[QStringLiteral("opzioni")] = {Porta, FilePortaCOM::DimensioneMassima, [] {
                                        ScriptedBoxes box;
                                        frmOpzioni d;
                                        d.show();
                                        QVERIFY(d.lblAttenzionePorta()->isVisible());
                                        QCOMPARE(d.voce()->testo(), QStringLiteral("1"));
                                        QVERIFY(d.opzCollegaAut()->isChecked());
                                        QVERIFY(box.viste.isEmpty());
                                    }};
    l[QStringLiteral("insieme di liste")] = {
        Insieme, FileProcessore::DimensioneMassima, [] {
            const FileProcessore::Lettura lettura = FileProcessore::Leggi(Insieme);
            QCOMPARE(lettura.errore, troppoGrande(QStringLiteral("64 MB"), Insieme));
            QVERIFY(lettura.record.isEmpty());
        }};
    // The whole program starts with an empty picture library and shows its main window.
    l[QStringLiteral("libreria all'avvio")] = {
        Libreria, LibreriaImmagini::DimensioneMassima, [] {
            QFile prog(Prog);
            QVERIFY(prog.open(QIODevice::WriteOnly) && prog.write("0;") == 2);
            prog.close();
            Applicazione app(new FakePort);
            app.principale().impostaCartellaProgramma(QDir::currentPath());
            app.avvia();
            QVERIFY(app.principale().isVisible());
            QCOMPARE(app.libreriaImmagini().conta(), 0);
            // The library as the start-up reads it, with the reason.
            LibreriaImmagini libreria;
            QString motivo;
            QVERIFY(!libreria.Carica(Libreria, &motivo));
            QCOMPARE(motivo, troppoGrande(QStringLiteral("512 MB"), Libreria));
        }};
    // Storing a picture says why it cannot, and writes no shorter library over the one it could not read.
    l[QStringLiteral("immagine memorizzata")] = {
        Libreria, LibreriaImmagini::DimensioneMassima, [] {
            LibreriaImmagini libreria;
            libreria.Carica(Libreria);
            const LibreriaImmagini::Esito esito =
                libreria.Memorizza(Libreria, QStringLiteral("Gatto"), "1,1,5");
            QCOMPARE(esito.tipo, LibreriaImmagini::Esito::Tipo::FileNonLeggibile);
            QCOMPARE(esito.motivo, troppoGrande(QStringLiteral("512 MB"), Libreria));
            QCOMPARE(libreria.conta(), 0);
        }};
    // Rewriting Prog.dat would search and copy it whole: refused, and the file kept.
    l[QStringLiteral("collegamento automatico scritto")] = {
        Prog, ImpostazioniFile::DimensioneMassimaProg, [] {
            try {
                ImpostazioniFile::ScriviCollegaAut(false);
            } catch (const Gest_File::ErroreFile& e) {
                QCOMPARE(e.descrizione, troppoGrande(QStringLiteral("64 MB"), Prog));
                return;
            }
            QFAIL("rewritten");
        }};
    l[QStringLiteral("condizione predefinita scritta")] = {
        Prog, ImpostazioniFile::DimensioneMassimaProg, [] {
            QString errore;
            QVERIFY(!CondizionePredefinita::Scrivi(QStringLiteral("no,010,no,no,no"), &errore));
            QCOMPARE(errore, troppoGrande(QStringLiteral("64 MB"), Prog));
        }};
    // Prog.dat's readers take only its start: the flag reads as no number, the condition as the default.
    l[QStringLiteral("Prog.dat")] = {Prog, 0, [] {
                                         std::optional<QByteArray> inizio = ImpostazioniFile::LeggiProg();
                                         QVERIFY(inizio && inizio->size() <= ImpostazioniFile::LungoProg);
                                         QVERIFY(!ImpostazioniFile::collegaAllAvvio(inizio));
                                         QCOMPARE(CondizionePredefinita::Leggi(),
                                                  CondizioneAvvio::Predefinita);
                                     }};
    return l;
}

void tabella() {
    QTest::addColumn<QString>("lettore");
    QTest::addColumn<qint64>("dimensione");
    const QMap<QString, Lettore> l = lettori();
    for (auto it = l.cbegin(); it != l.cend(); ++it) {
        QTest::addRow("%s, 100 GB", qPrintable(it.key())) << it.key() << CentoGB;
        if (it->massimo > 0)
            QTest::addRow("%s, un byte oltre il limite", qPrintable(it.key())) << it.key() << it->massimo + 1;
    }
}
} // namespace

class CasiNelFiglio : public QObject {
    Q_OBJECT
private slots:
    void caso_data() { tabella(); }
    void caso() {
        QFETCH(QString, lettore);
        QFETCH(qint64, dimensione);
        CartellaProgramma cartella;
        const Lettore l = lettori().value(lettore);
        QFile f(l.file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(dimensione));
        f.close();
        l.verifica();
        QCOMPARE(QFileInfo(l.file).size(), dimensione);
    }
};

class TestFileGrandi : public QObject {
    Q_OBJECT
private slots:
    void ogniLettore_data() { tabella(); }
    void ogniLettore() {
        const QString caso = QStringLiteral("caso:") + QString::fromUtf8(QTest::currentDataTag());
        const EsitoFiglio esito = eseguiNelFiglio(VariabileCasi, caso, LimiteFiglio);
        QVERIFY2(
            esito.finito,
            qPrintable(QStringLiteral("still running after %1 ms:\n%2").arg(LimiteFiglio).arg(esito.uscita)));
        QVERIFY2(esito.codice == 0, qPrintable(esito.uscita));
        QVERIFY2(esito.uscita.contains(QStringLiteral("PASS   : CasiNelFiglio::caso(")),
                 qPrintable(esito.uscita));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(VariabileCasi))
        return MainDiProva::avvia<CasiNelFiglio, QApplication>(argc, argv, __FILE__);
    return MainDiProva::avvia<TestFileGrandi, QApplication>(argc, argv, __FILE__);
}

#include "tst_file_grandi.moc"
