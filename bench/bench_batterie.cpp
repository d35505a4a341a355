// Battery messages whose values change every time, pushed through the input processor as fast as it
// takes them: how much memory the program keeps for them and how long each one takes.
//
//   bench_batterie [MESSAGES] [PER_FEED]      # defaults: 100000 1000
//
// The program runs as the tests start it: its start-up in a fresh folder, the main window on an in-memory
// port, connected to a robot that greets and answers every command. Each feed puts PER_FEED messages at
// the port; the next feed follows once the processor has taken them all.
#include "FakePort.h"
#include "app/Applicazione.h"
#include "common/MessageBoxes.h"
#include "principale/frmPrincipale.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// Resident set in kB, from /proc/self/statm (second field, in pages).
long residenteKB() {
    long totale = 0, residente = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &totale, &residente) != 2) residente = 0;
        std::fclose(f);
    }
    return residente * (sysconf(_SC_PAGESIZE) / 1024);
}

// User + system time of the process, in microseconds.
long long tempoCpuUs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000LL + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
}

void scrivi(const QString& percorso, const QByteArray& contenuto) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(percorso));
        std::exit(1);
    }
}

// Message n: the logic and motor levels jump about the whole range, so nearly every message changes
// both bars' widths.
QByteArray messaggio(int n) {
    const char m[] = {0x20, char((n * 97) & 0xFF), char((n * 151 + 128) & 0xFF)};
    return QByteArray(m, 3);
}

struct Banco {
    FakePort* porta;
    frmPrincipale& w;
    int inviati = 0;

    // Feeds `quanti` messages, `perVolta` at a time, each batch once the processor has taken the last.
    void spingi(int quanti, int perVolta) {
        while (quanti > 0) {
            const int n = std::min(quanti, perVolta);
            QByteArray dati;
            dati.reserve(3 * n);
            for (int i = 0; i < n; ++i)
                dati += messaggio(inviati++);
            porta->feed(dati);
            while (porta->waitingCount() > 0 || !w.collegamento().bufferIngresso().isEmpty())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            porta->dimentica(); // the fake keeps every write; that is not the program's memory
            quanti -= n;
        }
    }
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    const int messaggi = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int perVolta = argc > 2 ? std::atoi(argv[2]) : 1000;
    if (messaggi <= 0 || perVolta <= 0) {
        std::fprintf(stderr, "usage: %s [MESSAGES] [PER_FEED]\n", argv[0]);
        return 2;
    }

    // A message box would wait for a user who is not there.
    MessageBoxes::installaRisponditore([](const MessageBoxes::Richiesta& r) -> MessageBoxes::Risposta {
        std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(r.testo));
        std::exit(1);
    });

    QTemporaryDir cartella;
    const QString cartellaPrima = QDir::currentPath();
    scrivi(QDir(cartella.path()).filePath(QStringLiteral("Prog.dat")), "0;00:00:00,no,no,no,no");
    scrivi(QDir(cartella.path()).filePath(QStringLiteral("Porta COM")), "3\r\n");

    auto* porta = new FakePort;
    int esito = 0;
    {
        Applicazione app(porta);
        frmPrincipale& w = app.principale();
        w.impostaCartellaProgramma(cartella.path());
        app.avvia();

        // The robot greets after the hello (its first three bytes) and answers every command after it, the
        // sensor poll included.
        int ricevuti = 0;
        porta->dopoScrittura = [&](const QByteArray& dati) {
            ricevuti += int(dati.size());
            if (ricevuti == 3)
                porta->feed("KK");
            else if (ricevuti > 3)
                porta->feed("\x06");
        };
        w.pulConnetti_Click();
        if (!w.connesso()) {
            std::fprintf(stderr, "the program did not connect to the fake robot\n");
            return 1;
        }

        Banco banco{porta, w};
        // Every level once, so what any value costs the first time is paid before the measure.
        banco.spingi(2 * 256, perVolta);
        const long residentePrima = residenteKB();
        const long long cpuPrima = tempoCpuUs();
        QElapsedTimer orologio;
        orologio.start();
        banco.spingi(messaggi, perVolta);
        const double trascorsoUs = orologio.nsecsElapsed() / 1000.0;
        const long long cpuUs = tempoCpuUs() - cpuPrima;
        const long residenteDopo = residenteKB();

        std::printf("messages            %d (%d per feed)\n", messaggi, perVolta);
        std::printf("RSS before          %ld kB\n", residentePrima);
        std::printf("RSS after           %ld kB\n", residenteDopo);
        std::printf("RSS growth          %ld kB (target < 2048)\n", residenteDopo - residentePrima);
        std::printf("wall time           %.0f ms, %.1f us per message (target < 50)\n", trascorsoUs / 1000,
                    trascorsoUs / messaggi);
        std::printf("CPU time            %.0f ms, %.1f us per message\n", cpuUs / 1000.0,
                    double(cpuUs) / messaggi);
        if (!w.connesso()) {
            std::fprintf(stderr, "the link dropped during the run\n");
            esito = 1;
        }
    }
    QDir::setCurrent(cartellaPrima);
    return esito;
}
