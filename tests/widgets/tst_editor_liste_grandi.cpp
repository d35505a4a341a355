// Big move lists opened in the editor: millions of lines leave the event loop turning (the link's polls
// with it), a read that takes a while shows how far it got and its Annulla leaves the list as it was, and
// a file too big to hold is refused by its size with the usual error box (in a child process: it used to
// end the program).
#include "CasoNelFiglio.h"
#include "EditorDiProva.h"
#include "movelists/CaricamentoMosse.h"

#include <QLabel>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSemaphore>

namespace {
constexpr char VariabileCasi[] = "CORDANE_CASI_LISTE_GRANDI";
constexpr int LimiteFiglio = 120000;

// The largest pause between two ticks of a short timer, and how many ticks there were.
struct Battito {
    QTimer timer;
    QElapsedTimer orologio;
    qint64 ultimo = 0;
    qint64 pausaMassima = 0;
    int battiti = 0;
    Battito() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 ora = orologio.elapsed();
            pausaMassima = qMax(pausaMassima, ora - ultimo);
            ultimo = ora;
            ++battiti;
        });
        orologio.start();
        timer.start();
    }
};

struct LettoreInstallato {
    explicit LettoreInstallato(CaricamentoMosse::Lettore l) {
        CaricamentoMosse::installaLettore(std::move(l));
    }
    ~LettoreInstallato() { CaricamentoMosse::installaLettore({}); }
};
} // namespace

class TestEditorListeGrandi : public QObject {
    Q_OBJECT
private slots:
    void milioniDiRighe();
    void annullato();
    void fileEnorme();
};

void TestEditorListeGrandi::milioniDiRighe() {
    EditorDiProva t;
    constexpr int N = 5000000;
    const QString file = t.percorso(QStringLiteral("grande.zvm"));
    scrivi(file, " " + QByteArray::number(N - 1) + " \r\nAvanti veloce\r\n" +
                     QByteArray("\r\n").repeated(N - 2) + "Foto\r\n");
    Battito battito;
    t.dialoghi.scelte << file;
    t.e->voceMenu("mnuFileApri")->trigger();
    // Until the list is laid out and shown, and a tick after.
    QTRY_VERIFY(t.lista()->verticalScrollBar()->maximum() > 0);
    const int battiti = battito.battiti;
    QTRY_VERIFY(battito.battiti > battiti);
    QVERIFY2(battito.pausaMassima < 500, qPrintable(QString::number(battito.pausaMassima)));

    QCOMPARE(t.modello()->rowCount(), N);
    QCOMPARE(t.modello()->testo(0), QStringLiteral("Avanti veloce"));
    QCOMPARE(t.modello()->testo(1), QString());
    QCOMPARE(t.modello()->testo(N - 1), QStringLiteral("Foto"));
    QCOMPARE(t.e->lblFile()->text(), QStringLiteral("grande.zvm"));
    QCOMPARE(t.e->nomeFile(), file);
    QVERIFY(t.e->ListaSalvata());
    QCOMPARE(t.e->rigaSelezionata(), -1);
}

void TestEditorListeGrandi::annullato() {
    EditorDiProva t;
    const QStringList prima{QStringLiteral("Foto"), QStringLiteral("Stop")};
    t.riempi(prima, 1);
    const QString file = t.percorso(QStringLiteral("lista.zvm"));
    scrivi(file, " 0 \r\nAvanti veloce\r\n");
    // The read is held up until the dialog was cancelled; it then finds out at its first step.
    QSemaphore via;
    LettoreInstallato lettore(
        [&via](const QString& nome, const FileMosse::Avanzamento& avanza, RigheMosse::PiuLarga* piuLarga) {
            via.acquire();
            return FileMosse::leggi(nome, avanza, piuLarga);
        });
    Battito battito;
    bool bloccato = false;
    QuandoAppare<QProgressDialog> dialogo([&](QProgressDialog& d) {
        QCOMPARE(d.windowModality(), Qt::WindowModal);
        QCOMPARE(d.windowTitle(), QStringLiteral("Tarsel"));
        QVERIFY2(d.labelText().contains(QLatin1String("lista.zvm")), qPrintable(d.labelText()));
        // Meanwhile the list is nobody's to change.
        bloccato = !t.lista()->isEnabled() && !t.e->barraMenu()->isEnabled();
        // Some ticks came while the dialog waited its half second.
        QVERIFY(battito.battiti > 5);
        QPushButton* annulla = d.findChild<QPushButton*>();
        QVERIFY(annulla);
        QCOMPARE(annulla->text(), QStringLiteral("Annulla"));
        annulla->click();
        via.release();
    });
    t.dialoghi.scelte << file;
    t.e->voceMenu("mnuFileApri")->trigger();
    QCOMPARE(dialogo.volte(), 1);
    QVERIFY(bloccato);
    QCOMPARE(t.righe(), prima);
    QCOMPARE(t.e->rigaSelezionata(), 1);
    QVERIFY(t.e->ListaSalvata());
    QCOMPARE(t.e->lblFile()->text(), QString());
    QCOMPARE(t.e->nomeFile(), QString());
    QVERIFY(t.p.box.viste.isEmpty());
    QVERIFY(t.lista()->isEnabled());
    QVERIFY(t.e->barraMenu()->isEnabled());
}

void TestEditorListeGrandi::fileEnorme() {
    const EsitoFiglio esito = eseguiNelFiglio(VariabileCasi, QStringLiteral("fileEnorme"), LimiteFiglio);
    QVERIFY2(esito.finito, qPrintable(esito.uscita));
    QVERIFY2(esito.codice == 0, qPrintable(esito.uscita));
    QVERIFY2(esito.uscita.contains(QStringLiteral("PASS   : CasiNelFiglio::fileEnorme()")),
             qPrintable(esito.uscita));
}

// Played in the child.
class CasiNelFiglio : public QObject {
    Q_OBJECT
private slots:
    void fileEnorme() {
        EditorDiProva t;
        t.riempi({QStringLiteral("Foto")});
        // 100 GB that take no disk.
        const QString file = t.percorso(QStringLiteral("enorme.zvm"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(qint64(100) << 30));
        f.close();
        t.dialoghi.scelte << file;
        t.e->voceMenu("mnuFileApri")->trigger();
        QCOMPARE(t.p.box.viste.size(), 1);
        const QString testo = t.p.box.viste.first().testo;
        QVERIFY2(testo.startsWith(QLatin1String("File troppo grande")), qPrintable(testo));
        QVERIFY2(testo.contains(QLatin1String("256 MB")) && testo.endsWith(file), qPrintable(testo));
        QCOMPARE(t.p.box.viste.first().titolo, QStringLiteral("Tarsel - Errore"));
        // As after an unreadable file: no lines, no file over them.
        QCOMPARE(t.righe(), QStringList());
        QCOMPARE(t.e->lblFile()->text(), QString());
        QCOMPARE(t.e->nomeFile(), QString());
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(VariabileCasi))
        return MainDiProva::avvia<CasiNelFiglio, QApplication>(argc, argv, __FILE__);
    return MainDiProva::avvia<TestEditorListeGrandi, QApplication>(argc, argv, __FILE__);
}

#include "tst_editor_liste_grandi.moc"
