// Key press to the command's last byte at the robot: the Up key pressed through XTest on a virtual X
// display of its own (Xvfb), the time until the simulated robot has read the forward command 13 41 01
// from its end of the pty (its log, stamped with the monotonic clock). Three programs take turns, press by
// press, so that the load of the machine falls on all alike, each on its own simulated robot:
//   xlib     a small Xlib client that writes the same three bytes, in the same three writes, as soon as it
//            gets the key;
//   qt-nudo  a bare Qt Widgets window that does the same in its keyPressEvent (qt_nudo);
//   cordane  the real program, connected at start-up.
// --riferimento, --qt-nudo and --programma each pick one of them; none picks all three.
//
// Usage: tasto_al_filo [--volte N] [--riferimento] [--qt-nudo] [--programma] [--cordane PATH]
//                      [--qt-nudo-path PATH] [--sim PATH] [--attraverso "COMMAND ARGS"]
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
#include <sstream>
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

// A child that does not end within 5 s of SIGTERM (strace passes it on to nobody) is killed.
void fermaFigli() {
    for (auto it = figli.rbegin(); it != figli.rend(); ++it) {
        kill(*it, SIGTERM);
        int k = 0;
        while (waitpid(*it, nullptr, WNOHANG) == 0) {
            if (++k == 500) kill(*it, SIGKILL);
            pausa(10);
        }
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
    long long primoByte = 0; // the stamp of the read that brought the first byte of the last sequence found

    // Waits for `sequenza` to be complete after byte `da`; the stamp of the read that completed it, or -1.
    long long attendi(const std::vector<int>& sequenza, size_t da, int limiteMs) {
        const long long fine = oraUs() + limiteMs * 1000LL;
        for (;;) {
            for (size_t i = da; i + sequenza.size() <= byte.size(); ++i) {
                if (std::equal(sequenza.begin(), sequenza.end(), byte.begin() + long(i))) {
                    const long long ultimo = istanti[i + sequenza.size() - 1];
                    primoByte = istanti[i];
                    return ultimo;
                }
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

struct Programma {
    Programma(const char* n, int p, const char* f) : nome(n), porta(p), finestra(f) {}
    const char* nome;
    int porta;            // COMn of its own simulated robot
    const char* finestra; // its window's title
    Righe* righe = nullptr;
    Ricezione* ricezione = nullptr;
    Window w = 0;
    std::vector<long long> tempi;
    std::vector<long long> primi; // to the first byte
};

// A simulated robot on COMn of `cartella`, ready to take a connection.
Ricezione* avviaRobot(const std::string& sim, const std::string& cartella, int porta, Righe*& righe) {
    int uscita[2], ingresso[2];
    if (pipe2(uscita, O_CLOEXEC) != 0 || pipe2(ingresso, O_CLOEXEC) != 0) fallisci("pipe");
    avvia({sim, "--dir", cartella, "--port", std::to_string(porta), "--clock-us"}, ingresso[0], uscita[1]);
    close(uscita[1]);
    close(ingresso[0]);
    righe = new Righe(uscita[0]);
    auto* r = new Ricezione{*righe, {}, {}};
    std::string riga;
    do {
        if (!righe->prossima(riga, 10000)) fallisci("the simulator did not start");
    } while (riga.rfind("ready", 0) != 0);
    return r;
}

std::vector<std::string> parole(const std::string& testo) {
    std::istringstream in(testo);
    std::vector<std::string> v;
    for (std::string p; in >> p;)
        v.push_back(p);
    return v;
}

} // namespace

int main(int argc, char** argv) {
    int volte = 50;
    bool xlib = false, qtNudo = false, programma = false;
    std::string cordane = CORDANE_PATH;
    std::string qtNudoPath = QT_NUDO_PATH;
    std::string sim = ORVEK_SIM_PATH;
    std::string attraverso; // a command that runs the program (strace, valgrind), for looking inside
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--volte" && i + 1 < argc)
            volte = std::max(1, std::atoi(argv[++i]));
        else if (a == "--riferimento")
            xlib = true;
        else if (a == "--qt-nudo")
            qtNudo = true;
        else if (a == "--programma")
            programma = true;
        else if (a == "--cordane" && i + 1 < argc)
            cordane = argv[++i];
        else if (a == "--qt-nudo-path" && i + 1 < argc)
            qtNudoPath = argv[++i];
        else if (a == "--sim" && i + 1 < argc)
            sim = argv[++i];
        else if (a == "--attraverso" && i + 1 < argc)
            attraverso = argv[++i];
        else
            fallisci("usage: tasto_al_filo [--volte N] [--riferimento] [--qt-nudo] [--programma] [--cordane "
                     "PATH] [--qt-nudo-path PATH] [--sim PATH] [--attraverso \"COMMAND ARGS\"]");
    }
    if (!xlib && !qtNudo && !programma) xlib = qtNudo = programma = true;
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

    std::vector<Programma> programmi;
    if (xlib) programmi.push_back({"xlib", 4, "Riferimento"});
    if (qtNudo) programmi.push_back({"qt-nudo", 5, "Qt nudo"});
    if (programma) programmi.push_back({"cordane", 3, "Cordane Orvek"});
    for (Programma& p : programmi)
        p.ricezione = avviaRobot(sim, cartella, p.porta, p.righe);

    const std::string ambiente = "DISPLAY=" + display;
    for (Programma& p : programmi) {
        const std::string porta = cartella + "/COM" + std::to_string(p.porta);
        if (p.porta == 4) {
            const pid_t pid = fork();
            if (pid == 0) riferimento(display.c_str(), porta);
            figli.push_back(pid);
        } else if (p.porta == 5) {
            avvia({qtNudoPath, porta}, -1, -1, "/", {ambiente, "QT_QPA_PLATFORM=xcb"});
        } else {
            copia(cordane, cartella + "/cordane");
            scrivi(cartella + "/Porta COM", "3\r\n");
            scrivi(cartella + "/Prog.dat", "1;00:00:00,no,no,no,no"); // connects at start-up
            std::vector<std::string> comando = parole(attraverso);
            comando.push_back(cartella + "/cordane");
            avvia(comando, -1, -1, "/", {ambiente, "QT_QPA_PLATFORM=xcb"});
            for (int k = 1; k <= 3; ++k) {
                if (p.ricezione->attendi({0x1B, 0x46}, p.ricezione->byte.size(), 60000) < 0)
                    fallisci("the program did not connect");
            }
        }
    }

    Display* d = XOpenDisplay(display.c_str());
    if (!d) fallisci("cannot open " + display);
    int ev, er, maj, min;
    if (!XTestQueryExtension(d, &ev, &er, &maj, &min)) fallisci("no XTest");
    for (Programma& p : programmi) {
        for (int k = 0; k < 200 && !p.w; ++k, pausa(100))
            p.w = cercaFinestra(d, DefaultRootWindow(d), p.finestra);
        if (!p.w) fallisci(std::string("no window ") + p.finestra);
    }
    const KeyCode su = XKeysymToKeycode(d, XK_Up);
    // Where the program runs, its sensor polls set the pace for all: each press comes 100 ms after one,
    // when its event loop is idle, so that the key path alone is measured.
    Ricezione* ritmo = programmi.back().porta == 3 ? programmi.back().ricezione : nullptr;

    const std::vector<int> avanti = {0x13, 0x41, 0x01};
    const int prova = 3; // first presses not counted: whatever a first key costs once
    for (int i = 0; i < prova + volte; ++i) {
        for (Programma& p : programmi) {
            // The keyboard to this one; its window settles (activation, repaints) before the press.
            XSetInputFocus(d, p.w, RevertToParent, CurrentTime);
            XSync(d, False);
            pausa(i == 0 ? 1000 : 50);
            if (ritmo && ritmo->attendi({0x1B, 0x46}, ritmo->byte.size(), 2000) < 0)
                fallisci("no sensor poll");
            pausa(100);
            const size_t da = p.ricezione->byte.size();
            XTestFakeKeyEvent(d, su, True, CurrentTime);
            const long long t0 = oraUs();
            XFlush(d);
            const long long t1 = p.ricezione->attendi(avanti, da, 5000);
            XTestFakeKeyEvent(d, su, False, CurrentTime);
            XFlush(d);
            if (t1 < 0) fallisci(std::string("the forward command did not reach the robot: ") + p.nome);
            if (i >= prova) {
                p.tempi.push_back(t1 - t0);
                p.primi.push_back(p.ricezione->primoByte - t0);
            }
        }
    }

    std::printf("key press to the last byte of 13 41 01 at the robot, %d presses each, taking turns (us):\n",
                volte);
    for (Programma& p : programmi) {
        std::vector<long long>& tempi = p.tempi;
        std::sort(tempi.begin(), tempi.end());
        auto quantile = [&](double q) { return tempi[size_t(q * double(tempi.size() - 1) + 0.5)]; };
        std::printf("  %-8s median %6lld  p10 %6lld  p90 %6lld  min %6lld  max %6lld\n", p.nome,
                    quantile(0.5), quantile(0.1), quantile(0.9), tempi.front(), tempi.back());
        std::sort(p.primi.begin(), p.primi.end());
        std::printf("  %-8s first byte: median %6lld\n", "", p.primi[p.primi.size() / 2]);
    }
    XCloseDisplay(d);
    fermaFigli();
    std::string rimuovi = "rm -rf '" + cartella + "'";
    return std::system(rimuovi.c_str()) == 0 ? 0 : 1;
}
