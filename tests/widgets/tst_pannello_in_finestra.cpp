// The manual panel in the main window: the window's keys reach it; what it sends goes out on the link and
// its texts reach status-bar panel 3; its actions are recorded into the editor; it lies beneath the
// window's own controls; coming back to the window gives the head picture the focus; and the pointer
// over the window's own parts leaves the head's side alone, over a bare spot it drops it.
#include "Hex.h"
#include "ProgrammaDiProva.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"

#include <QLineEdit>
#include <QStatusBar>
#include <QtTest>

namespace {
const QString NonCollegato = QStringLiteral("Non sono collegato al robot");

struct Finestra : ProgrammaDiProva {
    QWidget* area() { return w().centralWidget(); }
    bool frecceVisibili() {
        for (int i = 0; i < 4; ++i)
            if (!c(QStringLiteral("imgfr(%1)").arg(i))->isVisible()) return false;
        return true;
    }
    // A spot of the window with nothing but the panel's bare ground under it.
    QPoint puntoNudo() {
        for (int y = 2; y < area()->height(); y += 5)
            for (int x = 2; x < area()->width(); x += 5) {
                const QWidget* sotto = area()->childAt(x, y);
                if (!sotto || sotto->objectName() == QLatin1String("PannelloManuale")) return {x, y};
            }
        return {};
    }
    // The pointer comes to the spot from elsewhere, since the window system ignores a move to where it
    // already is.
    void muovi(QWidget* su, QPoint p) {
        QTest::mouseMove(su, p + QPoint(0, 1));
        QTest::mouseMove(su, p);
    }
};
} // namespace

class TestPannelloInFinestra : public QObject {
    Q_OBJECT
private slots:
    void tastoDallaFinestra_data();
    void tastoDallaFinestra();
    void sottoIControlliDellaFinestra();
    void latoDellaTesta_data();
    void latoDellaTesta();
    void pulsantiDopoUnAltraFinestra();
};

void TestPannelloInFinestra::tastoDallaFinestra_data() {
    QTest::addColumn<QString>("caso");
    QTest::newRow("inviato") << "inviato";
    QTest::newRow("registrato") << "registrato";
    QTest::newRow("porta chiusa") << "porta chiusa";
}

// The Up key as the platform hands it to the main window, whatever control has the focus.
void TestPannelloInFinestra::tastoDallaFinestra() {
    QFETCH(QString, caso);
    Finestra f;
    if (caso == QLatin1String("registrato")) f.registra();
    if (caso == QLatin1String("porta chiusa")) f.porta->close();
    f.c(QStringLiteral("txtValFrase"))->setFocus();
    QTRY_VERIFY(f.c(QStringLiteral("txtValFrase"))->hasFocus());
    QTest::keyClick(f.w().windowHandle(), Qt::Key_Up);
    if (caso == QLatin1String("inviato")) {
        QCOMPARE(mostraChunks(f.porta->chunks), QStringLiteral("[13] [41] [01]"));
        QCOMPARE(f.stato(), QStringLiteral("Orvek sta andando avanti"));
        QCOMPARE(f.righe(), QStringList());
    } else if (caso == QLatin1String("registrato")) {
        QVERIFY(f.porta->chunks.isEmpty());
        QCOMPARE(f.righe(), QStringList{QStringLiteral("Avanti piano")});
    } else {
        QVERIFY(f.porta->chunks.isEmpty());
        QCOMPARE(f.box.quante(NonCollegato), 1);
    }
}

// The toolbar, the progress bar and the indicators take the pointer over the panel beneath them.
void TestPannelloInFinestra::sottoIControlliDellaFinestra() {
    Finestra f;
    for (const char* nome : {"BarraPulsanti", "Pulsante1", "Pulsante8", "BarraCaricamento", "imgSensori",
                             "lblTemperatura", "imgBattLogica", "imgBattMotori"}) {
        QWidget* controllo = f.c(QLatin1String(nome));
        const QPoint centro = controllo->mapTo(f.area(), controllo->rect().center());
        QWidget* sotto = f.area()->childAt(centro);
        QVERIFY2(sotto == controllo || controllo->isAncestorOf(sotto), nome);
    }
}

void TestPannelloInFinestra::latoDellaTesta_data() {
    QTest::addColumn<QString>("dove");
    QTest::addColumn<bool>("lasciaIlLato");
    QTest::newRow("bare window") << "finestra" << false;
    QTest::newRow("status bar") << "barra" << true;
    QTest::newRow("toolbar") << "BarraPulsanti" << true;
    QTest::newRow("sensors") << "imgSensori" << true;
    QTest::newRow("temperature") << "lblTemperatura" << true;
}

// Where the pointer goes after choosing a side of the head picture: the arrows go at the next tick of
// their timer only when the side was dropped.
void TestPannelloInFinestra::latoDellaTesta() {
    QFETCH(QString, dove);
    QFETCH(bool, lasciaIlLato);
    Finestra f;
    QWidget* testa = f.w().ImgTesta();
    f.muovi(f.area(), f.puntoNudo());
    f.muovi(testa, QPoint(120, 85));
    QVERIFY(f.frecceVisibili());

    if (dove == QLatin1String("finestra"))
        f.muovi(f.area(), f.puntoNudo());
    else if (dove == QLatin1String("barra"))
        f.muovi(f.w().statusBar(), QPoint(200, 5));
    else
        f.muovi(f.c(dove), QPoint(5, 5));
    if (!lasciaIlLato) {
        QTRY_VERIFY(!f.frecceVisibili());
        return;
    }
    // Two ticks later the arrows still close in on the eye.
    auto* timer = f.w().findChild<GuardedTimer*>(QStringLiteral("tmrAnimazFrecce"));
    int scatti = 0;
    connect(timer, &GuardedTimer::timer, [&] { ++scatti; });
    QTRY_VERIFY(scatti >= 2);
    QVERIFY(f.frecceVisibili());
    QVERIFY(timer->isEnabled());
}

// Coming back from another window puts the focus on the head picture without passing by the box: the
// button still acts on the corrected number, and the box shows it.
void TestPannelloInFinestra::pulsantiDopoUnAltraFinestra() {
    for (bool registrando : {false, true}) {
        Finestra f;
        f.robot.muto = true;
        if (registrando) f.registra();
        auto* casella = f.c<QLineEdit>(QStringLiteral("txtValFrase"));
        QTest::mouseClick(casella, Qt::LeftButton);
        casella->selectAll();
        QTest::keyClicks(casella, QStringLiteral("999"));
        QWidget altra;
        altra.show();
        QApplication::setActiveWindow(&altra);
        QTRY_VERIFY(altra.isActiveWindow());
        QApplication::setActiveWindow(&f.w());
        QTRY_VERIFY(f.w().ImgTesta()->hasFocus());
        f.porta->dimentica();
        QTest::mouseClick(f.c(QStringLiteral("pulFrase")), Qt::LeftButton);
        QCOMPARE(mostraChunks(f.porta->chunks), registrando ? QString() : QStringLiteral("[13] [61] [CE]"));
        QCOMPARE(f.righe(), registrando ? QStringList{QStringLiteral("Frase 140")} : QStringList());
        QCOMPARE(casella->text(), QStringLiteral("140"));
    }
}

QTEST_MAIN(TestPannelloInFinestra)
#include "tst_pannello_in_finestra.moc"
