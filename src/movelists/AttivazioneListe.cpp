/*
 * Compares processor rows' start conditions field by field. CercaConflitto tries every ordered
 * pair of ticked rows against the Confronti table. RigheDaSensore and RigheAllOra pick the ticked
 * rows whose condition matches a sensor text or a clock time. Field positions come from
 * PosizioniCampi, so even a condition with missing commas still gives positions to read.
 */
#include "movelists/AttivazioneListe.h"

#include "movelists/CondizioneAvvio.h"

using namespace CondizioneAvvio;

namespace AttivazioneListe {
namespace {
// How two set fields compare: as text of a given length, or as the number of their first characters.
struct Confronto {
    int lunghezza;
    bool numerico;
    const char* messaggio;
};
// There is one entry per field, in field order. The time compares as eight characters and the
// sensors as three flag characters; the rest compare by their leading digits, so "05" and "5," are
// the same temperature.
const Confronto Confronti[NumeroCampi] = {
    {8, false, "hanno gli stessi orari di attivazione!"},
    {3, false, "si attivano entrambe con gli stessi sensori a ultrasuoni"},
    {2, true, "si attivano entrambe con la stessa temperatura"},
    {1, true, "si attivano entrambe con lo stesso stato delle batterie logica"},
    {1, true, "si attivano entrambe con lo stesso stato delle batterie dei motori"},
};

bool stessoCampo(const QString& a, int pa, const QString& b, int pb, const Confronto& c) {
    const QString pezzoA = Pezzo(a, pa, c.lunghezza);
    const QString pezzoB = Pezzo(b, pb, c.lunghezza);
    return c.numerico ? ValoreNumerico(pezzoA) == ValoreNumerico(pezzoB) : pezzoA == pezzoB;
}

bool cifra(const QString& testo, int posizione) {
    const QString c = Pezzo(testo, posizione, 1);
    return !c.isEmpty() && c[0] >= QLatin1Char('0') && c[0] <= QLatin1Char('9');
}

bool corrisponde(const QString& condizione, const QString& valore) {
    const auto pos = PosizioniCampi(condizione);
    if (CampoAttivo(condizione, pos[1]) && valore.startsWith(QLatin1String("Ultrasuoni:"))) {
        // Sensor k's flag is character 11+k of the value (just after "Ultrasuoni:") and character
        // k of the field. One shared "1" is enough: "Ultrasuoni:010" starts a row whose field is
        // "011".
        for (int k = 1; k <= 3; ++k) {
            if (Pezzo(valore, 11 + k, 1) == QLatin1String("1") &&
                Pezzo(condizione, pos[1] + k - 1, 1) == QLatin1String("1"))
                return true;
        }
    }
    // The degrees start at character 13, after "Temperatura:". The whole rest of the value is read
    // for leading digits, while the field's digits stop at its comma.
    if (CampoAttivo(condizione, pos[2]) && valore.startsWith(QLatin1String("Temperatura:")) &&
        cifra(valore, 13) && ValoreNumerico(Pezzo(valore, 13)) == ValoreNumerico(Pezzo(condizione, pos[2])))
        return true;
    // Character 10, after "Batterie:", is the logic class, and only that one digit counts; the
    // motor class is read from character 11.
    if (CampoAttivo(condizione, pos[3]) && valore.startsWith(QLatin1String("Batterie:")) &&
        cifra(valore, 10) &&
        ValoreNumerico(Pezzo(valore, 10, 1)) == ValoreNumerico(Pezzo(condizione, pos[3])))
        return true;
    if (CampoAttivo(condizione, pos[4]) && valore.startsWith(QLatin1String("Batterie:")) &&
        cifra(valore, 11) && ValoreNumerico(Pezzo(valore, 11)) == ValoreNumerico(Pezzo(condizione, pos[4])))
        return true;
    return false;
}
} // namespace

std::optional<Conflitto> CercaConflitto(const QVector<RigaProcessore>& righe) {
    for (int i = 0; i < righe.size(); ++i) {
        // A shared field only matters between two ticked rows.
        if (!righe[i].spuntata) continue;
        const QString& a = righe[i].condizione;
        const auto posA = PosizioniCampi(a);
        for (int j = 0; j < righe.size(); ++j) {
            // The comparison is symmetric, so a conflict between rows j<i would already have been
            // found with j outer. The returned pair therefore always has prima < seconda.
            if (j == i || !righe[j].spuntata) continue;
            const QString& b = righe[j].condizione;
            const auto posB = PosizioniCampi(b);
            for (int k = 0; k < NumeroCampi; ++k) {
                if (CampoAttivo(a, posA[k]) && CampoAttivo(b, posB[k]) &&
                    stessoCampo(a, posA[k], b, posB[k], Confronti[k]))
                    return Conflitto{i, j, QString::fromUtf8(Confronti[k].messaggio)};
            }
        }
    }
    return std::nullopt;
}

QString TestoConflitto(const QString& primoNome, const QString& secondoNome, const QString& messaggio) {
    return QStringLiteral("\"%1\" e \"%2\"\r%3").arg(primoNome, secondoNome, messaggio);
}

QVector<int> RigheDaSensore(const QVector<RigaProcessore>& righe, const QString& valoreInput) {
    QVector<int> avviate;
    for (int i = 0; i < righe.size(); ++i) {
        if (righe[i].spuntata && corrisponde(righe[i].condizione, valoreInput)) avviate.push_back(i);
    }
    return avviate;
}

QVector<int> RigheAllOra(const QVector<RigaProcessore>& righe, const QTime& ora) {
    QVector<int> avviate;
    for (int i = 0; i < righe.size(); ++i) {
        if (righe[i].spuntata && OraCorrisponde(righe[i].condizione, ora)) avviate.push_back(i);
    }
    return avviate;
}

} // namespace AttivazioneListe
