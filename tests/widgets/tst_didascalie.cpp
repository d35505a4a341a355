// The captions of the manual panel in each of its modes, and of the main window around it: each is drawn
// in a face the program names itself and that is installed (not the machine's default font), and each
// text fits the place it has: labels, option buttons, push buttons, frame titles, the status bar, and
// every item of the lists.
#include "PannelloDiProva.h"
#include "ProgrammaDiProva.h"
#include "link/BarraStato.h"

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
} // namespace

class TestDidascalie : public QObject {
    Q_OBJECT
private slots:
    void didascalie_data();
    void didascalie();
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

QTEST_MAIN(TestDidascalie)
#include "tst_didascalie.moc"
