// The list processor's set as the user keeps it: rows whose names the list-set file cannot hold, a click
// on a row, the caption of its error boxes; and its time trigger across a stall of the
// program and a change of the clock.
#include "FakePort.h"
#include "FixedClock.h"
#include "ScriptedBoxes.h"
#include "ScriptedFileDialogs.h"
#include "common/GuardedTimer.h"
#include "movelists/frmProcessor.h"
#include "principale/frmPrincipale.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using MessageBoxes::Risposta;

namespace {
// The editor as the processor sees it: the lists it is asked to play.
struct EditorFinto : FinestraEditor {
    QStringList eseguite;
    AvvioLista EseguiLista(const QString& fileMosse) override {
        eseguite << fileMosse;
        return AvvioLista::Avviata;
    }
};

// The processor window over a folder holding these move-list files, the port open.
struct Insieme {
    QTemporaryDir cartella;
    QString cartellaPrima = QDir::currentPath();
    FakePort* porta = new FakePort;
    frmPrincipale principale{porta};
    ScriptedBoxes box;
    ScriptedFileDialogs dialoghi;
    EditorFinto editor;
    QPointer<frmProcessor> p;

    explicit Insieme(const QStringList& file) {
        QDir::setCurrent(cartella.path());
        for (const QString& f : file)
            scrivi(f, " 0 \r\nStop\r\n");
        scrivi(QStringLiteral("Prog.dat"), "0;00:00:00,no,no,no,no");
        principale.tmrChiusuraAutomatica()->setEnabled(false);
        porta->open();
        p = new frmProcessor(cartella.path(), editor, principale.collegamento(),
                             [this] { principale.pulConnetti_Click(); });
        p->show();
        QApplication::setActiveWindow(p);
    }
    ~Insieme() {
        delete p.data();
        QDir::setCurrent(cartellaPrima);
    }
    QString percorso(const QString& nome) const { return QDir(cartella.path()).filePath(nome); }
    void scrivi(const QString& nome, const QByteArray& dati) const {
        QFile f(percorso(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    QByteArray leggi(const QString& nome) const {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QListWidget* lista() const { return p->lstFile(); }
    int riga(const QString& nome) const {
        for (int i = 0; i < lista()->count(); ++i)
            if (lista()->item(i)->text().startsWith(nome)) return i;
        return -1;
    }
    QRect rettangolo(int i) const { return lista()->visualItemRect(lista()->item(i)); }
    void spunta(int i) {
        lista()->setCurrentRow(i);
        lista()->item(i)->setCheckState(Qt::Checked);
    }
};
} // namespace

class TestProcessoreInsieme : public QObject {
    Q_OBJECT
private slots:
    void righeNonMemorizzabili();
    void clicSuUnaRiga();
    void titoloErrore_data();
    void titoloErrore();
    void orarioDopoUnaPausa();
};

// Rows whose names the file cannot hold (a double quote, characters outside Windows-1252) are named in an
// error box; the others are written as usual; the set stays changed, so closing asks again.
void TestProcessoreInsieme::righeNonMemorizzabili() {
    const QString virgolette = QStringLiteral("di \"lui\".zvm");
    const QString cirillico = QStringLiteral("\u0436.zvm");
    Insieme t({QStringLiteral("a.zvm"), virgolette, cirillico});
    QCOMPARE(t.lista()->count(), 3);
    t.spunta(t.riga(QStringLiteral("a.zvm")));
    t.dialoghi.scelte << t.percorso(QStringLiteral("insieme.zvp"));
    t.p->findChild<QAction*>("mnuFileSalva")->trigger();

    QCOMPARE(t.leggi(QStringLiteral("insieme.zvp")),
             QByteArray(" 1 \r\n\"a.zvm\",#TRUE#,\"00:00:00,no,no,no,no\"\r\n"));
    QCOMPARE(t.box.viste.size(), 1);
    const auto& errore = t.box.viste[0];
    QCOMPARE(errore.icona, MessageBoxes::Icona::Critica);
    QCOMPARE(errore.titolo, QStringLiteral("Ombrel insieme.zvp - Errore"));
    QVERIFY2(errore.testo.contains(virgolette) && errore.testo.contains(cirillico), qPrintable(errore.testo));
    QVERIFY(!errore.testo.contains(QStringLiteral("a.zvm")));
    QCOMPARE(t.p->windowTitle(), QStringLiteral("Ombrel insieme.zvp"));
    QCOMPARE(t.p->fileInsieme(), t.percorso(QStringLiteral("insieme.zvp")));
    QVERIFY(!t.p->ListeSalvate());

    // Closing: the question comes; a Yes that again cannot save everything keeps the window.
    t.box.risposte << Risposta::Si;
    QVERIFY(!t.p->close());
    QCOMPARE(t.box.viste.size(), 3);
    QCOMPARE(t.box.viste[1].testo, QStringLiteral("Vuoi salvare le ultime modifiche?"));
    QVERIFY(t.p);
    QVERIFY(t.p->isVisible());
}

// A click on a row counts as a change of the set, as a tick does: closing then asks the save question.
// What the program does to the rows itself (the current row of a started list) does not.
void TestProcessoreInsieme::clicSuUnaRiga() {
    Insieme t({QStringLiteral("a.zvm"), QStringLiteral("b.zvm")});
    t.p->EseguiLista(0);
    QCOMPARE(t.lista()->currentRow(), 0);
    QVERIFY(t.p->ListeSalvate());

    QTest::mouseClick(t.lista()->viewport(), Qt::LeftButton, {}, t.rettangolo(1).center());
    QCOMPARE(t.lista()->currentRow(), 1);
    QCOMPARE(t.lista()->item(1)->checkState(), Qt::Unchecked);
    QVERIFY(!t.p->ListeSalvate());
    QVERIFY(!t.p->pulAvvia()->isEnabled());
    t.box.risposte << Risposta::Annulla;
    QVERIFY(!t.p->close());
    QCOMPARE(t.box.viste.size(), 1);
    QCOMPARE(t.box.viste[0].testo, QStringLiteral("Vuoi salvare le impostazioni delle liste?"));
}

// The error boxes take the processor's caption whichever window is active when they come.
void TestProcessoreInsieme::titoloErrore_data() {
    QTest::addColumn<bool>("altraAttiva");
    QTest::newRow("another window active") << true;
    QTest::newRow("none active") << false;
}

void TestProcessoreInsieme::titoloErrore() {
    QFETCH(bool, altraAttiva);
    Insieme t({QStringLiteral("a.zvm")});
    QWidget altra;
    altra.setWindowTitle(QStringLiteral("Cordane Orvek"));
    altra.show();
    t.scrivi(QStringLiteral("rotto.zvp"), "nessun numero\r\n");
    t.dialoghi.scelte << t.percorso(QStringLiteral("rotto.zvp"));
    QApplication::setActiveWindow(altraAttiva ? &altra : nullptr);
    t.p->findChild<QAction*>("mnuFileApri")->trigger();
    QCOMPARE(t.box.viste.size(), 1);
    QCOMPARE(t.box.viste[0].titolo, QStringLiteral("Ombrel - Errore"));
    QCOMPARE(t.box.viste[0].proprietario, t.p.data());
}

// The program stalled for 8.6 s across a row's second: the row starts when the late tick comes. A change
// of the clock is not replayed: the rows of the hour it skipped do not start.
void TestProcessoreInsieme::orarioDopoUnaPausa() {
    Insieme t({QStringLiteral("a.zvm"), QStringLiteral("b.zvm"), QStringLiteral("c.zvm")});
    t.scrivi(QStringLiteral("insieme.zvp"), " 3 \r\n"
                                            "\"a.zvm\",#TRUE#,\"10:00:05,no,no,no,no\"\r\n"
                                            "\"b.zvm\",#TRUE#,\"10:30:00,no,no,no,no\"\r\n"
                                            "\"c.zvm\",#TRUE#,\"11:00:09,no,no,no,no\"\r\n");
    t.dialoghi.scelte << t.percorso(QStringLiteral("insieme.zvp"));
    t.p->findChild<QAction*>("mnuFileApri")->trigger();
    t.p->mnuOpzDeselezionaAut()->setChecked(false);
    FixedClock orologio(QTime(10, 0, 4, 200));
    t.p->pulAvvia()->click();
    QVERIFY(t.p->tmrAttivaAut()->isEnabled());

    orologio.imposta(QTime(10, 0, 12, 800));
    t.p->tmrAttivaAut()->scatta();
    QCOMPARE(t.editor.eseguite, QStringList{"a.zvm"});

    orologio.cambia(QTime(11, 0, 8, 800));
    t.p->tmrAttivaAut()->scatta();
    orologio.imposta(QTime(11, 0, 9, 800));
    t.p->tmrAttivaAut()->scatta();
    QCOMPARE(t.editor.eseguite, QStringList({"a.zvm", "c.zvm"}));
}

QTEST_MAIN(TestProcessoreInsieme)
#include "tst_processore_insieme.moc"
