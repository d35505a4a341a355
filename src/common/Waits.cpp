#include "common/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace Waits {
namespace {
int g_attive = 0;

QElapsedTimer& orologio() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
} // namespace

void cediEventi() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Avvisi* avvisi() {
    static Avvisi a;
    return &a;
}

int attiveOra() {
    return g_attive;
}

Attesa::Attesa(int risveglioMs) {
    ++g_attive;
    if (risveglioMs > 0) {
        m_risveglio = new QTimer;
        m_risveglio->setInterval(risveglioMs);
        m_risveglio->start();
    }
}

Attesa::~Attesa() {
    delete m_risveglio;
    if (--g_attive == 0) emit avvisi()->fineAttese();
}

void Attesa::passo() {
    if (m_primo) {
        m_primo = false;
        // A wait mostly follows a command just written. On a pseudo-terminal (the simulated robot) the
        // kernel worker that carries the bytes on was woken on this processor and runs only once this
        // thread lets go of it; the events handled below (repaints) would hold the command back by
        // 0.3 - 0.6 ms. Letting go costs one call when nothing else is waiting for the processor.
        QThread::yieldCurrentThread();
        cediEventi();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // Qt keeps an event it cannot deliver at this depth (a deferred delete posted by a handler below us)
    // in its queue, and the event loop then never blocks. Rather than spin until this wait ends,
    // pause briefly once passes come back far faster than any real event stream.
    const qint64 ora = orologio().elapsed();
    if (ora - m_inizioRapidi > 100) {
        m_inizioRapidi = ora;
        m_passiRapidi = 0;
    }
    if (++m_passiRapidi > 200) QThread::msleep(5);
}

bool attendi(const std::function<bool()>& fatto, int limiteMs, const std::function<void(qint64)>& progresso,
             int aggiornaMs) {
    QElapsedTimer trascorso;
    trascorso.start();
    Attesa attesa(progresso ? aggiornaMs : 0);
    // Wakes the last pass at the bound even when nothing else happens. Should it fire before the bound by
    // this clock, it is armed again for what is left, or the wait would block with nothing to end it.
    QTimer limite;
    limite.setSingleShot(true);
    limite.setTimerType(Qt::PreciseTimer);
    if (limiteMs >= 0) limite.start(limiteMs);
    for (;;) {
        attesa.passo();
        if (fatto()) return true;
        const qint64 ms = trascorso.elapsed();
        if (progresso) progresso(ms);
        if (limiteMs >= 0) {
            if (ms >= limiteMs) return fatto();
            if (!limite.isActive()) limite.start(int(limiteMs - ms));
        }
    }
}

} // namespace Waits
