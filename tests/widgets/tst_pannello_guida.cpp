// The movement group of the manual panel: the three modes and their layouts, where the focus goes, the
// guard that lets a held key act once, the on-screen arrows, and the buttons drawn as a label on a shape
// with their pressed look.
#include "PannelloDiProva.h"
#include "common/Etichetta.h"
#include "common/Immagine.h"
#include "common/Shape.h"
#include "common/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

namespace {
using Tasto = PannelloManuale::Tasto;
constexpr Tasto Premuto = Tasto::Premuto;
constexpr Tasto Rilasciato = Tasto::Rilasciato;
const QString NonCollegato = QStringLiteral("Non sono collegato al robot");

// The panel with its robot answering every command at once (or, with linea.ritardoMs, that much later).
struct Banco : PannelloDiProva {
    QWindow* finestra() { return p.windowHandle(); }
    template <class T> T* controllo(const char* nome) { return c<T>(QString::fromUtf8(nome)); }
    void scegliModo(const char* opzione) {
        QTest::mouseClick(controllo<QRadioButton>(opzione), Qt::LeftButton);
    }

    // Keys as the platform delivers them to the window the panel lies in.
    void premi(Qt::Key k) { QTest::keyPress(finestra(), k); }
    void rilascia(Qt::Key k) { QTest::keyRelease(finestra(), k); }
    // The keyboard's own repeat of a held key: a release and a press, both marked as repeats.
    void ripeti(Qt::Key k) {
        QKeyEvent su(QEvent::KeyRelease, k, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(finestra(), &su);
        QKeyEvent giu(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(finestra(), &giu);
    }
};

QPoint puntoTwips(int x, int y) {
    return QPoint(twipsInPixel(x), twipsInPixel(y));
}

// What a user can see of a control: there and not hidden.
bool visibile(QWidget* w) {
    return !w->isHidden();
}
} // namespace

class TestPannelloGuida : public QObject {
    Q_OBJECT
private slots:
    void modi_data();
    void modi();
    void clicSulModoScelto_data();
    void clicSulModoScelto();
    void sceltaNelleListe_data();
    void sceltaNelleListe();
    void sceltaACaricamentoNascosto();
    void tastoTenutoAgisceUnaVolta_data();
    void tastoTenutoAgisceUnaVolta();
    void ripetizioneNonAppaiata();
    void secondoTastoIgnorato();
    void tastiDuranteLAttesa_data();
    void tastiDuranteLAttesa();
    void pressioniRapide();
    void spazioRilasciatoDuranteLAttesa();
    void ogniTastoBloccaLeFrecce_data();
    void ogniTastoBloccaLeFrecce();
    void tastoAllaFinestraEAlControllo();
    void frecceComeTasti();
    void frecceBacinoEBraccia_data();
    void frecceBacinoEBraccia();
    void pulsantiNellaTesta();
    void aspettoPremuto_data();
    void aspettoPremuto();
    void spazioTieneStopPremuto();
    void rilascioFuoriDallaBase();
    void portaChiusa_data();
    void portaChiusa();
};

// ---- Modes ------------------------------------------------------------------------------------------

void TestPannelloGuida::modi_data() {
    QTest::addColumn<QStringList>("clic");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<int>("alto1"); // icon tops in twips
    QTest::addColumn<int>("alto2");
    QTest::newRow("avvio") << QStringList() << "base" << 3240 << 3600;
    QTest::newRow("braccia") << QStringList{"opzBraccia"} << "braccia" << 3240 << 3600;
    QTest::newRow("testa") << QStringList{"opzTesta"} << "testa" << 3345 << 3795;
    QTest::newRow("testa, poi base") << QStringList{"opzTesta", "opzBase"} << "base" << 3240 << 3600;
    QTest::newRow("testa, poi braccia") << QStringList{"opzTesta", "opzBraccia"} << "braccia" << 3345 << 3795;
    QTest::newRow("braccia, poi testa") << QStringList{"opzBraccia", "opzTesta"} << "testa" << 3345 << 3795;
    QTest::newRow("braccia, poi base") << QStringList{"opzBraccia", "opzBase"} << "base" << 3240 << 3600;
}

void TestPannelloGuida::modi() {
    QFETCH(QStringList, clic);
    QFETCH(QString, modo);
    QFETCH(int, alto1);
    QFETCH(int, alto2);
    Banco b;
    for (const QString& o : clic) {
        b.p.cbVelocita()->setFocus();
        b.scegliModo(qPrintable(o));
        QTRY_VERIFY(b.p.ImgTesta()->hasFocus());
    }
    const bool base = modo == QLatin1String("base");
    const bool braccia = modo == QLatin1String("braccia");
    const bool testa = modo == QLatin1String("testa");

    const QString scelta = base ? "opzBase" : braccia ? "opzBraccia" : "opzTesta";
    for (const char* o : {"opzBase", "opzBraccia", "opzTesta"}) {
        auto* opzione = b.controllo<QRadioButton>(o);
        QCOMPARE(opzione->isChecked(), scelta == QLatin1String(o));
        // The colour the user sees, taken at the button's top-right corner, clear of the caption.
        const QColor atteso = scelta == QLatin1String(o) ? QColor(192, 255, 192) : QColor(128, 255, 128);
        QCOMPARE(opzione->grab().toImage().pixelColor(opzione->width() - 1, 0), atteso);
    }

    QCOMPARE(visibile(b.p.cbVelocita()), base);
    QCOMPARE(visibile(b.p.cbModGiro()), base);
    QCOMPARE(visibile(b.p.cbStepV()), testa);
    QCOMPARE(visibile(b.p.cbStepO()), testa);
    QCOMPARE(visibile(b.controllo<QWidget>("lblStop")), !testa);
    QCOMPARE(visibile(b.controllo<QWidget>("shpStop")), !testa);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(visibile(b.p.imgFreccia(i)), !braccia);
    for (int i = 7; i <= 10; ++i)
        QCOMPARE(visibile(b.p.imgFreccia(i)), braccia);
    // The pelvis arrows stay in every mode.
    QVERIFY(visibile(b.p.imgFreccia(5)) && visibile(b.p.imgFreccia(6)));

    auto* image1 = b.controllo<Immagine>("Image1");
    auto* image2 = b.controllo<Immagine>("Image2");
    const QString figura1 = base    ? PannelloManuale::ListaImg(10)
                            : testa ? PannelloManuale::ListaImg(9)
                                    : QString();
    const QString figura2 = base    ? PannelloManuale::ListaImg(12)
                            : testa ? PannelloManuale::ListaImg(11)
                                    : QString();
    QCOMPARE(image1->immagine(), figura1);
    QCOMPARE(image2->immagine(), figura2);
    QCOMPARE(image1->pixmap().isNull(), braccia);
    QCOMPARE(image1->toolTip(), base    ? QStringLiteral("Velocità")
                                : testa ? QStringLiteral("STEP verticali")
                                        : "");
    QCOMPARE(image2->toolTip(), base    ? QStringLiteral("Tipo di rotazione su sé stesso")
                                : testa ? QStringLiteral("STEP orizzontali")
                                        : QString());
    QCOMPARE(image1->y(), twipsInPixel(alto1));
    QCOMPARE(image2->y(), twipsInPixel(alto2));
    QCOMPARE(b.controllo<QLabel>("lblOpzioni")->text(), base    ? QStringLiteral("OPZIONI")
                                                        : testa ? QStringLiteral("STEP")
                                                                : QStringLiteral("S         D"));
}

void TestPannelloGuida::clicSulModoScelto_data() {
    QTest::addColumn<QString>("opzione");
    QTest::addColumn<Qt::MouseButton>("pulsante");
    QTest::addColumn<QString>("sceltaDopo");
    QTest::newRow("base già scelta") << "opzBase" << Qt::LeftButton << "opzBase";
    QTest::newRow("tasto destro su testa") << "opzTesta" << Qt::RightButton << "opzBase";
    QTest::newRow("tasto centrale su braccia") << "opzBraccia" << Qt::MiddleButton << "opzBase";
}

// Every release on an option button sends the focus home, also when the mode stays as it was.
void TestPannelloGuida::clicSulModoScelto() {
    QFETCH(QString, opzione);
    QFETCH(Qt::MouseButton, pulsante);
    QFETCH(QString, sceltaDopo);
    Banco b;
    b.p.cbVelocita()->setFocus();
    QTRY_VERIFY(b.p.cbVelocita()->hasFocus());
    QTest::mouseClick(b.controllo<QRadioButton>(qPrintable(opzione)), pulsante);
    QTRY_VERIFY(b.p.ImgTesta()->hasFocus());
    QVERIFY(b.controllo<QRadioButton>(qPrintable(sceltaDopo))->isChecked());
    QVERIFY(visibile(b.p.cbVelocita()));
    QCOMPARE(b.controllo<Immagine>("Image1")->y(), twipsInPixel(3240));
}

void TestPannelloGuida::sceltaNelleListe_data() {
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("lista");
    QTest::newRow("velocità") << "opzBase"
                              << "cbVelocità";
    QTest::newRow("tipo di giro") << "opzBase"
                                  << "cbModGiro";
    QTest::newRow("step verticali") << "opzTesta"
                                    << "cbStepV";
    QTest::newRow("step orizzontali") << "opzTesta"
                                      << "cbStepO";
}

void TestPannelloGuida::sceltaNelleListe() {
    QFETCH(QString, modo);
    QFETCH(QString, lista);
    Banco b;
    b.scegliModo(qPrintable(modo));
    auto* c = b.controllo<QComboBox>(qPrintable(lista));
    // Open the list with the mouse on its arrow, then pick its last item with the keyboard.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 3, c->height() / 2));
    QAbstractItemView* vista = c->view();
    QTRY_VERIFY(vista->isVisible());
    const int ultimo = c->count() - 1;
    for (int i = c->currentIndex(); i < ultimo; ++i)
        QTest::keyClick(vista, Qt::Key_Down);
    QTest::keyClick(vista, Qt::Key_Return);
    QTRY_COMPARE(c->currentIndex(), ultimo);
    QTRY_VERIFY(b.p.ImgTesta()->hasFocus());
    QVERIFY(b.linea.chunks.isEmpty());
}

// The load step selects in the lists while the window is hidden: the focus is left alone.
void TestPannelloGuida::sceltaACaricamentoNascosto() {
    LineaFinta linea;
    RegistrazioneFinta registrazione;
    PannelloManuale w(linea, registrazione);
    for (QComboBox* c : {w.cbVelocita(), w.cbModGiro()})
        c->setCurrentIndex(1);
    for (QComboBox* c : {w.cbStepV(), w.cbStepO()}) {
        c->addItems({"1", "2", "3"});
        c->setCurrentIndex(1);
    }
    QCOMPARE(w.focusWidget(), nullptr);
}

// ---- The held-key guard -----------------------------------------------------------------------------

void TestPannelloGuida::tastoTenutoAgisceUnaVolta_data() {
    QTest::addColumn<bool>("registrando");
    QTest::newRow("inviato") << false;
    QTest::newRow("registrato") << true;
}

void TestPannelloGuida::tastoTenutoAgisceUnaVolta() {
    QFETCH(bool, registrando);
    Banco b;
    if (registrando) b.registra();
    QCOMPARE(b.p.StatoTasto(), Tasto::Nessuno);

    b.premi(Qt::Key_Up);
    QCOMPARE(b.p.StatoTasto(), Premuto);
    QCOMPARE(b.p.imgFreccia(1)->immagine(), PannelloManuale::ListaImg(5));
    for (int i = 0; i < 3; ++i)
        b.ripeti(Qt::Key_Up);
    b.premi(Qt::Key_Up);
    QCOMPARE(b.p.StatoTasto(), Premuto);
    QCOMPARE(b.inviati(), registrando ? QString() : QStringLiteral("[13] [41] [01]"));
    QCOMPARE(b.righe(), registrando ? QStringList{"Avanti piano"} : QStringList());
    QCOMPARE(b.stato(), registrando ? QString() : QStringLiteral("Orvek sta andando avanti"));

    b.rilascia(Qt::Key_Up);
    QCOMPARE(b.p.StatoTasto(), Rilasciato);
    QCOMPARE(b.p.imgFreccia(1)->immagine(), PannelloManuale::ListaImg(1));
    QCOMPARE(b.inviati(), registrando ? QString() : QStringLiteral("[13] [41] [01]"));
    QCOMPARE(b.righe().size(), registrando ? 1 : 0);
}

// A repeat whose press reaches the program after its release went through unpaired, as under load: the
// one time stamp gives it away, and the held key still acts once.
void TestPannelloGuida::ripetizioneNonAppaiata() {
    Banco b;
    auto invia = [&](QEvent::Type tipo, quint64 istante) {
        QKeyEvent e(tipo, Qt::Key_Up, Qt::NoModifier);
        e.setTimestamp(istante);
        QCoreApplication::sendEvent(b.finestra(), &e);
    };
    invia(QEvent::KeyPress, 1000);
    invia(QEvent::KeyRelease, 1500);
    invia(QEvent::KeyPress, 1500);
    QCOMPARE(b.p.StatoTasto(), Premuto);
    invia(QEvent::KeyPress, 1540); // the next repeat, told apart by Qt this time
    QCOMPARE(b.inviati(), QStringLiteral("[13] [41] [01]"));

    // A release and a new press at another moment are the user's.
    invia(QEvent::KeyRelease, 2000);
    invia(QEvent::KeyPress, 2300);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [41] [01] [13] [41] [01]"));
}

// A second key pressed while the first is held does nothing; once the first is up, the second one's
// next repeat acts.
void TestPannelloGuida::secondoTastoIgnorato() {
    Banco b;
    b.premi(Qt::Key_Up);
    b.premi(Qt::Key_Right);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [41] [01]"));
    QCOMPARE(b.p.imgFreccia(3)->immagine(), PannelloManuale::ListaImg(3));
    b.rilascia(Qt::Key_Up);
    QCOMPARE(b.p.StatoTasto(), Rilasciato);
    b.ripeti(Qt::Key_Right);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [41] [01] [13] [43] [12]"));
    QCOMPARE(b.stato(), QStringLiteral("Robot svoltato a destra per ½ di giro"));
    QCOMPARE(b.p.StatoTasto(), Premuto);
}

void TestPannelloGuida::tastiDuranteLAttesa_data() {
    QTest::addColumn<QStringList>("durante"); // keys, 20 ms apart, while Up waits for the robot
    QTest::addColumn<Tasto>("stato");         // the guard once Up's wait is over
    QTest::addColumn<QString>("inviati");     // then Down is pressed
    const QString su = QStringLiteral("[13] [41] [01]");
    const QString giu = QStringLiteral(" [13] [42] [01]");
    QTest::newRow("repeats") << QStringList{"ripeti", "ripeti", "ripeti"} << Premuto << su;
    QTest::newRow("release") << QStringList{"rilascia"} << Rilasciato << su + giu;
    QTest::newRow("release, repeat of another key")
        << QStringList{"rilascia", "ripeti giu"} << Premuto << su + giu;
    QTest::newRow("release, new press") << QStringList{"rilascia", "premi"} << Premuto << su + " " + su;
    QTest::newRow("release, press, release")
        << QStringList{"rilascia", "premi", "rilascia"} << Rilasciato << su + " " + su + giu;
    QTest::newRow("on-screen arrow released") << QStringList{"freccia"} << Rilasciato << su + giu;
}

// The guard holds from the moment a press acts: the key's repeats during the answer wait send nothing,
// and a release during the wait lets the next press act.
void TestPannelloGuida::tastiDuranteLAttesa() {
    QFETCH(QStringList, durante);
    QFETCH(Tasto, stato);
    QFETCH(QString, inviati);
    Banco b;
    b.linea.ritardoMs = 300;
    const bool freccia = durante == QStringList{"freccia"};
    for (int i = 0; i < durante.size(); ++i)
        QTimer::singleShot(20 * (i + 1), &b.p, [&b, passo = durante[i]] {
            if (passo == QLatin1String("ripeti"))
                b.ripeti(Qt::Key_Up);
            else if (passo == QLatin1String("ripeti giu"))
                b.ripeti(Qt::Key_Down);
            else if (passo == QLatin1String("premi"))
                b.premi(Qt::Key_Up);
            else if (passo == QLatin1String("rilascia"))
                b.rilascia(Qt::Key_Up);
            else
                QTest::mouseRelease(b.p.imgFreccia(1), Qt::LeftButton);
        });
    if (freccia)
        QTest::mousePress(b.p.imgFreccia(1), Qt::LeftButton);
    else
        b.premi(Qt::Key_Up);
    QCOMPARE(b.stato(), QStringLiteral("Orvek sta andando avanti"));
    QCOMPARE(b.p.StatoTasto(), stato);

    b.linea.ritardoMs = 0;
    b.premi(Qt::Key_Down);
    QCOMPARE(b.inviati(), inviati);
}

// Quick taps, each let go before the robot has answered: every one of them drives.
void TestPannelloGuida::pressioniRapide() {
    Banco b;
    b.linea.ritardoMs = 60;
    for (int i = 0; i < 15; ++i) {
        QTimer::singleShot(10, &b.p, [&b] { b.rilascia(Qt::Key_Up); });
        b.premi(Qt::Key_Up);
    }
    QCOMPARE(b.linea.chunks.size(), 15 * 3);
    QCOMPARE(b.inviati().count(QStringLiteral("[13] [41] [01]")), 15);
    QCOMPARE(b.p.StatoTasto(), Rilasciato);
}

// Space let go while STOP waits for the robot: the button is not left drawn pressed.
void TestPannelloGuida::spazioRilasciatoDuranteLAttesa() {
    Banco b;
    auto* s = b.controllo<Shape>("shpStop");
    b.linea.ritardoMs = 200;
    bool premutoNellAttesa = false;
    QTimer::singleShot(20, &b.p, [&] {
        premutoNellAttesa = s->pos() == puntoTwips(2540, 3950);
        b.rilascia(Qt::Key_Space);
    });
    b.premi(Qt::Key_Space);
    QCOMPARE(b.stato(), QStringLiteral("Robot stoppato"));
    QVERIFY(premutoNellAttesa);
    QCOMPARE(s->pos(), puntoTwips(2490, 3915));
    QCOMPARE(b.controllo<Etichetta>("lblStop")->pos(), s->pos());
    QCOMPARE(b.p.StatoTasto(), Rilasciato);
}

void TestPannelloGuida::ogniTastoBloccaLeFrecce_data() {
    QTest::addColumn<Qt::Key>("tasto");
    QTest::addColumn<QString>("modo");
    QTest::newRow("Maiusc") << Qt::Key_Shift << "opzBase";
    QTest::newRow("lettera") << Qt::Key_A << "opzBase";
    QTest::newRow("F5") << Qt::Key_F5 << "opzBase";
    QTest::newRow("Spazio, braccia") << Qt::Key_Space << "opzBraccia";
    QTest::newRow("Spazio, testa") << Qt::Key_Space << "opzTesta";
}

// Any key that is down keeps the arrows, on the keyboard and on the screen, from acting until its release.
void TestPannelloGuida::ogniTastoBloccaLeFrecce() {
    QFETCH(Qt::Key, tasto);
    QFETCH(QString, modo);
    Banco b;
    b.scegliModo(qPrintable(modo));
    b.premi(tasto);
    QCOMPARE(b.p.StatoTasto(), Premuto);
    b.premi(Qt::Key_Up);
    if (visibile(b.p.imgFreccia(1))) QTest::mousePress(b.p.imgFreccia(1), Qt::LeftButton);
    QVERIFY(b.linea.chunks.isEmpty());
    QCOMPARE(b.p.StatoTasto(), Premuto);

    b.rilascia(tasto);
    QCOMPARE(b.p.StatoTasto(), Rilasciato);
    b.premi(Qt::Key_Up);
    QVERIFY(!b.linea.chunks.isEmpty());
}

// Whether the key reaches the control that has the focus or the window itself, the window acts once, and
// the control still gets the key.
void TestPannelloGuida::tastoAllaFinestraEAlControllo() {
    Banco b;
    b.scegliModo("opzTesta");
    b.p.cbStepV()->setFocus();
    QTRY_VERIFY(b.p.cbStepV()->hasFocus());
    b.premi(Qt::Key_Down);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [22] [02]"));
    QCOMPARE(b.stato(), QStringLiteral("Testa abbassata di 2 step"));
    QCOMPARE(b.p.cbStepV()->currentText(), QStringLiteral("3")); // the list moved on too
    b.rilascia(Qt::Key_Down);
    QCOMPARE(b.p.StatoTasto(), Rilasciato);

    b.linea.chunks.clear();
    QTest::keyClick(&b.p, Qt::Key_Left);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [24] [02]"));
    QCOMPARE(b.p.StatoTasto(), Rilasciato);
}

// ---- On-screen arrows -------------------------------------------------------------------------------

// Arrows 1 to 4 are the arrow keys, guard included; the pelvis and arm arrows ignore the guard.
void TestPannelloGuida::frecceComeTasti() {
    Banco b;
    QTest::mousePress(b.p.imgFreccia(3), Qt::LeftButton);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [43] [12]"));
    QCOMPARE(b.p.StatoTasto(), Premuto);
    QCOMPARE(b.p.imgFreccia(3)->immagine(), PannelloManuale::ListaImg(7));

    b.premi(Qt::Key_Up);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [43] [12]"));
    QTest::mouseClick(b.p.imgFreccia(6), Qt::LeftButton);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [43] [12] [13 49 08]"));
    QCOMPARE(b.p.StatoTasto(), Premuto);

    QTest::mouseRelease(b.p.imgFreccia(3), Qt::LeftButton);
    QCOMPARE(b.p.StatoTasto(), Rilasciato);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(b.p.imgFreccia(i)->immagine(), PannelloManuale::ListaImg(i));
    QCOMPARE(b.inviati(), QStringLiteral("[13] [43] [12] [13 49 08]"));
}

void TestPannelloGuida::frecceBacinoEBraccia_data() {
    QTest::addColumn<int>("freccia");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<Qt::MouseButton>("pulsante");
    QTest::addColumn<int>("premuta"); // ListaImg pictures
    QTest::addColumn<int>("rilasciata");
    QTest::addColumn<QString>("inviato");
    QTest::newRow("5") << 5 << "opzBase" << Qt::LeftButton << 5 << 1 << "[13 49 04]";
    QTest::newRow("6, testa") << 6 << "opzTesta" << Qt::LeftButton << 8 << 4 << "[13 49 08]";
    QTest::newRow("7") << 7 << "opzBraccia" << Qt::LeftButton << 5 << 1 << "[13] [81] [02]";
    QTest::newRow("8") << 8 << "opzBraccia" << Qt::LeftButton << 5 << 1 << "[13] [82] [02]";
    QTest::newRow("9") << 9 << "opzBraccia" << Qt::LeftButton << 8 << 4 << "[13] [81] [04]";
    QTest::newRow("10") << 10 << "opzBraccia" << Qt::LeftButton << 8 << 4 << "[13] [82] [04]";
    QTest::newRow("10, tasto destro") << 10 << "opzBraccia" << Qt::RightButton << 8 << 4 << "[13] [82] [04]";
    QTest::newRow("5, tasto centrale") << 5 << "opzBraccia" << Qt::MiddleButton << 5 << 1 << "[13 49 04]";
}

void TestPannelloGuida::frecceBacinoEBraccia() {
    QFETCH(int, freccia);
    QFETCH(QString, modo);
    QFETCH(Qt::MouseButton, pulsante);
    QFETCH(int, premuta);
    QFETCH(int, rilasciata);
    QFETCH(QString, inviato);
    Banco b;
    b.scegliModo(qPrintable(modo));
    Immagine* f = b.p.imgFreccia(freccia);
    QCOMPARE(f->immagine(), PannelloManuale::ListaImg(rilasciata));
    QTest::mousePress(f, pulsante);
    QCOMPARE(f->immagine(), PannelloManuale::ListaImg(premuta));
    QCOMPARE(b.inviati(), inviato);
    QTest::mouseRelease(f, pulsante);
    QCOMPARE(f->immagine(), PannelloManuale::ListaImg(rilasciata));
    QCOMPARE(b.inviati(), inviato);
    QCOMPARE(b.p.StatoTasto(), Tasto::Nessuno);
}

// ---- Label push buttons -----------------------------------------------------------------------------

// The LED buttons lie in the head picture's top band, beneath everything else it holds.
void TestPannelloGuida::pulsantiNellaTesta() {
    Banco b;
    QWidgetList figli;
    for (QObject* o : b.p.ImgTesta()->children())
        if (o->isWidgetType()) figli << static_cast<QWidget*>(o);
    QVERIFY(figli.size() >= 4);
    QStringList inFondo;
    for (int i = 0; i < 4; ++i)
        inFondo << figli[i]->objectName();
    QCOMPARE(inFondo, QStringList({"Shape3", "lblAccLED", "Shape4", "lblSpLED"}));
}

void TestPannelloGuida::aspettoPremuto_data() {
    QTest::addColumn<QString>("etichetta");
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QPoint>("formaPrima"); // twips
    QTest::addColumn<QPoint>("riposo");
    QTest::addColumn<Qt::MouseButton>("pulsante");
    QTest::addColumn<QString>("inviato"); // the click's commands (left button only)
    QTest::newRow("Accendi tutti") << "lblAccLED"
                                   << "Shape3" << QPoint(60, 240) << QPoint(60, 240) << Qt::LeftButton
                                   << "[13] [25] [08]";
    QTest::newRow("Spegni tutti, destro")
        << "lblSpLED"
        << "Shape4" << QPoint(1140, 240) << QPoint(1140, 240) << Qt::RightButton << "";
    QTest::newRow("Scatta") << "lblScattaFoto"
                            << "Shape12" << QPoint(4500, 2040) << QPoint(4500, 2040) << Qt::LeftButton
                            << "[13 03 01]";
    QTest::newRow("Scatta, centrale")
        << "lblScattaFoto"
        << "Shape12" << QPoint(4500, 2040) << QPoint(4500, 2040) << Qt::MiddleButton << "";
    // The oval's design place is 15 twips higher than its rest place.
    QTest::newRow("STOP") << "lblStop"
                          << "shpStop" << QPoint(2490, 3900) << QPoint(2490, 3915) << Qt::LeftButton
                          << "[13] [41] [00]";
    QTest::newRow("STOP, destro") << "lblStop"
                                  << "shpStop" << QPoint(2490, 3900) << QPoint(2490, 3915) << Qt::RightButton
                                  << "";
}

void TestPannelloGuida::aspettoPremuto() {
    QFETCH(QString, etichetta);
    QFETCH(QString, forma);
    QFETCH(QPoint, formaPrima);
    QFETCH(QPoint, riposo);
    QFETCH(Qt::MouseButton, pulsante);
    QFETCH(QString, inviato);
    Banco b;
    auto* e = b.controllo<Etichetta>(qPrintable(etichetta));
    auto* s = b.controllo<Shape>(qPrintable(forma));
    QCOMPARE(s->pos(), puntoTwips(formaPrima.x(), formaPrima.y()));
    QCOMPARE(e->pos(), puntoTwips(riposo.x(), riposo.y()));

    QTest::mousePress(e, pulsante);
    const QPoint premuto = puntoTwips(formaPrima.x() + 50, formaPrima.y() + 50);
    QCOMPARE(s->pos(), premuto);
    QCOMPARE(e->pos(), premuto);
    QVERIFY(b.linea.chunks.isEmpty());

    QTest::mouseRelease(e, pulsante);
    QCOMPARE(s->pos(), puntoTwips(riposo.x(), riposo.y()));
    QCOMPARE(e->pos(), puntoTwips(riposo.x(), riposo.y()));
    if (inviato.isEmpty())
        QVERIFY(b.linea.chunks.isEmpty());
    else
        QVERIFY2(b.inviati().startsWith(inviato), qPrintable(b.inviati()));
}

// Space stops the base and leaves STOP drawn pressed until the key comes up.
void TestPannelloGuida::spazioTieneStopPremuto() {
    Banco b;
    auto* e = b.controllo<Etichetta>("lblStop");
    auto* s = b.controllo<Shape>("shpStop");
    b.premi(Qt::Key_Space);
    QCOMPARE(b.inviati(), QStringLiteral("[13] [41] [00]"));
    QCOMPARE(b.stato(), QStringLiteral("Robot stoppato"));
    QCOMPARE(s->pos(), puntoTwips(2540, 3950));
    QCOMPARE(e->pos(), s->pos());
    b.ripeti(Qt::Key_Space);
    QCOMPARE(s->pos(), puntoTwips(2540, 3950));
    QCOMPARE(b.inviati(), QStringLiteral("[13] [41] [00]"));

    b.rilascia(Qt::Key_Space);
    QCOMPARE(s->pos(), puntoTwips(2490, 3915));
    QCOMPARE(e->pos(), s->pos());
}

// Released outside base mode, STOP stays pressed until a key comes up in base mode, or a click on it.
void TestPannelloGuida::rilascioFuoriDallaBase() {
    Banco b;
    auto* e = b.controllo<Etichetta>("lblStop");
    auto* s = b.controllo<Shape>("shpStop");
    b.premi(Qt::Key_Space);
    b.scegliModo("opzBraccia");
    b.rilascia(Qt::Key_Space);
    QCOMPARE(s->pos(), puntoTwips(2540, 3950));
    QTest::keyClick(b.finestra(), Qt::Key_Up);
    QCOMPARE(s->pos(), puntoTwips(2540, 3950));

    b.scegliModo("opzBase");
    QCOMPARE(s->pos(), puntoTwips(2540, 3950));
    QTest::keyClick(b.finestra(), Qt::Key_Up);
    QCOMPARE(s->pos(), puntoTwips(2490, 3915));
    QCOMPARE(e->pos(), s->pos());
}

void TestPannelloGuida::portaChiusa_data() {
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("etichetta"); // empty: the Up key
    QTest::addColumn<int>("box");
    QTest::newRow("Scatta") << "opzBase"
                            << "lblScattaFoto" << 1;
    QTest::newRow("STOP, base") << "opzBase"
                                << "lblStop" << 1;
    QTest::newRow("STOP, braccia") << "opzBraccia"
                                   << "lblStop" << 2;
    QTest::newRow("Accendi tutti") << "opzBase"
                                   << "lblAccLED" << 8;
    QTest::newRow("Spegni tutti") << "opzTesta"
                                  << "lblSpLED" << 8;
    QTest::newRow("tasto Su") << "opzBase"
                              << "" << 1;
}

// Each command tells of the closed port on its own; nothing is sent and the status line stays as it was.
void TestPannelloGuida::portaChiusa() {
    QFETCH(QString, modo);
    QFETCH(QString, etichetta);
    QFETCH(int, box);
    Banco b;
    b.scegliModo(qPrintable(modo));
    b.linea.aperta = false;
    b.linea.scriviStato(QStringLiteral("prima"));
    if (etichetta.isEmpty())
        b.premi(Qt::Key_Up);
    else
        QTest::mouseClick(b.controllo<Etichetta>(qPrintable(etichetta)), Qt::LeftButton);
    QCOMPARE(b.box.viste.size(), box);
    QCOMPARE(b.box.quante(NonCollegato), box);
    QVERIFY(b.linea.chunks.isEmpty());
    QCOMPARE(b.stato(), QStringLiteral("prima"));
    if (etichetta.isEmpty()) QCOMPARE(b.p.StatoTasto(), Premuto);
}

QTEST_MAIN(TestPannelloGuida)
#include "tst_pannello_guida.moc"
