#include "movelists/RegoleValore.h"

#include "movelists/NumeroInTesto.h"
#include "panel/ElencoFrasi.h"
#include "panel/ElencoSuoni.h"

namespace RegoleValore {
namespace {
const QString Pausa = QStringLiteral("Pausa");
const QString Frase = QStringLiteral("Frase");
const QString Suono = QStringLiteral("Suono");
const QString Ripeti = QStringLiteral("Ripeti");

constexpr int MassimoRipetizioni = 200;
constexpr int IndiceSecondi = 1;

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
    voci[11 - 1] = QStringLiteral("Scatto fotocamera"); // the dialog's list is narrower than the panel's
    voci[14 - 1] = QStringLiteral("\"WOW!\"");
    return voci;
}

QStringList ripetizioni() {
    QStringList voci{QStringLiteral("all'infinito"), QStringLiteral("1 volta")};
    for (int n = 2; n <= MassimoRipetizioni; ++n)
        voci << QStringLiteral("%1 volte").arg(n);
    return voci;
}
} // namespace

std::optional<Impostazione> impostazione(const QString& tipoValore) {
    if (tipoValore == Pausa)
        return Impostazione{QStringLiteral("Inserisci la durata della pausa"),
                            60000,
                            QStringLiteral("Unità di misura:"),
                            {QStringLiteral("Millisecondi"), QStringLiteral("Secondi")}};
    if (tipoValore == Frase)
        return Impostazione{QStringLiteral("Inserisci il numero della frase desiderata"), ElencoFrasi::Quante,
                            QStringLiteral("Frase selezionata:"), frasi()};
    if (tipoValore == Suono)
        return Impostazione{QStringLiteral("Inserisci il numero del suono desiderato"), ElencoSuoni::Quante,
                            QStringLiteral("Suono selezionato:"), suoni()};
    if (tipoValore == Ripeti)
        return Impostazione{QStringLiteral("Indica quante volte si devono ripetere i comandi"),
                            MassimoRipetizioni, QStringLiteral("Ripeti:"), ripetizioni()};
    return std::nullopt;
}

qint64 numero(const QString& testoNumero) {
    return NumeroInTesto::leggi(testoNumero);
}

std::optional<int> indicePerNumero(const QString& tipoValore, const QString& testoNumero) {
    const qint64 n = numero(testoNumero);
    if (tipoValore == Frase || tipoValore == Suono) {
        const int quante = tipoValore == Frase ? ElencoFrasi::Quante : ElencoSuoni::Quante;
        if (n > quante) return std::nullopt;
        return int(n) - 1; // 0 selects nothing
    }
    if (tipoValore == Ripeti && n <= MassimoRipetizioni) return int(n);
    return std::nullopt;
}

std::optional<QString> numeroPerIndice(const QString& tipoValore, int indice) {
    if (indice < 0) return std::nullopt;
    if (tipoValore == Frase || tipoValore == Suono) return QString::number(indice + 1);
    if (tipoValore == Ripeti) return QString::number(indice);
    return std::nullopt;
}

QString testoAllUscita(const QString& tipoValore, const QString& testoNumero, int valoreMassimo) {
    QString testo = testoNumero;
    if (numero(testo) > valoreMassimo) testo = QString::number(valoreMassimo);
    if (tipoValore != Ripeti && numero(testo) == 0) testo = QStringLiteral("1");
    return testo;
}

QString messaggioOK(const QString& tipoValore, const QString& testoNumero, int valoreMassimo) {
    if (testoNumero.isEmpty()) return QStringLiteral("Non hai impostato il numero!");
    const qint64 n = numero(testoNumero);
    if (n == 0 && tipoValore != Ripeti) return QStringLiteral("Lo zero non si può mettere");
    if (n > valoreMassimo) return QStringLiteral("Il numero impostato è troppo alto!");
    return QString();
}

QString rigaPerRisposta(const QString& tipoValore, const QString& testoNumero, int indiceLista,
                        const QString& testoLista) {
    if (tipoValore == Pausa) {
        if (indiceLista == IndiceSecondi)
            return QStringLiteral("Pausa ") + QString::number(numero(testoNumero) * 1000);
        return QStringLiteral("Pausa ") + testoNumero;
    }
    if (tipoValore == Frase || tipoValore == Suono) return tipoValore + QLatin1Char(' ') + testoNumero;
    if (tipoValore == Ripeti) return QStringLiteral("Ripeti ") + testoLista;
    return QString();
}

} // namespace RegoleValore
