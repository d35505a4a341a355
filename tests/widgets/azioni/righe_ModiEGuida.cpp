// The keys, the on-screen arrows and the label push buttons, in every mode where they drive something.
#include "azioni/AzioneManuale.h"

#include "common/Etichetta.h"
#include "common/Immagine.h"
#include "panel/PannelloManuale.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {
using Azione = std::function<void(PannelloManuale&)>;

// A key pressed and released where the user presses it: the platform hands it to the window.
Azione tasto(Qt::Key k) {
    // The key goes to the panel's window and not to a chosen widget, so the panel must already be
    // shown and have a window for windowHandle to return.
    return [k](PannelloManuale& w) { QTest::keyClick(w.windowHandle(), k); };
}

// The panel numbers its arrow images 1 to 10; the table below says which arrow drives what.
Azione freccia(int i) {
    return [i](PannelloManuale& w) { QTest::mouseClick(w.imgFreccia(i), Qt::LeftButton); };
}

// The label is found by object name each time the step runs, then clicked with the left button at
// its centre.
Azione etichetta(const char* nome) {
    return [nome](PannelloManuale& w) { QTest::mouseClick(w.findChild<Etichetta*>(nome), Qt::LeftButton); };
}

// A real click on the radio button, so the panel reacts to the mode change exactly as it would for
// a user.
void scegliModo(PannelloManuale& w, const char* opzione) {
    QTest::mouseClick(w.findChild<QRadioButton*>(opzione), Qt::LeftButton);
}

// The head-step lists as the load step leaves them ("2" selected).
void passiADue(PannelloManuale& w) {
    // Index 1 is the "2" entry of both head-step lists. Earlier rows may change these lists, so
    // each prepara step resets them first and a row never depends on the order in which rows run.
    for (QComboBox* c : {w.cbStepV(), w.cbStepO()})
        c->setCurrentIndex(1);
}

// The order is: reset the step lists, switch mode, then run the extra tweak. The tweak therefore
// acts on a panel already in the new mode; for example, the arms row sets the turn list to index 2
// only after arms mode is chosen.
Azione modo(const char* opzione, std::function<void(PannelloManuale&)> poi = {}) {
    return [opzione, poi](PannelloManuale& w) {
        passiADue(w);
        scegliModo(w, opzione);
        if (poi) poi(w);
    };
}

// The combo is given as a pointer to a const member function and fetched from the panel the step
// runs on. Like modo, it resets the step lists before choosing index i.
Azione indice(QComboBox* (PannelloManuale::*combo)() const, int i) {
    return [combo, i](PannelloManuale& w) {
        passiADue(w);
        (w.*combo)()->setCurrentIndex(i);
    };
}

// Builds the eight writes sent by an all-LED button, one for each mask in this fixed order. For
// example, code "25" gives "[13] [25] [08] [13] [25] [80] … [13] [25] [10]", and the expected
// string must match that order.
QString ledTutti(const char* codice) {
    QStringList parti;
    for (const char* maschera : {"08", "80", "04", "40", "02", "20", "01", "10"})
        parti << QStringLiteral("[13] [%1] [%2]").arg(QLatin1String(codice), QLatin1String(maschera));
    return parti.join(QLatin1Char(' '));
}

// These status texts are shared by rows that differ only in speed or control: going forward or
// back shows the same text at "piano" and "veloce".
const QString Avanti = QStringLiteral("Orvek sta andando avanti");
const QString Indietro = QStringLiteral("Orvek sta andando all'indietro");
const QString MezzoSx = QStringLiteral("Robot svoltato a sinistra per ½ di giro");
const QString MezzoDx = QStringLiteral("Robot svoltato a destra per ½ di giro");
} // namespace

// Rows with no prepara step count on the panel as the load step leaves it: base mode, "piano" and
// "½". Expected chunks are compared as written, so bracket grouping matters; the pelvis arrows and
// Scatta expect their bytes inside one bracket. The continuous-turn lines end in a trailing space,
// as in "Sinistra ".
QList<AzioneManuale> azioniModiEGuida() {
    QList<AzioneManuale> righe = {
        // Base mode, the design selections "piano" and "½".
        {"tasto Su, base", {}, tasto(Qt::Key_Up), "[13] [41] [01]", Avanti, "Avanti piano"},
        {"tasto Giu, base", {}, tasto(Qt::Key_Down), "[13] [42] [01]", Indietro, "Indietro piano"},
        {"tasto Sinistra, base, ½", {}, tasto(Qt::Key_Left), "[13] [44] [12]", MezzoSx, "Sinistra ½"},
        {"tasto Destra, base, ½", {}, tasto(Qt::Key_Right), "[13] [43] [12]", MezzoDx, "Destra ½"},
        {"tasto Su, base, veloce", indice(&PannelloManuale::cbVelocita, 1), tasto(Qt::Key_Up),
         "[13] [41] [02]", Avanti, "Avanti veloce"},
        {"tasto Giu, base, veloce", indice(&PannelloManuale::cbVelocita, 1), tasto(Qt::Key_Down),
         "[13] [42] [02]", Indietro, "Indietro veloce"},
        {"tasto Sinistra, base, ¼", indice(&PannelloManuale::cbModGiro, 1), tasto(Qt::Key_Left),
         "[13] [44] [11]", "Robot svoltato a sinistra per ¼ di giro", "Sinistra ¼"},
        {"tasto Destra, base, ¼", indice(&PannelloManuale::cbModGiro, 1), tasto(Qt::Key_Right),
         "[13] [43] [11]", "Robot svoltato a destra per ¼ di giro", "Destra ¼"},
        {"tasto Sinistra, base, ~", indice(&PannelloManuale::cbModGiro, 2), tasto(Qt::Key_Left),
         "[13] [44] [10]", "Orvek sta girando verso sinistra", "Sinistra "},
        {"tasto Destra, base, ~", indice(&PannelloManuale::cbModGiro, 2), tasto(Qt::Key_Right),
         "[13] [43] [10]", "Orvek sta girando verso destra", "Destra "},
        {"tasto Spazio, base", {}, tasto(Qt::Key_Space), "[13] [41] [00]", "Robot stoppato", "Stop"},

        // Arms mode drives the base with the hidden selections.
        {"tasto Su, braccia", modo("opzBraccia"), tasto(Qt::Key_Up), "[13] [41] [01]", Avanti,
         "Avanti piano"},
        {"tasto Giu, braccia", modo("opzBraccia"), tasto(Qt::Key_Down), "[13] [42] [01]", Indietro,
         "Indietro piano"},
        {"tasto Sinistra, braccia", modo("opzBraccia"), tasto(Qt::Key_Left), "[13] [44] [12]", MezzoSx,
         "Sinistra ½"},
        {"tasto Destra, braccia", modo("opzBraccia"), tasto(Qt::Key_Right), "[13] [43] [12]", MezzoDx,
         "Destra ½"},
        {"tasto Destra, braccia, ~",
         modo("opzBraccia", [](PannelloManuale& w) { w.cbModGiro()->setCurrentIndex(2); }),
         tasto(Qt::Key_Right), "[13] [43] [10]", "Orvek sta girando verso destra", "Destra "},

        // Head mode: the steps of the load step's selection "2".
        {"tasto Su, testa", modo("opzTesta"), tasto(Qt::Key_Up), "[13] [21] [02]", "Testa alzata di 2 step",
         "Testa su 2"},
        {"tasto Giu, testa", modo("opzTesta"), tasto(Qt::Key_Down), "[13] [22] [02]",
         "Testa abbassata di 2 step", "Testa giu 2"},
        {"tasto Sinistra, testa", modo("opzTesta"), tasto(Qt::Key_Left), "[13] [24] [02]",
         "Testa spostata a sinistra di 2 step", "Testa sinistra 2"},
        {"tasto Destra, testa", modo("opzTesta"), tasto(Qt::Key_Right), "[13] [23] [02]",
         "Testa spostata a destra di 2 step", "Testa destra 2"},
        {"tasto Su, testa, 4 step",
         modo("opzTesta", [](PannelloManuale& w) { w.cbStepV()->setCurrentIndex(3); }), tasto(Qt::Key_Up),
         "[13] [21] [04]", "Testa alzata di 4 step", "Testa su 4"},
        {"tasto Destra, testa, 12 step",
         modo("opzTesta", [](PannelloManuale& w) { w.cbStepO()->setCurrentIndex(11); }), tasto(Qt::Key_Right),
         "[13] [23] [0C]", "Testa spostata a destra di 12 step", "Testa destra 12"},

        // The on-screen arrows: 1 to 4 act as the keys, 5 and 6 move the pelvis, 7 to 10 the arms.
        {"freccia 1, base", {}, freccia(1), "[13] [41] [01]", Avanti, "Avanti piano"},
        {"freccia 2, base", {}, freccia(2), "[13] [44] [12]", MezzoSx, "Sinistra ½"},
        {"freccia 3, base", {}, freccia(3), "[13] [43] [12]", MezzoDx, "Destra ½"},
        {"freccia 4, base", {}, freccia(4), "[13] [42] [01]", Indietro, "Indietro piano"},
        {"freccia 1, testa", modo("opzTesta"), freccia(1), "[13] [21] [02]", "Testa alzata di 2 step",
         "Testa su 2"},
        {"freccia 5", {}, freccia(5), "[13 49 04]", "Bacino Alzato", "Bacino Alza"},
        {"freccia 6", {}, freccia(6), "[13 49 08]", "Bacino Abbassato", "Bacino Abbassa"},
        {"freccia 7", modo("opzBraccia"), freccia(7), "[13] [81] [02]", "Braccio sinistro alzato",
         "Braccio Sx Alza"},
        {"freccia 8", modo("opzBraccia"), freccia(8), "[13] [82] [02]", "Braccio destro alzato",
         "Braccio Dx Alza"},
        {"freccia 9", modo("opzBraccia"), freccia(9), "[13] [81] [04]", "Braccio sinistro abbassato",
         "Braccio Sx Abbassa"},
        {"freccia 10", modo("opzBraccia"), freccia(10), "[13] [82] [04]", "Braccio destro abbassato",
         "Braccio Dx Abbassa"},

        // The label push buttons.
        {"STOP, base", {}, etichetta("lblStop"), "[13] [41] [00]", "Robot stoppato", "Stop"},
        {"STOP, braccia", modo("opzBraccia"), etichetta("lblStop"), "[13] [81] [00] [13] [82] [00]",
         "Braccia stoppate", "Braccia Stop"},
        {"Scatta", {}, etichetta("lblScattaFoto"), "[13 03 01]", "Orvek ha scattato una foto!", "Foto"},
        {"Accendi tutti",
         {},
         etichetta("lblAccLED"),
         ledTutti("25"),
         "Tutti i LED sono stati accesi",
         "Testa LED tutti on"},
        {"Spegni tutti",
         {},
         etichetta("lblSpLED"),
         ledTutti("26"),
         "Tutti i LED sono stati spenti",
         "Testa LED tutti off"},
    };
    // A kind of turn typed over the selected "½" selects no list position: the action sends the turn its
    // recorded line plays, read from the text's first character ("½" half, "¼" a quarter, else continuous).
    struct GiroScritto {
        const char* testo;
        const char* giro; // the turn's byte
    };
    // Only the first character decides the turn byte. "~" gives 10; "½g" starts with ½ and gives
    // 12; "mezzo" starts with m and gives 10; an empty text has no first character and also gives
    // 10.
    const GiroScritto scritti[] = {{"~", "10"}, {"½g", "12"}, {"mezzo", "10"}, {"", "10"}};
    for (const GiroScritto& g : scritti) {
        // Decoded from UTF-8 because "½" is not an ASCII character in the source.
        const QString testo = QString::fromUtf8(g.testo);
        const Azione scrivi = [testo](PannelloManuale& w) {
            // The turn list is editable and starts on "½". Clearing its line edit first makes the
            // typed text replace that selection instead of being added to it.
            w.cbModGiro()->lineEdit()->clear();
            QTest::keyClicks(w.cbModGiro()->lineEdit(), testo);
        };
        // Each typed text makes one left row and one right row, eight rows in all, appended after
        // the fixed table.
        for (const bool sinistra : {true, false}) {
            const QString lato = sinistra ? QStringLiteral("sinistra") : QStringLiteral("destra");
            // The status and the recorded line repeat the typed text as it is. For "½g" on the
            // right, the row expects "[13] [43] [12]", the status "Robot svoltato a destra per ½g
            // di giro" and the line "Destra ½g".
            righe.append({QStringLiteral("tasto %1, base, giro scritto \"%2\"").arg(lato, testo), scrivi,
                          tasto(sinistra ? Qt::Key_Left : Qt::Key_Right),
                          QStringLiteral("[13] [%1] [%2]")
                              .arg(QLatin1String(sinistra ? "44" : "43"), QLatin1String(g.giro)),
                          QStringLiteral("Robot svoltato a %1 per %2 di giro").arg(lato, testo),
                          (sinistra ? QStringLiteral("Sinistra ") : QStringLiteral("Destra ")) + testo});
        }
    }
    // The fixed rows come first and the typed-turn rows follow, in the order of scritti.
    return righe;
}
