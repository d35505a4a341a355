// Preloaded into the program under test (LD_PRELOAD): notes every change of the environment that the
// program makes while it has more than one thread, into the file named by DIARIO_AMBIENTE_FILE. glibc's
// setenv and unsetenv are not safe while another thread reads the environment, and the program's other
// threads (Qt's X reader, ...) do; the desktop tests expect the file never to be written.
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <initializer_list>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {
char g_diario[4096];
bool g_attivo = false;

// Read once, while the program loads and has no other thread yet.
__attribute__((constructor)) void leggiDiario() {
    const char* file = getenv("DIARIO_AMBIENTE_FILE");
    g_attivo =
        file && strlen(file) < sizeof g_diario && strcmp(program_invocation_short_name, "cordane") == 0;
    if (g_attivo) strcpy(g_diario, file);
}

int threads() {
    DIR* cartella = opendir("/proc/self/task");
    if (!cartella) return 0;
    int n = 0;
    while (const dirent* voce = readdir(cartella))
        if (voce->d_name[0] != '.') ++n;
    closedir(cartella);
    return n;
}

void annota(const char* cosa, const char* nome) {
    if (!g_attivo || threads() <= 1) return;
    const int errore = errno;
    const int fd = open(g_diario, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        for (const char* parte : {cosa, " ", nome ? nome : "(null)", "\n"})
            if (write(fd, parte, strlen(parte)) < 0) break;
        close(fd);
    }
    errno = errore;
}

template <class F> F originale(const char* nome) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}
} // namespace

extern "C" {
int setenv(const char* nome, const char* valore, int sovrascrivi) {
    annota("setenv", nome);
    return originale<int (*)(const char*, const char*, int)>("setenv")(nome, valore, sovrascrivi);
}

int unsetenv(const char* nome) {
    annota("unsetenv", nome);
    return originale<int (*)(const char*)>("unsetenv")(nome);
}

int putenv(char* voce) {
    annota("putenv", voce);
    return originale<int (*)(char*)>("putenv")(voce);
}

int clearenv() {
    annota("clearenv", "");
    return originale<int (*)()>("clearenv")();
}
}
