// Voice messages (play, record, stop, delete with a message number), phrases and sounds.
#include "azioni/AzioneManuale.h"
#include "panel/PannelloManuale.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {
using Passo = std::function<void(PannelloManuale&)>;
using MessageBoxes::Risposta;

// Looks up a child of the panel by object name each time a step runs. A missing name ends the
// whole run through qFatal, so a renamed control fails at once and no click is ever sent to a null
// widget.
QWidget* controllo(PannelloManuale& w, const char* nome) {
    auto* c = w.findChild<QWidget*>(QString::fromLatin1(nome));
    if (!c) qFatal("no control %s", nome);
    return c;
}

// The step keeps only the name and finds the control when it runs, so one table row works on
// whatever panel the test builds. The pointer is captured as given; every caller here passes a
// string literal.
Passo clicca(const char* nome) {
    return [nome](PannelloManuale& w) { QTest::mouseClick(controllo(w, nome), Qt::LeftButton); };
}

// The message number; the list holds "1" to "10" as the load step fills it.
Passo scegliMex(const char* numero) {
    // setCurrentText selects the list entry whose text matches, so "10" picks the tenth message
    // and not the first one starting with "1".
    return [numero](PannelloManuale& w) { w.cbMex()->setCurrentText(QString::fromLatin1(numero)); };
}

// The user empties the box and types the number, then presses the button.
Passo digita(const char* casella, const char* numero) {
    // The steps only type the number; the matching clicca in the same row presses the button
    // afterwards.
    return [casella, numero](PannelloManuale& w) {
        // The cast takes the named control to be a line edit; both names passed here, txtValFrase
        // and txtValSuono, are used that way.
        auto* c = static_cast<QLineEdit*>(controllo(w, casella));
        QTest::mouseClick(c, Qt::LeftButton);
        // Ctrl+A selects whatever the box already holds, so the Backspace that follows empties it.
        // Without this, the typed digits would join an earlier number, turning "1" into "11" or
        // "140" into "1140".
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClicks(c, QString::fromLatin1(numero));
    };
}

// Phrase rows expect the status to be the phrase inside double quotes. The text is read as UTF-8
// because phrases such as "Memorizzerò" carry accented letters.
QString traVirgolette(const char* testo) {
    return QLatin1Char('"') + QString::fromUtf8(testo) + QLatin1Char('"');
}
} // namespace

// Play and record expect their three bytes sent twice, and stop sends the same bytes for either
// message number. In the "cancella, No" row nothing is written, but the line "Mex 10 cancella" is
// still recorded, and chunksRiga gives what that line sends when played, as if answered Si.
QList<AzioneManuale> azioniMessaggiFrasiSuoni() {
    // A nullopt stato means the action must leave the status panel as it was; every row here uses
    // it except phrases and sounds.
    const std::optional<QString> invariato;
    return {
        {"messaggio 1 play", scegliMex("1"), clicca("pulPlayMex"), "[13] [63] [81] [13] [63] [81]", invariato,
         "Mex 1 play"},
        {"messaggio 10 play", scegliMex("10"), clicca("pulPlayMex"), "[13] [63] [8A] [13] [63] [8A]",
         invariato, "Mex 10 play"},
        {"messaggio 1 registra", scegliMex("1"), clicca("pulRegistraMex"), "[13] [63] [41] [13] [63] [41]",
         invariato, "Mex 1 registra"},
        {"messaggio 10 registra", scegliMex("10"), clicca("pulRegistraMex"), "[13] [63] [4A] [13] [63] [4A]",
         invariato, "Mex 10 registra"},
        {"messaggio 1 stop", scegliMex("1"), clicca("pulStopMex"), "[13] [63] [00]", invariato, "Mex stop"},
        {"messaggio 10 stop", scegliMex("10"), clicca("pulStopMex"), "[13] [63] [00]", invariato, "Mex stop"},
        {"messaggio 1 cancella, Si",
         scegliMex("1"),
         clicca("pulCancMex"),
         "[13] [63] [21]",
         invariato,
         "Mex 1 cancella",
         {Risposta::Si}},
        {"messaggio 10 cancella, Si",
         scegliMex("10"),
         clicca("pulCancMex"),
         "[13] [63] [2A]",
         invariato,
         "Mex 10 cancella",
         {Risposta::Si}},
        {"messaggio 10 cancella, No",
         scegliMex("10"),
         clicca("pulCancMex"),
         "",
         invariato,
         "Mex 10 cancella",
         {Risposta::No},
         "[13] [63] [2A]"},
        {"frase 1", digita("txtValFrase", "1"), clicca("pulFrase"), "[13] [61] [43]",
         traVirgolette("Memorizzerò la tua voce per riconoscerti in futuro"), "Frase 1"},
        {"frase 140", digita("txtValFrase", "140"), clicca("pulFrase"), "[13] [61] [CE]",
         traVirgolette("Vuoi giocare con me?"), "Frase 140"},
        {"suono 1", digita("txtValSuono", "1"), clicca("pulSuono"), "[13] [61] [CF]",
         QStringLiteral("Clacson"), "Suono 1"},
        {"suono 16", digita("txtValSuono", "16"), clicca("pulSuono"), "[13] [61] [DE]",
         QStringLiteral("Bip singolo"), "Suono 16"},
    };
}
