/*
 * Reads start conditions by 1-based character positions. Fields are found by walking the commas, a
 * field is set unless its first two characters are "no", and numbers are taken from leading
 * digits, so these readers accept malformed text. CondizioneValida is the strict check of the
 * written form.
 */
#include "movelists/CondizioneAvvio.h"

#include <QRegularExpression>
#include <QStringList>

namespace CondizioneAvvio {
namespace {
bool cifra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

QString Pezzo(const QString& testo, int posizione, int lunghezza) {
    if (posizione < 1) posizione = 1;
    return testo.mid(posizione - 1, lunghezza);
}

int ValoreNumerico(const QString& testo) {
    constexpr int Tetto = 1000000000;
    qint64 valore = 0;
    for (const QChar c : testo) {
        if (!cifra(c)) break;
        // Past the cap, digits are still consumed but no longer added: "12345678901" stops growing
        // at 1234567890, and the function returns the cap.
        if (valore < Tetto) valore = valore * 10 + (c.unicode() - '0');
    }
    return valore < Tetto ? int(valore) : Tetto;
}

int ProssimoCampo(const QString& condizione, int posizione) {
    const int virgola = condizione.indexOf(QLatin1Char(','), qMax(posizione, 1) - 1);
    // The search starts at the character at that 1-based position, and the next field begins two
    // past the comma's 0-based index. For example, "08:00:00,no" read from 1 finds the comma at
    // index 8, so the next field is at 10.
    return virgola < 0 ? 1 : virgola + 2;
}

std::array<int, NumeroCampi> PosizioniCampi(const QString& condizione) {
    std::array<int, NumeroCampi> posizioni{};
    posizioni[0] = 1;
    for (int k = 1; k < NumeroCampi; ++k)
        posizioni[k] = ProssimoCampo(condizione, posizioni[k - 1]);
    return posizioni;
}

bool CampoAttivo(const QString& condizione, int posizione) {
    return Pezzo(condizione, posizione, 2) != NonImpostato;
}

QString RiassumiCondizione(const QString& condizione) {
    QString riassunto;
    int campo = 0;
    int nonImpostati = 0;
    int posizione = 0; // the comma before the field, 0 before the first
    do {
        ++campo;
        // Each set field overwrites the summary, so the last set field wins; the exception is that
        // both batteries set together give "Batterie".
        if (Pezzo(condizione, posizione + 1, 2) == NonImpostato) {
            ++nonImpostati;
        } else {
            switch (campo) {
            case 1:
                riassunto = condizione.left(8);
                break;
            case 2:
                riassunto = QStringLiteral("Ultrasuoni");
                break;
            case 3:
                riassunto = QStringLiteral("Temperatura");
                break;
            case 4:
                riassunto = QStringLiteral("Batt.Logica");
                break;
            case 5:
                riassunto = riassunto == QLatin1String("Batt.Logica") ? QStringLiteral("Batterie")
                                                                      : QStringLiteral("Batt.Motori");
                break;
            default:
                break;
            }
        }
        // indexOf from the comma's 1-based position starts just after that comma. When there is no
        // further comma, -1+1 gives 0 and the loop ends.
        posizione = condizione.indexOf(QLatin1Char(','), posizione) + 1;
    } while (posizione != 0);

    if (riassunto == QLatin1String("Batterie") && nonImpostati == 3) return riassunto;
    // Fewer than four unset fields means that at least two fields are set, or that the text has
    // fewer than five fields.
    if (nonImpostati < 4) return QStringLiteral("Varie");
    return riassunto;
}

bool CondizioneValida(const QString& condizione) {
    static const QRegularExpression forme[NumeroCampi] = {
        QRegularExpression(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$")),
        QRegularExpression(QStringLiteral("^[01]{3}$")),
        QRegularExpression(QStringLiteral("^([0-9]|[1-3][0-9]|40)$")),
        QRegularExpression(QStringLiteral("^[0-4]$")),
        QRegularExpression(QStringLiteral("^[0-4]$")),
    };
    const QStringList campi = condizione.split(QLatin1Char(','));
    if (campi.size() != NumeroCampi) return false;
    for (int k = 0; k < NumeroCampi; ++k) {
        if (campi[k] != NonImpostato && !forme[k].match(campi[k]).hasMatch()) return false;
    }
    return true;
}

bool OraCorrisponde(const QString& condizione, const QTime& ora) {
    if (!ora.isValid() || condizione.size() < 2 || !cifra(condizione[0]) || !cifra(condizione[1]))
        return false;
    return ValoreNumerico(Pezzo(condizione, 1, 2)) == ora.hour() &&
           ValoreNumerico(Pezzo(condizione, 4, 2)) == ora.minute() &&
           ValoreNumerico(Pezzo(condizione, 7, 2)) == ora.second();
}

} // namespace CondizioneAvvio
