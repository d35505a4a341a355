// The value dialog's rules: what each question shows, the number box and the list following each other,
// the corrections on leaving the box, OK's checks and the line an answer gives.
#include "movelists/RegoleValore.h"
#include "movelists/RigaComando.h"
#include "panel/ElencoFrasi.h"

#include <QtTest>

using namespace RegoleValore;

using IndiceAtteso = std::optional<int>;
// Declared as a metatype so QTest columns and QFETCH can carry it. An empty value means the list
// keeps its selection, and -1 means nothing is selected.
Q_DECLARE_METATYPE(IndiceAtteso)
Q_DECLARE_METATYPE(RegoleValore::TipoValore)

class TestRegoleValore : public QObject {
    Q_OBJECT
private slots:
    // Each rule has a `_data` slot that fills a row table and a matching slot that QTest runs once
    // per row. `voci` is the one slot that runs without rows.
    void impostazione_data();
    void impostazione();
    void voci();
    void indicePerNumero_data();
    void indicePerNumero();
    void numeroPerIndice_data();
    void numeroPerIndice();
    void uscita_data();
    void uscita();
    void ok_data();
    void ok();
    void rigaPerRisposta_data();
    void rigaPerRisposta();
};

// Each question has a list and a box maximum. Ripeti has 201 items against a maximum of 200
// because item 0 is "all'infinito" and items 1 to 200 are the counts. Frase and Suono have one
// item per number, so their last item is the last number.
void TestRegoleValore::impostazione_data() {
    QTest::addColumn<TipoValore>("tipo");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<int>("massimo");
    QTest::addColumn<QString>("etichetta");
    QTest::addColumn<int>("quante");
    QTest::addColumn<QString>("ultima");
    QTest::addColumn<QString>("numeroDopo"); // the box after the first item is selected; "-" unchanged

    QTest::newRow("Pausa") << TipoValore::Pausa << "Inserisci la durata della pausa" << 60000
                           << QStringLiteral("Unità di misura:") << 2 << "Secondi"
                           << "-";
    QTest::newRow("Frase") << TipoValore::Frase << "Inserisci il numero della frase desiderata" << 140
                           << "Frase selezionata:" << 140 << ElencoFrasi::testo(140) << "1";
    QTest::newRow("Suono") << TipoValore::Suono << "Inserisci il numero del suono desiderato" << 16
                           << "Suono selezionato:" << 16 << "Bip singolo"
                           << "1";
    QTest::newRow("Ripeti") << TipoValore::Ripeti << "Indica quante volte si devono ripetere i comandi" << 200
                            << "Ripeti:" << 201 << "200 volte"
                            << "0";
}

void TestRegoleValore::impostazione() {
    QFETCH(TipoValore, tipo);
    QFETCH(QString, titolo);
    QFETCH(int, massimo);
    QFETCH(QString, etichetta);
    QFETCH(int, quante);
    QFETCH(QString, ultima);
    QFETCH(QString, numeroDopo);
    const auto i = RegoleValore::impostazione(tipo);
    QCOMPARE(i.titolo, titolo);
    QCOMPARE(i.valoreMassimo, massimo);
    QCOMPARE(i.etichetta, etichetta);
    QCOMPARE(i.voci.size(), quante);
    QCOMPARE(i.voci.last(), ultima);
    // Selecting the first item puts a number in the box. For Frase and Suono this is "1", since an
    // item's index is its number minus one. For Ripeti it is "0", the infinite repeat. For Pausa
    // it is nothing, because its unit list never drives the box.
    const auto numero = RegoleValore::numeroPerIndice(tipo, 0);
    QCOMPARE(numero.value_or(QStringLiteral("-")), numeroDopo);
}

void TestRegoleValore::voci() {
    const auto pausa = RegoleValore::impostazione(TipoValore::Pausa);
    // The order matters: rigaPerRisposta treats index 1 as seconds and index 0 as milliseconds.
    QCOMPARE(pausa.voci, (QStringList{"Millisecondi", "Secondi"}));
    const auto suoni = RegoleValore::impostazione(TipoValore::Suono).voci;
    // Index 10 is sound 11. The quotes at index 13 are part of the item's text.
    QCOMPARE(suoni.at(10), QStringLiteral("Scatto fotocamera"));
    QCOMPARE(suoni.at(13), QStringLiteral("\"WOW!\""));
    QCOMPARE(RegoleValore::impostazione(TipoValore::Frase).voci.first(), ElencoFrasi::testo(1));
    const auto ripeti = RegoleValore::impostazione(TipoValore::Ripeti).voci;
    // For Ripeti an item's index equals its count, with 0 as the infinite repeat.
    QCOMPARE(ripeti.mid(0, 4), (QStringList{"all'infinito", "1 volta", "2 volte", "3 volte"}));
}

void TestRegoleValore::indicePerNumero_data() {
    QTest::addColumn<TipoValore>("tipo");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<IndiceAtteso>("indice");
    // An empty optional means the list stays as it is. This is distinct from -1, which clears the
    // selection.
    const IndiceAtteso resta;
    // Frase and Suono select number minus one: 5 gives index 4, and 140 gives 139.
    QTest::newRow("Frase 5") << TipoValore::Frase << "5" << IndiceAtteso(4);
    QTest::newRow("Frase 50") << TipoValore::Frase << "50" << IndiceAtteso(49);
    QTest::newRow("Frase 140") << TipoValore::Frase << "140" << IndiceAtteso(139);
    // A number past the last item changes nothing, so the previous selection survives.
    QTest::newRow("Frase 500 stays") << TipoValore::Frase << "500" << resta;
    // Zero or an empty box has no item of its own, so the selection is cleared.
    QTest::newRow("Frase 0 selects nothing") << TipoValore::Frase << "0" << IndiceAtteso(-1);
    QTest::newRow("Frase empty selects nothing") << TipoValore::Frase << "" << IndiceAtteso(-1);
    // A number too large for int is treated like any other out-of-range number. It never wraps
    // around into a valid index.
    QTest::newRow("Frase too large for an index") << TipoValore::Frase << "99999999999999999999" << resta;
    QTest::newRow("Suono 16") << TipoValore::Suono << "16" << IndiceAtteso(15);
    QTest::newRow("Suono 17 stays") << TipoValore::Suono << "17" << resta;
    // Ripeti has no offset: 0, 1 and 200 select the items with those indices.
    QTest::newRow("Ripeti 0") << TipoValore::Ripeti << "0" << IndiceAtteso(0);
    QTest::newRow("Ripeti 1") << TipoValore::Ripeti << "1" << IndiceAtteso(1);
    QTest::newRow("Ripeti 200") << TipoValore::Ripeti << "200" << IndiceAtteso(200);
    QTest::newRow("Ripeti 201 stays") << TipoValore::Ripeti << "201" << resta;
    // Pausa's box never moves its unit list, whatever the number.
    QTest::newRow("Pausa is independent") << TipoValore::Pausa << "1" << resta;
}

void TestRegoleValore::indicePerNumero() {
    QFETCH(TipoValore, tipo);
    QFETCH(QString, numero);
    QFETCH(IndiceAtteso, indice);
    QCOMPARE(RegoleValore::indicePerNumero(tipo, numero), indice);
}

void TestRegoleValore::numeroPerIndice_data() {
    QTest::addColumn<TipoValore>("tipo");
    QTest::addColumn<int>("indice");
    // An empty result is shown as "-".
    QTest::addColumn<QString>("numero"); // "-": the box stays
    QTest::newRow("Frase first") << TipoValore::Frase << 0 << "1";
    QTest::newRow("Frase last") << TipoValore::Frase << 139 << "140";
    QTest::newRow("Suono 14") << TipoValore::Suono << 13 << "14";
    QTest::newRow("Ripeti all'infinito") << TipoValore::Ripeti << 0 << "0";
    QTest::newRow("Ripeti 200 volte") << TipoValore::Ripeti << 200 << "200";
    // Choosing a Pausa unit leaves the number alone, and so does an index of -1.
    QTest::newRow("Pausa Secondi") << TipoValore::Pausa << 1 << "-";
    QTest::newRow("no item") << TipoValore::Frase << -1 << "-";
}

void TestRegoleValore::numeroPerIndice() {
    QFETCH(TipoValore, tipo);
    QFETCH(int, indice);
    QFETCH(QString, numero);
    QCOMPARE(RegoleValore::numeroPerIndice(tipo, indice).value_or(QStringLiteral("-")), numero);
}

// testoAllUscita corrects the box when it loses focus. Text above the maximum becomes the maximum,
// including numbers too long for an int. Frase with 0 or an empty box becomes "1". In-range text
// stays exactly as typed, leading zeros included ("007"). Ripeti keeps 0 because 0 means infinite,
// and it keeps an empty box, which OK then rejects.
void TestRegoleValore::uscita_data() {
    QTest::addColumn<TipoValore>("tipo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("massimo");
    QTest::addColumn<QString>("dopo");
    QTest::newRow("Frase 500") << TipoValore::Frase << "500" << 140 << "140";
    QTest::newRow("Frase 0") << TipoValore::Frase << "0" << 140 << "1";
    QTest::newRow("Frase empty") << TipoValore::Frase << "" << 140 << "1";
    QTest::newRow("Suono in range keeps its text") << TipoValore::Suono << "007" << 16 << "007";
    QTest::newRow("Pausa above") << TipoValore::Pausa << "60001" << 60000 << "60000";
    QTest::newRow("Pausa with many digits")
        << TipoValore::Pausa << "99999999999999999999999" << 60000 << "60000";
    QTest::newRow("Ripeti 201") << TipoValore::Ripeti << "201" << 200 << "200";
    QTest::newRow("Ripeti 0 stays") << TipoValore::Ripeti << "0" << 200 << "0";
    QTest::newRow("Ripeti empty stays") << TipoValore::Ripeti << "" << 200 << "";
}

void TestRegoleValore::uscita() {
    QFETCH(TipoValore, tipo);
    QFETCH(QString, testo);
    QFETCH(int, massimo);
    QFETCH(QString, dopo);
    QCOMPARE(RegoleValore::testoAllUscita(tipo, testo, massimo), dopo);
}

// messaggioOK returns an empty string when OK may proceed, and otherwise the message to show.
// "000" counts as zero. Zero is refused except for Ripeti, where it means infinite. A number equal
// to the maximum passes.
void TestRegoleValore::ok_data() {
    QTest::addColumn<TipoValore>("tipo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("massimo");
    QTest::addColumn<QString>("messaggio");
    const QString vuoto = QStringLiteral("Non hai impostato il numero!");
    const QString zero = QStringLiteral("Lo zero non si può mettere");
    const QString alto = QStringLiteral("Il numero impostato è troppo alto!");
    QTest::newRow("empty Frase") << TipoValore::Frase << "" << 140 << vuoto;
    QTest::newRow("empty Ripeti") << TipoValore::Ripeti << "" << 200 << vuoto;
    QTest::newRow("zero Suono") << TipoValore::Suono << "0" << 16 << zero;
    QTest::newRow("zero Pausa") << TipoValore::Pausa << "000" << 60000 << zero;
    QTest::newRow("zero Ripeti accepted") << TipoValore::Ripeti << "0" << 200 << QString();
    QTest::newRow("Suono 17") << TipoValore::Suono << "17" << 16 << alto;
    QTest::newRow("Ripeti 201") << TipoValore::Ripeti << "201" << 200 << alto;
    QTest::newRow("Pausa 60000 accepted") << TipoValore::Pausa << "60000" << 60000 << QString();
    QTest::newRow("Frase 140 accepted") << TipoValore::Frase << "140" << 140 << QString();
}

void TestRegoleValore::ok() {
    QFETCH(TipoValore, tipo);
    QFETCH(QString, testo);
    QFETCH(int, massimo);
    QFETCH(QString, messaggio);
    QCOMPARE(RegoleValore::messaggioOK(tipo, testo, massimo), messaggio);
}

// The line's text carries the answer. Pausa in seconds (item 1) is multiplied by 1000, so 5
// becomes "Pausa 5000" and 60000 becomes 60000000. Frase and Suono write the number as typed, with
// an empty item text. Ripeti writes the chosen item's text rather than the number.
void TestRegoleValore::rigaPerRisposta_data() {
    QTest::addColumn<TipoValore>("tipo");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("riga");
    QTest::addColumn<int>("intervallo"); // what the player then waits after the line; 0 for no pause
    QTest::newRow("5 seconds") << TipoValore::Pausa << "5" << 1 << "Secondi"
                               << "Pausa 5000" << 5000;
    QTest::newRow("5 milliseconds") << TipoValore::Pausa << "5" << 0 << "Millisecondi"
                                    << "Pausa 5" << 5;
    QTest::newRow("60000 seconds") << TipoValore::Pausa << "60000" << 1 << "Secondi"
                                   << "Pausa 60000000" << 60000000;
    QTest::newRow("Frase as typed") << TipoValore::Frase << "23" << 22 << ""
                                    << "Frase 23" << 0;
    QTest::newRow("Suono") << TipoValore::Suono << "3" << 2 << ""
                           << "Suono 3" << 0;
    QTest::newRow("Ripeti all'infinito") << TipoValore::Ripeti << "0" << 0 << "all'infinito"
                                         << "Ripeti all'infinito" << 0;
    QTest::newRow("Ripeti 1 volta") << TipoValore::Ripeti << "1" << 1 << "1 volta"
                                    << "Ripeti 1 volta" << 0;
    QTest::newRow("Ripeti 200 volte") << TipoValore::Ripeti << "200" << 200 << "200 volte"
                                      << "Ripeti 200 volte" << 0;
}

void TestRegoleValore::rigaPerRisposta() {
    QFETCH(TipoValore, tipo);
    QFETCH(QString, numero);
    QFETCH(int, indice);
    QFETCH(QString, voce);
    QFETCH(QString, riga);
    QFETCH(int, intervallo);
    QCOMPARE(RegoleValore::rigaPerRisposta(tipo, numero, indice, voce), riga);
    // Only a pause gives an interval. The check ties the dialog's line to what the player parses:
    // "Pausa 60000000" must come back as 60000000 ms.
    if (intervallo) QCOMPARE(RigaComando::interpreta(riga).intervalloMs, intervallo);
}

QTEST_MAIN(TestRegoleValore)
#include "tst_regole_valore.moc"
