#pragma once
// Root writes into read-only folders and reads unreadable files anyway. While one of these lives, the
// test's thread runs without the capabilities that let it, so permissions stop it as they stop a user.
// Elsewhere, and for other users, it does nothing.
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class SenzaScavalcarePermessi {
public:
    SenzaScavalcarePermessi() {
        if (geteuid() != 0) return;
        if (syscall(SYS_capget, &m_testa, m_prima) != 0) return;
        __user_cap_data_struct ridotti[2] = {m_prima[0], m_prima[1]};
        ridotti[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_attivo = syscall(SYS_capset, &m_testa, ridotti) == 0;
    }
    ~SenzaScavalcarePermessi() {
        if (m_attivo) syscall(SYS_capset, &m_testa, m_prima);
    }
    SenzaScavalcarePermessi(const SenzaScavalcarePermessi&) = delete;
    SenzaScavalcarePermessi& operator=(const SenzaScavalcarePermessi&) = delete;

private:
    __user_cap_header_struct m_testa{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_prima[2] = {};
    bool m_attivo = false;
};
#else
struct SenzaScavalcarePermessi {};
#endif
