#include "movelists/OrologioAttivazione.h"

namespace {
constexpr int SecondiGiorno = 24 * 60 * 60;

int secondoDelGiorno(const QTime& ora) {
    return ora.msecsSinceStartOfDay() / 1000;
}
QTime daSecondo(int secondo) {
    return QTime(0, 0).addSecs(secondo);
}
} // namespace

void OrologioAttivazione::avvia(const QTime& ora) {
    m_ultimo = ora.isValid() ? (secondoDelGiorno(ora) + SecondiGiorno - 1) % SecondiGiorno : -1;
}

QVector<QTime> OrologioAttivazione::secondiDaGestire(const QTime& ora) {
    if (!ora.isValid()) return {};
    const int adesso = secondoDelGiorno(ora);
    if (m_ultimo < 0) {
        m_ultimo = adesso;
        return {daSecondo(adesso)};
    }
    // Forward distance on the day's circle, so midnight is just the next second.
    const int avanti = (adesso - m_ultimo + SecondiGiorno) % SecondiGiorno;
    if (avanti == 0 || avanti >= SecondiGiorno - SaltoMassimo)
        return {}; // same second, or the clock stepped back a little
    QVector<QTime> secondi;
    if (avanti <= SaltoMassimo) {
        for (int s = 1; s <= avanti; ++s)
            secondi.push_back(daSecondo((m_ultimo + s) % SecondiGiorno));
    } else {
        secondi.push_back(daSecondo(adesso));
    }
    m_ultimo = adesso;
    return secondi;
}
