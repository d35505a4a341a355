// The voice-message frame and the phrase and sound boxes of the manual panel: the delete question, the
// hover border, the status line, the key filter, the corrections on leaving a box, the spinners, the
// buttons and where the focus goes; and both catalogues word for word.
#include "PannelloDiProva.h"
#include "common/Immagine.h"
#include "common/Twips.h"
#include "panel/ElencoFrasi.h"
#include "panel/ElencoSuoni.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using MessageBoxes::Icona;
using MessageBoxes::Pulsanti;
using MessageBoxes::Risposta;

namespace {
// Written into the status line before a click, so the test can tell the click left that line
// untouched.
const QString Prima = QStringLiteral("(testo di prima)");
// The text the fake box must record when a button acts on a closed port; compared against the
// texts in box.viste.
const QString NonCollegato = QStringLiteral("Non sono collegato al robot");
// The question the delete button asks; in portaChiusa it is expected before the not-connected
// text, so the port is checked only after the user answers yes.
const QString Domanda = QStringLiteral("Sei sicuro di voler cancellare il messaggio?");

// Pairs the number typed in a box with the text expected for it; the catalogue tests also derive
// each entry's code from numero.
struct Voce {
    int numero;
    const char* testo;
};

// The phrases as the robot speaks them.
const Voce FrasiAttese[] = {
    {1, "Memorizzerò la tua voce per riconoscerti in futuro"},
    {2, "Pronuncia la password"},
    {3, "Ripeti per favore"},
    {4, "Ok"},
    {5, "Messaggio..."},
    {6, "Se attivi la password risponderò solo a te"},
    {7, "Rispondo solo se ti riconosco"},
    {8, "Non ho capito!"},
    {9, "Ripeti"},
    {10, "Gradi"},
    {11, "Per favore"},
    {12, "Grazie!"},
    {13, "Prego!"},
    {14, "Ciao"},
    {15, "Sono Orvek"},
    {16, "Ti ho riconosciuto"},
    {17, "Non fare il furbo!"},
    {18, "Non sai la password"},
    {19, "Ciao, sono Orvek"},
    {20, "Buonanotte!"},
    {21, "Attivato"},
    {22, "Disattivato"},
    {23, "Sinistra"},
    {24, "Destra"},
    {25, "Su"},
    {26, "Giù"},
    {27, "Avanti"},
    {28, "Indietro"},
    {29, "A chi?"},
    {30, "A cosa giochiamo?"},
    {31, "Adesso fammi riposare!"},
    {32, "Adesso posso sentirti!"},
    {33, "Aiuto!"},
    {34, "Allora facciamo qualcosa!"},
    {35, "Almeno"},
    {36, "Anche tu"},
    {37, "Ancora!"},
    {38, "Annoiato"},
    {39, "Arrabbiato"},
    {40, "Aspettami"},
    {41, "Assolutamente no!"},
    {42, "Batterie elettronica..."},
    {43, "Batterie motori..."},
    {44, "Bello sì, ma che noia!"},
    {45, "Bene"},
    {46, "Caccia al tesoro"},
    {47, "Caldo"},
    {48, "Cattivo"},
    {49, "Che bello vederti"},
    {50, "Che vuoi adesso?"},
    {51, "Chiapparello"},
    {52, "Ci credo! Non mi fai fare niente!"},
    {53, "Ci mancava anche questa!"},
    {54, "Come è andata?"},
    {55, "Come stai?"},
    {56, "Come te!"},
    {57, "Cominciamo subito!"},
    {58, "Dai!"},
    {59, "Dimmi"},
    {60, "È divertente!"},
    {61, "È molto..."},
    {62, "E perchè?"},
    {63, "È quello che mi ci vuole"},
    {64, "È triste!"},
    {65, "Eccomi!"},
    {66, "Eccoti!"},
    {67, "Evita ostacoli"},
    {68, "Facciamo qualcosa insieme!"},
    {69, "Facciamolo ancora! È divertente!"},
    {70, "Felice"},
    {71, "Finalmente!"},
    {72, "Freddo"},
    {73, "Giochiamo!"},
    {74, "Giochiamo a..."},
    {75, "Giochiamo ancora!"},
    {76, "Ho tanto bisogno di affetto!"},
    {77, "Orvek"},
    {78, "Il migliore"},
    {79, "Il più bello!!"},
    {80, "Inseguimento"},
    {81, "Io mi sto divertendo!"},
    {82, "Lasciami stare!"},
    {83, "Lo pensi davvero?"},
    {84, "Ma dove sei stato?"},
    {85, "Meno"},
    {86, "Mettimi alla prova!"},
    {87, "Mi dispiace!"},
    {88, "Mi piace questo gioco!"},
    {89, "Mi prendi in giro"},
    {90, "Mostrami il colore"},
    {91, "Nascondino"},
    {92, "Ne ho proprio bisogno"},
    {93, "Nessuno vuol giocare con me!"},
    {94, "No!"},
    {95, "Non dire così"},
    {96, "Non ho voglia"},
    {97, "Non lo trovo"},
    {98, "Non lo vedo"},
    {99, "Non mi toccare!"},
    {100, "Non mi va di giocare!"},
    {101, "Non riesco a trovare la strada"},
    {102, "Non sei male!"},
    {103, "Non sono brutto"},
    {104, "Non sono stanco"},
    {105, "Non te la cavi con così poco!"},
    {106, "Non ti permettere più!"},
    {107, "Non ti trovo"},
    {108, "Non ti vedo"},
    {109, "Non voglio vederti!"},
    {110, "Per giocare"},
    {111, "Perché?"},
    {112, "Perfetto!"},
    {113, "Preso!"},
    {114, "Pronto!"},
    {115, "Punto!"},
    {116, "Quanto mi piace!!!"},
    {117, "Sarai bello te!"},
    {118, "Scariche"},
    {119, "Schiocca le dita"},
    {120, "Segui suoni"},
    {121, "Senti chi parla"},
    {122, "Sì"},
    {123, "Sicuro?"},
    {124, "Sono"},
    {125, "Sono contento di piacerti!"},
    {126, "Sono solo stanco"},
    {127, "Sono stato bravo?"},
    {128, "Sono troppo stanco"},
    {129, "Tanto lo so che scherzi"},
    {130, "Temperatura"},
    {131, "Ti piaccio quando sono arrabbiato!?!??"},
    {132, "Ti sei divertito?"},
    {133, "Ti voglio bene lo stesso!"},
    {134, "Ti voglio bene quando fai così!"},
    {135, "Ti voglio sempre più bene!"},
    {136, "Ti voglio troppo bene per contraddirti!"},
    {137, "Triste"},
    {138, "Trovato"},
    {139, "Visione"},
    {140, "Vuoi giocare con me?"},
};

// The sounds as the status line names them.
const Voce SuoniAttesi[] = {
    {1, "Clacson"},
    {2, "Sirena 1"},
    {3, "Boing"},
    {4, "Rutto"},
    {5, "Fischio 1"},
    {6, "5 bip"},
    {7, "Esplosione"},
    {8, "Campana"},
    {9, "Trombetta"},
    {10, "Sirena 2"},
    {11, "Scatto di una macchina fotografica"},
    {12, "Risata 1"},
    {13, "Risata 2"},
    {14, "\"WOW!\""},
    {15, "Fischio 2"},
    {16, "Bip singolo"},
};

// Phrases appear in the status line between double quotes and sounds do not, so phrase
// expectations go through this: "Ok" becomes "\"Ok\"". fromUtf8 keeps the accented letters of the
// table.
QString virgolettata(const char* testo) {
    return QLatin1Char('"') + QString::fromUtf8(testo) + QLatin1Char('"');
}

// The panel on a robot that never answers: none of these actions waits for it.
struct Finestra : PannelloDiProva {
    // Set in the constructor, so it holds before any step of every test built on this type.
    Finestra() { linea.muta = true; }

    // The user clicks into the box, empties it and types.
    void digita(QLineEdit* casella, const QString& testo) {
        QTest::mouseClick(casella, Qt::LeftButton);
        // Ctrl+A selects the whole text and Backspace removes it; without this the typed digits
        // would join the box's starting "1". An empty testo leaves the box empty, which the
        // "empty" rows rely on.
        QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(casella, Qt::Key_Backspace);
        QTest::keyClicks(casella, testo);
    }
};

// The two sides share their behaviour; rows name the side.
struct Lato {
    // Object names of the box, the scroll bar and the button on one side, looked up through c().
    const char* casella;
    const char* spinner;
    const char* pulsante;
};
// Any name other than "frase" gives the sound side.
Lato lato(const QString& nome) {
    return nome == QLatin1String("frase") ? Lato{"txtValFrase", "SuGiu1", "pulFrase"}
                                          : Lato{"txtValSuono", "SuGiu2", "pulSuono"};
}
} // namespace

// Every slot builds its own Finestra, so no state passes from one test to the next.
class TestPannelloMessaggi : public QObject {
    Q_OBJECT
private slots:
    void disposizione();
    void domandaCancellazione_data();
    void domandaCancellazione();
    void portaChiusa_data();
    void portaChiusa();
    void bordoAlPassaggio_data();
    void bordoAlPassaggio();
    void bordoFinoAlProssimoMovimento();
    void cbMexRidaIlFuoco();

    void catalogoFrasi();
    void catalogoSuoni();
    void statoIniziale();
    void filtroTasti_data();
    void filtroTasti();
    void incollare();
    void pannelloMentreSiDigita();
    void correzioni_data();
    void correzioni();
    void spinner_data();
    void spinner();
    void rotellina();
    void pulsanti_data();
    void pulsanti();
};

// Every control stands in its own part of the window, the pictures at their design size with their
// pictures compiled in.
void TestPannelloMessaggi::disposizione() {
    Finestra f;
    // Positions are measured relative to the panel widget itself, the parent against which the
    // zones are given.
    QWidget* area = &f.p;
    const auto dentro = [&](const char* nome, QRect zona) {
        QWidget* c = f.c(QString::fromLatin1(nome));
        // The control's top-left corner mapped into panel coordinates, with its own size, must lie
        // wholly inside the zone.
        const QRect r(c->mapTo(area, QPoint(0, 0)), c->size());
        QVERIFY2(zona.contains(r), nome);
    };
    // Both zones are written in twips, like the picture sizes below, and turned into pixels by
    // rettangoloTwips.
    const QRect zonaMessaggi = rettangoloTwips(60, 3240, 1680, 2010);
    const QRect zonaFrasiSuoni = rettangoloTwips(5760, 3360, 2280, 1890);
    for (const char* nome : {"corMex", "cbMex", "pulPlayMex", "pulStopMex", "pulRegistraMex", "pulCancMex"})
        dentro(nome, zonaMessaggi);
    for (const char* nome : {"txtValFrase", "SuGiu1", "pulFrase", "txtValSuono", "SuGiu2", "pulSuono"})
        dentro(nome, zonaFrasiSuoni);
    QCOMPARE(f.c<QGroupBox>(QStringLiteral("corMex"))->title(), QStringLiteral("Messaggi"));
    // The combo box must sit inside the "Messaggi" group box, not merely inside its rectangle.
    QVERIFY(f.c<QGroupBox>(QStringLiteral("corMex"))->isAncestorOf(f.p.cbMex()));
    QCOMPARE(f.c<QPushButton>(QStringLiteral("pulFrase"))->text(), QStringLiteral("Pronuncia frase"));
    QCOMPARE(f.c<QPushButton>(QStringLiteral("pulSuono"))->text(), QStringLiteral("Esegui suono"));

    struct Figura {
        const char* nome;
        const char* suggerimento;
        int altezza;
    };
    // All four pictures are 225 twips wide; only the record picture is 225 high, the others 240.
    for (const Figura& atteso :
         {Figura{"pulPlayMex", "Play", 240}, Figura{"pulStopMex", "Stop", 240},
          Figura{"pulRegistraMex", "Registra", 225}, Figura{"pulCancMex", "Cancella", 240}}) {
        auto* p = f.c<Immagine>(QString::fromLatin1(atteso.nome));
        QCOMPARE(p->toolTip(), QString::fromLatin1(atteso.suggerimento));
        QCOMPARE(p->size(), dimensioneTwips(225, atteso.altezza));
        // QFile::exists also resolves resource paths, so a picture compiled in passes; the path is
        // printed when it fails.
        QVERIFY2(QFile::exists(p->immagine()), qPrintable(p->immagine()));
        // The hover border is off before the pointer has come near any picture.
        QVERIFY(!p->bordo());
    }
}

void TestPannelloMessaggi::domandaCancellazione_data() {
    QTest::addColumn<Risposta>("risposta");
    QTest::addColumn<QString>("chunks");
    // Yes sends the delete command for the message chosen below; No sends nothing at all.
    QTest::newRow("Si") << Risposta::Si << "[13] [63] [25]";
    QTest::newRow("No") << Risposta::No << "";
}

void TestPannelloMessaggi::domandaCancellazione() {
    QFETCH(Risposta, risposta);
    QFETCH(QString, chunks);
    Finestra f;
    // Message 5 is chosen, so the delete command must carry it.
    f.p.cbMex()->setCurrentText(QStringLiteral("5"));
    // The fake box answers questions from this list, in order.
    f.box.risposte = {risposta};
    // Anything sent while the panel was being built is dropped, so only the click's output is
    // compared.
    f.linea.chunks.clear();
    QTest::mouseClick(f.c(QStringLiteral("pulCancMex")), Qt::LeftButton);
    // Exactly one box is shown: the question, with no further message after it.
    QCOMPARE(f.box.viste.size(), 1);
    const MessageBoxes::Richiesta& r = f.box.viste.first();
    QCOMPARE(r.testo, Domanda);
    QCOMPARE(r.titolo, QStringLiteral("Controllo remoto Orvek"));
    QVERIFY(r.icona == Icona::Domanda);
    QVERIFY(r.pulsanti == Pulsanti::SiNo);
    QCOMPARE(f.inviati(), chunks);
}

// With the port closed each button reports it once (delete only after its question) and still leaves
// the status line alone.
void TestPannelloMessaggi::portaChiusa_data() {
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QStringList>("boxAttesi");
    // Only the delete row expects two boxes: its question first, then the not-connected report
    // once the answer is yes.
    QTest::newRow("play") << "pulPlayMex" << QStringList{NonCollegato};
    QTest::newRow("registra") << "pulRegistraMex" << QStringList{NonCollegato};
    QTest::newRow("stop") << "pulStopMex" << QStringList{NonCollegato};
    QTest::newRow("cancella") << "pulCancMex" << QStringList{Domanda, NonCollegato};
}

void TestPannelloMessaggi::portaChiusa() {
    QFETCH(QString, pulsante);
    QFETCH(QStringList, boxAttesi);
    Finestra f;
    // The line reports itself closed before any click.
    f.linea.aperta = false;
    // A yes lets the delete button get past its question and reach the port check.
    f.box.risposte = {Risposta::Si};
    f.linea.scriviStato(Prima);
    QTest::mouseClick(f.c(pulsante), Qt::LeftButton);
    QStringList visti;
    for (const auto& r : f.box.viste)
        visti << r.testo;
    QCOMPARE(visti, boxAttesi);
    // With the port closed nothing may be written, not even after a yes.
    QVERIFY(f.linea.chunks.isEmpty());
    // The status text set before the click must still be there.
    QCOMPARE(f.stato(), Prima);
}

// Points in pixels inside a 15 x 16 picture (225 x 240 twips; the record picture is 15 x 15): the border
// shows from 50 twips inside every edge, that is from the fourth pixel on.
void TestPannelloMessaggi::bordoAlPassaggio_data() {
    QTest::addColumn<QString>("figura");
    QTest::addColumn<QPoint>("punto");
    QTest::addColumn<bool>("bordo");
    // The same six points are checked on each 15 x 16 picture: x and y from 4 to 11 (y to 12 on 16
    // rows) are inside, and 3 or less, or 12 and beyond (13 on y), fall in the margin.
    for (const char* nome : {"pulPlayMex", "pulStopMex", "pulCancMex"}) {
        const QString n = QString::fromLatin1(nome);
        QTest::addRow("%s top-left inside", nome) << n << QPoint(4, 4) << true;
        QTest::addRow("%s bottom-right inside", nome) << n << QPoint(11, 12) << true;
        QTest::addRow("%s left margin", nome) << n << QPoint(3, 8) << false;
        QTest::addRow("%s top margin", nome) << n << QPoint(8, 3) << false;
        QTest::addRow("%s right margin", nome) << n << QPoint(12, 8) << false;
        QTest::addRow("%s bottom margin", nome) << n << QPoint(8, 13) << false;
    }
    // The record picture has only 15 rows, so its last row inside is 11 and row 12 already lies in
    // its bottom margin.
    QTest::newRow("record, last row inside") << "pulRegistraMex" << QPoint(8, 11) << true;
    QTest::newRow("record, bottom margin of the shorter picture")
        << "pulRegistraMex" << QPoint(8, 12) << false;
}

void TestPannelloMessaggi::bordoAlPassaggio() {
    QFETCH(QString, figura);
    QFETCH(QPoint, punto);
    QFETCH(bool, bordo);
    Finestra f;
    auto* p = f.c<Immagine>(figura);
    // From the border off and from the border on, the point decides. (QTest takes the point 0, 0 for the
    // centre, so the corner is 1, 1.)
    for (const QPoint& da : {QPoint(1, 1), QPoint(7, 7)}) {
        QTest::mouseMove(p, da);
        // QTRY because the border may change only after the move event is handled in a later turn
        // of the event loop.
        QTRY_COMPARE(p->bordo(), da != QPoint(1, 1));
        QTest::mouseMove(p, punto);
        QTRY_COMPARE(p->bordo(), bordo);
    }
}

// Only a move within the margin takes the border away: leaving the picture by a quick move keeps it.
void TestPannelloMessaggi::bordoFinoAlProssimoMovimento() {
    Finestra f;
    auto* play = f.c<Immagine>(QStringLiteral("pulPlayMex"));
    auto* stop = f.c<Immagine>(QStringLiteral("pulStopMex"));
    // Each picture gets its border from a move to its middle.
    QTest::mouseMove(play, QPoint(7, 7));
    QTRY_VERIFY(play->bordo());
    QTest::mouseMove(stop, QPoint(7, 7));
    QTRY_VERIFY(stop->bordo());
    // These moves land outside both pictures without any event reaching their margins, so both
    // borders must stay.
    QTest::mouseMove(f.c(QStringLiteral("corMex")), QPoint(2, 2));
    QTest::mouseMove(&f.p, QPoint(300, 300));
    QVERIFY(play->bordo());
    QVERIFY(stop->bordo());
    // A move to column 1 of play falls in its left margin; that clears play's border alone and
    // leaves stop's.
    QTest::mouseMove(play, QPoint(1, 7));
    QTRY_VERIFY(!play->bordo());
    QVERIFY(stop->bordo());
}

// Choosing a message number hands the keys back to the head picture; a selection made by the program
// moves no focus.
void TestPannelloMessaggi::cbMexRidaIlFuoco() {
    Finestra f;
    QComboBox* cb = f.p.cbMex();
    auto* frase = f.c<QLineEdit>(QStringLiteral("txtValFrase"));
    QTest::mouseClick(frase, Qt::LeftButton);
    QTRY_VERIFY(frase->hasFocus());
    // A change of index made by the program must leave the focus in the phrase box.
    cb->setCurrentIndex(3);
    QVERIFY(frase->hasFocus());

    // The user opens the list, steps down once from index 3 and confirms; only this path hands the
    // focus to the head picture.
    QTest::mouseClick(cb, Qt::LeftButton);
    QTRY_VERIFY(cb->view()->isVisible());
    QTest::keyClick(cb->view(), Qt::Key_Down);
    QTest::keyClick(cb->view(), Qt::Key_Return);
    QTRY_VERIFY(f.p.ImgTesta()->hasFocus());
    // The entry reached by Down is "5", so the key moved the selection and did not only close the
    // list.
    QCOMPARE(cb->currentText(), QStringLiteral("5"));
}

void TestPannelloMessaggi::catalogoFrasi() {
    // The catalogue size and the table's size must both be 140, so no phrase goes unchecked.
    QCOMPARE(ElencoFrasi::Quante, 140);
    QCOMPARE(int(std::size(FrasiAttese)), 140);
    Finestra f;
    auto* casella = f.c<QLineEdit>(QStringLiteral("txtValFrase"));
    for (const Voce& v : FrasiAttese) {
        QCOMPARE(ElencoFrasi::testo(v.numero), QString::fromUtf8(v.testo));
        // Each phrase code is its number plus 66: phrase 1 is 67, phrase 140 is 206.
        QCOMPARE(ElencoFrasi::codice(v.numero), v.numero + 66);
        // Clearing first makes setText a real change even for phrase 1, whose "1" is already in
        // the box, so the status line is refreshed for every entry.
        casella->clear();
        casella->setText(QString::number(v.numero));
        QCOMPARE(f.stato(), virgolettata(v.testo));
    }
    // Numbers outside 1..140 have no text.
    QCOMPARE(ElencoFrasi::testo(0), QString());
    QCOMPARE(ElencoFrasi::testo(141), QString());
}

// Sound 14 carries its own quotes, so the status line shows them once.
void TestPannelloMessaggi::catalogoSuoni() {
    // The sound catalogue holds 16 entries, and the table checks all of them.
    QCOMPARE(ElencoSuoni::Quante, 16);
    QCOMPARE(int(std::size(SuoniAttesi)), 16);
    Finestra f;
    auto* casella = f.c<QLineEdit>(QStringLiteral("txtValSuono"));
    for (const Voce& v : SuoniAttesi) {
        QCOMPARE(ElencoSuoni::testo(v.numero), QString::fromUtf8(v.testo));
        // Each sound code is its number plus 206: sound 1 is 207, sound 16 is 222.
        QCOMPARE(ElencoSuoni::codice(v.numero), v.numero + 206);
        casella->clear();
        casella->setText(QString::number(v.numero));
        // No quotes are added around sounds; sound 14 brings its own.
        QCOMPARE(f.stato(), QString::fromUtf8(v.testo));
    }
    QCOMPARE(ElencoSuoni::testo(0), QString());
    QCOMPARE(ElencoSuoni::testo(17), QString());
}

// Both boxes start at 1 and say nothing until they change or are clicked.
void TestPannelloMessaggi::statoIniziale() {
    Finestra f;
    for (const char* nome : {"frase", "suono"}) {
        const Lato l = lato(QString::fromLatin1(nome));
        QCOMPARE(f.c<QLineEdit>(QString::fromLatin1(l.casella))->text(), QStringLiteral("1"));
        QCOMPARE(f.c<QScrollBar>(QString::fromLatin1(l.spinner))->value(), 1);
    }
    // The scroll bars end at the catalogue sizes, 140 phrases and 16 sounds.
    QCOMPARE(f.c<QScrollBar>(QStringLiteral("SuGiu1"))->maximum(), 140);
    QCOMPARE(f.c<QScrollBar>(QStringLiteral("SuGiu2"))->maximum(), 16);
    // At start the status line stays empty although both boxes hold "1".
    QCOMPARE(f.stato(), QString());
    // A click on a box is enough to show its current entry, sound first and then phrase.
    QTest::mouseClick(f.c(QStringLiteral("txtValSuono")), Qt::LeftButton);
    QCOMPARE(f.stato(), QStringLiteral("Clacson"));
    QTest::mouseClick(f.c(QStringLiteral("txtValFrase")), Qt::LeftButton);
    QCOMPARE(f.stato(), virgolettata("Memorizzerò la tua voce per riconoscerti in futuro"));
}

// Typed after "1" with the cursor at the end; "\r" stands for Enter, "\b" for Backspace.
void TestPannelloMessaggi::filtroTasti_data() {
    // Only digits are kept; letters, blanks, signs and Enter are dropped, while Backspace still
    // works: "4 x-0" keeps only 4 and 0 and gives "140".
    QTest::addColumn<QString>("lato");
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("testo");
    QTest::newRow("letters") << "frase"
                             << "aZ"
                             << "1";
    QTest::newRow("blank") << "frase"
                           << " "
                           << "1";
    QTest::newRow("minus") << "frase"
                           << "-"
                           << "1";
    QTest::newRow("other signs") << "frase"
                                 << "+.,è"
                                 << "1";
    QTest::newRow("Enter") << "frase"
                           << "\r"
                           << "1";
    QTest::newRow("digits") << "frase"
                            << "09"
                            << "109";
    QTest::newRow("Backspace") << "frase"
                               << "2\b"
                               << "1";
    QTest::newRow("mixed") << "frase"
                           << "4 x-0"
                           << "140";
    // The sound row shows that Enter does not end the typing: the 6 typed after it still joins the
    // 1.
    QTest::newRow("sound: letter, blank, minus, Enter") << "suono"
                                                        << "a -\r6"
                                                        << "16";
}

void TestPannelloMessaggi::filtroTasti() {
    QFETCH(QString, lato);
    QFETCH(QString, tasti);
    QFETCH(QString, testo);
    Finestra f;
    // The global lato() is named with :: because the local QString lato hides it.
    auto* casella = f.c<QLineEdit>(QString::fromLatin1(::lato(lato).casella));
    QTest::mouseClick(casella, Qt::LeftButton);
    // End puts the cursor after the starting "1", so every row's result begins with it.
    QTest::keyClick(casella, Qt::Key_End);
    for (const QChar c : tasti) {
        if (c == QLatin1Char('\r'))
            QTest::keyClick(casella, Qt::Key_Return);
        else if (c == QLatin1Char('\b'))
            QTest::keyClick(casella, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, casella, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(casella->text(), testo);
}

// Text that arrives by pasting is taken only when it is all digits.
void TestPannelloMessaggi::incollare() {
    Finestra f;
    auto* casella = f.c<QLineEdit>(QStringLiteral("txtValFrase"));
    QTest::mouseClick(casella, Qt::LeftButton);
    QTest::keyClick(casella, Qt::Key_End);
    // "2a" holds a letter, so the whole paste is refused, the 2 included, and the box keeps "1".
    QGuiApplication::clipboard()->setText(QStringLiteral("2a"));
    QTest::keyClick(casella, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(casella->text(), QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("25"));
    // An all-digit paste goes in at the cursor: "1" then "25" gives 125, and the status line names
    // phrase 125.
    QTest::keyClick(casella, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(casella->text(), QStringLiteral("125"));
    QCOMPARE(f.stato(), virgolettata("Sono contento di piacerti!"));
}

void TestPannelloMessaggi::pannelloMentreSiDigita() {
    Finestra f;
    auto* casella = f.c<QLineEdit>(QStringLiteral("txtValFrase"));
    // Typing nothing leaves the box empty, and an empty box shows nothing.
    f.digita(casella, QString());
    QCOMPARE(f.stato(), QString());
    const QStringList attesi = {virgolettata("Memorizzerò la tua voce per riconoscerti in futuro"),
                                virgolettata("Ciao"), virgolettata("Vuoi giocare con me?"), QString()};
    QStringList visti;
    // The status line follows each digit as it is typed: 1, 14, 140, then 1405, which has no
    // phrase and empties the line.
    for (const char* cifra : {"1", "4", "0", "5"}) {
        QTest::keyClicks(casella, QString::fromLatin1(cifra));
        visti << f.stato();
    }
    QCOMPARE(visti, attesi);
    // While typing nothing is corrected: 1405 stays in the box until the box is left.
    QCOMPARE(casella->text(), QStringLiteral("1405"));
}

// Leaving a box (Tab) corrects its number; the spinner follows, and the status line shows the result.
void TestPannelloMessaggi::correzioni_data() {
    QTest::addColumn<QString>("lato");
    QTest::addColumn<int>("spinnerPrima");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("spinnerDopo");
    QTest::addColumn<QString>("pannello");
    const QString frase1 = virgolettata("Memorizzerò la tua voce per riconoscerti in futuro");
    const QString frase140 = virgolettata("Vuoi giocare con me?");
    // Empty and 0 become 1, the lowest number, and the spinner goes to 1.
    QTest::newRow("empty") << "frase" << 5 << ""
                           << "1" << 1 << frase1;
    QTest::newRow("0") << "frase" << 5 << "0"
                       << "1" << 1 << frase1;
    // Numbers above the end become 140, even twenty nines, which no 64-bit integer can hold.
    QTest::newRow("141") << "frase" << 5 << "141"
                         << "140" << 140 << frase140;
    QTest::newRow("999") << "frase" << 5 << "999"
                         << "140" << 140 << frase140;
    QTest::newRow("far too many digits") << "frase" << 5 << "99999999999999999999"
                                         << "140" << 140 << frase140;
    QTest::newRow("in range") << "frase" << 5 << "21"
                              << "21" << 21 << virgolettata("Attivato");
    // With the spinner elsewhere, "007" is rewritten as "7"; with the spinner already at 7 the
    // text keeps its zeros and the status line stays empty.
    QTest::newRow("007, spinner elsewhere") << "frase" << 3 << "007"
                                            << "7" << 7 << virgolettata("Rispondo solo se ti riconosco");
    QTest::newRow("007, spinner at 7: the zeros stay") << "frase" << 7 << "007"
                                                       << "007" << 7 << QString();
    // The sound side corrects against its own limits, 1 and 16.
    QTest::newRow("sound 17") << "suono" << 5 << "17"
                              << "16" << 16 << "Bip singolo";
    QTest::newRow("sound 0") << "suono" << 5 << "0"
                             << "1" << 1 << "Clacson";
    QTest::newRow("sound empty") << "suono" << 1 << ""
                                 << "1" << 1 << "Clacson";
}

void TestPannelloMessaggi::correzioni() {
    QFETCH(QString, lato);
    QFETCH(int, spinnerPrima);
    QFETCH(QString, digitato);
    QFETCH(QString, testo);
    QFETCH(int, spinnerDopo);
    QFETCH(QString, pannello);
    Finestra f;
    const Lato l = ::lato(lato);
    auto* casella = f.c<QLineEdit>(QString::fromLatin1(l.casella));
    auto* spinner = f.c<QScrollBar>(QString::fromLatin1(l.spinner));
    // The spinner is set before typing, so its starting value is what the "007" rows compare
    // against.
    spinner->setValue(spinnerPrima);
    f.digita(casella, digitato);
    // Tab moves the focus on; the correction happens on leaving, and QTRY waits for the focus to
    // move before the box is read.
    QTest::keyClick(casella, Qt::Key_Tab);
    QTRY_VERIFY(!casella->hasFocus());
    QCOMPARE(casella->text(), testo);
    QCOMPARE(spinner->value(), spinnerDopo);
    QCOMPARE(f.stato(), pannello);
}

// The spinner's upper arrow raises the number, the lower one lowers it, within the box's limits.
void TestPannelloMessaggi::spinner_data() {
    QTest::addColumn<QString>("lato");
    QTest::addColumn<int>("prima");
    QTest::addColumn<bool>("su");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("pannello");
    QTest::newRow("phrase up") << "frase" << 1 << true << "2" << virgolettata("Pronuncia la password");
    QTest::newRow("phrase down") << "frase" << 3 << false << "2" << virgolettata("Pronuncia la password");
    // At 140 the upper arrow changes nothing, so the status line, emptied before the click, stays
    // empty.
    QTest::newRow("phrase up at the limit") << "frase" << 140 << true << "140" << QString();
    // Sound 14 is shown exactly as it is stored, its quotes included.
    QTest::newRow("sound up") << "suono" << 13 << true << "14"
                              << "\"WOW!\"";
    QTest::newRow("sound down at 1") << "suono" << 1 << false << "1" << QString();
}

void TestPannelloMessaggi::spinner() {
    QFETCH(QString, lato);
    QFETCH(int, prima);
    QFETCH(bool, su);
    QFETCH(QString, testo);
    QFETCH(QString, pannello);
    Finestra f;
    const Lato l = ::lato(lato);
    auto* casella = f.c<QLineEdit>(QString::fromLatin1(l.casella));
    auto* s = f.c<QScrollBar>(QString::fromLatin1(l.spinner));
    s->setValue(prima);
    // The status line is emptied first, so a number that does not change shows up as an empty
    // line.
    f.linea.scriviStato(QString());
    // Two pixels below the top hits the upper arrow and three above the bottom the lower one, in
    // the middle of the scroll bar's width.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, su ? 2 : s->height() - 3));
    QCOMPARE(casella->text(), testo);
    QCOMPARE(f.stato(), pannello);
}

// The wheel turned up raises the number, as the upper arrow does.
void TestPannelloMessaggi::rotellina() {
    Finestra f;
    auto* s = f.c<QScrollBar>(QStringLiteral("SuGiu1"));
    s->setValue(10);
    const QPointF punto(s->width() / 2, s->height() / 2);
    // An angle delta of 120 is one notch of the wheel turned away from the user.
    QWheelEvent su(punto, s->mapToGlobal(punto), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(s, &su);
    // Only a rise is required, since how many lines a notch scrolls comes from the application's
    // wheel setting; the value is printed when it fails.
    QVERIFY2(s->value() > 10, qPrintable(QString::number(s->value())));
    // The box takes the scroll bar's new value, whatever the step.
    QCOMPARE(f.c<QLineEdit>(QStringLiteral("txtValFrase"))->text(), QString::number(s->value()));
}

// The buttons act on the corrected number and leave the keys with the head picture.
void TestPannelloMessaggi::pulsanti_data() {
    QTest::addColumn<QString>("lato");
    QTest::addColumn<int>("spinnerPrima");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("chunks");
    QTest::addColumn<QString>("riga");
    // The last byte is the code of the corrected number: phrase 999 becomes 140, code 140 + 66 =
    // 206; sound 17 becomes 16, code 16 + 206 = 222.
    QTest::newRow("phrase 999: the last phrase, code 206") << "frase" << 1 << "999"
                                                           << "[13] [61] [CE]"
                                                           << "Frase 140";
    QTest::newRow("sound 17: the last sound, code 222") << "suono" << 1 << "17"
                                                        << "[13] [61] [DE]"
                                                        << "Suono 16";
    // An emptied phrase box becomes 1, code 67, whatever the spinner held before.
    QTest::newRow("phrase emptied") << "frase" << 9 << ""
                                    << "[13] [61] [43]"
                                    << "Frase 1";
    // Both "007" rows send phrase 7, code 73; the recorded line keeps "007" only when the spinner
    // was already at 7, as in correzioni.
    QTest::newRow("phrase 007, spinner at 7") << "frase" << 7 << "007"
                                              << "[13] [61] [49]"
                                              << "Frase 007";
    QTest::newRow("phrase 007, spinner at 3") << "frase" << 3 << "007"
                                              << "[13] [61] [49]"
                                              << "Frase 7";
    // Sound 0 becomes sound 1, code 207.
    QTest::newRow("sound 0") << "suono" << 4 << "0"
                             << "[13] [61] [CF]"
                             << "Suono 1";
}

void TestPannelloMessaggi::pulsanti() {
    QFETCH(QString, lato);
    QFETCH(int, spinnerPrima);
    QFETCH(QString, digitato);
    QFETCH(QString, chunks);
    QFETCH(QString, riga);
    const Lato l = ::lato(lato);
    // Each row runs twice on a fresh panel: while recording nothing is sent and a single line is
    // recorded; otherwise the command goes out and nothing is recorded.
    for (bool registrando : {false, true}) {
        Finestra f;
        if (registrando) f.registra();
        f.c<QScrollBar>(QString::fromLatin1(l.spinner))->setValue(spinnerPrima);
        f.digita(f.c<QLineEdit>(QString::fromLatin1(l.casella)), digitato);
        // Only what the button sends is compared, not what typing may have sent.
        f.linea.chunks.clear();
        QTest::mouseClick(f.c(QString::fromLatin1(l.pulsante)), Qt::LeftButton);
        QCOMPARE(f.inviati(), registrando ? QString() : chunks);
        QCOMPARE(f.righe(), registrando ? QStringList{riga} : QStringList());
        // After the click the keys go back to the head picture, and no box is shown in either
        // mode.
        QTRY_VERIFY(f.p.ImgTesta()->hasFocus());
        QVERIFY(f.box.viste.isEmpty());
    }
}

// QTEST_MAIN builds the application and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestPannelloMessaggi)
#include "tst_pannello_messaggi.moc"
