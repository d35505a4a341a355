#include "DesktopSchermo.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

// Xlib last: its macros (None, Bool, Status, KeyPress...) would clash with Qt's headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {
// A window may go between the moment it is listed and the moment it is asked about; Xlib's own handler
// would end the test program for that.
int ignoraErrore(Display*, XErrorEvent*) {
    return 0;
}

// Pointer moves of a drag: enough for the program to follow the pointer as a hand moves it.
constexpr int PassiTrascinamento = 8;

// The display the layer's screen script wrote into CORDANE_SCHERMO's file ("DISPLAY=:N").
QString displayDelloStrato(QString& errore) {
    const QString percorso = qEnvironmentVariable("CORDANE_SCHERMO");
    if (percorso.isEmpty()) {
        errore = QStringLiteral("CORDANE_SCHERMO is not set: run the desktop tests through ctest (ctest -L "
                                "desktop), which starts their screen");
        return {};
    }
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("no screen for the desktop tests (%1: %2)").arg(percorso, file.errorString());
        return {};
    }
    for (const QByteArray& riga : file.readAll().split('\n'))
        if (riga.startsWith("DISPLAY=")) return QString::fromLatin1(riga.mid(8).trimmed());
    errore = QStringLiteral("%1 names no display").arg(percorso);
    return {};
}
} // namespace

SchermoX& SchermoX::istanza() {
    static SchermoX schermo;
    return schermo;
}

SchermoX::SchermoX() {
    m_nome = displayDelloStrato(m_errore);
    m_cartella = QFileInfo(qEnvironmentVariable("CORDANE_SCHERMO")).absolutePath();
    if (m_nome.isEmpty()) return;
    XSetErrorHandler(ignoraErrore);
    m_display = XOpenDisplay(m_nome.toLatin1().constData());
    if (!m_display) {
        m_errore = QStringLiteral("cannot open the display %1").arg(m_nome);
        return;
    }
    // Answers to pings come to the root window with the structure events.
    XSelectInput(m_display, DefaultRootWindow(m_display), StructureNotifyMask);
    int evento, errore, maggiore, minore;
    if (!XTestQueryExtension(m_display, &evento, &errore, &maggiore, &minore)) {
        m_errore = QStringLiteral("the display %1 has no XTEST extension").arg(m_nome);
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

SchermoX::~SchermoX() {
    if (!m_display) return;
    if (m_sonda) XDestroyWindow(m_display, m_sonda);
    XCloseDisplay(m_display);
}

unsigned long SchermoX::atomo(const char* nome) {
    return XInternAtom(m_display, nome, False);
}

QList<unsigned long> SchermoX::elencoGestite() {
    QList<unsigned long> elenco;
    Atom tipo;
    int formato;
    unsigned long quanti, resto;
    unsigned char* dati = nullptr;
    if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), atomo("_NET_CLIENT_LIST"), 0, 4096, False,
                           XA_WINDOW, &tipo, &formato, &quanti, &resto, &dati) == Success &&
        dati) {
        const auto* finestre = reinterpret_cast<const Window*>(dati);
        for (unsigned long i = 0; i < quanti; ++i)
            elenco << finestre[i];
    }
    if (dati) XFree(dati);
    return elenco;
}

QString SchermoX::titolo(unsigned long id) {
    Atom tipo;
    int formato;
    unsigned long quanti, resto;
    unsigned char* dati = nullptr;
    QString testo;
    if (XGetWindowProperty(m_display, id, atomo("_NET_WM_NAME"), 0, 1024, False, atomo("UTF8_STRING"), &tipo,
                           &formato, &quanti, &resto, &dati) == Success &&
        dati) {
        testo = QString::fromUtf8(reinterpret_cast<const char*>(dati), int(quanti));
    } else {
        char* nome = nullptr;
        if (XFetchName(m_display, id, &nome) && nome) {
            testo = QString::fromLatin1(nome);
            XFree(nome);
        }
    }
    if (dati) XFree(dati);
    return testo;
}

qint64 SchermoX::pid(unsigned long id) {
    Atom tipo;
    int formato;
    unsigned long quanti, resto;
    unsigned char* dati = nullptr;
    qint64 valore = 0;
    if (XGetWindowProperty(m_display, id, atomo("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &tipo, &formato,
                           &quanti, &resto, &dati) == Success &&
        dati && quanti == 1)
        valore = qint64(*reinterpret_cast<const unsigned long*>(dati));
    if (dati) XFree(dati);
    return valore;
}

QRect SchermoX::area(unsigned long id) {
    XWindowAttributes attributi;
    if (!XGetWindowAttributes(m_display, id, &attributi)) return {};
    int x = 0, y = 0;
    Window figlia;
    XTranslateCoordinates(m_display, id, DefaultRootWindow(m_display), 0, 0, &x, &y, &figlia);
    return QRect(x, y, attributi.width, attributi.height);
}

QList<FinestraX> SchermoX::finestre(qint64 processo) {
    QList<FinestraX> elenco;
    if (!m_display) return elenco;
    for (unsigned long id : elencoGestite())
        if (processo == 0 || pid(id) == processo) elenco << FinestraX{id, titolo(id), area(id)};
    return elenco;
}

FinestraX SchermoX::attendiFinestra(const QString& cercato, qint64 processo, int limiteMs,
                                    unsigned long tranne) {
    FinestraX trovata;
    // Found or not, the caller tells by the result.
    (void)QTest::qWaitFor(
        [&] {
            for (const FinestraX& f : finestre(processo))
                if (f.titolo == cercato && f.id != tranne) {
                    trovata = f;
                    return true;
                }
            return false;
        },
        limiteMs);
    return trovata;
}

bool SchermoX::gestita(unsigned long id) {
    return m_display && elencoGestite().contains(id);
}

bool SchermoX::attendiScomparsa(unsigned long id, int limiteMs) {
    return QTest::qWaitFor([&] { return !gestita(id); }, limiteMs);
}

unsigned long SchermoX::attiva() {
    if (!m_display) return 0;
    Atom tipo;
    int formato;
    unsigned long quanti, resto;
    unsigned char* dati = nullptr;
    unsigned long id = 0;
    if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), atomo("_NET_ACTIVE_WINDOW"), 0, 1, False,
                           XA_WINDOW, &tipo, &formato, &quanti, &resto, &dati) == Success &&
        dati && quanti == 1)
        id = *reinterpret_cast<const Window*>(dati);
    if (dati) XFree(dati);
    return id;
}

bool SchermoX::attendiAttiva(unsigned long id, int limiteMs) {
    return QTest::qWaitFor([&] { return attiva() == id; }, limiteMs);
}

bool SchermoX::attendiProgramma(unsigned long id, int limiteMs) {
    // A program answers a ping as soon as it reads it, before it handles the input it read with it; the
    // second ping is read only in the program's next pass, once that input has been handled.
    return m_display && ping(id, limiteMs) && ping(id, limiteMs);
}

bool SchermoX::ping(unsigned long id, int limiteMs) {
    const Atom protocolli = atomo("WM_PROTOCOLS");
    const Atom ping = atomo("_NET_WM_PING");
    // The mark goes where a ping carries its time; programs send it back unchanged.
    const long marca = ++m_ping;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = id;
    e.xclient.message_type = protocolli;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(ping);
    e.xclient.data.l[1] = marca;
    e.xclient.data.l[2] = long(id);
    XSendEvent(m_display, id, False, NoEventMask, &e);
    invia();
    // The answer goes to the root window, where this connection listens (see the constructor).
    return QTest::qWaitFor(
        [&] {
            bool risposta = false;
            while (!risposta && XPending(m_display)) {
                XEvent arrivato;
                XNextEvent(m_display, &arrivato);
                risposta = arrivato.type == ClientMessage && arrivato.xclient.message_type == protocolli &&
                           Atom(arrivato.xclient.data.l[0]) == ping && arrivato.xclient.data.l[1] == marca;
            }
            return risposta;
        },
        limiteMs);
}

bool SchermoX::attendiMenu(qint64 processo, int limiteMs) {
    if (!m_display) return false;
    const Atom tipoFinestra = atomo("_NET_WM_WINDOW_TYPE");
    const QList<Atom> tipiMenu{atomo("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"),
                               atomo("_NET_WM_WINDOW_TYPE_POPUP_MENU")};
    const auto eMenu = [&](Window id) {
        Atom tipo;
        int formato;
        unsigned long quanti, resto;
        unsigned char* dati = nullptr;
        bool menu = false;
        if (XGetWindowProperty(m_display, id, tipoFinestra, 0, 16, False, XA_ATOM, &tipo, &formato, &quanti,
                               &resto, &dati) == Success &&
            dati) {
            const auto* tipi = reinterpret_cast<const Atom*>(dati);
            for (unsigned long i = 0; i < quanti; ++i)
                menu = menu || tipiMenu.contains(tipi[i]);
        }
        if (dati) XFree(dati);
        return menu;
    };
    return QTest::qWaitFor(
        [&] {
            Window radice, genitore;
            Window* figlie = nullptr;
            unsigned int quante = 0;
            bool trovato = false;
            if (XQueryTree(m_display, DefaultRootWindow(m_display), &radice, &genitore, &figlie, &quante)) {
                for (unsigned int i = 0; i < quante && !trovato; ++i) {
                    XWindowAttributes a;
                    trovato = XGetWindowAttributes(m_display, figlie[i], &a) && a.map_state == IsViewable &&
                              a.override_redirect && pid(figlie[i]) == processo && eMenu(figlie[i]);
                }
            }
            if (figlie) XFree(figlie);
            return trovato;
        },
        limiteMs);
}

QString SchermoX::descrivi(qint64 processo) {
    QStringList titoli;
    const unsigned long attivaOra = attiva();
    for (const FinestraX& f : finestre(processo))
        titoli << QStringLiteral("\"%1\"%2")
                      .arg(f.titolo, f.id == attivaOra ? QStringLiteral(" (active)") : QString());
    return QStringLiteral("windows on the screen: ") +
           (titoli.isEmpty() ? QStringLiteral("none") : titoli.join(QStringLiteral(", ")));
}

void SchermoX::invia() {
    XFlush(m_display);
}

unsigned int SchermoX::codice(const char* tasto) {
    const KeySym simbolo = XStringToKeysym(tasto);
    const unsigned int c = simbolo == NoSymbol ? 0 : XKeysymToKeycode(m_display, simbolo);
    if (c == 0) qFatal("no key for \"%s\" on the display", tasto);
    return c;
}

void SchermoX::chiave(unsigned int c, bool giu, int ritardoMs) {
    XTestFakeKeyEvent(m_display, c, giu ? True : False, ritardoMs);
}

void SchermoX::premi(const char* tasto, int ritardoMs) {
    if (!m_display) return;
    chiave(codice(tasto), true, ritardoMs);
    invia();
}

void SchermoX::rilascia(const char* tasto, int ritardoMs) {
    if (!m_display) return;
    chiave(codice(tasto), false, ritardoMs);
    invia();
}

void SchermoX::tasto(const char* tasto) {
    premi(tasto);
    rilascia(tasto);
}

void SchermoX::tastoCon(const char* modificatore, const char* tasto) {
    premi(modificatore);
    this->tasto(tasto);
    rilascia(modificatore);
}

void SchermoX::scrivi(const QString& testo) {
    if (!m_display) return;
    const unsigned int maiuscole = codice("Shift_L");
    for (const QChar carattere : testo) {
        const ushort u = carattere.unicode();
        if (u < 0x20 || u > 0x7E) qFatal("cannot type the character U+%04X", u);
        // Printable ASCII characters are their own key symbols.
        const KeySym simbolo = u;
        const KeyCode c = XKeysymToKeycode(m_display, simbolo);
        if (c == 0) qFatal("no key types '%c' on the display", char(u));
        const bool conMaiuscole = XkbKeycodeToKeysym(m_display, c, 0, 0) != simbolo;
        if (conMaiuscole) chiave(maiuscole, true);
        chiave(c, true);
        chiave(c, false);
        if (conMaiuscole) chiave(maiuscole, false);
    }
    invia();
}

void SchermoX::clicTitolo(const FinestraX& finestra) {
    if (!m_display) return;
    Atom tipo;
    int formato;
    unsigned long quanti, resto;
    unsigned char* dati = nullptr;
    int sopra = 0;
    if (XGetWindowProperty(m_display, finestra.id, atomo("_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL,
                           &tipo, &formato, &quanti, &resto, &dati) == Success &&
        dati && quanti == 4)
        sopra = int(reinterpret_cast<const long*>(dati)[2]); // left, right, top, bottom
    if (dati) XFree(dati);
    if (sopra <= 0) qFatal("the window \"%s\" has no title bar", qPrintable(finestra.titolo));
    // Left of the middle, clear of the title's buttons at either end.
    clic(QPoint(finestra.area.x() + finestra.area.width() / 3, finestra.area.y() - sopra / 2));
}

int SchermoX::ritardoRipetizioneMs() {
    unsigned int ritardo = 0, intervallo = 0;
    if (m_display) XkbGetAutoRepeatRate(m_display, XkbUseCoreKbd, &ritardo, &intervallo);
    return int(ritardo);
}

int SchermoX::intervalloRipetizioneMs() {
    unsigned int ritardo = 0, intervallo = 0;
    if (m_display) XkbGetAutoRepeatRate(m_display, XkbUseCoreKbd, &ritardo, &intervallo);
    return int(intervallo);
}

bool SchermoX::attendiGestore() {
    // The window manager handles its events in order: once it has answered a request for the frame of a
    // window that is never shown, it has handled (and passed on) every button press before it.
    const Atom estensioni = atomo("_NET_FRAME_EXTENTS");
    if (!m_sonda) m_sonda = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XDeleteProperty(m_display, m_sonda, estensioni);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = m_sonda;
    e.xclient.message_type = atomo("_NET_REQUEST_FRAME_EXTENTS");
    e.xclient.format = 32;
    XSendEvent(m_display, DefaultRootWindow(m_display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    invia();
    const bool risposto = QTest::qWaitFor(
        [&] {
            Atom tipo;
            int formato;
            unsigned long quanti, resto;
            unsigned char* dati = nullptr;
            const bool c = XGetWindowProperty(m_display, m_sonda, estensioni, 0, 4, False, XA_CARDINAL, &tipo,
                                              &formato, &quanti, &resto, &dati) == Success &&
                           dati && quanti == 4;
            if (dati) XFree(dati);
            return c;
        },
        5000);
    if (!risposto) qWarning("the window manager did not answer");
    return risposto;
}

void SchermoX::muovi(QPoint punto) {
    if (!m_display) return;
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), punto.x(), punto.y(), 0);
    invia();
}

void SchermoX::pulsante(bool giu) {
    XTestFakeButtonEvent(m_display, 1, giu ? True : False, 0);
}

void SchermoX::clic(QPoint punto) {
    if (!m_display) return;
    muovi(punto);
    pulsante(true);
    pulsante(false);
    invia();
    attendiGestore();
}

void SchermoX::doppioClic(QPoint punto) {
    if (!m_display) return;
    muovi(punto);
    for (int i = 0; i < 2; ++i) {
        pulsante(true);
        pulsante(false);
    }
    invia();
    attendiGestore();
}

void SchermoX::trascina(QPoint da, QPoint a) {
    if (!m_display) return;
    muovi(da);
    pulsante(true);
    for (int passo = 1; passo <= PassiTrascinamento; ++passo)
        XTestFakeMotionEvent(m_display, DefaultScreen(m_display),
                             da.x() + (a.x() - da.x()) * passo / PassiTrascinamento,
                             da.y() + (a.y() - da.y()) * passo / PassiTrascinamento, 0);
    pulsante(false);
    invia();
    attendiGestore();
}

QImage SchermoX::cattura(const QRect& rettangolo) {
    QImage immagine(rettangolo.size(), QImage::Format_RGB32);
    immagine.fill(Qt::black);
    if (!m_display || rettangolo.isEmpty()) return immagine;
    XImage* x = XGetImage(m_display, DefaultRootWindow(m_display), rettangolo.x(), rettangolo.y(),
                          unsigned(rettangolo.width()), unsigned(rettangolo.height()), AllPlanes, ZPixmap);
    if (!x) return immagine;
    // Each channel from its mask, so the depth and order of the screen do not matter.
    const auto canale = [](unsigned long pixel, unsigned long maschera) {
        if (!maschera) return 0;
        int spostamento = 0;
        while (!((maschera >> spostamento) & 1))
            ++spostamento;
        const unsigned long massimo = maschera >> spostamento;
        return int(((pixel & maschera) >> spostamento) * 255 / massimo);
    };
    for (int riga = 0; riga < rettangolo.height(); ++riga)
        for (int colonna = 0; colonna < rettangolo.width(); ++colonna) {
            const unsigned long p = XGetPixel(x, colonna, riga);
            immagine.setPixel(
                colonna, riga,
                qRgb(canale(p, x->red_mask), canale(p, x->green_mask), canale(p, x->blue_mask)));
        }
    XDestroyImage(x);
    return immagine;
}

QString SchermoX::salva(const QString& nome) {
    if (!m_display) return {};
    const QString percorso = m_cartella + QLatin1Char('/') + nome + QStringLiteral(".png");
    Screen* schermo = DefaultScreenOfDisplay(m_display);
    return cattura(QRect(0, 0, WidthOfScreen(schermo), HeightOfScreen(schermo))).save(percorso) ? percorso
                                                                                                : QString();
}

QPoint puntoProgettato(const FinestraX& finestra, QPoint punto, int altezzaProgettata) {
    const int sopra = altezzaProgettata > 0 ? finestra.area.height() - altezzaProgettata : 0;
    return finestra.area.topLeft() + QPoint(0, sopra) + punto;
}

QPoint centroControllo(const FinestraX& finestra, const QRect& controllo, int altezzaProgettata) {
    return puntoProgettato(finestra, controllo.center(), altezzaProgettata);
}
