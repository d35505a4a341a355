// The display and its windows: which there are, where, which is active, what they show; and the waits on
// them and on the program that owns them. (Keys and mouse: DesktopSchermo_Input.cpp.)
#include "DesktopSchermo.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

// Xlib last: its macros (None, Bool, Status, KeyPress...) would clash with Qt's headers.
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
    int evento, errore, maggiore, minore;
    if (!XTestQueryExtension(m_display, &evento, &errore, &maggiore, &minore)) {
        m_errore = QStringLiteral("the display %1 has no XTEST extension").arg(m_nome);
        XCloseDisplay(m_display);
        m_display = nullptr;
        return;
    }
    // Answers to pings come to the root window with its structure events.
    XSelectInput(m_display, DefaultRootWindow(m_display), StructureNotifyMask);
}

SchermoX::~SchermoX() {
    if (!m_display) return;
    if (m_sonda) XDestroyWindow(m_display, m_sonda);
    XCloseDisplay(m_display);
}

void SchermoX::invia() {
    XFlush(m_display);
}

unsigned long SchermoX::atomo(const char* nome) {
    return XInternAtom(m_display, nome, False);
}

QList<unsigned long> SchermoX::proprieta(unsigned long finestra, const char* nome, unsigned long tipo,
                                         long quanti) {
    QList<unsigned long> valori;
    Atom tipoLetto;
    int formato;
    unsigned long letti, resto;
    unsigned char* dati = nullptr;
    if (XGetWindowProperty(m_display, finestra, atomo(nome), 0, quanti, False, tipo, &tipoLetto, &formato,
                           &letti, &resto, &dati) == Success &&
        dati && formato == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* elementi = reinterpret_cast<const unsigned long*>(dati);
        for (unsigned long i = 0; i < letti; ++i)
            valori << elementi[i];
    }
    if (dati) XFree(dati);
    return valori;
}

void SchermoX::messaggio(unsigned long destinazione, unsigned long finestra, const char* tipo,
                         const QList<long>& dati, long maschera) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = finestra;
    e.xclient.message_type = atomo(tipo);
    e.xclient.format = 32;
    for (int i = 0; i < dati.size() && i < 5; ++i)
        e.xclient.data.l[i] = dati[i];
    XSendEvent(m_display, destinazione, False, maschera, &e);
    invia();
}

QList<unsigned long> SchermoX::elencoGestite() {
    return proprieta(DefaultRootWindow(m_display), "_NET_CLIENT_LIST", XA_WINDOW, 4096);
}

QString SchermoX::titolo(unsigned long id) {
    Atom tipo;
    int formato;
    unsigned long quanti, resto;
    unsigned char* dati = nullptr;
    QString testo;
    if (XGetWindowProperty(m_display, id, atomo("_NET_WM_NAME"), 0, 1024, False, atomo("UTF8_STRING"), &tipo,
                           &formato, &quanti, &resto, &dati) == Success &&
        dati)
        testo = QString::fromUtf8(reinterpret_cast<const char*>(dati), int(quanti));
    if (dati) XFree(dati);
    return testo;
}

qint64 SchermoX::pid(unsigned long id) {
    return qint64(proprieta(id, "_NET_WM_PID", XA_CARDINAL).value(0));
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
    return m_display ? proprieta(DefaultRootWindow(m_display), "_NET_ACTIVE_WINDOW", XA_WINDOW).value(0) : 0;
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
    // The mark goes where a ping carries its time; programs send it back unchanged, to the root window.
    const long marca = ++m_ping;
    messaggio(id, id, "WM_PROTOCOLS", {long(ping), marca, long(id)}, NoEventMask);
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
    // A menu shown again after its window was made anew (after a file dialog typed into) carries only the
    // normal type: any override-redirect window of the program but a tooltip counts.
    return attendiComparsa(processo,
                           {atomo("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"),
                            atomo("_NET_WM_WINDOW_TYPE_POPUP_MENU"), atomo("_NET_WM_WINDOW_TYPE_NORMAL")},
                           limiteMs)
        .isValid();
}

QRect SchermoX::attendiSuggerimento(qint64 processo, int limiteMs) {
    if (!m_display) return {};
    return attendiComparsa(processo, {atomo("_NET_WM_WINDOW_TYPE_TOOLTIP")}, limiteMs);
}

QRect SchermoX::attendiComparsa(qint64 processo, const QList<unsigned long>& tipi, int limiteMs) {
    const auto visibile = [&](Window id) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_display, id, &a) || a.map_state != IsViewable || !a.override_redirect ||
            pid(id) != processo)
            return false;
        for (unsigned long tipo : proprieta(id, "_NET_WM_WINDOW_TYPE", XA_ATOM, 16))
            if (tipi.contains(tipo)) return true;
        return false;
    };
    QRect trovata;
    // Found or not, the caller tells by the result.
    (void)QTest::qWaitFor(
        [&] {
            Window radice, genitore;
            Window* figlie = nullptr;
            unsigned int quante = 0;
            if (XQueryTree(m_display, DefaultRootWindow(m_display), &radice, &genitore, &figlie, &quante))
                for (unsigned int i = 0; i < quante && !trovata.isValid(); ++i)
                    if (visibile(figlie[i])) trovata = area(figlie[i]);
            if (figlie) XFree(figlie);
            return trovata.isValid();
        },
        limiteMs);
    return trovata;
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
