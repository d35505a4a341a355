// The picture and label controls report mouse events as the window handlers expect them: a double click
// is a click, then a double click — its second press is no new mouse-down and its release no new click.
// A picture drawn once and kept is the one its control would draw afresh, at that control's size.
#include "common/Etichetta.h"
#include "common/Immagine.h"

#include <QSignalSpy>
#include <QtTest>

class TestControlli : public QObject {
    Q_OBJECT
private slots:
    void sequenze_data();
    void sequenze();
    void posizioneInTwips();
    void figuraTenutaPerDimensione();
};

namespace {
template <class C> QStringList registra(C& controllo, const std::function<void()>& gesto) {
    QStringList eventi;
    const QList<QMetaObject::Connection> connessioni = {
        QObject::connect(&controllo, &C::MouseDown,
                         [&](int b, int, int, int) { eventi << QStringLiteral("down%1").arg(b); }),
        QObject::connect(&controllo, &C::MouseUp,
                         [&](int b, int, int, int) { eventi << QStringLiteral("up%1").arg(b); }),
        QObject::connect(&controllo, &C::Click, [&] { eventi << QStringLiteral("click"); }),
        QObject::connect(&controllo, &C::DblClick, [&] { eventi << QStringLiteral("dblclick"); })};
    gesto();
    for (const auto& c : connessioni)
        QObject::disconnect(c);
    return eventi;
}
} // namespace

void TestControlli::sequenze_data() {
    QTest::addColumn<bool>("etichetta");
    QTest::newRow("Immagine") << false;
    QTest::newRow("Etichetta") << true;
}

void TestControlli::sequenze() {
    QFETCH(bool, etichetta);
    QWidget finestra;
    finestra.resize(200, 200);
    Immagine immagine(QStringLiteral("img"), &finestra);
    Etichetta label(QStringLiteral("lbl"), QStringLiteral("x"), &finestra);
    immagine.setGeometry(0, 0, 50, 50);
    label.setGeometry(60, 0, 50, 50);
    finestra.show();
    QWidget* w = etichetta ? static_cast<QWidget*>(&label) : &immagine;
    auto gesto = [&](const std::function<void()>& g) {
        return etichetta ? registra(label, g) : registra(immagine, g);
    };

    QCOMPARE(gesto([&] { QTest::mouseClick(w, Qt::LeftButton); }), QStringList({"down1", "up1", "click"}));
    QCOMPARE(gesto([&] { QTest::mouseClick(w, Qt::RightButton); }), QStringList({"down2", "up2"}));
    // A double click as the system delivers it: press, release, double-click press, release.
    QCOMPARE(gesto([&] {
                 QTest::mouseClick(w, Qt::LeftButton);
                 QTest::mouseDClick(w, Qt::LeftButton);
                 QTest::mouseRelease(w, Qt::LeftButton);
             }),
             QStringList({"down1", "up1", "click", "dblclick", "up1"}));
    // A click released outside the control is no click.
    QCOMPARE(gesto([&] {
                 QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
                 QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(150, 150));
             }),
             QStringList({"down1", "up1"}));
}

void TestControlli::posizioneInTwips() {
    QWidget finestra;
    Immagine immagine(QStringLiteral("img"), &finestra);
    immagine.setGeometry(0, 0, 100, 100);
    finestra.show();
    QList<QPoint> posizioni;
    connect(&immagine, &Immagine::MouseDown, [&](int, int maiuscole, int x, int y) {
        posizioni << QPoint(x, y);
        QCOMPARE(maiuscole, 1);
    });
    QTest::mousePress(&immagine, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    QCOMPARE(posizioni, QList<QPoint>({QPoint(150, 300)}));
}

void TestControlli::figuraTenutaPerDimensione() {
    const QString su = QStringLiteral(":/frecce/su.svg");
    const QString giu = QStringLiteral(":/frecce/giu.svg");
    auto fresca = [](const QString& percorso, QSize dimensione) {
        return QIcon(percorso)
            .pixmap(dimensione)
            .scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .toImage();
    };
    QWidget finestra;
    Immagine larga(QStringLiteral("larga"), &finestra);
    larga.setGeometry(0, 0, 40, 30);
    Immagine alta(QStringLiteral("alta"), &finestra);
    alta.setGeometry(50, 0, 20, 50);
    larga.setImmagine(su);
    alta.setImmagine(su);
    QVERIFY(!alta.pixmap().isNull());
    QCOMPARE(alta.pixmap().toImage(), fresca(su, QSize(20, 50)));
    // Back and forth, as an arrow goes on every key.
    larga.setImmagine(giu);
    larga.setImmagine(su);
    QCOMPARE(larga.pixmap().toImage(), fresca(su, QSize(40, 30)));
    // A border takes a pixel from each side.
    larga.setBordo(true);
    QCOMPARE(larga.pixmap().toImage(), fresca(su, QSize(38, 28)));
    larga.resize(60, 60);
    larga.setBordo(false);
    QCOMPARE(larga.pixmap().toImage(), fresca(su, QSize(60, 60)));
}

QTEST_MAIN(TestControlli)
#include "tst_controlli.moc"
