#pragma once
// The rules of the value dialog (frmValore) without its window: what each kind of question shows, how the
// number box and the list follow each other, the corrections on leaving the box, OK's checks and the
// move-list line an accepted answer gives.
#include <QString>
#include <QStringList>
#include <optional>

namespace RegoleValore {

// What the dialog asks for.
enum class TipoValore { Pausa, Frase, Suono, Ripeti };

struct Impostazione {
    QString titolo;    // the window's caption
    int valoreMassimo; // ValoreMassimo, kept in the number box's tag
    QString etichetta; // lblInfo
    QStringList voci;  // cbInfo's items in order; activation selects the first
};

// What activation sets up for the kind.
Impostazione impostazione(TipoValore tipoValore);

// The box's number: its leading digits, 0 when there are none.
qint64 numero(const QString& testoNumero);

// The list item that follows the box's number: an index, -1 for no item ("Frase"/"Suono" with 0), or
// none when the list stays as it is (a number without an item of its own, or a "Pausa").
std::optional<int> indicePerNumero(TipoValore tipoValore, const QString& testoNumero);

// The box's text that follows the chosen list item; none when the box stays as it is ("Pausa").
std::optional<QString> numeroPerIndice(TipoValore tipoValore, int indice);

// Leaving the number box: above the maximum it becomes the maximum; 0 (or empty) becomes "1" except
// for "Ripeti". The list then follows the result through indicePerNumero.
QString testoAllUscita(TipoValore tipoValore, const QString& testoNumero, int valoreMassimo);

// OK's checks: the message to show (with an OK button, no icon, the program's title; the focus then
// goes back to the number box), or an empty text when the answer is accepted.
QString messaggioOK(TipoValore tipoValore, const QString& testoNumero, int valoreMassimo);

// The move-list line of an accepted answer: "Pausa " with the box's text, or its value x 1000 when the
// unit is "Secondi" (index 1); "Frase "/"Suono " with the box's text; "Ripeti " with the list's text.
QString rigaPerRisposta(TipoValore tipoValore, const QString& testoNumero, int indiceLista,
                        const QString& testoLista);

} // namespace RegoleValore
