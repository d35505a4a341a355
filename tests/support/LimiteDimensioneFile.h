#pragma once
// While one of these lives, no file of the process may grow past `byte` bytes: a write past it fails with
// EFBIG (the signal it would raise is ignored), as a full disk stops a write halfway.
#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>

class LimiteDimensioneFile {
public:
    explicit LimiteDimensioneFile(rlim_t byte) {
        m_attivo = getrlimit(RLIMIT_FSIZE, &m_prima) == 0;
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit stretto = m_prima;
        stretto.rlim_cur = byte;
        m_attivo = m_attivo && setrlimit(RLIMIT_FSIZE, &stretto) == 0;
    }
    ~LimiteDimensioneFile() {
        if (m_attivo) setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }
    LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
    LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

    // Whether the limit is in force.
    bool attivo() const { return m_attivo; }

private:
    rlimit m_prima{};
    void (*m_segnale)(int) = SIG_DFL;
    bool m_attivo = false;
};
