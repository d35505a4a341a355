// Status-bar panel 3: the designed panels are wider than the designed main window, so the window hides
// the end of panel 3. A text longer than what shows of the panel is shortened to that (a "reason: name"
// text in the name's middle), fitted again whenever the window's width changes, and the panel's tooltip
// holds the whole text, shown when the mouse rests on it. A text about a name (a list the processor did not
// start) shortens the name, so what the text says about it stays in view.
#include "ProgrammaDiProva.h"
#include "link/BarraStato.h"
#include "movelists/frmEditor.h"
#include "movelists/frmProcessor.h"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

namespace {
const QString Motivo = QStringLiteral("Nome del file rifiutato (contiene \":\"): ");

QLabel* terzoPannello(QStatusBar* barra) {
    return barra->findChild<QLabel*>(QStringLiteral("Pannello3"));
}

// The room for a text in what shows of the panel inside its window: the panel's frame on both sides and
// the half "x" a framed label keeps free before its text.
int spazioVisibile(const QLabel* p) {
    const QWidget* finestra = p->window();
    const QRect visibile = QRect(p->mapTo(finestra, QPoint(0, 0)), p->size()) & finestra->rect();
    return visibile.width() - 2 * p->frameWidth() - p->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
}

// What shows fits what shows of the panel; a text that does not fit whole is in the tooltip.
void verificaAdattato(const QLabel* p, const QString& testo) {
    const QString mostrato = p->text();
    const int spazio = spazioVisibile(p);
    QVERIFY2(p->fontMetrics().horizontalAdvance(mostrato) <= spazio,
             qPrintable(QStringLiteral("%1 px shown in %2 px: %3")
                            .arg(p->fontMetrics().horizontalAdvance(mostrato))
                            .arg(spazio)
                            .arg(mostrato)));
    if (p->fontMetrics().horizontalAdvance(testo) <= spazio) {
        QCOMPARE(mostrato, testo);
        QCOMPARE(p->toolTip(), QString());
    } else {
        QVERIFY2(mostrato != testo, qPrintable(mostrato));
        QCOMPARE(p->toolTip(), testo);
    }
}

// A text of `lettera`s just wider than what shows of the panel, and no wider than the panel itself.
QString appenaOltre(const QLabel* p, QChar lettera) {
    QString testo;
    while (p->fontMetrics().horizontalAdvance(testo) <= spazioVisibile(p))
        testo += lettera;
    return testo;
}
} // namespace

class TestBarraStato : public QObject {
    Q_OBJECT
private slots:
    void pannello3_data();
    void pannello3();
    void suggerimento();
    void allaLarghezzaDellaFinestra();
    void listaNonAvviata_data();
    void listaNonAvviata();
    void nomeAccorciato_data();
    void nomeAccorciato();
};

void TestBarraStato::pannello3_data() {
    QTest::addColumn<QString>("tipo");
    QTest::newRow("short") << "corto";
    QTest::newRow("just past the window's edge") << "oltre il bordo";
    QTest::newRow("reason and a long name") << "motivo e nome";
    QTest::newRow("long, no reason") << "lungo";
}

void TestBarraStato::pannello3() {
    QFETCH(QString, tipo);
    ProgrammaDiProva p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.w()));
    QLabel* pannello = terzoPannello(p.w().barraStato());
    QVERIFY2(spazioVisibile(pannello) < pannello->contentsRect().width(), "the window shows the whole panel");

    QString testo;
    if (tipo == "corto")
        testo = QStringLiteral("Disconnesso");
    else if (tipo == "oltre il bordo")
        testo = appenaOltre(pannello, QLatin1Char('W'));
    else if (tipo == "motivo e nome")
        testo = Motivo + QString(150, QLatin1Char('a')) + QStringLiteral("fine");
    else
        testo = QString(300, QLatin1Char('x'));
    p.w().scriviStato(testo);
    QCOMPARE(p.stato(), testo);
    verificaAdattato(pannello, testo);
    if (tipo == "motivo e nome") {
        QVERIFY2(pannello->text().startsWith(Motivo), qPrintable(pannello->text()));
        QVERIFY2(pannello->text().endsWith(QStringLiteral("fine")), qPrintable(pannello->text()));
    }
}

// The whole text shows in a tooltip where the mouse rests on the panel, also while the window that wrote
// it (the robot's file explorer) is the active one.
void TestBarraStato::suggerimento() {
    ProgrammaDiProva p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.w()));
    QLabel* pannello = terzoPannello(p.w().barraStato());
    const QString testo = Motivo + QString(150, QLatin1Char('a')) + QStringLiteral("fine");
    p.w().scriviStato(testo);

    QWidget altra;
    altra.setWindowTitle(QStringLiteral("Esplora Risorse"));
    altra.resize(200, 100);
    altra.show();
    QApplication::setActiveWindow(&altra);
    QTRY_VERIFY(altra.isActiveWindow());
    const QPoint punto(pannello->width() / 3, pannello->height() / 2);
    QTest::mouseMove(pannello, punto + QPoint(1, 0));
    QTest::mouseMove(pannello, punto);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    QCOMPARE(QToolTip::text(), testo);
}

// A text written before the window shows, then the window narrowed and widened: what shows always fits.
void TestBarraStato::allaLarghezzaDellaFinestra() {
    QMainWindow finestra;
    auto* barra = new BarraStato(&finestra);
    finestra.setStatusBar(barra);
    // Narrower than all the panels, as the main window is.
    finestra.setMinimumSize(1, 1);
    finestra.resize(300, 100);
    const QString testo = Motivo + QString(40, QLatin1Char('a')) + QStringLiteral("fine");
    barra->impostaTesto(3, testo);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    for (int larghezza : {300, 900, 250, 900}) {
        finestra.resize(larghezza, 100);
        QTRY_COMPARE(finestra.width(), larghezza);
        verificaAdattato(terzoPannello(barra), testo);
        if (QTest::currentTestFailed()) return qInfo("the window %d px wide", larghezza);
    }
}

void TestBarraStato::listaNonAvviata_data() {
    QTest::addColumn<int>("lunghezza"); // of the list's name, before ".zvm"
    QTest::newRow("short name") << 4;
    QTest::newRow("long name") << 120;
}

// The processor's word that a list did not start, because the editor holds unsaved changes: a long list
// name is shortened, and why the list did not start stays in view; the tooltip has the whole text.
void TestBarraStato::listaNonAvviata() {
    QFETCH(int, lunghezza);
    ProgrammaDiProva p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.w()));
    const QString nome = QString(lunghezza, QLatin1Char('g')) + QStringLiteral(".zvm");
    p.cartella.scrivi(nome, " 0 \r\nFoto\r\n");
    p.cartella.scrivi(QStringLiteral("Prog.dat"), "0;no,100,no,no,no");
    frmProcessor* processore = p.app.processore();
    processore->lstFile()->item(0)->setCheckState(Qt::Checked);
    processore->pulAvvia()->click();
    QCOMPARE(processore->StatoProcessore(), frmProcessor::Stato::Avviato);
    p.app.editor()->inserisciRiga(QStringLiteral("Stop"));
    processore->VerificaCondizioni(QStringLiteral("Ultrasuoni:100"));

    const QString motivo = QStringLiteral("\" non avviata: il Tarsel ha modifiche non salvate");
    const QString testo = QStringLiteral("Lista \"") + nome + motivo;
    QCOMPARE(p.stato(), testo);
    QLabel* pannello = terzoPannello(p.w().barraStato());
    verificaAdattato(pannello, testo);
    QVERIFY2(pannello->text().startsWith(QStringLiteral("Lista \"g")), qPrintable(pannello->text()));
    QVERIFY2(pannello->text().endsWith(motivo), qPrintable(pannello->text()));
}

void TestBarraStato::nomeAccorciato_data() {
    QTest::addColumn<QString>("modello");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("atteso"); // the whole text
    const QString lungo = QString(200, QLatin1Char('n'));
    QTest::newRow("name in the middle")
        << "File \"%1\" rifiutato" << lungo << "File \"" + lungo + "\" rifiutato";
    QTest::newRow("name at the start") << "%1: rifiutato" << lungo << lungo + ": rifiutato";
    QTest::newRow("no place for the name") << "Rifiutato: " << lungo << "Rifiutato: " + lungo;
    // A name is never read as a pattern.
    QTest::newRow("a name holding %1") << "Lista \"%1\" non avviata"
                                       << "100%1%2.zvm"
                                       << "Lista \"100%1%2.zvm\" non avviata";
}

// A text about a name, in a window narrower than its panel: what shows fits, ends as the text does when
// the name has a place before the end, and the tooltip has the whole text.
void TestBarraStato::nomeAccorciato() {
    QFETCH(QString, modello);
    QFETCH(QString, nome);
    QFETCH(QString, atteso);
    QMainWindow finestra;
    auto* barra = new BarraStato(&finestra);
    finestra.setStatusBar(barra);
    finestra.setMinimumSize(1, 1);
    finestra.resize(400, 100);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    barra->impostaTesto(3, modello, nome);
    QCOMPARE(barra->testo(3), atteso);
    QLabel* pannello = terzoPannello(barra);
    verificaAdattato(pannello, atteso);
    const QString fine = modello.mid(modello.indexOf(QLatin1String("%1")) + 2);
    if (modello.contains(QLatin1String("%1")))
        QVERIFY2(pannello->text().endsWith(fine), qPrintable(pannello->text()));
}

QTEST_MAIN(TestBarraStato)
#include "tst_barra_stato.moc"
