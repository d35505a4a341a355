// From outside the program, on a real X display: how long a window takes to open after a click, and to
// show its list. Finds the window titled MAIN, clicks at (X, Y) of its client area through XTest, then
// waits for a viewable window titled TITLE (its MapNotify) and for a dark pixel (the list's text) inside
// the rectangle LX, LY, LW, LH of that window. Prints "mapped MS drawn MS", counted from the click.
//
//   bench_apertura_immagini attendi TITLE SECONDS
//       waits until a window titled TITLE is viewable; prints the ms it took.
//   bench_apertura_immagini clic MAIN X Y TITLE LX LY LW LH SECONDS
//
// Exit status 1 when a window does not come in time or the display cannot be opened.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {
using Orologio = std::chrono::steady_clock;

double msDa(Orologio::time_point inizio) {
    return std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count();
}

std::string titolo(Display* d, Window w) {
    static const Atom nomeNet = XInternAtom(d, "_NET_WM_NAME", False);
    for (Atom a : {nomeNet, Atom(XA_WM_NAME)}) {
        Atom tipo;
        int formato;
        unsigned long n, resto;
        unsigned char* dati = nullptr;
        if (XGetWindowProperty(d, w, a, 0, 256, False, AnyPropertyType, &tipo, &formato, &n, &resto, &dati) ==
                Success &&
            dati) {
            std::string t(reinterpret_cast<char*>(dati), n);
            XFree(dati);
            if (!t.empty()) return t;
        }
    }
    return {};
}

bool visibile(Display* d, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// The viewable window titled `cercato` under `da`, or 0.
Window trova(Display* d, Window da, const std::string& cercato) {
    if (titolo(d, da) == cercato && visibile(d, da)) return da;
    Window radice, padre, *figli = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, da, &radice, &padre, &figli, &n)) return 0;
    Window trovata = 0;
    for (unsigned int i = 0; i < n && !trovata; ++i)
        trovata = trova(d, figli[i], cercato);
    if (figli) XFree(figli);
    return trovata;
}

// Handles the X events that have come in, waiting for one at most `ms`; true when a window was mapped.
bool eventi(Display* d, int ms) {
    if (!XPending(d)) {
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, ms);
    }
    bool mappata = false;
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        // A window manager's frame: its client is mapped inside it, so watch it too.
        if (e.type == CreateNotify) XSelectInput(d, e.xcreatewindow.window, SubstructureNotifyMask);
        if (e.type == MapNotify) mappata = true;
    }
    return mappata;
}

// Waits for the window titled `cercato`: looks at the tree at every map, and every 100 ms in case a map
// went by unseen.
Window attendiFinestra(Display* d, const std::string& cercato, double secondi) {
    const auto inizio = Orologio::now();
    auto ultimaVolta = Orologio::time_point();
    bool guarda = true;
    while (msDa(inizio) < secondi * 1000) {
        if (guarda || msDa(ultimaVolta) >= 100) {
            ultimaVolta = Orologio::now();
            if (Window w = trova(d, DefaultRootWindow(d), cercato)) return w;
        }
        guarda = eventi(d, 100);
    }
    return 0;
}

// Whether the rectangle of `w` holds a pixel darker than the list's frame: text is drawn there.
bool testoDisegnato(Display* d, Window w, int x, int y, int larghezza, int altezza) {
    XImage* img = XGetImage(d, w, x, y, unsigned(larghezza), unsigned(altezza), AllPlanes, ZPixmap);
    if (!img) return false;
    bool scuro = false;
    for (int j = 0; j < altezza && !scuro; ++j)
        for (int i = 0; i < larghezza && !scuro; ++i) {
            const unsigned long p = XGetPixel(img, i, j);
            const unsigned long r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            scuro = r + g + b < 3 * 64;
        }
    XDestroyImage(img);
    return scuro;
}

// Windows come and go while the tree is walked: a request about one that has gone fails, and is ignored.
int ignoraErrore(Display*, XErrorEvent*) {
    return 0;
}

int uso() {
    std::fprintf(stderr, "usage: bench_apertura_immagini attendi TITLE SECONDS\n"
                         "       bench_apertura_immagini clic MAIN X Y TITLE LX LY LW LH SECONDS\n");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return uso();
    const std::string modo = argv[1];
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoraErrore);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);

    if (modo == "attendi" && argc == 4) {
        const auto inizio = Orologio::now();
        if (!attendiFinestra(d, argv[2], std::atof(argv[3]))) {
            std::fprintf(stderr, "no window \"%s\"\n", argv[2]);
            return 1;
        }
        std::printf("%.1f\n", msDa(inizio));
        return 0;
    }
    if (modo != "clic" || argc != 11) return uso();

    const double secondi = std::atof(argv[10]);
    const Window principale = attendiFinestra(d, argv[2], secondi);
    if (!principale) {
        std::fprintf(stderr, "no window \"%s\"\n", argv[2]);
        return 1;
    }
    int x, y;
    Window figlio;
    XTranslateCoordinates(d, principale, DefaultRootWindow(d), std::atoi(argv[3]), std::atoi(argv[4]), &x, &y,
                          &figlio);
    XTestFakeMotionEvent(d, -1, x, y, 0);
    XSync(d, False);
    // The pointer settles on the button (its hover look) before the press.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto clic = Orologio::now();
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);

    const std::string cercato = argv[5];
    const Window finestra = attendiFinestra(d, cercato, secondi);
    if (!finestra) {
        std::fprintf(stderr, "no window \"%s\" after the click\n", cercato.c_str());
        return 1;
    }
    const double mappata = msDa(clic);
    // Painting leaves no event to wait on: look every millisecond.
    while (!testoDisegnato(d, finestra, std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8]),
                           std::atoi(argv[9]))) {
        if (msDa(clic) > secondi * 1000) {
            std::fprintf(stderr, "the list of \"%s\" was not drawn\n", cercato.c_str());
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("mapped %.1f drawn %.1f\n", mappata, msDa(clic));
    XCloseDisplay(d);
    return 0;
}
