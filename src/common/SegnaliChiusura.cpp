/*
 * On Unix, SIGTERM, SIGINT and SIGHUP become one call of the given function on the event loop: the
 * handler only writes a byte into a socket pair, and a notifier on the other end reads it and runs
 * the function.
 */
#include "common/SegnaliChiusura.h"

#include <QObject>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace SegnaliChiusura {
#ifdef Q_OS_UNIX
namespace {
int g_coppia[2] = {-1, -1};

void gestore(int) {
    const char c = 1;
    [[maybe_unused]] const auto scritti = ::write(g_coppia[0], &c, 1);
}
} // namespace

void installa(std::function<void()> allaChiusura) {
    // Without a pair, the signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_coppia) != 0) return;
    auto* notificatore = new QSocketNotifier(g_coppia[1], QSocketNotifier::Read);
    QObject::connect(notificatore, &QSocketNotifier::activated, [notificatore, allaChiusura] {
        char c;
        [[maybe_unused]] const auto letti = ::read(g_coppia[1], &c, 1);
        // Only the first signal calls allaChiusura; later bytes are never read.
        notificatore->setEnabled(false);
        allaChiusura();
    });
    struct sigaction azione {};
    azione.sa_handler = gestore;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    for (int segnale : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(segnale, &azione, nullptr);
}
#else
void installa(std::function<void()>) {}
#endif
} // namespace SegnaliChiusura
