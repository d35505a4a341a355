// Keys and mouse as a user gives them, through the XTEST extension: the display takes them for the real
// keyboard's and pointer's, window manager included.
#include "DesktopSchermo.h"

#include <QTest>

// Xlib last: its macros would clash with Qt's headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
// Pointer moves of a drag: enough for the program to follow the pointer as a hand moves it.
constexpr int PassiTrascinamento = 8;
} // namespace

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
    if (!m_sonda) m_sonda = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XDeleteProperty(m_display, m_sonda, atomo("_NET_FRAME_EXTENTS"));
    messaggio(DefaultRootWindow(m_display), m_sonda, "_NET_REQUEST_FRAME_EXTENTS", {},
              SubstructureRedirectMask | SubstructureNotifyMask);
    const bool risposto = QTest::qWaitFor(
        [&] { return proprieta(m_sonda, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4).size() == 4; }, 5000);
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

void SchermoX::clicTitolo(const FinestraX& finestra) {
    if (!m_display) return;
    // The frame's left, right, top and bottom: the title bar is the top.
    const int sopra = int(proprieta(finestra.id, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4).value(2));
    if (sopra <= 0) qFatal("the window \"%s\" has no title bar", qPrintable(finestra.titolo));
    // Left of the middle, clear of the title's buttons at either end.
    clic(QPoint(finestra.area.x() + finestra.area.width() / 3, finestra.area.y() - sopra / 2));
}
