#pragma once
// Waiting without spinning. A pass of a wait blocks in the event loop until something happens (port data,
// a timer, input), handling it before it returns, so handlers still run nested inside every wait.
#include <QObject>
#include <functional>

class QTimer;

namespace Waits {

// Handles the events pending now and returns at once.
void cediEventi();

// One wait in progress. attiveOra() counts them, so that a reader of the port can leave it to a wait that
// watches it; when the last one ends, avvisi() signals fineAttese.
class Attesa {
public:
    // risveglioMs > 0 also wakes a pass at that period, for waits that show their progress.
    explicit Attesa(int risveglioMs = 0);
    ~Attesa();
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

    // Blocks until at least one event has been handled. The first pass only handles what is pending, so
    // a condition that already holds is seen at once.
    void passo();

private:
    QTimer* m_risveglio = nullptr;
    bool m_primo = true;
    int m_passiRapidi = 0;
    qint64 m_inizioRapidi = 0;
};

int attiveOra();

class Avvisi : public QObject {
    Q_OBJECT
signals:
    void fineAttese();
};
Avvisi* avvisi();

// Waits until `fatto` holds or limiteMs have passed (no bound when negative); true when it held.
// With aggiornaMs > 0, `progresso` gets the time waited so far at least that often (for a progress bar).
bool attendi(const std::function<bool()>& fatto, int limiteMs,
             const std::function<void(qint64)>& progresso = {}, int aggiornaMs = 0);

} // namespace Waits
