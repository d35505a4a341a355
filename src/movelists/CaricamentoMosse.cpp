/*
 * The constructor starts the read on a worker thread. The worker reports progress through atomics,
 * stores the result under the mutex and wakes any waiters. The destructor cancels the read and
 * joins the thread before any member is destroyed.
 */
#include "movelists/CaricamentoMosse.h"

#include <chrono>

namespace {
CaricamentoMosse::Lettore& lettoreInstallato() {
    static CaricamentoMosse::Lettore l;
    return l;
}
} // namespace

void CaricamentoMosse::installaLettore(Lettore lettore) {
    lettoreInstallato() = std::move(lettore);
}

CaricamentoMosse::CaricamentoMosse(const QString& nomeFile, const RigheMosse::PiuLarga& piuLarga)
    : m_nomeFile(nomeFile),
      m_lettore(
          lettoreInstallato()
              ? lettoreInstallato()
              : [](const QString& nome, const FileMosse::Avanzamento& avanza,
                   RigheMosse::PiuLarga* piuLarga) { return FileMosse::leggi(nome, avanza, piuLarga); }),
      m_piuLarga(piuLarga) {
    m_orologio.start();
    // The thread is started in the body, so every member it uses is already built.
    m_thread = std::thread([this] { leggi(); });
}

CaricamentoMosse::~CaricamentoMosse() {
    annulla();
    // The join must happen before the members are destroyed, because the thread writes m_lettura
    // and m_finito.
    m_thread.join();
}

void CaricamentoMosse::leggi() {
    FileMosse::Lettura lettura = m_lettore(
        m_nomeFile,
        [this](qint64 fatti, qint64 totale) {
            // A total of 0 is stored as 1, so quota() never divides by zero.
            m_totale.store(qMax<qint64>(totale, 1), std::memory_order_relaxed);
            m_fatti.store(fatti, std::memory_order_relaxed);
            // Returning false asks the reader to stop; annulla is what sets the flag.
            return !m_annullato.load(std::memory_order_relaxed);
        },
        &m_piuLarga);
    {
        const std::lock_guard<std::mutex> chiuso(m_mutex);
        m_lettura = std::move(lettura);
        m_finito = true;
    }
    m_fine.notify_all();
    // Wakes the user-interface thread's loop; dropped should this object be gone by then.
    QMetaObject::invokeMethod(this, &CaricamentoMosse::terminato, Qt::QueuedConnection);
}

bool CaricamentoMosse::finito() const {
    const std::lock_guard<std::mutex> chiuso(m_mutex);
    return m_finito;
}

bool CaricamentoMosse::attendi(int ms) {
    std::unique_lock<std::mutex> chiuso(m_mutex);
    return m_fine.wait_for(chiuso, std::chrono::milliseconds(ms), [this] { return m_finito; });
}

void CaricamentoMosse::attendiFine() {
    std::unique_lock<std::mutex> chiuso(m_mutex);
    m_fine.wait(chiuso, [this] { return m_finito; });
}

double CaricamentoMosse::quota() const {
    return double(m_fatti.load(std::memory_order_relaxed)) / double(m_totale.load(std::memory_order_relaxed));
}

void CaricamentoMosse::annulla() {
    m_annullato.store(true, std::memory_order_relaxed);
}
