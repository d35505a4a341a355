// The player's timing: a list of 50 lines of mixed kinds played by the real editor on the real serial
// port against the simulated robot. For every line that sends a command, the time between its start and
// the start of the command line before it (on the robot's clock) is compared with the time the list
// specifies between them; prints the median and the worst difference, the drift over the whole run, and
// the program's CPU share while playing. Run by hand (bench/README.md).
#include "FakePort.h"
#include "SimRobot.h"
#include "app/Applicazione.h"
#include "common/GuardedTimer.h"
#include "link/QtSerialPort.h"
#include "movelists/LettoreMosse.h"
#include "movelists/ModelloMosse.h"
#include "movelists/frmEditor.h"
#include "principale/frmPrincipale.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {
qint64 cpuMs() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return qint64(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000 +
           (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000;
}

// Five groups of ten: head LEDs, voice messages, phrases, sounds, base moves, pauses and a repeat.
QStringList lista() {
    QStringList righe;
    for (int g = 1; g <= 5; ++g) {
        righe << QStringLiteral("Testa LED Vd on") << QStringLiteral("Pausa 150")
              << QStringLiteral("Mex %1 play").arg(g) << QStringLiteral("Testa LED Gs off")
              << QStringLiteral("Pausa 80") << QStringLiteral("Suono %1").arg(g)
              << QStringLiteral("Ripeti 1 volta") << QStringLiteral("Frase %1").arg(g)
              << QStringLiteral("Pausa 40") << QStringLiteral("Stop");
    }
    return righe;
}

// The bytes a line's command writes, from the command procedure itself.
QByteArray byteDi(const AzioneRiga& azione) {
    FakePort porta;
    porta.open();
    if (azione.comando) azione.comando(porta);
    return porta.scritti();
}

struct Passo {
    int riga;
    int intervallo;
    QByteArray byte;
};
} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ORVEK_SIM")) qputenv("ORVEK_SIM", ORVEK_SIM_PATH);
    QApplication qapp(argc, argv);
    const QStringList righe = lista();

    // The order of play and the intervals, as the player's rules give them.
    QList<Passo> attesi;
    {
        LettoreMosse lettore;
        int selezionata = -1;
        for (;;) {
            const LettoreMosse::Passo p = lettore.passo(selezionata, righe);
            if (p.fine) break;
            attesi.append({p.riga, p.intervalloMs, byteDi(p.azione)});
            selezionata = p.selezioneDopo;
        }
    }

    SimRobot robot;
    if (!robot.avvia()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(robot.errore()));
        return 1;
    }
    robot.scriviFilePorta(QStringLiteral("3"));
    const QString cartellaPrima = QDir::currentPath();
    int esito = 0;
    {
        Applicazione app(new QtSerialPort);
        app.principale().impostaCartellaProgramma(robot.cartella());
        app.avvia();
        if (!app.principale().connesso()) {
            std::fprintf(stderr, "not connected\n");
            return 1;
        }
        frmEditor* editor = app.editor();
        editor->show();
        editor->modello()->sostituisci(RigheMosse(righe));
        QTest::qWait(1000);
        // The same process connected and idle, for comparison (the simulator's log is read here too).
        QElapsedTimer riposo;
        riposo.start();
        const qint64 cpuRiposo = cpuMs();
        QTest::qWait(10000);
        const double quotaRiposo = 100.0 * double(cpuMs() - cpuRiposo) / double(riposo.elapsed());

        const int da = int(robot.ricevuti().size());
        QElapsedTimer orologio;
        orologio.start();
        const qint64 cpuPrima = cpuMs();
        editor->pulEsegui()->click();
        if (!QTest::qWaitFor([&] { return !editor->listaInEsecuzione(); }, 120000)) {
            std::fprintf(stderr, "the list did not end\n");
            return 1;
        }
        const qint64 durata = orologio.elapsed();
        const qint64 cpu = cpuMs() - cpuPrima;
        QTest::qWait(500);

        // Each command in the robot's log, in order of play.
        const QByteArray ricevuti = robot.ricevuti();
        QList<qint64> inizio; // per step; -1 for steps that send nothing
        int pos = da;
        for (const Passo& p : attesi) {
            if (p.byte.isEmpty()) {
                inizio.append(-1);
                continue;
            }
            const int trovato = int(ricevuti.indexOf(p.byte, pos));
            if (trovato < 0) {
                std::fprintf(stderr, "line %d's command not received\n", p.riga + 1);
                return 1;
            }
            // The time of its first byte: the end of the first occurrence of that byte from here.
            inizio.append(robot.istanti(p.byte.left(1), trovato).value(0, -1));
            pos = trovato + int(p.byte.size());
        }

        std::vector<qint64> scarti;
        qint64 previsto = 0, primo = -1, ultimo = -1, trascorso = 0;
        int precedente = -1;
        for (int i = 0; i < attesi.size(); ++i) {
            if (inizio[i] >= 0) {
                if (precedente >= 0) scarti.push_back(inizio[i] - inizio[precedente] - trascorso);
                if (primo < 0) primo = inizio[i];
                ultimo = inizio[i];
                previsto += precedente >= 0 ? trascorso : 0;
                precedente = i;
                trascorso = 0;
            }
            trascorso += attesi[i].intervallo;
        }
        std::vector<qint64> assoluti;
        for (qint64 s : scarti)
            assoluti.push_back(std::llabs(s));
        std::sort(assoluti.begin(), assoluti.end());
        std::vector<qint64> ordinati = scarti;
        std::sort(ordinati.begin(), ordinati.end());
        const qint64 mediana = ordinati[ordinati.size() / 2];
        std::printf("lines: %lld, steps played: %lld, commands timed: %lld\n", qint64(righe.size()),
                    qint64(attesi.size()), qint64(scarti.size() + 1));
        std::printf("difference per line (ms, late > 0): median %lld, worst %lld (min %lld, max %lld)\n",
                    mediana, assoluti.back(), ordinati.front(), ordinati.back());
        std::printf("drift over the run: %lld ms in %lld ms specified\n", (ultimo - primo) - previsto,
                    previsto);
        std::printf("CPU while playing: %lld ms in %lld ms = %.2f %% of a core\n", cpu, durata,
                    100.0 * double(cpu) / double(durata));
        std::printf("CPU connected and idle: %.2f %% of a core\n", quotaRiposo);
        esito = std::llabs(mediana) <= 20 ? 0 : 2;
    }
    QDir::setCurrent(cartellaPrima);
    return esito;
}
