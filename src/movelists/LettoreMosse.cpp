#include "movelists/LettoreMosse.h"

LettoreMosse::Passo LettoreMosse::passo(int selezionata, int quanteRighe,
                                        const std::function<QString(int)>& testoRiga) {
    Passo p;
    // Past the end too: lines may have been deleted while the previous line waited.
    if (selezionata >= quanteRighe - 1) {
        p.fine = true;
        return p;
    }
    p.riga = selezionata < -1 ? 0 : selezionata + 1;
    p.selezioneDopo = p.riga;
    p.azione = RigaComando::interpreta(testoRiga(p.riga));
    p.intervalloMs = p.azione.intervalloMs;
    if (p.azione.tipo == TipoRiga::Ripeti) ripeti(p.riga, p.azione.ripetizioni, p);
    return p;
}

void LettoreMosse::ripeti(int riga, qint64 volte, Passo& p) {
    if (m_contatore == FineBlocco) {
        p.intervalloMs = IntervalloDopoBlocco;
        m_inizio = riga;
        m_contatore = 0;
        return;
    }
    // A count beyond a byte is no repeat at all: the run just goes on.
    if (volte > 255) {
        p.intervalloMs = IntervalloDopoBlocco;
        return;
    }
    if (volte != 0) {
        ++m_contatore;
        if (m_contatore == volte) m_contatore = FineBlocco;
    }
    p.selezioneDopo = m_inizio;
    p.intervalloMs = IntervalloRitorno;
}

void LettoreMosse::azzera() {
    m_contatore = 0;
    m_inizio = -1;
}

namespace TestiLettore {
QString ricevuto(int riga) {
    return QStringLiteral("Comando %1 ricevuto!").arg(riga + 1);
}
QString pausa(int riga, int intervalloMs) {
    return QStringLiteral("Comando %1: pausa di %2 millisecondi").arg(riga + 1).arg(intervalloMs);
}
} // namespace TestiLettore
