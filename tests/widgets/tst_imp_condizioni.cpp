// The start-condition dialog: what it opens with for each kind of condition, the sections switched on and
// off by hand and by editing, the time boxes' keys, clamps and spinners, and OK, Annulla, Esc and the close
// box in both modes, Prog.dat included.
#include "ScriptedBoxes.h"
#include "common/Clock.h"
#include "common/Immagine.h"
#include "movelists/frmImpCondizioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using Casella = StatoImpCondizioni::Casella;

namespace {
const QString Vuota = QStringLiteral(":/processore/casella_vuota.svg");
const QString Spuntata = QStringLiteral(":/processore/casella_spuntata.svg");
const QString RigaLista = QStringLiteral("Lista.zvm                      00:00:00");

struct Banco {
    QTemporaryDir cartella;
    ScriptedBoxes box;
    std::unique_ptr<frmImpCondizioni> d;

    explicit Banco(const QString& condizione, const QString& modo = QString(),
                   const QString& riga = RigaLista) {
        Clock::impostaOraPerTest(QTime(14, 3, 7));
        d = std::make_unique<frmImpCondizioni>(modo, condizione, riga, prog());
        Clock::impostaOraPerTest(std::nullopt);
    }
    QString prog() const { return QDir(cartella.path()).filePath(QStringLiteral("Prog.dat")); }

    // On the screen and active, so focus moves as the user's do.
    bool mostra() {
        d->show();
        d->activateWindow();
        return QTest::qWaitForWindowActive(d.get());
    }
    QString sezioni() const {
        QString s;
        for (int k = 1; k <= 5; ++k)
            s += d->stato().SezioneAttiva(k) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    QString sensori() const {
        QString s;
        for (int k = 1; k <= 3; ++k)
            s += d->opzSens(k)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    QStringList caselle() const {
        return {d->casella(StatoImpCondizioni::Ore)->text(), d->casella(StatoImpCondizioni::Minuti)->text(),
                d->casella(StatoImpCondizioni::Secondi)->text()};
    }
    QComboBox* lista(const char* nome) const { return d->findChild<QComboBox*>(nome); }
    QPushButton* ok() const { return d->findChild<QPushButton*>("pulOK"); }
    QString spiegazione() const { return d->findChild<QLabel*>("lblSpiegazione")->text(); }
    // What the user sees of section k: its tick picture and its caption's colour.
    bool sezioneMostrata(int k) const {
        const bool attiva = d->stato().SezioneAttiva(k);
        const QColor c = attiva ? frmImpCondizioni::coloreAttiva() : frmImpCondizioni::coloreSpenta();
        return d->imgCasella(k)->immagine() == (attiva ? Spuntata : Vuota) &&
               d->frame(k)->styleSheet().contains(
                   QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()));
    }
    bool tutteMostrate() const {
        for (int k = 1; k <= 5; ++k)
            if (!sezioneMostrata(k)) return false;
        return true;
    }
    QByteArray leggiProg() const {
        QFile f(prog());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nessuno>");
    }
    void scriviProg(const QByteArray& dati) const {
        QFile f(prog());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
};
} // namespace

class TestImpCondizioni : public QObject {
    Q_OBJECT
private slots:
    void attivazione_data();
    void attivazione();
    void spiegazione();
    void sezioniAMano();
    void sensoriAccendonoESpengono();
    void accensioneAutomatica();
    void tastiDelleCaselle();
    void limitiAllUscita_data();
    void limitiAllUscita();
    void giroDegliSpinner_data();
    void giroDegliSpinner();
    void okAnnullaChiusura_data();
    void okAnnullaChiusura();
    void invioPremeOk();
    void predefinitaInProgDat_data();
    void predefinitaInProgDat();
    void progDatNonScrivibile();
};

void TestImpCondizioni::attivazione_data() {
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<QString>("sezioni");
    QTest::addColumn<QStringList>("caselle");
    QTest::addColumn<QString>("sensori");
    QTest::addColumn<int>("temperatura");
    QTest::addColumn<int>("battLogica");
    QTest::addColumn<int>("battMotori");

    const QStringList adesso = {"14", "3", "7"}; // the clock, as plain numbers
    QTest::newRow("predefinita: nulla acceso, l'ora attuale") << QString() << "00:00:00,no,no,no,no"
                                                              << "00000" << adesso << "000" << 25 << 3 << 3;
    QTest::newRow("07:05:09") << QString() << "07:05:09,no,no,no,no"
                              << "10000" << QStringList{"7", "5", "9"} << "000" << 25 << 3 << 3;
    QTest::newRow("00:00:00 con altri campi") << QString() << "00:00:00,101,12,no,0"
                                              << "01101" << adesso << "101" << 12 << 3 << 0;
    QTest::newRow("senza orario") << QString() << "no,010,no,4,2"
                                  << "01011" << adesso << "010" << 25 << 4 << 2;
    QTest::newRow("testo vuoto nel modo predefinito: tutto acceso a zero")
        << frmImpCondizioni::Predefinita << QString() << "11111" << QStringList{"0", "0", "0"} << "000" << 0
        << 0 << 0;
    QTest::newRow("ora fuori dai limiti, scritta a mano")
        << QString() << "31:75:99,no,no,no,no"
        << "10000" << QStringList{"23", "59", "59"} << "000" << 25 << 3 << 3;
}

void TestImpCondizioni::attivazione() {
    QFETCH(QString, modo);
    QFETCH(QString, condizione);
    Banco b(condizione, modo);
    QTEST(b.sezioni(), "sezioni");
    QTEST(b.caselle(), "caselle");
    QTEST(b.sensori(), "sensori");
    QTEST(b.lista("cbTemperatura")->currentIndex(), "temperatura");
    QTEST(b.lista("cbBattLogica")->currentIndex(), "battLogica");
    QTEST(b.lista("cbBattMotori")->currentIndex(), "battMotori");
    QVERIFY(b.tutteMostrate());
    QCOMPARE(b.ok()->isEnabled(), b.sezioni() != QLatin1String("00000"));
    for (const Casella c : {StatoImpCondizioni::Ore, StatoImpCondizioni::Minuti, StatoImpCondizioni::Secondi})
        QCOMPARE(b.d->spinner(c)->value(), b.d->casella(c)->text().toInt());
    QCOMPARE(b.lista("cbTemperatura")->count(), 41);
    QCOMPARE(b.lista("cbBattLogica")->itemText(0), QStringLiteral("Scarichissime"));
    QCOMPARE(b.lista("cbBattMotori")->itemText(4), QStringLiteral("Carichissime"));
    QCOMPARE(b.d->windowTitle(), QStringLiteral("Imposta condizione di avvio"));
    QCOMPARE(b.d->tag(), modo);
}

void TestImpCondizioni::spiegazione() {
    QCOMPARE(
        Banco("07:05:09,no,no,no,no").spiegazione(),
        QStringLiteral("Imposta la condizione che si deve verificare per avviare la lista \"Lista.zvm\""));
    QCOMPARE(Banco("07:05:09,no,no,no,no", frmImpCondizioni::Predefinita).spiegazione(),
             QStringLiteral("Imposta la condizione predefinita per l'avvio automatico delle liste"));
}

void TestImpCondizioni::sezioniAMano() {
    Banco b(QStringLiteral("00:00:00,no,no,no,no"));
    QVERIFY(b.mostra());
    // A click on the frame and one on its tick picture do the same.
    QTest::mouseClick(b.d->frame(3), Qt::LeftButton, {}, QPoint(30, 8));
    QCOMPARE(b.sezioni(), QStringLiteral("00100"));
    QVERIFY(b.ok()->isEnabled());
    QVERIFY(b.ok()->hasFocus());
    QVERIFY(b.tutteMostrate());
    QTest::mouseClick(b.d->imgCasella(3), Qt::LeftButton);
    QCOMPARE(b.sezioni(), QStringLiteral("00000"));
    QVERIFY(!b.ok()->isEnabled());
    QVERIFY(b.tutteMostrate());
    // A section switched on by hand writes what its controls show.
    QTest::mouseClick(b.d->imgCasella(4), Qt::LeftButton);
    QTest::mouseClick(b.d->imgCasella(1), Qt::LeftButton);
    QCOMPARE(b.d->condizione(), QStringLiteral("14:03:07,no,no,3,no"));
}

void TestImpCondizioni::sensoriAccendonoESpengono() {
    Banco b(QStringLiteral("00:00:00,no,no,no,no"));
    QVERIFY(b.mostra());
    // Switching the sensors on with nothing ticked ticks "Centrale".
    QTest::mouseClick(b.d->imgCasella(2), Qt::LeftButton);
    QCOMPARE(b.sensori(), QStringLiteral("010"));
    QCOMPARE(b.d->condizione(), QStringLiteral("no,010,no,no,no"));
    // Ticking another and unticking both: the section goes off with its last box, and OK with it.
    QTest::mouseClick(b.d->opzSens(1), Qt::LeftButton);
    QCOMPARE(b.d->condizione(), QStringLiteral("no,110,no,no,no"));
    QTest::mouseClick(b.d->opzSens(1), Qt::LeftButton);
    QTest::mouseClick(b.d->opzSens(2), Qt::LeftButton);
    QCOMPARE(b.sensori(), QStringLiteral("000"));
    QCOMPARE(b.sezioni(), QStringLiteral("00000"));
    QVERIFY(!b.ok()->isEnabled());
    // Ticking a box switches the section on again.
    QTest::mouseClick(b.d->opzSens(3), Qt::LeftButton);
    QCOMPARE(b.sezioni(), QStringLiteral("01000"));
    QVERIFY(b.tutteMostrate());
}

void TestImpCondizioni::accensioneAutomatica() {
    Banco b(QStringLiteral("00:00:00,no,no,no,no"));
    QVERIFY(b.mostra());
    // Choosing in a list, even the item already shown, switches its section on.
    QComboBox* temperatura = b.lista("cbTemperatura");
    temperatura->setCurrentIndex(30);
    QCOMPARE(b.sezioni(), QStringLiteral("00000")); // a change by the program is no choice
    temperatura->activated(30);
    QCOMPARE(b.sezioni(), QStringLiteral("00100"));
    b.lista("cbBattMotori")->activated(3);
    QCOMPARE(b.sezioni(), QStringLiteral("00101"));
    // A spinner's step switches the time on.
    b.d->spinner(StatoImpCondizioni::Minuti)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(b.caselle(), (QStringList{"14", "4", "7"}));
    QCOMPARE(b.sezioni(), QStringLiteral("10101"));
    QCOMPARE(b.d->condizione(), QStringLiteral("14:04:07,no,30,no,3"));
    QVERIFY(b.tutteMostrate());
}

void TestImpCondizioni::tastiDelleCaselle() {
    Banco b(QStringLiteral("00:00:00,no,no,no,no"));
    QVERIFY(b.mostra());
    QLineEdit* ore = b.d->casella(StatoImpCondizioni::Ore);
    ore->setFocus();
    ore->selectAll();
    QTest::keyClicks(ore, QStringLiteral("a1-b 9x"));
    QCOMPARE(ore->text(), QStringLiteral("19"));
    QTest::keyClick(ore, Qt::Key_Backspace);
    QCOMPARE(ore->text(), QStringLiteral("1"));
    // Typing alone switches nothing on; leaving the box with a new value does.
    QCOMPARE(b.sezioni(), QStringLiteral("00000"));
    b.d->casella(StatoImpCondizioni::Minuti)->setFocus();
    QCOMPARE(b.sezioni(), QStringLiteral("10000"));
    QCOMPARE(b.d->spinner(StatoImpCondizioni::Ore)->value(), 1);
    QCOMPARE(b.d->condizione(), QStringLiteral("01:03:07,no,no,no,no"));
}

void TestImpCondizioni::limitiAllUscita_data() {
    QTest::addColumn<int>("casella");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QString>("dopo");
    QTest::addColumn<bool>("accesa"); // the value differs from the spinner's, so the time goes on
    QTest::newRow("ore 30") << int(StatoImpCondizioni::Ore) << "30"
                            << "23" << true;
    QTest::newRow("ore 24") << int(StatoImpCondizioni::Ore) << "24"
                            << "0" << true;
    QTest::newRow("ore 14, come prima") << int(StatoImpCondizioni::Ore) << "14"
                                        << "14" << false;
    QTest::newRow("ore 014") << int(StatoImpCondizioni::Ore) << "014"
                             << "014" << false;
    QTest::newRow("minuti 75") << int(StatoImpCondizioni::Minuti) << "75"
                               << "59" << true;
    QTest::newRow("secondi 60") << int(StatoImpCondizioni::Secondi) << "60"
                                << "59" << true;
    QTest::newRow("secondi vuoti") << int(StatoImpCondizioni::Secondi) << ""
                                   << "0" << true;
    QTest::newRow("minuti vuoti") << int(StatoImpCondizioni::Minuti) << ""
                                  << "0" << true;
}

void TestImpCondizioni::limitiAllUscita() {
    QFETCH(int, casella);
    QFETCH(QString, scritto);
    Banco b(QStringLiteral("00:00:00,no,no,no,no"));
    QVERIFY(b.mostra());
    QLineEdit* box = b.d->casella(Casella(casella));
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, scritto);
    b.d->frame(3)->findChild<QComboBox*>()->setFocus(); // leave it
    QTEST(box->text(), "dopo");
    QTEST(b.d->stato().SezioneAttiva(1), "accesa");
    QCOMPARE(b.d->spinner(Casella(casella))->value(), box->text().toInt());
}

void TestImpCondizioni::giroDegliSpinner_data() {
    QTest::addColumn<int>("casella");
    QTest::addColumn<QString>("condizione");
    QTest::addColumn<bool>("su");
    QTest::addColumn<QString>("dopo");
    QTest::newRow("ore 23 su") << int(StatoImpCondizioni::Ore) << "23:00:00,no,no,no,no" << true << "0";
    QTest::newRow("ore 0 giu") << int(StatoImpCondizioni::Ore) << "00:30:00,no,no,no,no" << false << "23";
    QTest::newRow("minuti 59 su") << int(StatoImpCondizioni::Minuti) << "10:59:00,no,no,no,no" << true << "0";
    QTest::newRow("minuti 0 giu") << int(StatoImpCondizioni::Minuti) << "10:00:01,no,no,no,no" << false
                                  << "59";
    QTest::newRow("secondi 59 su") << int(StatoImpCondizioni::Secondi) << "10:00:59,no,no,no,no" << true
                                   << "0";
    QTest::newRow("secondi 0 giu") << int(StatoImpCondizioni::Secondi) << "10:01:00,no,no,no,no" << false
                                   << "59";
}

void TestImpCondizioni::giroDegliSpinner() {
    QFETCH(int, casella);
    QFETCH(QString, condizione);
    QFETCH(bool, su);
    Banco b(condizione);
    QScrollBar* s = b.d->spinner(Casella(casella));
    // The upper arrow raises the number.
    s->triggerAction(su ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    QTEST(b.d->casella(Casella(casella))->text(), "dopo");
    QCOMPARE(s->value(), b.d->casella(Casella(casella))->text().toInt());
}

void TestImpCondizioni::okAnnullaChiusura_data() {
    QTest::addColumn<QString>("come");
    QTest::addColumn<QString>("tag");
    QTest::newRow("OK") << "OK"
                        << "OK";
    QTest::newRow("Annulla") << "Annulla"
                             << "";
    QTest::newRow("Esc") << "Esc"
                         << "";
    QTest::newRow("casella di chiusura") << "chiusura"
                                         << "";
}

void TestImpCondizioni::okAnnullaChiusura() {
    QFETCH(QString, come);
    Banco b(QStringLiteral("07:05:09,no,no,no,no"));
    QVERIFY(b.mostra());
    if (come == QLatin1String("OK"))
        QTest::mouseClick(b.ok(), Qt::LeftButton);
    else if (come == QLatin1String("Annulla"))
        QTest::mouseClick(b.d->findChild<QPushButton*>("pulAnnulla"), Qt::LeftButton);
    else if (come == QLatin1String("Esc"))
        QTest::keyClick(b.d.get(), Qt::Key_Escape);
    else
        b.d->close();
    QTEST(b.d->tag(), "tag");
    QVERIFY(!b.d->isVisible());
    // The normal mode leaves Prog.dat alone; OK without changes gives the time back as it was.
    QCOMPARE(b.leggiProg(), QByteArray("<nessuno>"));
    QCOMPARE(b.d->condizione(), QStringLiteral("07:05:09,no,no,no,no"));
}

void TestImpCondizioni::invioPremeOk() {
    Banco b(QStringLiteral("00:00:00,no,no,no,no"));
    QVERIFY(b.mostra());
    // With no section on, Enter does nothing; then Enter in a time box accepts without leaving it, and the
    // value typed is clamped all the same.
    QTest::keyClick(b.d.get(), Qt::Key_Return);
    QVERIFY(b.d->isVisible());
    QTest::mouseClick(b.d->imgCasella(1), Qt::LeftButton);
    QLineEdit* ore = b.d->casella(StatoImpCondizioni::Ore);
    ore->setFocus();
    ore->selectAll();
    QTest::keyClicks(ore, QStringLiteral("99"));
    QTest::keyClick(ore, Qt::Key_Return);
    QCOMPARE(b.d->tag(), frmImpCondizioni::OK);
    QCOMPARE(b.d->condizione(), QStringLiteral("23:03:07,no,no,no,no"));
}

void TestImpCondizioni::predefinitaInProgDat_data() {
    QTest::addColumn<QByteArray>("prima");
    QTest::addColumn<QByteArray>("dopo");
    QTest::newRow("flag 0 tenuto") << QByteArray("0;00:00:00,no,no,no,no") << QByteArray("0;no,no,no,2,no");
    QTest::newRow("flag 1 tenuto") << QByteArray("1;07:00:00,no,no,no,no") << QByteArray("1;no,no,no,2,no");
    QTest::newRow("senza file: flag 1") << QByteArray() << QByteArray("1;no,no,no,2,no");
    QTest::newRow("senza punto e virgola: flag 1") << QByteArray("0") << QByteArray("1;no,no,no,2,no");
    QTest::newRow("flag vuoto: 1") << QByteArray(";no,no,no,no,no") << QByteArray("1;no,no,no,2,no");
}

void TestImpCondizioni::predefinitaInProgDat() {
    QFETCH(QByteArray, prima);
    // The default mode starts from the row's condition, not from Prog.dat.
    Banco b(QStringLiteral("00:00:00,no,no,no,no"), frmImpCondizioni::Predefinita);
    if (!prima.isNull()) b.scriviProg(prima);
    QVERIFY(b.mostra());
    // The user's choice in the list: the keyboard's arrow from "Cariche" to "Medie".
    b.lista("cbBattLogica")->setFocus();
    QTest::keyClick(b.lista("cbBattLogica"), Qt::Key_Up);
    QTest::mouseClick(b.ok(), Qt::LeftButton);
    QCOMPARE(b.d->tag(), frmImpCondizioni::OK);
    QTEST(b.leggiProg(), "dopo");
    QVERIFY(b.box.viste.isEmpty());
}

void TestImpCondizioni::progDatNonScrivibile() {
    // A Prog.dat that cannot be read is not replaced: the error box says why and the dialog stays up.
    Banco b(QStringLiteral("07:05:09,no,no,no,no"), frmImpCondizioni::Predefinita);
    QVERIFY(QDir(b.cartella.path()).mkdir(QStringLiteral("Prog.dat")));
    QVERIFY(b.mostra());
    QTest::mouseClick(b.ok(), Qt::LeftButton);
    QCOMPARE(b.box.viste.size(), 1);
    QCOMPARE(b.box.viste[0].icona, MessageBoxes::Icona::Critica);
    QVERIFY(b.d->isVisible());
    QCOMPARE(b.d->tag(), frmImpCondizioni::Predefinita);
    QTest::mouseClick(b.d->findChild<QPushButton*>("pulAnnulla"), Qt::LeftButton);
    QCOMPARE(b.d->tag(), QString());
    QVERIFY(QFileInfo(b.prog()).isDir());
}

QTEST_MAIN(TestImpCondizioni)
#include "tst_imp_condizioni.moc"
