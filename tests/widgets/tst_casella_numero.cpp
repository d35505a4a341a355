// The number box: what the keyboard, the clipboard and drops can put into it, its spinner, and when its
// correction runs (leaving the box, an action, a trip to another window).
#include "common/CasellaNumero.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {
// A dialog with the box, a spinner from 1 to 99, and OK (the default button) whose action corrects the
// box first. The correction refuses an empty box and counts its runs.
struct Dialogo {
    QDialog finestra;
    CasellaNumero* casella = new CasellaNumero(QStringLiteral("txtNumero"), QStringLiteral("1"), &finestra);
    QScrollBar* spinner = casella->aggiungiSpinner(QStringLiteral("SuGiu"), 1, 99);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &finestra);
    QPushButton* altro = new QPushButton(QStringLiteral("Altro"), &finestra);
    int correzioni = 0;
    int rifiuti = 0;
    int azioni = 0;

    explicit Dialogo(bool primaDiAgire = false) {
        finestra.resize(300, 120);
        casella->setGeometry(10, 10, 80, 30);
        spinner->setGeometry(90, 10, 20, 30);
        ok->setGeometry(10, 60, 80, 30);
        altro->setGeometry(100, 60, 80, 30);
        ok->setDefault(true);
        casella->setCorrezione([this] {
            ++correzioni;
            if (casella->text().isEmpty()) {
                ++rifiuti;
                return false;
            }
            if (CasellaNumero::numero(casella->text()) > 99) casella->setText(QStringLiteral("99"));
            return true;
        });
        QObject::connect(ok, &QPushButton::clicked, [this, primaDiAgire] {
            if (primaDiAgire ? casella->correggiPrimaDiAgire() : casella->correggi()) ++azioni;
        });
        finestra.show();
        QApplication::setActiveWindow(&finestra);
    }

    void digita(const QString& testo) {
        casella->setFocus();
        casella->selectAll();
        QTest::keyClick(casella, Qt::Key_Backspace);
        QTest::keyClicks(casella, testo);
    }
};
} // namespace

class TestCasellaNumero : public QObject {
    Q_OBJECT
private slots:
    void numero_data();
    void numero();
    void tasti_data();
    void tasti();
    void incollare();
    void trascinare();
    void spinner();
    void uscita_data();
    void uscita();
    void rifiutoUnoPerClic();
    void rifiutoAncheDopoUnAvviso();
    void ritornoDaAltraFinestra_data();
    void ritornoDaAltraFinestra();
    void primaDiAgire();
};

void TestCasellaNumero::numero_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<qlonglong>("atteso");
    QTest::newRow("empty") << "" << 0LL;
    QTest::newRow("digits") << "42" << 42LL;
    QTest::newRow("leading zeros") << "007" << 7LL;
    QTest::newRow("digits then letters") << "12ab" << 12LL;
    QTest::newRow("letters first") << "a1" << 0LL;
    QTest::newRow("twelve digits") << "123456789012" << 123456789012LL;
    QTest::newRow("far too many digits") << "99999999999999999999" << 999999999999LL;
}

void TestCasellaNumero::numero() {
    QFETCH(QString, testo);
    QFETCH(qlonglong, atteso);
    QCOMPARE(CasellaNumero::numero(testo), atteso);
}

// Keys pressed after "12", all of it selected ("sel") or the cursor at the end.
void TestCasellaNumero::tasti_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("maiuscole");
    QTest::addColumn<QString>("testoTasto");
    QTest::addColumn<bool>("tutto");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("digit") << int(Qt::Key_3) << 0 << "3" << false << "123";
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << false << "12";
    QTest::newRow("blank") << int(Qt::Key_Space) << 0 << " " << false << "12";
    QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << "-" << false << "12";
    QTest::newRow("accented letter") << int(Qt::Key_unknown) << 0 << "è" << false << "12";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << false << "1";
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << "" << true << "12";
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << "" << true << "12";
}

void TestCasellaNumero::tasti() {
    QFETCH(int, tasto);
    QFETCH(int, maiuscole);
    QFETCH(QString, testoTasto);
    QFETCH(bool, tutto);
    QFETCH(QString, atteso);
    Dialogo d;
    d.digita(QStringLiteral("12"));
    if (tutto) d.casella->selectAll();
    QTest::sendKeyEvent(QTest::Click, d.casella, Qt::Key(tasto), testoTasto,
                        Qt::KeyboardModifiers(maiuscole));
    QCOMPARE(d.casella->text(), atteso);
}

// Pasted text is taken only when it is all digits.
void TestCasellaNumero::incollare() {
    Dialogo d;
    d.casella->setFocus();
    QTest::keyClick(d.casella, Qt::Key_End);
    QGuiApplication::clipboard()->setText(QStringLiteral("2a"));
    QTest::keyClick(d.casella, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.casella->text(), QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("25"));
    QTest::keyClick(d.casella, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.casella->text(), QStringLiteral("125"));
}

// Nothing dropped on the box reaches it, digits included.
void TestCasellaNumero::trascinare() {
    Dialogo d;
    QMimeData dati;
    dati.setText(QStringLiteral("7"));
    const QPoint punto = d.casella->rect().center();
    QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.casella, &entra);
    QVERIFY(!entra.isAccepted());
    QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.casella, &lascia);
    QCOMPARE(d.casella->text(), QStringLiteral("1"));
}

// The spinner's upper arrow raises the number and writes it into the box; it starts at its minimum.
void TestCasellaNumero::spinner() {
    Dialogo d;
    QCOMPARE(d.spinner->value(), 1);
    QCOMPARE(d.spinner->parentWidget(), d.casella->parentWidget());
    QTest::mouseClick(d.spinner, Qt::LeftButton, {}, QPoint(d.spinner->width() / 2, 2));
    QCOMPARE(d.casella->text(), QStringLiteral("2"));
    d.spinner->setValue(99);
    QCOMPARE(d.casella->text(), QStringLiteral("99"));
}

// Leaving the box by the keyboard or the mouse corrects it once; a refused text gets the focus back.
void TestCasellaNumero::uscita_data() {
    QTest::addColumn<bool>("colMouse");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");
    QTest::addColumn<bool>("fuocoNellaCasella");
    QTest::newRow("Tab, too large") << false << "150"
                                    << "99" << false;
    QTest::newRow("Tab, empty") << false << ""
                                << "" << true;
    QTest::newRow("mouse, too large") << true << "150"
                                      << "99" << false;
    QTest::newRow("mouse, empty") << true << ""
                                  << "" << true;
}

void TestCasellaNumero::uscita() {
    QFETCH(bool, colMouse);
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);
    QFETCH(bool, fuocoNellaCasella);
    Dialogo d;
    d.digita(digitato);
    const int prima = d.correzioni;
    if (colMouse)
        QTest::mouseClick(d.altro, Qt::LeftButton);
    else
        QTest::keyClick(d.casella, Qt::Key_Tab);
    QCOMPARE(d.correzioni, prima + 1);
    QCOMPARE(d.casella->text(), atteso);
    QTRY_COMPARE(d.casella->hasFocus(), fuocoNellaCasella);
}

// A click on OK takes the focus from the empty box: its press shows the refusal, and the action does not
// show it again.
void TestCasellaNumero::rifiutoUnoPerClic() {
    Dialogo d;
    d.digita(QString());
    QTest::mouseClick(d.ok, Qt::LeftButton);
    QCOMPARE(d.rifiuti, 1);
    QCOMPARE(d.azioni, 0);
    QTRY_VERIFY(d.casella->hasFocus());
    // The next click is a new try.
    QTest::mouseClick(d.ok, Qt::LeftButton);
    QCOMPARE(d.rifiuti, 2);
    QCOMPARE(d.azioni, 0);
}

// Enter after a refusal shown on leaving the box runs the correction again, as does each Enter after it.
void TestCasellaNumero::rifiutoAncheDopoUnAvviso() {
    Dialogo d;
    d.digita(QString());
    QTest::keyClick(d.casella, Qt::Key_Tab);
    QCOMPARE(d.rifiuti, 1);
    QTRY_VERIFY(d.casella->hasFocus());
    QTest::keyClick(d.casella, Qt::Key_Return);
    QCOMPARE(d.rifiuti, 2);
    QTest::keyClick(d.casella, Qt::Key_Return);
    QCOMPARE(d.rifiuti, 3);
    QCOMPARE(d.azioni, 0);
    QTest::keyClicks(d.casella, QStringLiteral("5"));
    QTest::keyClick(d.casella, Qt::Key_Return);
    QCOMPARE(d.azioni, 1);
}

// Going to another window is not leaving the box; coming back, the box is left when the focus lands on
// another control of its window.
void TestCasellaNumero::ritornoDaAltraFinestra_data() {
    QTest::addColumn<bool>("fuocoAltrove");
    QTest::newRow("the focus comes back to the box") << false;
    QTest::newRow("the window gives the focus to another control") << true;
}

void TestCasellaNumero::ritornoDaAltraFinestra() {
    QFETCH(bool, fuocoAltrove);
    Dialogo d;
    d.digita(QStringLiteral("150"));
    QWidget altra;
    altra.show();
    QApplication::setActiveWindow(&altra);
    QTRY_VERIFY(altra.isActiveWindow());
    const int prima = d.correzioni;
    if (fuocoAltrove) d.altro->setFocus();
    QApplication::setActiveWindow(&d.finestra);
    QTRY_VERIFY(d.finestra.isActiveWindow());
    QCOMPARE(d.correzioni, prima + (fuocoAltrove ? 1 : 0));
    QCOMPARE(d.casella->text(), fuocoAltrove ? QStringLiteral("99") : QStringLiteral("150"));
}

// The correction an action owes: none while the user has not been in the box, one after typing, however
// the focus went.
void TestCasellaNumero::primaDiAgire() {
    Dialogo d(true);
    d.altro->setFocus();
    const int prima = d.correzioni;
    d.casella->setText(QStringLiteral("150")); // put there by the program, as loaded
    d.ok->click();
    QCOMPARE(d.correzioni, prima);
    QCOMPARE(d.azioni, 1);

    d.digita(QStringLiteral("120"));
    d.ok->click();
    QCOMPARE(d.correzioni, prima + 1);
    QCOMPARE(d.casella->text(), QStringLiteral("99"));
    QCOMPARE(d.azioni, 2);
}

QTEST_MAIN(TestCasellaNumero)
#include "tst_casella_numero.moc"
