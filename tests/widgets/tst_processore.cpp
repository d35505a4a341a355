// The list processor window: its rows and ticks, the condition dialog of a row and the default condition,
// list-set files with the save question, AVVIA with the connection question and the conflict check, the
// two triggers, a list's start and end, closing, and the adapter the rest of the program reaches.
#include "CartellaProgramma.h"
#include "FakePort.h"
#include "Hex.h"
#include "QuandoAppare.h"
#include "ScriptedBoxes.h"
#include "ScriptedFileDialogs.h"
#include "common/Clock.h"
#include "common/FileDialogs.h"
#include "common/FinestraPigra.h"
#include "common/GuardedTimer.h"
#include "link/BarraStato.h"
#include "movelists/AccessoProcessore.h"
#include "movelists/frmImpCondizioni.h"
#include "movelists/frmProcessor.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmPrincipale.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Predefinita = QStringLiteral("00:00:00,no,no,no,no");

// The editor as the processor sees it: records the lists it is asked to play and the icon it shows.
struct EditorRegistrato : FinestraEditor {
    QStringList eseguite;
    QList<IconaOmb> icone;
    AvvioLista esito = AvvioLista::Avviata;
    bool suona = false; // the player runs
    bool parte = true;  // the player starts when a list is loaded
    int mostrato = 0;

    AvvioLista EseguiLista(const QString& fileMosse) override {
        eseguite << fileMosse;
        if (esito == AvvioLista::Avviata) suona = parte;
        return esito;
    }
    bool inEsecuzione() override { return suona; }
    void impostaIconaOmb(IconaOmb stato) override { icone << stato; }
    void mostra() override { ++mostrato; }
    IconaOmb icona() const { return icone.isEmpty() ? IconaOmb::Fermo : icone.last(); }
};

struct Banco {
    CartellaProgramma cartella;
    FakePort* porta = new FakePort;
    frmPrincipale principale{porta};
    ScriptedBoxes box;
    EditorRegistrato editor;
    ScriptedFileDialogs file;
    QPointer<frmProcessor> p;

    explicit Banco(const QStringList& file = {QStringLiteral("a.zvm"), QStringLiteral("b.zvm")},
                   const QByteArray& prog = "0;00:00:00,no,no,no,no") {
        for (const QString& f : file)
            scrivi(f, "Avanti 1\r\n");
        if (!prog.isNull()) scrivi(QStringLiteral("Prog.dat"), prog);
        principale.tmrChiusuraAutomatica()->setEnabled(false);
        porta->open();
        p = new frmProcessor(cartella.percorso(), editor, principale.collegamento(),
                             [this] { principale.pulConnetti_Click(); });
    }
    ~Banco() {
        delete p.data();
        Clock::impostaOraPerTest(std::nullopt);
    }

    QString percorso(const QString& nome) const { return cartella.file(nome); }
    void scrivi(const QString& nome, const QByteArray& dati) const { cartella.scrivi(nome, dati); }
    QByteArray leggi(const QString& nome) const {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QListWidget* lista() const { return p->lstFile(); }
    QStringList testi() const {
        QStringList t;
        for (int i = 0; i < lista()->count(); ++i)
            t << lista()->item(i)->text();
        return t;
    }
    QString spunte() const {
        QString s;
        for (int i = 0; i < lista()->count(); ++i)
            s += lista()->item(i)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Ticks or unticks a row as the user does: current row, then Space.
    void spunta(int riga) {
        lista()->setFocus();
        lista()->setCurrentRow(riga);
        QTest::keyClick(lista(), Qt::Key_Space);
    }
    QAction* azione(const char* nome) const { return p->findChild<QAction*>(nome); }
    bool avviato() const {
        return p->StatoProcessore() == frmProcessor::Stato::Avviato &&
               p->pulAvvia()->text() == QLatin1String("STOP") && !p->pulAvvia()->font().italic() &&
               p->tmrAttivaAut()->isEnabled();
    }
    bool fermo() const {
        return p->StatoProcessore() == frmProcessor::Stato::Fermo &&
               p->pulAvvia()->text() == QLatin1String("AVVIA") && p->pulAvvia()->font().italic() &&
               !p->tmrAttivaAut()->isEnabled();
    }
    // Rows ticked with the given conditions, written as a list set and opened: the program's own way to
    // give rows conditions without the dialog.
    void imposta(const QVector<RigaProcessore>& righe) {
        QByteArray dati = " " + QByteArray::number(righe.size()) + " \r\n";
        for (const auto& r : righe)
            dati += "\"" + r.nome.toLatin1() + "\"," + (r.spuntata ? "#TRUE#" : "#FALSE#") + ",\"" +
                    r.condizione.toLatin1() + "\"\r\n";
        scrivi(QStringLiteral("insieme.zvp"), dati);
        file.scelte << percorso(QStringLiteral("insieme.zvp"));
        azione("mnuFileApri")->trigger();
    }
    void avvia() {
        p->pulAvvia()->click();
        QVERIFY(avviato());
    }
};

// A choice in one of the dialog's lists, as the user makes it: the item shown, then the list's click.
void scegli(QComboBox* lista, int indice) {
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

QString riga(const QString& nome, const QString& riassunto) {
    return nome.leftJustified(31, QLatin1Char(' ')) + riassunto;
}
} // namespace

class TestProcessore : public QObject {
    Q_OBJECT
private slots:
    void righe_data();
    void righe();
    void nomiLunghiENomiInCartella();
    void cartellaSenzaListe();
    void spunteEAvvia();
    void doppioClic_data();
    void doppioClic();
    void condizionePredefinita();
    void domandaSalvataggio_data();
    void domandaSalvataggio();
    void salvaEApri();
    void apriConListeCambiate();
    void apriAnnullato();
    void apriMalformato();
    void salvataggioFallito();
    void conflittoRifiutaAvvio();
    void avvioNonConnesso_data();
    void avvioNonConnesso();
    void riduciAllAvvio();
    void sensori_data();
    void sensori();
    void orario();
    void eseguiLista_data();
    void eseguiLista();
    void fineLista_data();
    void fineLista();
    void stopNonFermaLaLista();
    void chiusuraInEsecuzione();
    void condizioneDiAvvioDallEditor();
    void adattatore();
};

void TestProcessore::righe_data() {
    QTest::addColumn<QByteArray>("prog");
    QTest::addColumn<QString>("riassunto");
    QTest::newRow("orario") << QByteArray("0;07:30:00,no,no,no,no") << "07:30:00";
    QTest::newRow("batterie") << QByteArray("1;no,no,no,1,3") << "Batterie";
    QTest::newRow("niente") << QByteArray("1;no,no,no,no,no") << "";
    QTest::newRow("senza file") << QByteArray() << "00:00:00";
    QTest::newRow("solo il flag") << QByteArray("0") << "00:00:00";
    QTest::newRow("vuota") << QByteArray("0;") << "00:00:00";
    QTest::newRow("senza virgole") << QByteArray("0;07:30:00") << "00:00:00";
    QTest::newRow("byte binari") << QByteArray("0;\x01\xff\x00zz", 7) << "00:00:00";
}

void TestProcessore::righe() {
    QFETCH(QByteArray, prog);
    QFETCH(QString, riassunto);
    Banco b(
        {QStringLiteral("b.zvm"), QStringLiteral("A.ZVM"), QStringLiteral("c.txt"), QStringLiteral("d.Zvm")},
        prog);
    // Every letter case of the extension, sorted by name; no row ticked, AVVIA off.
    QCOMPARE(b.testi(),
             (QStringList{riga("A.ZVM", riassunto), riga("b.zvm", riassunto), riga("d.Zvm", riassunto)}));
    QCOMPARE(b.spunte(), QStringLiteral("000"));
    QVERIFY(!b.p->pulAvvia()->isEnabled());
    QVERIFY(b.fermo());
    QCOMPARE(b.p->windowTitle(), QStringLiteral("Ombrel"));
}

void TestProcessore::nomiLunghiENomiInCartella() {
    const QString trenta = QStringLiteral("abcdefghijklmnopqrstuvwxyz.zvm");
    const QString trentuno = QStringLiteral("abcdefghijklmnopqrstuvwxyz1.zvm");
    Banco b({trenta, trentuno});
    QCOMPARE(b.testi(), (QStringList{trenta + QStringLiteral(" 00:00:00"),
                                     QStringLiteral("abcdefghijklmnopqrstuvwxyz1... 00:00:00")}));
    // The summaries form a column in the fixed-width font.
    QFontMetrics m(b.lista()->font());
    QCOMPARE(m.horizontalAdvance(b.testi()[0].left(31)), m.horizontalAdvance(b.testi()[1].left(31)));
}

// A folder without lists gives no row to tick: AVVIA stays off, and the user's click on it starts nothing
// (with the robot connected, a start would need no question) and leaves the editor alone. A double click
// in the empty list opens no condition dialog.
void TestProcessore::cartellaSenzaListe() {
    Banco b(QStringList{});
    b.p->show();
    QCOMPARE(b.lista()->count(), 0);
    QVERIFY(!b.p->pulAvvia()->isEnabled());
    QTest::mouseClick(b.p->pulAvvia(), Qt::LeftButton);
    QVERIFY(b.fermo());
    QVERIFY(b.box.viste.isEmpty());
    QVERIFY(b.editor.icone.isEmpty());
    QCOMPARE(b.editor.mostrato, 0);

    bool dialogo = false; // a dialog would be closed from its own loop, so the test goes on to fail
    QTimer::singleShot(0, b.p, [&] {
        if (QWidget* modale = QApplication::activeModalWidget()) {
            dialogo = true;
            modale->close();
        }
    });
    QTest::mouseDClick(b.lista()->viewport(), Qt::LeftButton, {}, b.lista()->viewport()->rect().center());
    QCoreApplication::processEvents();
    QVERIFY(!dialogo);
}

void TestProcessore::spunteEAvvia() {
    Banco b;
    QVERIFY(b.p->ListeSalvate());
    b.spunta(1);
    QCOMPARE(b.spunte(), QStringLiteral("01"));
    QVERIFY(b.p->pulAvvia()->isEnabled());
    QVERIFY(!b.p->ListeSalvate());
    b.avvia();
    // Unticking the last ticked row disables AVVIA and stops the processor.
    b.spunta(1);
    QCOMPARE(b.spunte(), QStringLiteral("00"));
    QVERIFY(!b.p->pulAvvia()->isEnabled());
    QVERIFY(b.fermo());
    QCOMPARE(b.editor.icona(), IconaOmb::Fermo);
}

void TestProcessore::doppioClic_data() {
    QTest::addColumn<bool>("spuntataPrima");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << false << true;
    QTest::newRow("OK su una spuntata") << true << true;
    QTest::newRow("Annulla toglie la spunta") << true << false;
    QTest::newRow("Annulla") << false << false;
}

void TestProcessore::doppioClic() {
    QFETCH(bool, spuntataPrima);
    QFETCH(bool, ok);
    Banco b;
    if (spuntataPrima) b.spunta(1);
    b.p->show();
    const QRect r = b.lista()->visualItemRect(b.lista()->item(1));
    QString spiegazione;
    QuandoAppare<frmImpCondizioni> dialogo([&](frmImpCondizioni& d) {
        spiegazione = d.findChild<QLabel*>("lblSpiegazione")->text();
        if (ok) {
            scegli(d.findChild<QComboBox*>("cbTemperatura"), 12);
            d.findChild<QPushButton*>("pulOK")->click();
        } else {
            d.findChild<QPushButton*>("pulAnnulla")->click();
        }
    });
    QTest::mouseClick(b.lista()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(b.lista()->viewport(), Qt::LeftButton, {}, r.center());
    QVERIFY(dialogo.volte() == 1);
    QVERIFY(spiegazione.endsWith(QStringLiteral("\"b.zvm\"")));
    QCOMPARE(b.spunte(), ok ? QStringLiteral("01") : QStringLiteral("00"));
    QCOMPARE(b.p->righe()[1].condizione, ok ? QStringLiteral("no,no,12,no,no") : Predefinita);
    QCOMPARE(b.testi()[1], riga("b.zvm", ok ? QStringLiteral("Temperatura") : QStringLiteral("00:00:00")));
    QVERIFY(!b.p->ListeSalvate());
    QCOMPARE(b.p->pulAvvia()->isEnabled(), ok);
    // The dialog is gone after use; the next one starts afresh.
    QTRY_VERIFY(b.p->findChildren<frmImpCondizioni*>().isEmpty());
}

void TestProcessore::condizionePredefinita() {
    Banco b;
    b.lista()->setCurrentRow(0);
    QString condizioneIniziale;
    QuandoAppare<frmImpCondizioni> dialogo([&](frmImpCondizioni& d) {
        condizioneIniziale = d.condizione();
        QCOMPARE(d.modo(), frmImpCondizioni::Modo::Predefinita);
        scegli(d.findChild<QComboBox*>("cbBattMotori"), 1);
        d.findChild<QPushButton*>("pulOK")->click();
    });
    b.azione("mnuOpzCondizionePred")->trigger();
    QVERIFY(dialogo.volte() == 1);
    QCOMPARE(b.leggi(QStringLiteral("Prog.dat")), QByteArray("0;no,no,no,no,1"));
    // The rows get the new default at the next Nuovo; the set itself did not change.
    QCOMPARE(b.testi()[0], riga("a.zvm", "00:00:00"));
    QVERIFY(b.p->ListeSalvate());
    b.azione("mnuFileNuovo")->trigger();
    QCOMPARE(b.testi()[0], riga("a.zvm", "Batt.Motori"));
    QCOMPARE(b.p->righe()[1].condizione, QStringLiteral("no,no,no,no,1"));
}

void TestProcessore::domandaSalvataggio_data() {
    QTest::addColumn<bool>("conFile");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<QString>("domanda");
    QTest::addColumn<bool>("chiusa");
    QTest::addColumn<bool>("salvata");
    const QString senzaFile = QStringLiteral("Vuoi salvare le impostazioni delle liste?");
    const QString conNome = QStringLiteral("Vuoi salvare le ultime modifiche?");
    QTest::newRow("senza file, Sì") << false << int(MessageBoxes::Risposta::Si) << senzaFile << true << true;
    QTest::newRow("senza file, No") << false << int(MessageBoxes::Risposta::No) << senzaFile << true << false;
    QTest::newRow("senza file, Annulla")
        << false << int(MessageBoxes::Risposta::Annulla) << senzaFile << false << false;
    QTest::newRow("con file, Sì") << true << int(MessageBoxes::Risposta::Si) << conNome << true << true;
    QTest::newRow("con file, Annulla")
        << true << int(MessageBoxes::Risposta::Annulla) << conNome << false << false;
}

void TestProcessore::domandaSalvataggio() {
    QFETCH(bool, conFile);
    QFETCH(int, risposta);
    QFETCH(bool, chiusa);
    QFETCH(bool, salvata);
    Banco b;
    const QString file = b.percorso(QStringLiteral("set.zvp"));
    if (conFile) {
        b.file.scelte << file;
        b.azione("mnuFileSalvacome")->trigger();
        QVERIFY(QFile::exists(file));
        QVERIFY(b.p->ListeSalvate());
        QCOMPARE(b.p->fileInsieme(), file);
        QFile::remove(file);
    } else {
        b.file.scelte << file; // asked for by Salva, since the set has no file yet
    }
    b.spunta(0);
    b.p->show();
    b.box.risposte << MessageBoxes::Risposta(risposta);
    b.p->close();
    QCOMPARE(b.box.viste.size(), 1);
    QTEST(b.box.viste[0].testo, "domanda");
    QCOMPARE(b.box.viste[0].titolo, QStringLiteral("Ombrel"));
    QCOMPARE(b.box.viste[0].pulsanti, MessageBoxes::Pulsanti::SiNoAnnulla);
    QCOMPARE(b.box.viste[0].icona, MessageBoxes::Icona::Domanda);
    QCOMPARE(QFile::exists(file), salvata);
    if (chiusa) {
        QVERIFY(finestraScaricata(b.p));
    } else {
        QVERIFY(b.p->isVisible());
        QVERIFY(!finestraScaricata(b.p));
    }
    if (salvata)
        QCOMPARE(b.leggi(QStringLiteral("set.zvp")),
                 QByteArray(" 2 \r\n\"a.zvm\",#TRUE#,\"00:00:00,no,no,no,no\"\r\n"
                            "\"b.zvm\",#FALSE#,\"00:00:00,no,no,no,no\"\r\n"));
}

void TestProcessore::salvaEApri() {
    Banco b;
    b.spunta(0);
    // Salva without a file asks for a name; the set is then bound to it.
    b.file.scelte << b.percorso(QStringLiteral("set.zvp"));
    QTest::mouseClick(b.p->findChild<QPushButton*>("pulSalva"), Qt::LeftButton);
    QCOMPARE(b.file.viste.size(), 1);
    QCOMPARE(b.p->windowTitle(), QStringLiteral("Ombrel set.zvp"));
    QVERIFY(b.p->ListeSalvate());
    QCOMPARE(b.leggi(QStringLiteral("set.zvp")),
             QByteArray(" 2 \r\n\"a.zvm\",#TRUE#,\"00:00:00,no,no,no,no\"\r\n"
                        "\"b.zvm\",#FALSE#,\"00:00:00,no,no,no,no\"\r\n"));
    // Salva again writes to the same file without asking.
    b.spunta(1);
    b.azione("mnuFileSalva")->trigger();
    QCOMPARE(b.file.viste.size(), 1);
    QVERIFY(b.leggi(QStringLiteral("set.zvp")).contains("\"b.zvm\",#TRUE#"));

    // Nuovo: a fresh set, no file, nothing asked since nothing changed; Salva asks for a name again.
    b.azione("mnuFileNuovo")->trigger();
    QVERIFY(b.box.viste.isEmpty());
    QCOMPARE(b.p->windowTitle(), QStringLiteral("Ombrel"));
    QCOMPARE(b.spunte(), QStringLiteral("00"));
    QVERIFY(!b.p->pulAvvia()->isEnabled());
    b.azione("mnuFileSalva")->trigger(); // cancelled
    QCOMPARE(b.file.viste.size(), 2);

    // Apri restores both rows.
    b.file.scelte << b.percorso(QStringLiteral("set.zvp"));
    b.azione("mnuFileApri")->trigger();
    QCOMPARE(b.spunte(), QStringLiteral("11"));
    QCOMPARE(b.p->windowTitle(), QStringLiteral("Ombrel set.zvp"));
    QVERIFY(b.p->ListeSalvate());
    QVERIFY(b.p->pulAvvia()->isEnabled());
}

void TestProcessore::apriConListeCambiate() {
    Banco b({QStringLiteral("a.zvm"), QStringLiteral("c.zvm")});
    // b.zvm is gone from the folder and c.zvm is new; a record's name must match exactly.
    b.imposta({{QStringLiteral("b.zvm"), true, QStringLiteral("no,no,5,no,no")},
               {QStringLiteral("a.zvm"), true, QStringLiteral("no,100,no,no,no")},
               {QStringLiteral("C.zvm"), true, QStringLiteral("no,no,no,2,no")}});
    QVERIFY(b.box.viste.isEmpty());
    QCOMPARE(b.spunte(), QStringLiteral("10"));
    QCOMPARE(b.testi(), (QStringList{riga("a.zvm", "Ultrasuoni"), riga("c.zvm", "00:00:00")}));
}

void TestProcessore::apriAnnullato() {
    Banco b;
    b.imposta({{QStringLiteral("a.zvm"), true, QStringLiteral("no,no,5,no,no")}});
    QCOMPARE(b.p->windowTitle(), QStringLiteral("Ombrel insieme.zvp"));
    // Cancelling the open dialog leaves a new set without a file.
    b.azione("mnuFileApri")->trigger();
    QCOMPARE(b.spunte(), QStringLiteral("00"));
    QCOMPARE(b.testi()[0], riga("a.zvm", "00:00:00"));
    QCOMPARE(b.p->windowTitle(), QStringLiteral("Ombrel"));
    QVERIFY(b.p->fileInsieme().isEmpty());
    QVERIFY(!b.p->pulAvvia()->isEnabled());
}

void TestProcessore::apriMalformato() {
    Banco b;
    // The first record is read, the second is not one: the error box, the first row keeps what it got.
    b.scrivi(QStringLiteral("rotto.zvp"), " 3 \r\n\"a.zvm\",#TRUE#,\"no,no,5,no,no\"\r\n\"b.zvm,#TRUE#\r\n");
    b.file.scelte << b.percorso(QStringLiteral("rotto.zvp"));
    b.azione("mnuFileApri")->trigger();
    QCOMPARE(b.box.viste.size(), 1);
    QCOMPARE(b.box.viste[0].icona, MessageBoxes::Icona::Critica);
    QCOMPARE(b.spunte(), QStringLiteral("10"));
    QCOMPARE(b.testi()[0], riga("a.zvm", "Temperatura"));
    // The broken file is not taken as the set's: Salva asks for a name instead of writing over it.
    QCOMPARE(b.p->windowTitle(), QStringLiteral("Ombrel"));
    b.azione("mnuFileSalva")->trigger();
    QCOMPARE(b.file.viste.size(), 2);
    QCOMPARE(b.leggi(QStringLiteral("rotto.zvp")),
             QByteArray(" 3 \r\n\"a.zvm\",#TRUE#,\"no,no,5,no,no\"\r\n\"b.zvm,#TRUE#\r\n"));
}

void TestProcessore::salvataggioFallito() {
    Banco b;
    b.imposta({{QStringLiteral("a.zvm"), true, Predefinita}});
    b.spunta(1);
    // The set's file cannot be written any more (a folder took its name): the old content stays, the
    // error box says why, the set stays changed and the question still comes at closing.
    QVERIFY(QFile::remove(b.percorso(QStringLiteral("insieme.zvp"))));
    QVERIFY(QDir(b.cartella.percorso()).mkdir(QStringLiteral("insieme.zvp")));
    b.azione("mnuFileSalva")->trigger();
    QCOMPARE(b.box.viste.size(), 1);
    QCOMPARE(b.box.viste[0].icona, MessageBoxes::Icona::Critica);
    QVERIFY(!b.p->ListeSalvate());
    // Yes to the closing question with a save that fails keeps the window.
    b.p->show();
    b.box.risposte << MessageBoxes::Risposta::Si;
    b.p->close();
    QCOMPARE(b.box.viste.size(), 3);
    QVERIFY(b.p->isVisible());
    QVERIFY(!finestraScaricata(b.p));
}

void TestProcessore::conflittoRifiutaAvvio() {
    Banco b({QStringLiteral("a.zvm"), QStringLiteral("b.zvm"), QStringLiteral("c.zvm")});
    // Two ticked rows with the default condition share the time.
    b.imposta({{QStringLiteral("a.zvm"), true, Predefinita},
               {QStringLiteral("b.zvm"), false, Predefinita},
               {QStringLiteral("c.zvm"), true, Predefinita}});
    b.p->pulAvvia()->click();
    QCOMPARE(b.box.viste.size(), 1);
    QCOMPARE(b.box.viste[0].testo,
             QStringLiteral("\"a.zvm\" e \"c.zvm\"\rhanno gli stessi orari di attivazione!"));
    QCOMPARE(b.box.viste[0].titolo, QStringLiteral("Ombrel"));
    QCOMPARE(b.box.viste[0].icona, MessageBoxes::Icona::Informazione);
    QVERIFY(b.fermo());
    QVERIFY(b.editor.icone.isEmpty());
    // Unticking one of them lets the start go through: the editor shows the waiting icon.
    b.spunta(2);
    b.avvia();
    QCOMPARE(b.editor.icona(), IconaOmb::InAttesa);
    QCOMPARE(b.editor.mostrato, 1);
    QCOMPARE(b.box.viste.size(), 1);
    // STOP.
    QTest::mouseClick(b.p->pulAvvia(), Qt::LeftButton);
    QVERIFY(b.fermo());
    QCOMPARE(b.editor.icona(), IconaOmb::Fermo);
}

void TestProcessore::avvioNonConnesso_data() {
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("portaSiApre");
    QTest::addColumn<bool>("avviato");
    QTest::newRow("No") << int(MessageBoxes::Risposta::No) << true << false;
    QTest::newRow("Sì, collegamento riuscito") << int(MessageBoxes::Risposta::Si) << true << true;
    QTest::newRow("Sì, la porta non si apre") << int(MessageBoxes::Risposta::Si) << false << false;
}

void TestProcessore::avvioNonConnesso() {
    QFETCH(int, risposta);
    QFETCH(bool, portaSiApre);
    QFETCH(bool, avviato);
    Banco b;
    b.porta->close();
    b.scrivi(QStringLiteral("Porta COM"), "3\r\n");
    QByteArray ricevuti;
    b.porta->dopoScrittura = [&](const QByteArray& c) {
        ricevuti += c;
        if (ricevuti.endsWith(hex("03 01 01"))) b.porta->feed("KK"); // the robot's greeting
    };
    if (!portaSiApre) b.porta->erroreApertura = ErroreCom{8002, QStringLiteral("Porta non valida")};
    b.spunta(0);
    const int aperture = b.porta->aperture;
    b.box.risposte << MessageBoxes::Risposta(risposta);
    b.p->pulAvvia()->click();
    QVERIFY(!b.box.viste.isEmpty());
    QCOMPARE(b.box.viste[0].testo,
             QStringLiteral("Per avviare il Ombrel è necessario essere connessi ad Orvek, connettersi ora?"));
    QCOMPARE(b.box.viste[0].titolo, QStringLiteral("Ombrel"));
    QCOMPARE(b.box.viste[0].pulsanti, MessageBoxes::Pulsanti::SiNo);
    QCOMPARE(b.box.viste[0].icona, MessageBoxes::Icona::Domanda);
    QCOMPARE(b.avviato(), avviato);
    QCOMPARE(b.porta->isOpen(), avviato);
    if (risposta == int(MessageBoxes::Risposta::No)) QCOMPARE(b.porta->aperture, aperture);
    // A failed connection ends the start without a box of its own (the link shows its error).
    for (int i = 1; i < b.box.viste.size(); ++i)
        QVERIFY(!b.box.viste[i].titolo.startsWith(QStringLiteral("Ombrel")));
    if (avviato) QTest::mouseClick(b.principale.barraPulsanti()->pulsante(1), Qt::LeftButton); // disconnects
}

void TestProcessore::riduciAllAvvio() {
    Banco b;
    b.p->show();
    b.spunta(0);
    b.azione("mnuOpzRiduci")->trigger();
    QVERIFY(b.azione("mnuOpzRiduci")->isChecked());
    b.avvia();
    QVERIFY(!b.p->isVisible());
    // The editor's state icon shows it again, in the normal state.
    b.p->mostraNormale();
    QVERIFY(b.p->isVisible());
    QVERIFY(!(b.p->windowState() & Qt::WindowMinimized));
    QVERIFY(b.avviato());
}

void TestProcessore::sensori_data() {
    QTest::addColumn<QStringList>("condizioni"); // rows a.zvm, b.zvm, ... ticked unless marked with "-"
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QStringList>("avviate");
    const QStringList us = {"no,100,no,no,no", "no,110,no,no,no", "no,001,no,no,no"};
    QTest::newRow("Ultrasuoni 100 avvia le prime due")
        << us << "Ultrasuoni:100" << QStringList{"a.zvm", "b.zvm"};
    QTest::newRow("Ultrasuoni 010") << us << "Ultrasuoni:010" << QStringList{"b.zvm"};
    QTest::newRow("Ultrasuoni 000") << us << "Ultrasuoni:000" << QStringList{};
    const QStringList batt = {"no,no,no,2,no", "no,no,no,no,3", "no,no,no,3,no"};
    QTest::newRow("Batterie 23") << batt << "Batterie:23" << QStringList{"a.zvm", "b.zvm"};
    const QStringList temp = {"no,no,25,no,no", "no,no,5,no,no"};
    QTest::newRow("Temperatura 51") << temp << "Temperatura:51" << QStringList{};
    QTest::newRow("Temperatura 25") << temp << "Temperatura:25" << QStringList{"a.zvm"};
    QTest::newRow("non spuntata") << QStringList{"-no,no,25,no,no", "no,no,25,no,2"} << "Temperatura:25"
                                  << QStringList{"b.zvm"};
    QTest::newRow("l'orario non conta")
        << QStringList{"10:00:00,no,25,no,no"} << "Temperatura:25" << QStringList{"a.zvm"};
    QTest::newRow("testo di altra forma") << us << "Luce:100" << QStringList{};
}

void TestProcessore::sensori() {
    QFETCH(QStringList, condizioni);
    QFETCH(QString, valore);
    QStringList nomi;
    QVector<RigaProcessore> righe;
    for (int i = 0; i < condizioni.size(); ++i) {
        nomi << QStringLiteral("%1.zvm").arg(QChar('a' + i));
        const bool spuntata = !condizioni[i].startsWith(QLatin1Char('-'));
        righe.push_back({nomi.last(), spuntata, spuntata ? condizioni[i] : condizioni[i].mid(1)});
    }
    Banco b(nomi);
    b.imposta(righe);
    b.p->mnuOpzDeselezionaAut()->setChecked(false);
    b.avvia();
    b.p->VerificaCondizioni(valore);
    QTEST(b.editor.eseguite, "avviate");
}

void TestProcessore::orario() {
    Banco b({QStringLiteral("a.zvm"), QStringLiteral("b.zvm"), QStringLiteral("c.zvm")});
    b.imposta({{QStringLiteral("a.zvm"), true, QStringLiteral("10:00:05,no,no,no,no")},
               {QStringLiteral("b.zvm"), false, QStringLiteral("10:00:06,no,no,no,no")},
               {QStringLiteral("c.zvm"), true, QStringLiteral("no,no,25,no,no")}});
    b.p->mnuOpzDeselezionaAut()->setChecked(false);
    Clock::impostaOraPerTest(QTime(10, 0, 3, 999));
    b.avvia();
    auto tick = [&](const QTime& ora) {
        Clock::impostaOraPerTest(ora);
        b.p->tmrAttivaAut()->scatta();
    };
    tick(QTime(10, 0, 4, 999));
    QVERIFY(b.editor.eseguite.isEmpty());
    // A late tick: 10:00:05 was skipped by the timer, not by the processor.
    tick(QTime(10, 0, 6, 1));
    QCOMPARE(b.editor.eseguite, QStringList{"a.zvm"});
    // A second tick within the same second, and the unticked row's own second: nothing more.
    tick(QTime(10, 0, 6, 500));
    tick(QTime(10, 0, 7, 0));
    QCOMPARE(b.editor.eseguite, QStringList{"a.zvm"});
    QCOMPARE(b.p->tmrAttivaAut()->interval(), 1000);
}

void TestProcessore::eseguiLista_data() {
    QTest::addColumn<bool>("deseleziona");
    QTest::addColumn<int>("esito");
    QTest::addColumn<bool>("suona"); // the player runs after the start
    QTest::addColumn<QString>("spunte");
    QTest::addColumn<int>("icona");
    QTest::addColumn<QString>("messaggio"); // panel 3 afterwards; "" unchanged
    QTest::newRow("avviata, deseleziona")
        << true << int(AvvioLista::Avviata) << true << "01" << int(IconaOmb::InEsecuzione) << "";
    QTest::newRow("avviata") << false << int(AvvioLista::Avviata) << true << "11"
                             << int(IconaOmb::InEsecuzione) << "";
    QTest::newRow("già in esecuzione")
        << true << int(AvvioLista::GiaInEsecuzione) << true << "11" << int(IconaOmb::InAttesa) << "";
    QTest::newRow("file sparito") << true << int(AvvioLista::NonCaricata) << false << "11"
                                  << int(IconaOmb::InAttesa) << "Impossibile avviare la lista \"a.zvm\"";
    QTest::newRow("modifiche non salvate nell'editor")
        << true << int(AvvioLista::ModificheNonSalvate) << false << "11" << int(IconaOmb::InAttesa)
        << "Lista \"a.zvm\" non avviata: il Tarsel ha modifiche non salvate";
    QTest::newRow("il lettore non parte")
        << true << int(AvvioLista::Avviata) << false << "01" << int(IconaOmb::InAttesa) << "";
}

void TestProcessore::eseguiLista() {
    QFETCH(bool, deseleziona);
    QFETCH(int, esito);
    QFETCH(bool, suona);
    Banco b;
    b.imposta({{QStringLiteral("a.zvm"), true, QStringLiteral("no,100,no,no,no")},
               {QStringLiteral("b.zvm"), true, QStringLiteral("no,010,no,no,no")}});
    b.p->mnuOpzDeselezionaAut()->setChecked(deseleziona);
    b.avvia();
    b.lista()->setCurrentRow(1);
    b.editor.esito = AvvioLista(esito);
    b.editor.parte = suona;
    const QString prima = b.principale.barraStato()->testo(3);
    b.p->EseguiLista(0);
    QCOMPARE(b.editor.eseguite.last(), QStringLiteral("a.zvm"));
    QTEST(b.spunte(), "spunte");
    QTEST(int(b.editor.icona()), "icona");
    QFETCH(QString, messaggio);
    QCOMPARE(b.principale.barraStato()->testo(3), messaggio.isEmpty() ? prima : messaggio);
    if (esito != int(AvvioLista::Avviata))
        QCOMPARE(b.lista()->currentRow(), 1);
    else
        QCOMPARE(b.lista()->currentRow(), 0);
    QVERIFY(b.avviato()); // the processor goes on waiting in every case
}

void TestProcessore::fineLista_data() {
    QTest::addColumn<bool>("deseleziona");
    QTest::addColumn<int>("icona");
    QTest::addColumn<bool>("avviato");
    QTest::newRow("deseleziona: l'ultima riga finita ferma il processore")
        << true << int(IconaOmb::Fermo) << false;
    QTest::newRow("senza deselezionare: attende il prossimo avvio")
        << false << int(IconaOmb::InAttesa) << true;
}

void TestProcessore::fineLista() {
    QFETCH(bool, deseleziona);
    Banco b({QStringLiteral("a.zvm")});
    b.imposta({{QStringLiteral("a.zvm"), true, QStringLiteral("no,010,no,no,no")}});
    b.p->mnuOpzDeselezionaAut()->setChecked(deseleziona);
    b.avvia();
    b.p->VerificaCondizioni(QStringLiteral("Ultrasuoni:010"));
    QCOMPARE(b.editor.icona(), IconaOmb::InEsecuzione);
    QVERIFY(b.avviato()); // an unticked last row stops nothing until its list ends
    b.editor.suona = false;
    b.p->ListaFinita();
    QTEST(int(b.editor.icona()), "icona");
    QTEST(b.avviato(), "avviato");
    if (!deseleziona) {
        // The same row starts again at the next matching reading.
        b.p->VerificaCondizioni(QStringLiteral("Ultrasuoni:010"));
        QCOMPARE(b.editor.eseguite.size(), 2);
    }
}

void TestProcessore::stopNonFermaLaLista() {
    Banco b({QStringLiteral("a.zvm")});
    b.imposta({{QStringLiteral("a.zvm"), true, QStringLiteral("no,010,no,no,no")}});
    b.avvia();
    b.p->VerificaCondizioni(QStringLiteral("Ultrasuoni:010"));
    QTest::mouseClick(b.p->pulAvvia(), Qt::LeftButton);
    QVERIFY(b.fermo());
    QCOMPARE(b.editor.icona(), IconaOmb::Fermo);
    QVERIFY(b.editor.suona); // the list plays on
    // A stopped processor leaves the icon stopped whatever reaches it.
    b.p->ListaFinita();
    QCOMPARE(b.editor.icona(), IconaOmb::Fermo);
}

void TestProcessore::chiusuraInEsecuzione() {
    Banco b;
    b.imposta({{QStringLiteral("a.zvm"), true, QStringLiteral("no,010,no,no,no")}});
    b.avvia();
    b.p->show();
    b.spunta(1); // changed, so the close asks
    QVERIFY(b.avviato());
    // Cancel keeps the window and the processor as they are.
    b.box.risposte << MessageBoxes::Risposta::Annulla;
    b.azione("mnuFileEsci")->trigger();
    QVERIFY(b.p->isVisible());
    QVERIFY(b.avviato());
    b.box.risposte << MessageBoxes::Risposta::No;
    QTest::mouseClick(b.p->findChild<QPushButton*>("pulAnnulla"), Qt::LeftButton);
    QVERIFY(finestraScaricata(b.p));
    QCOMPARE(b.p->StatoProcessore(), frmProcessor::Stato::Fermo);
    QCOMPARE(b.editor.icona(), IconaOmb::Fermo);
    QVERIFY(!b.p->tmrAttivaAut()->isEnabled());
    QTRY_VERIFY(b.p.isNull());
}

void TestProcessore::condizioneDiAvvioDallEditor() {
    Banco b;
    // The editor's file, named as the editor holds it (another letter case counts as the same file).
    QuandoAppare<frmImpCondizioni> dialogo([](frmImpCondizioni& d) {
        scegli(d.findChild<QComboBox*>("cbBattLogica"), 4);
        d.findChild<QPushButton*>("pulOK")->click();
    });
    b.p->CondizioneDiAvvio(b.percorso(QStringLiteral("B.ZVM")));
    QVERIFY(dialogo.volte() == 1);
    QVERIFY(b.p->isVisible());
    QCOMPARE(b.lista()->currentRow(), 1);
    QCOMPARE(b.spunte(), QStringLiteral("01"));
    QCOMPARE(b.p->righe()[1].condizione, QStringLiteral("no,no,no,4,no"));
    // The bare name the processor gives the editor is a file of the program's folder.
    QuandoAppare<frmImpCondizioni> annulla(
        [](frmImpCondizioni& d) { d.findChild<QPushButton*>("pulAnnulla")->click(); });
    b.p->CondizioneDiAvvio(QStringLiteral("b.zvm"));
    QVERIFY(annulla.volte() == 1);
    QCOMPARE(b.spunte(), QStringLiteral("00"));
    // A file outside the folder, or none: only the window.
    b.p->hide();
    b.p->CondizioneDiAvvio(QStringLiteral("/altrove/a.zvm"));
    b.p->CondizioneDiAvvio(QString());
    QVERIFY(b.p->isVisible());
    QCOMPARE(b.spunte(), QStringLiteral("00"));
    QVERIFY(b.p->findChildren<frmImpCondizioni*>().isEmpty());
}

void TestProcessore::adattatore() {
    QTemporaryDir cartella;
    QFile(QDir(cartella.path()).filePath(QStringLiteral("x.zvm"))).open(QIODevice::WriteOnly);
    FakePort* porta = new FakePort;
    frmPrincipale principale(porta);
    EditorRegistrato editor;
    AccessoProcessore accesso(
        &principale, [&] { return cartella.path(); }, editor, principale.collegamento(),
        [&] { principale.pulConnetti_Click(); });
    // What does not need the window does not make it.
    accesso.VerificaCondizioni(QStringLiteral("Ultrasuoni:111"));
    accesso.Stoppa();
    accesso.ListaFinita();
    QVERIFY(!accesso.finestra().seCaricata());
    QCOMPARE(editor.icona(), IconaOmb::Fermo);
    // Asking for the state makes it, hidden, with the folder's rows.
    QCOMPARE(accesso.StatoProcessore(), frmProcessor::Stato::Fermo);
    QVERIFY(accesso.finestra().seCaricata());
    QVERIFY(!accesso.finestra().get()->isVisible());
    QCOMPARE(accesso.finestra().get()->lstFile()->count(), 1);
    accesso.mostra();
    QVERIFY(accesso.finestra().get()->isVisible());
    // The disconnect routine stops a running processor through it.
    Finestre f = principale.finestre();
    f.processore = &accesso;
    principale.impostaFinestre(f);
    porta->open();
    frmProcessor* p = accesso.finestra().get();
    p->lstFile()->item(0)->setCheckState(Qt::Checked);
    p->pulAvvia()->click();
    QCOMPARE(accesso.StatoProcessore(), frmProcessor::Stato::Avviato);
    principale.barraPulsanti()->impostaImmagine(1, 6); // as once connected
    QTest::mouseClick(principale.barraPulsanti()->pulsante(1), Qt::LeftButton);
    QCOMPARE(accesso.StatoProcessore(), frmProcessor::Stato::Fermo);
    QCOMPARE(editor.icona(), IconaOmb::Fermo);
    accesso.finestra().scarica();
}

QTEST_MAIN(TestProcessore)
#include "tst_processore.moc"
