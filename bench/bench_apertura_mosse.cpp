// Opening and saving large move lists in the real program, on the desktop tests' screen (a virtual X
// display with its window manager), connected to the simulated robot whose sensor polls go on meanwhile.
// For each case: the editor opened from the toolbar, File > Apri, the file's path typed into the dialog;
// from its Enter until the list shows its first line (a pixel of the list's text colour), the largest gap
// between two sensor polls at the robot over that time, the program's resident set before and after; then
// File > Salva of the same list: until the file is replaced, and the largest poll gap meanwhile; the
// program's peak resident set (VmHWM) after each.
//
//   bench_apertura_mosse [--giri N] CASE...
//   CASE: a number of typical lines, "vuoteN" (N lines, all empty but the first), or "riga4mb" (one 4 MB
//   line)
//
// Needs CORDANE_SCHERMO, CORDANE_BIN and ORVEK_SIM as the desktop tests have them (bench/apertura_mosse.sh
// sets them). Run by hand (bench/README.md).
#include "DesktopProgramma.h"
#include "Hex.h"
#include "common/Twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace {
constexpr int LimiteMs = 600000;
const int AltezzaEditor = twipsInPixel(7530);
const QByteArray Interrogazione = hex("1B 46");
enum Menu { File };
constexpr int VoceApri = 2, VoceSalva = 3;

// The lines of a case: typical lines in turn, empty lines (2 bytes each) after a first one that shows, or
// one line of 4 MB.
QByteArray contenuto(const QString& caso) {
    if (caso == QLatin1String("riga4mb")) return " 0 \r\nProgramma C:\\" + QByteArray(4 << 20, 'x') + "\r\n";
    if (caso.startsWith(QLatin1String("vuote"))) {
        const qsizetype n = caso.mid(5).toLongLong();
        return " " + QByteArray::number(n - 1) + " \r\nAvanti veloce\r\n" +
               QByteArray("\r\n").repeated(n - 1);
    }
    const int n = caso.toInt();
    static const char* const Tipiche[] = {"Avanti veloce",  "Testa LED Vd on", "Pausa 1500", "Frase 12",
                                          "Testa destra 2", "Mex 3 play",      "Foto",       "Stop"};
    QByteArray dati = " " + QByteArray::number(n - 1) + " \r\n";
    dati.reserve(dati.size() + qsizetype(n) * 16);
    for (int i = 0; i < n; ++i)
        dati.append(Tipiche[i % 8]).append("\r\n");
    return dati;
}

// A field of /proc/PID/status in kB: VmRSS (resident now) or VmHWM (the most it ever was).
qint64 statoKb(qint64 pid, const QByteArray& campo = "VmRSS:") {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith(campo)) return riga.mid(campo.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Waits, handling the simulator's output meanwhile, until `fatto` or the limit; the ms it took, -1 then.
template <typename F> double attendi(F fatto) {
    QElapsedTimer t;
    t.start();
    while (!fatto()) {
        if (t.elapsed() > LimiteMs) return -1;
        QTest::qWait(1);
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// Whether the list shows text: a pixel of its yellow text colour on its dark red background.
bool testoNellaLista(SchermoX& schermo, const FinestraX& editor) {
    const QPoint alto = puntoProgettato(editor, QPoint(twipsInPixel(300), twipsInPixel(300)), AltezzaEditor);
    const QImage img = schermo.cattura(QRect(alto, QSize(twipsInPixel(1755), twipsInPixel(6510))));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) > 150 && qBlue(p) < 80) return true;
        }
    return false;
}

// The largest gap between two sensor polls, from the last one before byte `da` to the last one so far.
qint64 pausaMassima(const SimRobot& robot, int da) {
    const QList<qint64> tutte = robot.istanti(Interrogazione);
    const qsizetype dopo = robot.istanti(Interrogazione, da).size();
    qint64 massima = 0;
    for (qsizetype i = std::max<qsizetype>(1, tutte.size() - dopo); i < tutte.size(); ++i)
        massima = std::max(massima, tutte[i] - tutte[i - 1]);
    return massima;
}

ino_t inode(const QString& percorso) {
    struct stat s {};
    return ::stat(QFile::encodeName(percorso).constData(), &s) == 0 ? s.st_ino : 0;
}

bool misura(const QString& caso) {
    ProgrammaSulDesktop p;
    if (!p.avvia()) {
        std::fprintf(stderr, "%s\n", qPrintable(p.errore()));
        return false;
    }
    const QString nome = QStringLiteral("lista.zvm");
    const QByteArray dati = contenuto(caso);
    p.scrivi(nome, dati);
    p.clicBarra(5);
    const FinestraX editor = p.attendi(QStringLiteral("Tarsel"));
    if (!editor.valida() || !p.attendiAttiva(editor) ||
        !p.scegliNelMenu(editor, AltezzaEditor, File, VoceApri)) {
        std::fprintf(stderr, "no editor or menu: %s\n", qPrintable(p.finestre()));
        return false;
    }
    const FinestraX dialogo = p.attendi(QStringLiteral("Apri"));
    if (!dialogo.valida() || !p.attendiAttiva(dialogo)) {
        std::fprintf(stderr, "no open dialog: %s\n", qPrintable(p.finestre()));
        return false;
    }
    p.schermo.scrivi(p.file(nome));
    QTest::qWait(300); // the name box settles (its completion) before Enter
    const qint64 rssPrima = statoKb(p.pid());
    int da = p.ricevutiFinora();
    p.schermo.tasto("Return");
    const double aperta = attendi([&] { return testoNellaLista(p.schermo, editor); });
    if (aperta < 0) {
        std::fprintf(stderr, "the list was not shown\n");
        return false;
    }
    QTest::qWait(1000);
    const qint64 pausaApertura = pausaMassima(p.robot, da);
    const qint64 rssDopo = statoKb(p.pid());
    const qint64 piccoApertura = statoKb(p.pid(), "VmHWM:");

    const ino_t prima = inode(p.file(nome));
    da = p.ricevutiFinora();
    // File > Salva, clicked and walked to without waiting for the program to answer: one busy drawing
    // takes the click and the keys in their order once it gets to them.
    if (!p.schermo.attendiAttiva(editor.id, LimiteMs)) {
        std::fprintf(stderr, "the editor is not active: %s\n", qPrintable(p.finestre()));
        return false;
    }
    p.schermo.clic(editor.area.topLeft() + QPoint(12, (editor.area.height() - AltezzaEditor) / 2));
    QTest::qWait(300);
    for (int i = 0; i < VoceSalva; ++i)
        p.schermo.tasto("Down");
    p.schermo.tasto("Return");
    const double salvata = attendi([&] { return inode(p.file(nome)) != prima; });
    QTest::qWait(1000);
    const qint64 pausaSalvataggio = pausaMassima(p.robot, da);
    const qint64 piccoSalvataggio = statoKb(p.pid(), "VmHWM:");
    const bool uguale = p.leggi(nome) == dati;

    QElapsedTimer fine;
    fine.start();
    const bool finito = p.ferma();
    std::printf("%-13s %8.1f %10.0f %10lld %9.1f %9.1f %9.1f %10.0f %10lld %9.1f %6s %8lld%s\n",
                qPrintable(caso), double(dati.size()) / 1048576, aperta, qlonglong(pausaApertura),
                double(rssPrima) / 1024, double(rssDopo) / 1024, double(piccoApertura) / 1024, salvata,
                qlonglong(pausaSalvataggio), double(piccoSalvataggio) / 1024, uguale ? "same" : "DIFF",
                qlonglong(fine.elapsed()), finito ? "" : qPrintable(QStringLiteral(" (") + p.errore() + ")"));
    std::fflush(stdout);
    return true;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList casi = app.arguments().mid(1);
    int giri = 1;
    if (casi.size() >= 2 && casi[0] == QLatin1String("--giri")) {
        giri = casi[1].toInt();
        casi = casi.mid(2);
    }
    if (casi.isEmpty() || giri < 1) {
        std::fprintf(stderr,
                     "usage: bench_apertura_mosse [--giri N] CASE...   (CASE: lines, vuoteN or riga4mb)\n");
        return 2;
    }
    std::printf("%-13s %8s %10s %10s %9s %9s %9s %10s %10s %9s %6s %8s\n", "case", "file_MB", "open_ms",
                "poll_gap", "RSS0_MB", "RSS1_MB", "peak_MB", "save_ms", "poll_gap", "peak_MB", "file",
                "end_ms");
    int esito = 0;
    for (const QString& caso : casi)
        for (int g = 0; g < giri; ++g)
            if (!misura(caso)) esito = 1;
    return esito;
}
