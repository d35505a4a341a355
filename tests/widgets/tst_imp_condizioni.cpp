// The start-condition dialog's window: its controls showing the state it opens with, the sections switched
// on and off by hand and by editing, the time boxes' keys, a clamp and the spinners' wrap as the controls
// carry them, and OK, Annulla, Esc and the close box in both modes, Prog.dat included. The rules behind
// the controls, case by case, are tested without the window in tst_condizioni.
#include "ScriptedBoxes.h"
#include "common/Clock.h"
#include "common/Immagine.h"
#include "movelists/CondizionePredefinita.h"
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

    explicit Banco(const QString& condizione, frmImpCondizioni::Modo modo = frmImpCondizioni::Modo::Riga,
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
    void attivazione();
    void modoPredefinito();
    void sezioniAMano();
    void sensoriAccendonoESpengono();
    void accensioneAutomatica();
    void tastiDelleCaselle();
    void limiteAllUscita();
    void giroDegliSpinner();
    void okAnnullaChiusura_data();
    void okAnnullaChiusura();
    void invioPremeOk();
    void predefinitaInProgDat_data();
    void predefinitaInProgDat();
    void progDatNonScrivibile();
};

// The controls show what the dialog was opened with (every kind of condition is in tst_condizioni): sections
// on and off with their pictures and captions, the time, the sensor boxes, the lists and the explanation.
void TestImpCondizioni::attivazione() {
    Banco b(QStringLiteral("07:05:09,101,no,4,no"));
    QCOMPARE(b.sezioni(), QStringLiteral("11010"));
    QVERIFY(b.tutteMostrate());
    QVERIFY(b.ok()->isEnabled());
    QCOMPARE(b.caselle(), (QStringList{"7", "5", "9"}));
    for (const Casella c : {StatoImpCondizioni::Ore, StatoImpCondizioni::Minuti, StatoImpCondizioni::Secondi})
        QCOMPARE(b.d->spinner(c)->value(), b.d->casella(c)->text().toInt());
    QCOMPARE(b.sensori(), QStringLiteral("101"));
    QCOMPARE(b.lista("cbTemperatura")->currentIndex(), 25);
    QCOMPARE(b.lista("cbBattLogica")->currentIndex(), 4);
    QCOMPARE(b.lista("cbBattMotori")->currentIndex(), 3);
    QCOMPARE(b.lista("cbTemperatura")->count(), 41);
    QCOMPARE(b.lista("cbBattLogica")->itemText(0), QStringLiteral("Scarichissime"));
    QCOMPARE(b.lista("cbBattMotori")->itemText(4), QStringLiteral("Carichissime"));
    QCOMPARE(
        b.spiegazione(),
        QStringLiteral("Imposta la condizione che si deve verificare per avviare la lista \"Lista.zvm\""));
    QCOMPARE(b.d->windowTitle(), QStringLiteral("Imposta condizione di avvio"));
    QVERIFY(!b.d->accettata());
}

// The default-condition mode: its explanation; an empty condition switches every section on at
// zero, with OK.
void TestImpCondizioni::modoPredefinito() {
    Banco b(QString(), frmImpCondizioni::Modo::Predefinita);
    QVERIFY(!b.d->accettata());
    QCOMPARE(b.spiegazione(),
             QStringLiteral("Imposta la condizione predefinita per l'avvio automatico delle liste"));
    QCOMPARE(b.sezioni(), QStringLiteral("11111"));
    QVERIFY(b.tutteMostrate());
    QVERIFY(b.ok()->isEnabled());
    QCOMPARE(b.caselle(), (QStringList{"0", "0", "0"}));
    QCOMPARE(b.lista("cbTemperatura")->currentIndex(), 0);
    QCOMPARE(b.lista("cbBattMotori")->currentIndex(), 0);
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

// Leaving a time box applies the clamp to what it shows and to its spinner, and switches the time on (the
// clamp and the wrap for every value are in tst_condizioni).
void TestImpCondizioni::limiteAllUscita() {
    Banco b(QStringLiteral("00:00:00,no,no,no,no"));
    QVERIFY(b.mostra());
    QLineEdit* ore = b.d->casella(StatoImpCondizioni::Ore);
    ore->setFocus();
    ore->selectAll();
    QTest::keyClick(ore, Qt::Key_Backspace);
    QTest::keyClicks(ore, QStringLiteral("30"));
    b.d->frame(3)->findChild<QComboBox*>()->setFocus(); // leave it
    QCOMPARE(ore->text(), QStringLiteral("23"));
    QVERIFY(b.d->stato().SezioneAttiva(1));
    QCOMPARE(b.d->spinner(StatoImpCondizioni::Ore)->value(), 23);
}

// A spinner's step past either end wraps round in its box.
void TestImpCondizioni::giroDegliSpinner() {
    Banco b(QStringLiteral("23:00:00,no,no,no,no"));
    QScrollBar* ore = b.d->spinner(StatoImpCondizioni::Ore);
    ore->triggerAction(QAbstractSlider::SliderSingleStepSub); // the upper arrow raises the number
    QCOMPARE(b.d->casella(StatoImpCondizioni::Ore)->text(), QStringLiteral("0"));
    QCOMPARE(ore->value(), 0);
    QScrollBar* secondi = b.d->spinner(StatoImpCondizioni::Secondi);
    secondi->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(b.d->casella(StatoImpCondizioni::Secondi)->text(), QStringLiteral("59"));
    QCOMPARE(secondi->value(), 59);
}

void TestImpCondizioni::okAnnullaChiusura_data() {
    QTest::addColumn<QString>("come");
    QTest::addColumn<bool>("accettata");
    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Annulla") << "Annulla" << false;
    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("casella di chiusura") << "chiusura" << false;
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
    QTEST(b.d->accettata(), "accettata");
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
    QVERIFY(b.d->accettata());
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
    // Everything before the first ";" is the flag's, line ends included, and stays as it was.
    QTest::newRow("flag su due righe tenuto")
        << QByteArray("0\r\n#;no,no,no,no,no") << QByteArray("0\r\n#;no,no,no,2,no");
    QTest::newRow("prima riga vuota tenuta")
        << QByteArray("\r\n0;07:00:00,no,no,no,no") << QByteArray("\r\n0;no,no,no,2,no");
}

void TestImpCondizioni::predefinitaInProgDat() {
    QFETCH(QByteArray, prima);
    // The default mode starts from the row's condition, not from Prog.dat.
    Banco b(QStringLiteral("00:00:00,no,no,no,no"), frmImpCondizioni::Modo::Predefinita);
    if (!prima.isNull()) b.scriviProg(prima);
    QVERIFY(b.mostra());
    // The user's choice in the list: the keyboard's arrow from "Cariche" to "Medie".
    b.lista("cbBattLogica")->setFocus();
    QTest::keyClick(b.lista("cbBattLogica"), Qt::Key_Up);
    QTest::mouseClick(b.ok(), Qt::LeftButton);
    QVERIFY(b.d->accettata());
    QTEST(b.leggiProg(), "dopo");
    QVERIFY(b.box.viste.isEmpty());
    // What the list processor then gives new rows.
    QCOMPARE(CondizionePredefinita::Leggi(b.prog()), QStringLiteral("no,no,no,2,no"));
}

void TestImpCondizioni::progDatNonScrivibile() {
    // A Prog.dat that cannot be read is not replaced: the error box says why and the dialog stays up.
    Banco b(QStringLiteral("07:05:09,no,no,no,no"), frmImpCondizioni::Modo::Predefinita);
    QVERIFY(QDir(b.cartella.path()).mkdir(QStringLiteral("Prog.dat")));
    QVERIFY(b.mostra());
    QTest::mouseClick(b.ok(), Qt::LeftButton);
    QCOMPARE(b.box.viste.size(), 1);
    QCOMPARE(b.box.viste[0].icona, MessageBoxes::Icona::Critica);
    QVERIFY(b.d->isVisible());
    QVERIFY(!b.d->accettata());
    QTest::mouseClick(b.d->findChild<QPushButton*>("pulAnnulla"), Qt::LeftButton);
    QVERIFY(!b.d->accettata());
    QVERIFY(QFileInfo(b.prog()).isDir());
}

QTEST_MAIN(TestImpCondizioni)
#include "tst_imp_condizioni.moc"
