/*
 * Builds each kind's setup and the links between the number box, the list and the final line, all
 * read through numero, so every rule sees the same leading digits. The list index and the box
 * number are tied by kind: index = number - 1 for Frase and Suono, index = number for Ripeti, and
 * no link for Pausa. indicePerNumero and numeroPerIndice undo each other within those ranges.
 */
#include "movelists/RegoleValore.h"

#include "movelists/NumeroInTesto.h"
#include "panel/ElencoFrasi.h"
#include "panel/ElencoSuoni.h"

namespace RegoleValore {
namespace {
// The highest repeat count, which is both the list's last item and Ripeti's maximum.
constexpr int MassimoRipetizioni = 200;
// Position of "Secondi" in Pausa's unit list, after "Millisecondi".
constexpr int IndiceSecondi = 1;

// Item n-1 is phrase n, which gives Frase its index = number - 1.
QStringList frasi() {
    QStringList voci;
    for (int n = 1; n <= ElencoFrasi::Quante; ++n)
        voci << ElencoFrasi::testo(n);
    return voci;
}

QStringList suoni() {
    QStringList voci;
    for (int n = 1; n <= ElencoSuoni::Quante; ++n)
        voci << ElencoSuoni::testo(n);
    // Replaces the panel's texts of sounds 11 and 14 by position, so the sound list must hold at
    // least 14 items.
    voci[11 - 1] = QStringLiteral("Scatto fotocamera"); // the dialog's list is narrower than the panel's
    voci[14 - 1] = QStringLiteral("\"WOW!\"");
    return voci;
}

// Index 0 is "all'infinito" and index n reads "n volte", 201 items in all, so the index equals the
// count.
QStringList ripetizioni() {
    QStringList voci{QStringLiteral("all'infinito"), QStringLiteral("1 volta")};
    for (int n = 2; n <= MassimoRipetizioni; ++n)
        voci << QStringLiteral("%1 volte").arg(n);
    return voci;
}
} // namespace

Impostazione impostazione(TipoValore tipoValore) {
    switch (tipoValore) {
    case TipoValore::Pausa:
        return Impostazione{QStringLiteral("Inserisci la durata della pausa"),
                            60000,
                            QStringLiteral("Unità di misura:"),
                            {QStringLiteral("Millisecondi"), QStringLiteral("Secondi")}};
    case TipoValore::Frase:
        return Impostazione{QStringLiteral("Inserisci il numero della frase desiderata"), ElencoFrasi::Quante,
                            QStringLiteral("Frase selezionata:"), frasi()};
    case TipoValore::Suono:
        return Impostazione{QStringLiteral("Inserisci il numero del suono desiderato"), ElencoSuoni::Quante,
                            QStringLiteral("Suono selezionato:"), suoni()};
    case TipoValore::Ripeti:
        return Impostazione{QStringLiteral("Indica quante volte si devono ripetere i comandi"),
                            MassimoRipetizioni, QStringLiteral("Ripeti:"), ripetizioni()};
    }
    // Reached only by a value outside the enum, since every kind returns above.
    Q_UNREACHABLE();
    return {};
}

qint64 numero(const QString& testoNumero) {
    return NumeroInTesto::leggi(testoNumero);
}

std::optional<int> indicePerNumero(TipoValore tipoValore, const QString& testoNumero) {
    const qint64 n = numero(testoNumero);
    if (tipoValore == TipoValore::Frase || tipoValore == TipoValore::Suono) {
        const int quante = tipoValore == TipoValore::Frase ? ElencoFrasi::Quante : ElencoSuoni::Quante;
        if (n > quante) return std::nullopt;
        // n is at most quante here, so the cast keeps it whole; "3" gives index 2.
        return int(n) - 1; // 0 selects nothing
    }
    // For Ripeti, "0" gives index 0, "all'infinito"; "250" gives no index.
    if (tipoValore == TipoValore::Ripeti && n <= MassimoRipetizioni) return int(n);
    return std::nullopt;
}

std::optional<QString> numeroPerIndice(TipoValore tipoValore, int indice) {
    // -1 is the list with no item selected, so the box stays as it is.
    if (indice < 0) return std::nullopt;
    if (tipoValore == TipoValore::Frase || tipoValore == TipoValore::Suono)
        return QString::number(indice + 1);
    if (tipoValore == TipoValore::Ripeti) return QString::number(indice);
    return std::nullopt;
}

QString testoAllUscita(TipoValore tipoValore, const QString& testoNumero, int valoreMassimo) {
    QString testo = testoNumero;
    // The cap comes before the zero check. For Frase, "abc" reads 0 and becomes "1"; for Pausa,
    // "70000" becomes "60000". Text after the digits is kept when the number is within range, as
    // in "12x".
    if (numero(testo) > valoreMassimo) testo = QString::number(valoreMassimo);
    if (tipoValore != TipoValore::Ripeti && numero(testo) == 0) testo = QStringLiteral("1");
    return testo;
}

QString messaggioOK(TipoValore tipoValore, const QString& testoNumero, int valoreMassimo) {
    // Empty is checked before the number, so outside Ripeti "" and "abc" give different messages.
    if (testoNumero.isEmpty()) return QStringLiteral("Non hai impostato il numero!");
    const qint64 n = numero(testoNumero);
    if (n == 0 && tipoValore != TipoValore::Ripeti) return QStringLiteral("Lo zero non si può mettere");
    if (n > valoreMassimo) return QStringLiteral("Il numero impostato è troppo alto!");
    return QString();
}

QString rigaPerRisposta(TipoValore tipoValore, const QString& testoNumero, int indiceLista,
                        const QString& testoLista) {
    switch (tipoValore) {
    case TipoValore::Pausa:
        if (indiceLista == IndiceSecondi)
            return QStringLiteral("Pausa ") + QString::number(numero(testoNumero) * 1000);
        return QStringLiteral("Pausa ") + testoNumero;
    case TipoValore::Frase:
        return QStringLiteral("Frase ") + testoNumero;
    case TipoValore::Suono:
        return QStringLiteral("Suono ") + testoNumero;
    case TipoValore::Ripeti:
        // Uses the list's text, as in "Ripeti 5 volte" or "Ripeti all'infinito". RigaComando reads
        // from position 8 and gets 5, or 0 for the latter.
        return QStringLiteral("Ripeti ") + testoLista;
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace RegoleValore
