// The head picture with its eye LEDs (side, arrows, pop-ups, hover rows) and the device controls beside
// it (hover texts, failures, focus, layout, pictures). What each action sends and records is in the table
// of manual actions.
#include "PannelloDiProva.h"
#include "common/GuardedTimer.h"
#include "common/Immagine.h"
#include "common/Twips.h"
#include "panel/ComparsaLED.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

namespace {
const QString Prima = QStringLiteral("(testo di prima)");

struct Banco : PannelloDiProva {
    Banco() { linea.scriviStato(Prima); }

    QWidget* testa() { return p.ImgTesta(); }
    QWidget* area() { return &p; }
    Immagine* imgfr(int i) { return c<Immagine>(QStringLiteral("imgfr(%1)").arg(i)); }
    ComparsaLED* lista(bool on) {
        return c<ComparsaLED>(on ? QStringLiteral("mnuComparsaOn") : QStringLiteral("mnuComparsaOff"));
    }
    GuardedTimer* timer() { return p.findChild<GuardedTimer*>(QStringLiteral("tmrAnimazFrecce")); }

    bool frecceVisibili() {
        for (int i = 0; i < 4; ++i)
            if (!imgfr(i)->isVisible()) return false;
        return true;
    }
    bool frecceNascoste() {
        for (int i = 0; i < 4; ++i)
            if (imgfr(i)->isVisible()) return false;
        return true;
    }
    // "On", "Off" or "" for no open pop-up; the three controls of a pop-up always go together.
    QString aperta() {
        QString risultato;
        for (auto [nome, cappello, titolo] :
             {std::tuple{"On", "shCappelloOn", "lblOn"}, std::tuple{"Off", "shCappelloOff", "lblOff"}}) {
            const bool on = QLatin1String(nome) == QLatin1String("On");
            const bool lista = this->lista(on)->isVisible();
            if (c(QLatin1String(cappello))->isVisible() != lista ||
                c(QLatin1String(titolo))->isVisible() != lista)
                return QStringLiteral("pop-up %1 a metà").arg(QLatin1String(nome));
            if (lista) risultato += QLatin1String(nome);
        }
        return risultato;
    }

    // A spot of the window with no control under it.
    QPoint puntoNudo() {
        for (int y = 2; y < area()->height(); y += 5)
            for (int x = 2; x < area()->width(); x += 5)
                if (!area()->childAt(x, y)) return {x, y};
        return {};
    }
    // The pointer moves through the window system, which ignores a move to where it already is: it
    // comes to the spot from the bare window.
    void punta(QWidget* su, QPoint p) {
        QTest::mouseMove(area(), puntoNudo());
        QTest::mouseMove(su, p);
    }
    // A move that stays on one control: the pointer steps beside the spot first.
    void muovi(QWidget* su, QPoint p) {
        QTest::mouseMove(su, p + QPoint(0, 1));
        QTest::mouseMove(su, p);
    }
    // A move delivered to the control itself, whatever lies over the spot or however far outside it is
    // (a drag); nothing else runs meanwhile, not even the arrows' timer.
    static void mossa(QWidget* su, QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, su->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(su, &e);
    }
    // The side chosen with the pointer over the head picture ("" leaves it as it is).
    void scegliLato(const QString& lato) {
        if (lato == QLatin1String("destro"))
            mossa(testa(), QPoint(40, 67));
        else if (lato == QLatin1String("sinistro"))
            mossa(testa(), QPoint(120, 67));
    }
};

QPoint twips(int x, int y) {
    return {twipsInPixel(x), twipsInPixel(y)};
}
} // namespace

class TestPannelloTesta : public QObject {
    Q_OBJECT
private slots:
    void lato_data();
    void lato();
    void latoColPuntatore_data();
    void latoColPuntatore();
    void fineAnimazione_data();
    void fineAnimazione();
    void animazione_data();
    void animazione();
    void animazioneColTimer();
    void aperturaEChiusura();
    void ordineDeiControlli();
    void rigaDiHover_data();
    void rigaDiHover();
    void hoverEClicColPuntatore();
    void attesaDellaRisposta();
    void portaChiusa_data();
    void portaChiusa();
    void suggerimentiTool();
    void fuocoDopoLaSceltaDelProgramma();
    void disposizione();
    void figure();
};

void TestPannelloTesta::lato_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("lato");
    QTest::newRow("X 1170") << 1170 << 510 << "destro";
    QTest::newRow("X 1185") << 1185 << 510 << "sinistro";
    QTest::newRow("Y 495: top band") << 1185 << 495 << "";
    QTest::newRow("left edge") << 0 << 2040 << "destro";
    QTest::newRow("right edge") << 2340 << 2040 << "sinistro";
    QTest::newRow("top") << 600 << 0 << "";
}

void TestPannelloTesta::lato() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, lato);
    Banco b;
    Banco::mossa(b.testa(), twips(x, y));
    QCOMPARE(b.p.LatoTesta(), lato);
    // A side starts the arrows; the top band leaves them alone (hidden at start).
    QCOMPARE(b.frecceVisibili(), !lato.isEmpty());
    QCOMPARE(b.frecceNascoste(), lato.isEmpty());
    QCOMPARE(b.timer()->isEnabled(), !lato.isEmpty());
    QCOMPARE(b.stato(), Prima);
}

// The same borders with the pointer, a pixel (15 twips) apart.
void TestPannelloTesta::latoColPuntatore_data() {
    QTest::addColumn<QPoint>("punto");
    QTest::addColumn<QString>("lato");
    QTest::newRow("x 78 px: 1170 twips") << QPoint(78, 85) << "destro";
    QTest::newRow("x 79 px: 1185 twips") << QPoint(79, 85) << "sinistro";
    QTest::newRow("y 33 px: 495 twips") << QPoint(150, 33) << "";
    QTest::newRow("y 34 px: 510 twips") << QPoint(150, 34) << "sinistro";
}

void TestPannelloTesta::latoColPuntatore() {
    QFETCH(QPoint, punto);
    QFETCH(QString, lato);
    Banco b;
    b.scegliLato(QStringLiteral("destro"));
    b.punta(b.testa(), punto);
    QCOMPARE(b.p.LatoTesta(), lato);
}

// Where the pointer goes after choosing a side: onto the bare window, the position LEDs or the top band
// the side is dropped and the arrows go at the next tick; onto any other control both stay.
void TestPannelloTesta::fineAnimazione_data() {
    QTest::addColumn<QString>("dove");
    QTest::addColumn<bool>("lasciaIlLato");
    QTest::newRow("bare window") << "finestra" << false;
    QTest::newRow("position LEDs") << "imgLEDPos" << false;
    QTest::newRow("top band") << "fascia" << false;
    QTest::newRow("LED caption") << "lblLED" << true;
    QTest::newRow("an arrow") << "imgfr(3)" << true;
    QTest::newRow("a tool") << "imgToolDx" << true;
    QTest::newRow("a caption") << "Pinza" << true;
    QTest::newRow("program list") << "cbProgrammi" << true; // its moves reach the panel beneath
}

void TestPannelloTesta::fineAnimazione() {
    QFETCH(QString, dove);
    QFETCH(bool, lasciaIlLato);
    Banco b;
    b.punta(b.testa(), QPoint(120, 85));
    QCOMPARE(b.p.LatoTesta(), QStringLiteral("sinistro"));
    QVERIFY(b.frecceVisibili());

    if (dove == QLatin1String("finestra")) {
        QTest::mouseMove(b.area(), b.puntoNudo());
    } else if (dove == QLatin1String("fascia")) {
        b.muovi(b.testa(), QPoint(150, 20));
    } else if (dove == QLatin1String("Pinza")) {
        QLabel* didascalia = nullptr;
        for (QLabel* l : b.p.findChildren<QLabel*>())
            if (l->text() == dove) didascalia = l;
        QVERIFY(didascalia);
        b.muovi(didascalia, QPoint(5, 5));
    } else {
        b.muovi(b.c(dove), QPoint(5, 5));
    }
    QCOMPARE(b.p.LatoTesta(), lasciaIlLato ? QStringLiteral("sinistro") : QString());
    QVERIFY(b.frecceVisibili());
    QVERIFY(b.timer()->isEnabled());

    b.timer()->scatta();
    QCOMPARE(b.frecceVisibili(), lasciaIlLato);
    QCOMPARE(b.frecceNascoste(), !lasciaIlLato);
    QCOMPARE(b.timer()->isEnabled(), lasciaIlLato);
    if (dove != QLatin1String("imgToolDx")) QCOMPARE(b.stato(), Prima);
}

void TestPannelloTesta::animazione_data() {
    QTest::addColumn<QString>("lato");
    QTest::addColumn<QList<QPoint>>("alta");  // imgfr(1), the upper arrow on the left, tick by tick
    QTest::addColumn<QList<QPoint>>("bassa"); // imgfr(3), the lower arrow on the right
    QTest::newRow("destro") << "destro"
                            << QList<QPoint>{{60, 330},  {90, 360},  {120, 390}, {150, 420}, {180, 450},
                                             {210, 480}, {240, 510}, {30, 300},  {60, 330}}
                            << QList<QPoint>{{970, 1470}, {940, 1440}, {910, 1410},  {880, 1380}, {850, 1350},
                                             {820, 1320}, {790, 1290}, {1000, 1500}, {970, 1470}};
    QTest::newRow("sinistro") << "sinistro"
                              << QList<QPoint>{{930, 330},  {960, 360},  {990, 390}, {1020, 420}, {1050, 450},
                                               {1080, 480}, {1110, 510}, {900, 300}, {930, 330}}
                              << QList<QPoint>{{1825, 1470}, {1795, 1440}, {1765, 1410},
                                               {1735, 1380}, {1705, 1350}, {1675, 1320},
                                               {1645, 1290}, {1855, 1500}, {1825, 1470}};
}

void TestPannelloTesta::animazione() {
    QFETCH(QString, lato);
    QFETCH(QList<QPoint>, alta);
    QFETCH(QList<QPoint>, bassa);
    Banco b;
    b.scegliLato(lato);
    for (int passo = 0; passo < alta.size(); ++passo) {
        b.timer()->scatta();
        const QPoint a = alta[passo];
        const QPoint d = bassa[passo];
        QCOMPARE(b.imgfr(1)->pos(), twips(a.x(), a.y()));
        QCOMPARE(b.imgfr(3)->pos(), twips(d.x(), d.y()));
        // The other two share their columns and rows.
        QCOMPARE(b.imgfr(2)->pos(), twips(d.x(), a.y()));
        QCOMPARE(b.imgfr(0)->pos(), twips(a.x(), d.y()));
    }
    // Only left and top change.
    QCOMPARE(b.imgfr(1)->size(), rettangoloTwips(0, 0, 315, 615).size());
    QCOMPARE(b.imgfr(3)->size(), rettangoloTwips(0, 0, 435, 435).size());
}

// The timer itself runs the steps and ends them once the side is dropped.
void TestPannelloTesta::animazioneColTimer() {
    Banco b;
    b.punta(b.testa(), QPoint(30, 85));
    const QPoint inizio = b.imgfr(1)->pos();
    QTRY_VERIFY(b.imgfr(1)->pos() != inizio);
    QTest::mouseMove(b.area(), b.puntoNudo());
    QTRY_VERIFY(b.frecceNascoste());
    QVERIFY(!b.timer()->isEnabled());
}

void TestPannelloTesta::aperturaEChiusura() {
    Banco b;
    QWidget* testa = b.testa();
    const QPoint punto(120, 100);
    QCOMPARE(b.aperta(), QString());
    QTest::mouseClick(testa, Qt::LeftButton, {}, punto);
    QCOMPARE(b.aperta(), QStringLiteral("On"));
    QTest::mouseClick(testa, Qt::RightButton, {}, punto); // only closes
    QCOMPARE(b.aperta(), QString());
    QTest::mouseClick(testa, Qt::RightButton, {}, punto);
    QCOMPARE(b.aperta(), QStringLiteral("Off"));
    // Moving away and clicking the pop-up's caption keep it open.
    QTest::mouseMove(b.area(), b.puntoNudo());
    QTest::mouseClick(b.c(QStringLiteral("lblOff")), Qt::LeftButton);
    QCOMPARE(b.aperta(), QStringLiteral("Off"));
    QTest::mouseClick(testa, Qt::LeftButton, {}, punto);
    QCOMPARE(b.aperta(), QString());
    QTest::mouseClick(testa, Qt::MiddleButton, {}, punto);
    QCOMPARE(b.aperta(), QString());
    // In the top band too; a click on an animated arrow is one on the picture.
    QTest::mouseClick(testa, Qt::LeftButton, {}, QPoint(150, 20));
    QCOMPARE(b.aperta(), QStringLiteral("On"));
    b.scegliLato(QStringLiteral("destro"));
    QTest::mouseClick(b.imgfr(0), Qt::RightButton);
    QCOMPARE(b.aperta(), QString());
    QTest::mouseClick(b.imgfr(2), Qt::RightButton);
    QCOMPARE(b.aperta(), QStringLiteral("Off"));
    QVERIFY(b.linea.chunks.isEmpty());
    QCOMPARE(b.stato(), Prima);
}

// Inside the head picture, from the top: the lists, "LED", the arrows, the "Spegni LED" and "Accendi LED"
// ovals with their captions, then the buttons of the top band.
void TestPannelloTesta::ordineDeiControlli() {
    Banco b;
    const QObjectList figli = b.testa()->children();
    const auto posto = [&](const QString& nome) {
        QObject* o = b.testa()->findChild<QObject*>(nome, Qt::FindDirectChildrenOnly);
        return o ? figli.indexOf(o) : -1;
    };
    const QStringList dalBasso = {QStringLiteral("shCappelloOn"), QStringLiteral("lblOn"),
                                  QStringLiteral("shCappelloOff"), QStringLiteral("lblOff")};
    for (int i = 0; i < dalBasso.size(); ++i) {
        QVERIFY2(posto(dalBasso[i]) >= 0, qPrintable(dalBasso[i]));
        if (i > 0) QVERIFY2(posto(dalBasso[i - 1]) < posto(dalBasso[i]), qPrintable(dalBasso[i]));
    }
    for (int i = 0; i < 4; ++i) {
        const int freccia = posto(QStringLiteral("imgfr(%1)").arg(i));
        QVERIFY(posto(QStringLiteral("lblOff")) < freccia);
        QVERIFY(freccia < posto(QStringLiteral("lblLED")));
    }
    QVERIFY(posto(QStringLiteral("lblLED")) < posto(QStringLiteral("mnuComparsaOn")));
    QVERIFY(posto(QStringLiteral("lblLED")) < posto(QStringLiteral("mnuComparsaOff")));
    for (const char* pulsante : {"lblSpLED", "Shape4", "lblAccLED", "Shape3"})
        if (posto(QLatin1String(pulsante)) >= 0)
            QVERIFY2(posto(QLatin1String(pulsante)) < posto(QStringLiteral("shCappelloOn")), pulsante);

    // An open list takes the pointer over the arrows.
    b.scegliLato(QStringLiteral("destro"));
    QTest::mouseClick(b.testa(), Qt::LeftButton);
    QListWidget* lista = b.lista(true);
    for (int i = 0; i < 4; ++i) {
        const QRect r = b.imgfr(i)->geometry().intersected(lista->geometry());
        if (!r.isEmpty()) QCOMPARE(b.testa()->childAt(r.center()), lista->viewport());
    }
}

void TestPannelloTesta::rigaDiHover_data() {
    QTest::addColumn<bool>("accendi");
    QTest::addColumn<QString>("lato");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("riga");
    QTest::addColumn<QString>("stato");
    // Rows of 338 twips; the pointer moves by whole pixels of 15.
    QTest::newRow("Y 0") << true << "destro" << 0 << 0 << "Accendi il LED verde destro";
    QTest::newRow("Y 330") << true << "destro" << 330 << 0 << "Accendi il LED verde destro";
    QTest::newRow("Y 345") << true << "sinistro" << 345 << 1 << "Accendi il LED giallo sinistro";
    QTest::newRow("Y 690") << false << "sinistro" << 690 << 2 << "Spegni il LED rosso sinistro";
    QTest::newRow("Y 1005") << false << "sinistro" << 1005 << 2 << "Spegni il LED rosso sinistro";
    QTest::newRow("Y 1020, no side") << false << "" << 1020 << 3 << "Spegni il LED dell'orecchio ";
    QTest::newRow("Y -15 truncates to 0") << false << "destro" << -15 << 0 << "Spegni il LED verde destro";
    QTest::newRow("Y -330 truncates to 0") << true << "destro" << -330 << 0 << "Accendi il LED verde destro";
    QTest::newRow("Y -345: no row") << true << "destro" << -345 << -1 << "destro";
    QTest::newRow("dragged far below")
        << true << "sinistro" << 1995 << 3 << "Accendi il LED dell'orecchio sinistro";
    QTest::newRow("dragged far above") << false << "" << -1005 << -1 << "";
}

void TestPannelloTesta::rigaDiHover() {
    QFETCH(bool, accendi);
    QFETCH(QString, lato);
    QFETCH(int, y);
    QFETCH(int, riga);
    QFETCH(QString, stato);
    Banco b;
    b.scegliLato(lato);
    QTest::mouseClick(b.testa(), accendi ? Qt::LeftButton : Qt::RightButton);
    ComparsaLED* lista = b.lista(accendi);
    lista->setCurrentRow(1);
    // While the hover tells of the row it has chosen, a click would do nothing.
    QList<bool> consentitoNelPassaggio;
    QObject::connect(lista, &ComparsaLED::passaggio, lista,
                     [&] { consentitoNelPassaggio << lista->ClickConsentito(); });
    Banco::mossa(lista->viewport(), twips(100, y));
    QCOMPARE(consentitoNelPassaggio, QList<bool>{false});
    QCOMPARE(lista->currentRow(), riga);
    QCOMPARE(lista->selectedItems().size(), riga >= 0 ? 1 : 0);
    // The list does not scroll to the partly hidden last row: its rows stay where the hover counts them.
    QCOMPARE(lista->visualItemRect(lista->item(0)).top(), 0);
    QCOMPARE(b.stato(), stato);
    QVERIFY(lista->ClickConsentito());
    // Hovering only chooses.
    QVERIFY(b.linea.chunks.isEmpty());
    QCOMPARE(b.aperta(), accendi ? QStringLiteral("On") : QStringLiteral("Off"));
}

// The whole gesture: a side, the pop-up, the pointer over a row, the click.
void TestPannelloTesta::hoverEClicColPuntatore() {
    Banco b;
    b.punta(b.testa(), QPoint(30, 85));
    QTest::mouseClick(b.testa(), Qt::RightButton, {}, QPoint(30, 85));
    QListWidget* lista = b.lista(false);
    QWidget* vista = lista->viewport();
    b.muovi(vista, QPoint(20, 56)); // 840 twips: row 2
    QCOMPARE(lista->currentRow(), 2);
    QCOMPARE(b.stato(), QStringLiteral("Spegni il LED rosso destro"));
    QVERIFY(b.linea.chunks.isEmpty());
    QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(20, 56));
    QCOMPARE(b.inviati(), QStringLiteral("[13] [26] [40]"));
    QCOMPARE(b.stato(), QStringLiteral("LED rosso destro spento"));
    QCOMPARE(b.aperta(), QString());
    // Pressing on a row and letting go outside the list is no click.
    b.linea.chunks.clear();
    QTest::mouseClick(b.testa(), Qt::LeftButton, {}, QPoint(30, 85));
    vista = b.lista(true)->viewport();
    QTest::mousePress(vista, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseRelease(vista, Qt::LeftButton, {}, QPoint(20, vista->height() + 30));
    QVERIFY(b.linea.chunks.isEmpty());
    QCOMPARE(b.aperta(), QStringLiteral("On"));
}

// The pop-up stays open while the answer is awaited and closes after it.
void TestPannelloTesta::attesaDellaRisposta() {
    Banco b;
    b.scegliLato(QStringLiteral("sinistro"));
    QTest::mouseClick(b.testa(), Qt::RightButton);
    QWidget* vista = b.lista(false)->viewport();
    bool apertaNellAttesa = false;
    b.linea.inAttesa = [&](const QString&) { apertaNellAttesa = b.lista(false)->isVisible(); };
    QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(20, 79)); // row 3
    QVERIFY(apertaNellAttesa);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [26] [01]"));
    QCOMPARE(b.stato(), QStringLiteral("LED dell'orecchio sinistro spento"));
    QCOMPARE(b.aperta(), QString());
}

void TestPannelloTesta::portaChiusa_data() {
    QTest::addColumn<QString>("controllo");
    QTest::newRow("eye LED") << "mnuComparsaOn";
    QTest::newRow("position LEDs") << "imgLEDPos";
    QTest::newRow("tool") << "imgToolSx";
    QTest::newRow("program") << "imgPlayProg";
}

void TestPannelloTesta::portaChiusa() {
    QFETCH(QString, controllo);
    Banco b;
    b.linea.aperta = false;
    if (controllo == QLatin1String("mnuComparsaOn")) {
        QTest::mouseClick(b.testa(), Qt::LeftButton);
        QTest::mouseClick(b.lista(true)->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    } else {
        QTest::mouseClick(b.c(controllo), Qt::LeftButton);
    }
    QCOMPARE(b.box.viste.size(), 1);
    QCOMPARE(b.box.viste[0].testo, QStringLiteral("Non sono collegato al robot"));
    QVERIFY(b.linea.chunks.isEmpty());
    QCOMPARE(b.stato(), Prima);
    QCOMPARE(b.aperta(), QString());
}

// Each move over a tool picture writes its text again.
void TestPannelloTesta::suggerimentiTool() {
    Banco b;
    b.muovi(b.c(QStringLiteral("imgToolDx")), QPoint(5, 5));
    QCOMPARE(b.stato(), QStringLiteral("Tool destro"));
    b.linea.scriviStato(Prima);
    QTest::mouseMove(b.c(QStringLiteral("imgToolDx")), QPoint(10, 10));
    QCOMPARE(b.stato(), QStringLiteral("Tool destro"));
    b.muovi(b.c(QStringLiteral("imgToolSx")), QPoint(5, 5));
    QCOMPARE(b.stato(), QStringLiteral("Tool sinistro"));
    QVERIFY(b.linea.chunks.isEmpty());
}

void TestPannelloTesta::fuocoDopoLaSceltaDelProgramma() {
    Banco b;
    QComboBox* cb = b.p.cbProgrammi();
    for (int i = 1; i <= 10; ++i)
        cb->addItem(QString::number(i));
    cb->setFocus();
    QTRY_VERIFY(cb->hasFocus());
    QTest::keyClick(cb, Qt::Key_Down);
    QCOMPARE(cb->currentText(), QStringLiteral("2"));
    QTRY_VERIFY(b.testa()->hasFocus());
}

// The device controls stay inside their two areas beside and under the head picture, clear of each other;
// the pop-ups stay inside the head picture.
void TestPannelloTesta::disposizione() {
    Banco b;
    const QRect colonna = rettangoloTwips(4800, 2400, 900, 2850);
    const QRect sotto = rettangoloTwips(5760, 2160, 2280, 1140);
    QList<QWidget*> controlli;
    for (const char* nome : {"imgLEDPos", "imgPinzaAperta", "imgPinzaChiusa", "imgToolSx", "imgToolDx",
                             "cbProgrammi", "imgPlayProg", "imgStopProg"})
        controlli << b.c(QLatin1String(nome));
    for (QLabel* l : b.area()->findChildren<QLabel*>())
        if (QStringList{"Pinza", "Tool", "Sinistro", "Destro", "Programma"}.contains(l->text()))
            controlli << l;
    QCOMPARE(controlli.size(), 13);
    for (int i = 0; i < controlli.size(); ++i) {
        QVERIFY(controlli[i]);
        const QRect g = controlli[i]->geometry();
        QVERIFY2(colonna.contains(g) || sotto.contains(g), qPrintable(controlli[i]->objectName()));
        for (int j = 0; j < i; ++j)
            QVERIFY2(!g.intersects(controlli[j]->geometry()),
                     qPrintable(controlli[i]->objectName() + QLatin1Char('/') + controlli[j]->objectName()));
    }
    for (const char* nome :
         {"lblLED", "shCappelloOn", "lblOn", "mnuComparsaOn", "shCappelloOff", "lblOff", "mnuComparsaOff"})
        QVERIFY2(b.testa()->rect().contains(b.c(QLatin1String(nome))->geometry()), nome);
}

void TestPannelloTesta::figure() {
    Banco b;
    for (const char* nome :
         {"ImgTesta", "imgfr(0)", "imgfr(1)", "imgfr(2)", "imgfr(3)", "imgLEDPos", "imgPinzaAperta",
          "imgPinzaChiusa", "imgToolSx", "imgToolDx", "imgPlayProg", "imgStopProg"}) {
        const QString percorso = b.c<Immagine>(QLatin1String(nome))->immagine();
        QVERIFY2(percorso.startsWith(QLatin1String(":/")) && QFile::exists(percorso), nome);
    }
    // Each arrow has a picture of its own, pointing at the eye from its corner.
    QSet<QString> frecce;
    for (int i = 0; i < 4; ++i)
        frecce << b.imgfr(i)->immagine();
    QCOMPARE(frecce.size(), 4);
}

QTEST_MAIN(TestPannelloTesta)
#include "tst_pannello_testa.moc"
