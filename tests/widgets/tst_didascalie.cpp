// The captions of the manual panel in each of its modes, and of the main window around it: each is drawn
// in a face the program names itself and that is installed (not the machine's default font), and each
// text fits the place it has: labels, option buttons, push buttons, frame titles, the status bar, and
// every item of the lists. Opened, every list shows its items whole, and every combo box draws an arrow
// where its list opens. The eye-LED pop-ups and the buttons drawn as a label on a shape keep their texts
// clear of their edges.
#include "PannelloDiProva.h"
#include "ProgrammaDiProva.h"
#include "VociDisegnate.h"
#include "link/BarraStato.h"
#include "panel/ComparsaLED.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace {
// Texts of lists, pop-ups and buttons nearer their edge than this many pixels look cut.
constexpr int Margine = 3;

QString nome(const QWidget* w) {
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()),
                                       w->objectName().isEmpty() ? QStringLiteral("(senza nome)")
                                                                 : w->objectName());
}

// What is wrong with the widget's font, "" when nothing.
QString difettoCarattere(const QWidget* w) {
    if (!w->testAttribute(Qt::WA_SetFont)) return QStringLiteral("carattere non scelto dal programma");
    const QFont f = w->font();
    const QString famiglia = f.families().value(0, f.family());
    if (!QFontDatabase::families().contains(famiglia))
        return QStringLiteral("%1 non è installato").arg(famiglia);
    const QString usata = QFontInfo(f).family();
    if (usata != famiglia) return QStringLiteral("chiesto %1, disegnato con %2").arg(famiglia, usata);
    return {};
}

// The texts the widget shows, each with the width it has for it.
QList<QPair<QString, int>> testiEPosto(QWidget* w) {
    QList<QPair<QString, int>> testi;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const int posto = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
        for (const QString& riga : l->text().split(QLatin1Char('\n')))
            testi.append({riga, posto});
    } else if (auto* o = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton opzione;
        opzione.initFrom(o);
        opzione.text = o->text();
        testi.append(
            {o->text(), o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opzione, o).width()});
    } else if (auto* p = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opzione;
        opzione.initFrom(p);
        opzione.text = p->text();
        testi.append(
            {p->text(), p->style()->subElementRect(QStyle::SE_PushButtonContents, &opzione, p).width()});
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        testi.append({g->title(), g->contentsRect().width()});
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        int posto = 0;
        if (c->isEditable()) {
            // The line edit keeps a margin of 2 pixels on either side of its text.
            posto = c->lineEdit()->contentsRect().width() - 4;
        } else {
            QStyleOptionComboBox opzione;
            opzione.initFrom(c);
            opzione.currentText = c->currentText();
            opzione.frame = c->hasFrame();
            posto = c->style()
                        ->subControlRect(QStyle::CC_ComboBox, &opzione, QStyle::SC_ComboBoxEditField, c)
                        .width();
        }
        for (int i = 0; i < c->count(); ++i)
            testi.append({c->itemText(i), posto});
    }
    return testi;
}

// Every visible caption of the window that does not look right, with what is wrong.
QStringList difetti(QWidget& finestra) {
    QStringList trovati;
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&finestra)) continue;
        const auto testi = testiEPosto(w);
        bool conTesto = false;
        for (const auto& [testo, posto] : testi) {
            if (testo.trimmed().isEmpty()) continue;
            conTesto = true;
            const int larghezza = w->fontMetrics().horizontalAdvance(testo);
            if (larghezza > posto)
                trovati << QStringLiteral("%1: \"%2\" largo %3 px in %4 px")
                               .arg(nome(w), testo)
                               .arg(larghezza)
                               .arg(posto);
        }
        if (!conTesto) continue;
        const QString carattere = difettoCarattere(w);
        if (!carattere.isEmpty()) trovati << QStringLiteral("%1: %2").arg(nome(w), carattere);
    }
    return trovati;
}

// The colour most of a drawing has: its background.
QColor fondo(const QImage& disegno) {
    QHash<QRgb, int> quanti;
    for (int y = 0; y < disegno.height(); ++y)
        for (int x = 0; x < disegno.width(); ++x)
            ++quanti[disegno.pixel(x, y)];
    QRgb piu = 0;
    for (auto i = quanti.cbegin(); i != quanti.cend(); ++i)
        if (i.value() > quanti.value(piu)) piu = i.key();
    return QColor::fromRgb(piu);
}

// How far the ink keeps from the edges of a drawing `dimensione` big: the least of its four margins.
int margine(const QRect& inchiostro, const QSize& dimensione) {
    return qMin(
        qMin(inchiostro.left(), inchiostro.top()),
        qMin(dimensione.width() - 1 - inchiostro.right(), dimensione.height() - 1 - inchiostro.bottom()));
}

// The visible combo boxes of the window.
QList<QComboBox*> combo(QWidget& finestra) {
    QList<QComboBox*> trovate;
    for (QComboBox* c : finestra.findChildren<QComboBox*>())
        if (c->isVisibleTo(&finestra)) trovate << c;
    return trovate;
}

// Every item of the window's combo boxes that its open list cannot show whole: drawn as wide as the open
// list is, it must look as it does where nothing limits it (not shortened with "..."), and end a margin
// before the list's edge.
QStringList listeTagliate(QWidget& finestra) {
    QStringList trovati;
    for (QComboBox* c : combo(finestra)) {
        c->showPopup();
        QAbstractItemView* vista = c->view();
        const int posto = vista->viewport()->width();
        for (int i = 0; i < c->count(); ++i) {
            const QModelIndex indice = c->model()->index(i, c->modelColumn(), c->rootModelIndex());
            const QImage libera = voceDisegnata(vista, indice, 400);
            const QColor sfondo = libera.pixelColor(libera.width() - 3, libera.height() / 2);
            const QRect intera = inchiostro(libera, sfondo);
            const QRect vista_ = inchiostro(voceDisegnata(vista, indice, posto), sfondo);
            if (vista_ != intera || intera.right() + 1 + Margine > posto)
                trovati << QStringLiteral("%1: \"%2\" finisce a %3 px, la lista aperta ne ha %4")
                               .arg(nome(c), c->itemText(i))
                               .arg(intera.right() + 1)
                               .arg(posto);
        }
        c->hidePopup();
    }
    return trovati;
}

// What is drawn in a button's arrow place `disegno`: the pixels that differ from the button's colour (the
// one most of the place has), leaving out its frame, which runs along the edges: the two rows at the top
// and at the bottom, and any column marked almost all along.
QRect freccia(const QImage& disegno) {
    const int w = disegno.width(), h = disegno.height();
    QList<QRgb> tutti;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tutti << disegno.pixel(x, y);
    std::sort(tutti.begin(), tutti.end(), [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
    const QColor fondo = QColor::fromRgb(tutti.value(tutti.size() / 2));
    QList<QRect> colonne(w);
    for (int y = 2; y < h - 2; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor c = disegno.pixelColor(x, y);
            if (qAbs(c.red() - fondo.red()) + qAbs(c.green() - fondo.green()) +
                    qAbs(c.blue() - fondo.blue()) >
                60)
                colonne[x] |= QRect(x, y, 1, 1);
        }
    QRect r;
    for (const QRect& colonna : colonne)
        if (colonna.height() * 10 < (h - 4) * 7) r |= colonna;
    return r;
}

// Every combo box of the window whose arrow is not drawn as one: at least 5 pixels wide and 3 high, a
// triangle, not a dash.
QStringList frecceMancanti(QWidget& finestra) {
    QStringList trovati;
    for (QComboBox* c : combo(finestra)) {
        QStyleOptionComboBox opzione;
        opzione.initFrom(c);
        opzione.editable = c->isEditable();
        opzione.frame = c->hasFrame();
        const QRect posto =
            c->style()->subControlRect(QStyle::CC_ComboBox, &opzione, QStyle::SC_ComboBoxArrow, c);
        const QRect f = freccia(c->grab(posto).toImage());
        if (f.width() < 5 || f.height() < 3)
            trovati << QStringLiteral("%1: la freccia è %2 x %3 px in %4 x %5")
                           .arg(nome(c))
                           .arg(f.width())
                           .arg(f.height())
                           .arg(posto.width())
                           .arg(posto.height());
    }
    return trovati;
}
} // namespace

class TestDidascalie : public QObject {
    Q_OBJECT
private slots:
    void didascalie_data();
    void didascalie();
    void listeAperte_data() { didascalie_data(); }
    void listeAperte();
    void coloriListeAperte_data();
    void coloriListeAperte();
    void carattereListeAperte_data();
    void carattereListeAperte();
    void comparseLED();
    void pulsantiEtichetta_data();
    void pulsantiEtichetta();
};

void TestDidascalie::didascalie_data() {
    QTest::addColumn<bool>("finestra"); // the whole main window, else the panel alone
    QTest::addColumn<QString>("modo");  // the option button chosen, "" for the start-up's base mode
    QTest::newRow("pannello, base") << false << "";
    QTest::newRow("pannello, braccia") << false << "opzBraccia";
    QTest::newRow("pannello, testa") << false << "opzTesta";
    QTest::newRow("finestra principale") << true << "";
}

void TestDidascalie::didascalie() {
    QFETCH(bool, finestra);
    QFETCH(QString, modo);
    QStringList trovati;
    if (finestra) {
        ProgrammaDiProva p;
        p.w().barraStato()->impostaTesto(1, QStringLiteral("Non connesso"));
        trovati = difetti(p.w());
    } else {
        PannelloDiProva p;
        if (!modo.isEmpty()) p.c<QRadioButton>(modo)->click();
        trovati = difetti(p.p);
    }
    for (const QString& t : trovati)
        qInfo().noquote() << t;
    QVERIFY2(trovati.isEmpty(), qPrintable(QStringLiteral("%1 didascalie fuori posto").arg(trovati.size())));
}

void TestDidascalie::listeAperte() {
    QFETCH(bool, finestra);
    QFETCH(QString, modo);
    QStringList trovati;
    if (finestra) {
        ProgrammaDiProva p;
        trovati = listeTagliate(p.w()) + frecceMancanti(p.w());
    } else {
        PannelloDiProva p;
        if (!modo.isEmpty()) p.c<QRadioButton>(modo)->click();
        trovati = listeTagliate(p.p) + frecceMancanti(p.p);
    }
    for (const QString& t : trovati)
        qInfo().noquote() << t;
    QVERIFY2(trovati.isEmpty(), qPrintable(QStringLiteral("%1 liste o frecce tagliate").arg(trovati.size())));
}

void TestDidascalie::coloriListeAperte_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("messaggi") << "cbMex";
    QTest::newRow("programmi") << "cbProgrammi";
}

// The red boxes keep their colours when they open: every item of the open list yellow on red, as the
// closed box shows it.
void TestDidascalie::coloriListeAperte() {
    QFETCH(QString, nome);
    PannelloDiProva p;
    auto* c = p.c<QComboBox>(nome);
    c->setCurrentIndex(0);
    c->showPopup();
    QAbstractItemView* vista = c->view();
    QTRY_VERIFY(vista->isVisible());
    const QImage disegno = vista->viewport()->grab().toImage();
    // Item 1 is not the current one, so the selection's colour leaves it alone.
    const QRect voce =
        vista->visualRect(c->model()->index(1, c->modelColumn(), c->rootModelIndex())) & disegno.rect();
    QVERIFY(voce.width() > 2);
    const QColor sfondo = disegno.pixelColor(voce.right() - 1, voce.center().y());
    QColor testo = sfondo;
    for (int y = voce.top(); y <= voce.bottom(); ++y)
        for (int x = voce.left(); x <= voce.right(); ++x) {
            const QColor pixel = disegno.pixelColor(x, y);
            if (qAbs(pixel.green() - sfondo.green()) > qAbs(testo.green() - sfondo.green())) testo = pixel;
        }
    c->hidePopup();
    QVERIFY2(sfondo == QColor(255, 0, 0), qPrintable(sfondo.name()));
    QVERIFY2(testo.red() > 200 && testo.green() > 200 && testo.blue() < 80, qPrintable(testo.name()));
}

void TestDidascalie::carattereListeAperte_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("modo"); // the option button that shows the box, "" for base mode
    QTest::newRow("velocità") << "cbVelocità"
                              << "";
    QTest::newRow("giro") << "cbModGiro"
                          << "";
    QTest::newRow("step verticali") << "cbStepV"
                                    << "opzTesta";
    QTest::newRow("step orizzontali") << "cbStepO"
                                      << "opzTesta";
}

// The movement boxes: every item is drawn as big in the open list as in the closed box that shows it.
void TestDidascalie::carattereListeAperte() {
    QFETCH(QString, nome);
    QFETCH(QString, modo);
    PannelloDiProva p;
    if (!modo.isEmpty()) p.c<QRadioButton>(modo)->click();
    auto* c = p.c<QComboBox>(nome);
    QAbstractItemView* vista = c->view();
    for (int i = 0; i < c->count(); ++i) {
        c->setCurrentIndex(i);
        QImage faccia;
        if (c->isEditable()) {
            faccia = c->lineEdit()->grab().toImage();
        } else {
            QStyleOptionComboBox opzione;
            opzione.initFrom(c);
            opzione.frame = c->hasFrame();
            faccia = c->grab(c->style()->subControlRect(QStyle::CC_ComboBox, &opzione,
                                                        QStyle::SC_ComboBoxEditField, c))
                         .toImage();
        }
        const QRect nellaCasella = inchiostro(faccia, fondo(faccia));
        c->showPopup();
        QTRY_VERIFY(vista->isVisible());
        const QImage lista = vista->viewport()->grab().toImage();
        const QImage voce =
            lista.copy(vista->visualRect(c->model()->index(i, c->modelColumn(), c->rootModelIndex())));
        c->hidePopup();
        const QRect nellaLista = inchiostro(voce, fondo(voce));
        QVERIFY2(qAbs(nellaLista.height() - nellaCasella.height()) <= 1 &&
                     qAbs(nellaLista.width() - nellaCasella.width()) <= 1,
                 qPrintable(QStringLiteral("\"%1\": %2 x %3 px in the box, %4 x %5 in the list")
                                .arg(c->itemText(i))
                                .arg(nellaCasella.width())
                                .arg(nellaCasella.height())
                                .arg(nellaLista.width())
                                .arg(nellaLista.height())));
    }
}

// Both pop-ups open: every colour whole inside its list, clear of the list's edges.
void TestDidascalie::comparseLED() {
    PannelloDiProva p;
    for (const char* nomeLista : {"mnuComparsaOn", "mnuComparsaOff"}) {
        auto* lista = p.c<ComparsaLED>(QString::fromLatin1(nomeLista));
        lista->show();
        QVERIFY(lista->isVisible());
        const QImage disegno = lista->grab().toImage();
        const QColor sfondo = disegno.pixelColor(0, 0);
        for (int riga = 0; riga < lista->count(); ++riga) {
            const QRect posto = lista->visualItemRect(lista->item(riga)) & lista->viewport()->rect();
            const QRect scritta = inchiostro(disegno.copy(posto), sfondo).translated(posto.topLeft());
            const QString testo = lista->item(riga)->text();
            QVERIFY2(
                !scritta.isEmpty(),
                qPrintable(QStringLiteral("%1: \"%2\" non si vede").arg(QLatin1String(nomeLista), testo)));
            QVERIFY2(margine(scritta, disegno.size()) >= Margine,
                     qPrintable(QStringLiteral("%1: \"%2\" a %3 px dal bordo (%4,%5 %6 x %7 in %8 x %9)")
                                    .arg(QLatin1String(nomeLista), testo)
                                    .arg(margine(scritta, disegno.size()))
                                    .arg(scritta.x())
                                    .arg(scritta.y())
                                    .arg(scritta.width())
                                    .arg(scritta.height())
                                    .arg(disegno.width())
                                    .arg(disegno.height())));
        }
        lista->hide();
    }
}

void TestDidascalie::pulsantiEtichetta_data() {
    QTest::addColumn<QString>("etichetta");
    QTest::addColumn<QString>("forma");
    QTest::newRow("Accendi tutti") << "lblAccLED"
                                   << "Shape3";
    QTest::newRow("Spegni tutti") << "lblSpLED"
                                  << "Shape4";
    QTest::newRow("Scatta") << "lblScattaFoto"
                            << "Shape12";
    QTest::newRow("STOP") << "lblStop"
                          << "shpStop";
}

// The caption drawn on its shape's colour keeps clear of the shape's left and right ends.
void TestDidascalie::pulsantiEtichetta() {
    QFETCH(QString, etichetta);
    QFETCH(QString, forma);
    PannelloDiProva p;
    auto* e = p.c<QLabel>(etichetta);
    auto* s = p.c<QWidget>(forma);
    const QColor sfondo(Qt::white);
    QImage disegno(s->size(), QImage::Format_RGB32);
    disegno.fill(sfondo);
    {
        QPainter pittore(&disegno);
        e->render(&pittore, e->geometry().topLeft() - s->geometry().topLeft(), QRegion(),
                  QWidget::DrawChildren);
    }
    const QRect scritta = inchiostro(disegno, sfondo);
    QVERIFY(!scritta.isEmpty());
    const int sinistra = scritta.left();
    const int destra = disegno.width() - 1 - scritta.right();
    QVERIFY2(qMin(sinistra, destra) >= Margine,
             qPrintable(QStringLiteral("\"%1\": %2 px a sinistra e %3 a destra in %4 px")
                            .arg(e->text())
                            .arg(sinistra)
                            .arg(destra)
                            .arg(disegno.width())));
}

QTEST_MAIN(TestDidascalie)
#include "tst_didascalie.moc"
