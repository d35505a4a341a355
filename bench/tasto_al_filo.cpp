// Key press to the command's last byte at the robot: the real program on a virtual X display of its own
// (Xvfb), the Up key pressed through XTest, the time until the simulated robot has read the forward
// command 13 41 01 from its end of the pty (its log, stamped with the monotonic clock). With
// --riferimento a small Xlib client stands in for the program: it writes the same three bytes, in the
// same three writes, as soon as it gets the key.
//
// Usage: tasto_al_filo [--volte N] [--riferimento] [--cordane PATH] [--sim PATH]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

long long oraUs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

void pausa(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

[[noreturn]] void fallisci(const std::string& perche) {
    std::fprintf(stderr, "tasto_al_filo: %s\n", perche.c_str());
    std::exit(1);
}

std::vector<pid_t> figli;

void fermaFigli() {
    for (auto it = figli.rbegin(); it != figli.rend(); ++it) {
        kill(*it, SIGTERM);
        waitpid(*it, nullptr, 0);
    }
    figli.clear();
}

// Starts `argv` with the given descriptors as its stdin and stdout (-1: /dev/null), from folder `da`.
pid_t avvia(const std::vector<std::string>& argv, int in, int out, const char* da = nullptr,
            const std::vector<std::string>& ambiente = {}) {
    const pid_t pid = fork();
    if (pid < 0) fallisci("fork");
    if (pid == 0) {
        const int nulla = open("/dev/null", O_RDWR);
        dup2(in >= 0 ? in : nulla, 0);
        dup2(out >= 0 ? out : nulla, 1);
        dup2(nulla, 2);
        if (da && chdir(da) != 0) _exit(127);
        for (const std::string& v : ambiente)
            putenv(strdup(v.c_str()));
        std::vector<char*> a;
        for (const std::string& s : argv)
            a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        execvp(a[0], a.data());
        _exit(127);
    }
    figli.push_back(pid);
    return pid;
}

// The simulator's output, read line by line as it comes, with a time limit.
class Righe {
public:
    explicit Righe(int fd) : m_fd(fd) {}
    // The next line, or false when none came within limiteMs.
    bool prossima(std::string& riga, int limiteMs) {
        const long long fine = oraUs() + limiteMs * 1000LL;
        for (;;) {
            const auto a = m_resto.find('\n');
            if (a != std::string::npos) {
                riga = m_resto.substr(0, a);
                m_resto.erase(0, a + 1);
                return true;
            }
            const long long manca = fine - oraUs();
            if (manca <= 0) return false;
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, int(manca / 1000) + 1) <= 0) continue;
            char buf[4096];
            const ssize_t n = read(m_fd, buf, sizeof buf);
            if (n <= 0) return false;
            m_resto.append(buf, size_t(n));
        }
    }

private:
    int m_fd;
    std::string m_resto;
};

// "rx STAMP HEX": the stamp and the bytes of a line the robot received.
bool ricevuti(const std::string& riga, long long& istante, std::vector<int>& byte) {
    if (riga.rfind("rx ", 0) != 0) return false;
    char* fine = nullptr;
    istante = std::strtoll(riga.c_str() + 3, &fine, 10);
    byte.clear();
    while (*fine == ' ') {
        byte.push_back(int(std::strtol(fine + 1, &fine, 16)));
    }
    return true;
}

// The robot's reads: every received byte with the stamp of the read it came in.
struct Ricezione {
    Righe& righe;
    std::vector<int> byte;
    std::vector<long long> istanti;

    // Waits for `sequenza` to be complete after byte `da`; the stamp of the read that completed it, or -1.
    long long attendi(const std::vector<int>& sequenza, size_t da, int limiteMs) {
        const long long fine = oraUs() + limiteMs * 1000LL;
        for (;;) {
            for (size_t i = da; i + sequenza.size() <= byte.size(); ++i) {
                if (std::equal(sequenza.begin(), sequenza.end(), byte.begin() + long(i)))
                    return istanti[i + sequenza.size() - 1];
            }
            std::string riga;
            const long long manca = (fine - oraUs()) / 1000;
            if (manca <= 0 || !righe.prossima(riga, int(manca))) return -1;
            long long t = 0;
            std::vector<int> b;
            if (!ricevuti(riga, t, b)) continue;
            for (int x : b) {
                byte.push_back(x);
                istanti.push_back(t);
            }
        }
    }
};

Window cercaFinestra(Display* d, Window w, const char* nome) {
    char* n = nullptr;
    if (XFetchName(d, w, &n) && n) {
        const bool trovata = std::strcmp(n, nome) == 0;
        XFree(n);
        XWindowAttributes a{};
        if (trovata && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
    }
    Window radice, padre, *figlie = nullptr;
    unsigned int quante = 0;
    Window trovata = 0;
    if (XQueryTree(d, w, &radice, &padre, &figlie, &quante)) {
        for (unsigned int i = 0; i < quante && !trovata; ++i)
            trovata = cercaFinestra(d, figlie[i], nome);
        if (figlie) XFree(figlie);
    }
    return trovata;
}

// The stand-in: a window that writes the forward command to the port on every Up key, nothing else.
[[noreturn]] void riferimento(const char* display, const std::string& porta) {
    Display* d = XOpenDisplay(display);
    const int fd = open(porta.c_str(), O_RDWR | O_NOCTTY);
    if (!d || fd < 0) _exit(1);
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    cfsetspeed(&t, B9600);
    tcsetattr(fd, TCSANOW, &t);
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 200, 100, 0, 0, 0);
    XStoreName(d, w, "Riferimento");
    XSelectInput(d, w, KeyPressMask);
    XMapWindow(d, w);
    XFlush(d);
    const KeyCode su = XKeysymToKeycode(d, XK_Up);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == KeyPress && e.xkey.keycode == su) {
            // As the program writes it: [13] [41] [01].
            for (const char* b : {"\x13", "\x41", "\x01"}) {
                if (write(fd, b, 1) != 1) _exit(1);
            }
        }
    }
}

void copia(const std::string& da, const std::string& a) {
    std::ifstream in(da, std::ios::binary);
    std::ofstream out(a, std::ios::binary);
    out << in.rdbuf();
    if (!in || !out) fallisci("cannot copy " + da);
    out.close();
    chmod(a.c_str(), 0755);
}

void scrivi(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

} // namespace

int main(int argc, char** argv) {
    int volte = 50;
    bool conRiferimento = false;
    std::string cordane = CORDANE_PATH;
    std::string sim = ORVEK_SIM_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--volte" && i + 1 < argc)
            volte = std::max(1, std::atoi(argv[++i]));
        else if (a == "--riferimento")
            conRiferimento = true;
        else if (a == "--cordane" && i + 1 < argc)
            cordane = argv[++i];
        else if (a == "--sim" && i + 1 < argc)
            sim = argv[++i];
        else
            fallisci("usage: tasto_al_filo [--volte N] [--riferimento] [--cordane PATH] [--sim PATH]");
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::atexit(fermaFigli);

    char modello[] = "/tmp/tasto_al_filo.XXXXXX";
    if (!mkdtemp(modello)) fallisci("mkdtemp");
    const std::string cartella = modello;

    // The display: -displayfd writes its number once the server is ready.
    int tubo[2];
    if (pipe(tubo) != 0) fallisci("pipe");
    fcntl(tubo[0], F_SETFD, FD_CLOEXEC); // only the server gets the writing end
    avvia({"Xvfb", "-displayfd", std::to_string(tubo[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
          -1, -1);
    close(tubo[1]);
    Righe numero(tubo[0]);
    std::string n;
    if (!numero.prossima(n, 10000)) fallisci("Xvfb did not start");
    const std::string display = ":" + n;

    int uscitaSim[2], ingressoSim[2];
    if (pipe2(uscitaSim, O_CLOEXEC) != 0 || pipe2(ingressoSim, O_CLOEXEC) != 0) fallisci("pipe");
    avvia({sim, "--dir", cartella, "--port", "3", "--clock-us"}, ingressoSim[0], uscitaSim[1]);
    close(uscitaSim[1]);
    close(ingressoSim[0]);
    Righe righe(uscitaSim[0]);
    Ricezione ricezione{righe, {}, {}};
    std::string riga;
    do {
        if (!righe.prossima(riga, 10000)) fallisci("the simulator did not start");
    } while (riga.rfind("ready", 0) != 0);

    const char* nomeFinestra = "Riferimento";
    if (conRiferimento) {
        const pid_t pid = fork();
        if (pid == 0) riferimento(display.c_str(), cartella + "/COM3");
        figli.push_back(pid);
    } else {
        copia(cordane, cartella + "/cordane");
        scrivi(cartella + "/Porta COM", "3\r\n");
        scrivi(cartella + "/Prog.dat", "1;00:00:00,no,no,no,no"); // connects at start-up
        avvia({cartella + "/cordane"}, -1, -1, "/", {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
        nomeFinestra = "Cordane Orvek";
        for (int k = 1; k <= 3; ++k) {
            if (ricezione.attendi({0x1B, 0x46}, ricezione.byte.size(), 30000) < 0)
                fallisci("the program did not connect");
        }
    }

    Display* d = XOpenDisplay(display.c_str());
    if (!d) fallisci("cannot open " + display);
    int ev, er, maj, min;
    if (!XTestQueryExtension(d, &ev, &er, &maj, &min)) fallisci("no XTest");
    Window w = 0;
    for (int k = 0; k < 200 && !w; ++k, pausa(100))
        w = cercaFinestra(d, DefaultRootWindow(d), nomeFinestra);
    if (!w) fallisci(std::string("no window ") + nomeFinestra);
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    pausa(1000);
    const KeyCode su = XKeysymToKeycode(d, XK_Up);

    const std::vector<int> avanti = {0x13, 0x41, 0x01};
    const int prova = 3; // first presses not counted: whatever a first key costs once
    std::vector<long long> tempi;
    for (int i = 0; i < prova + volte; ++i) {
        // The program between two sensor polls, its event loop idle: the key path alone is measured.
        if (!conRiferimento && ricezione.attendi({0x1B, 0x46}, ricezione.byte.size(), 2000) < 0)
            fallisci("no sensor poll");
        pausa(100);
        const size_t da = ricezione.byte.size();
        XTestFakeKeyEvent(d, su, True, CurrentTime);
        const long long t0 = oraUs();
        XFlush(d);
        const long long t1 = ricezione.attendi(avanti, da, 5000);
        XTestFakeKeyEvent(d, su, False, CurrentTime);
        XFlush(d);
        if (t1 < 0) fallisci("the forward command did not reach the robot");
        if (i >= prova) tempi.push_back(t1 - t0);
        pausa(conRiferimento ? 150 : 0);
    }

    std::sort(tempi.begin(), tempi.end());
    auto quantile = [&](double q) { return tempi[size_t(q * double(tempi.size() - 1) + 0.5)]; };
    std::printf("%s, key press to the last byte of 13 41 01 at the robot, %d presses (us):\n",
                conRiferimento ? "Xlib stand-in" : "cordane", volte);
    std::printf("  median %lld  p10 %lld  p90 %lld  min %lld  max %lld\n", quantile(0.5), quantile(0.1),
                quantile(0.9), tempi.front(), tempi.back());
    XCloseDisplay(d);
    fermaFigli();
    std::string rimuovi = "rm -rf '" + cartella + "'";
    return std::system(rimuovi.c_str()) == 0 ? 0 : 1;
}
