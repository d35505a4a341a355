#include "movelists/OrologioAttivazione.h"

namespace {
constexpr int SecondiGiorno = 24 * 60 * 60;
constexpr qint64 MsGiorno = qint64(SecondiGiorno) * 1000;

int secondoDelGiorno(const QTime& ora) {
    return ora.msecsSinceStartOfDay() / 1000;
}
QTime daSecondo(int secondo) {
    return QTime(0, 0).addSecs(secondo);
}
// A difference of times of day as the shortest way round the day's circle.
qint64 sulCerchio(qint64 ms) {
    ms %= MsGiorno;
    if (ms >= MsGiorno / 2) ms -= MsGiorno;
    if (ms < -MsGiorno / 2) ms += MsGiorno;
    return ms;
}
} // namespace

void OrologioAttivazione::avvia(const QTime& ora, qint64 monotono) {
    if (!ora.isValid()) {
        m_ultimo = -1;
        m_oraMs = -1;
        return;
    }
    m_ultimo = (secondoDelGiorno(ora) + SecondiGiorno - 1) % SecondiGiorno;
    m_oraMs = ora.msecsSinceStartOfDay();
    m_monotono = monotono;
}

QVector<QTime> OrologioAttivazione::secondiDaGestire(const QTime& ora, qint64 monotono) {
    if (!ora.isValid()) return {};
    const int adesso = secondoDelGiorno(ora);
    const int oraMs = ora.msecsSinceStartOfDay();
    if (m_ultimo < 0 || m_oraMs < 0) {
        m_ultimo = adesso;
        m_oraMs = oraMs;
        m_monotono = monotono;
        return {daSecondo(adesso)};
    }
    // What the time of day moved beyond the time that passed: a change of the clock.
    const qint64 trascorso = monotono - m_monotono;
    const qint64 cambio = sulCerchio(oraMs - m_oraMs - trascorso);
    m_oraMs = oraMs;
    m_monotono = monotono;

    // Forward distance on the day's circle, so midnight is just the next second.
    const int avanti = (adesso - m_ultimo + SecondiGiorno) % SecondiGiorno;
    if (avanti == 0) return {};
    const bool dietro = avanti >= SecondiGiorno - IndietroMassimo; // behind the last second handled
    if (qAbs(cambio) <= TolleranzaMs) {
        // Time passed: every second up to now, however late the tick; none while the clock is still
        // behind the last second handled after a small step back.
        if (dietro) return {};
        QVector<QTime> secondi;
        secondi.reserve(avanti);
        for (int s = 1; s <= avanti; ++s)
            secondi.push_back(daSecondo((m_ultimo + s) % SecondiGiorno));
        m_ultimo = adesso;
        return secondi;
    }
    // The clock was changed. Set back a little, it waits until it passes the last second handled;
    // otherwise the seconds it skipped are not replayed.
    if (cambio < 0 && dietro) return {};
    m_ultimo = adesso;
    return {daSecondo(adesso)};
}
