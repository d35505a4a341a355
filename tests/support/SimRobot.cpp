/*
 * Runs the simulator as a child process and parses its standard output line by line: "ready" ends
 * start-up, "err eco N" advances the echo counter that comanda() waits on, other "err" lines are
 * refused control lines, and "rx"/"tx" lines carry a time and hex bytes of the robot's traffic.
 * Received bytes are joined in one buffer with a parallel list of each byte's time, which
 * istanti(), quante() and the waits search. The other calls need avvia() to have succeeded.
 */
#include "SimRobot.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
// The limit in ms for the process to start, for "ready", and for each echo in comanda().
constexpr int AvvioMs = 10000;
} // namespace

SimRobot::SimRobot(QObject* padre) : QObject(padre) {
    // Standard error goes straight to the test's own, so only standard output is parsed.
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_processo, &QProcess::readyReadStandardOutput, this, &SimRobot::leggiUscita);
}

SimRobot::~SimRobot() {
    if (!inEsecuzione()) return;
    // The end of its input ends the simulator and removes the link.
    m_processo.closeWriteChannel();
    // Three seconds to exit after its input closes, then a kill and three more.
    if (!m_processo.waitForFinished(3000)) {
        m_processo.kill();
        m_processo.waitForFinished(3000);
    }
}

bool SimRobot::avvia(const QStringList& opzioni, int porta) {
    const QString programma = qEnvironmentVariable("ORVEK_SIM");
    if (programma.isEmpty()) {
        m_errore = QStringLiteral("ORVEK_SIM is not set");
        return false;
    }
    // "--dir" folder "--port" number, then the test's options; porta 3 gives "--port 3".
    m_processo.start(programma, QStringList{QStringLiteral("--dir"), cartella(), QStringLiteral("--port"),
                                            QString::number(porta)} +
                                    opzioni);
    if (!m_processo.waitForStarted(AvvioMs)) {
        m_errore = QStringLiteral("%1 did not start: %2").arg(programma, m_processo.errorString());
        return false;
    }
    // Fails when the wait runs out or when the process ended before saying ready.
    if (!QTest::qWaitFor([this] { return m_pronto || !inEsecuzione(); }, AvvioMs) || !m_pronto) {
        m_errore = QStringLiteral("%1 never said ready").arg(programma);
        return false;
    }
    return true;
}

void SimRobot::scriviFilePorta(const QString& testo) const {
    QFile file(QDir(cartella()).filePath(QStringLiteral("Porta COM")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(testo.toLatin1() + "\r\n");
}

void SimRobot::scrivi(const QString& riga) {
    m_processo.write(riga.toLatin1() + '\n');
}

bool SimRobot::comanda(const QString& riga) {
    // Control lines are not acknowledged, but an unknown line comes back as "err ...": once the echo of
    // this marker is back, every line before it has been applied.
    const int eco = ++m_ultimoEco;
    // Taken before sending, so any "err" line that arrives during the wait marks this call as
    // refused.
    const qsizetype rifiutatePrima = m_rifiutate.size();
    scrivi(riga);
    scrivi(QStringLiteral("eco %1").arg(eco));
    // A simulator that ends or never echoes leaves m_ecoVisto below eco, so the result is false.
    return QTest::qWaitFor([&] { return m_ecoVisto >= eco || !inEsecuzione(); }, AvvioMs) &&
           m_ecoVisto >= eco && m_rifiutate.size() == rifiutatePrima;
}

quint16 SimRobot::inRgb565(quint32 colore) {
    // Scales a 0-255 channel to 0..passi with rounding: 255 with 31 steps gives (7905+127)/255 =
    // 31, and 128 gives (3968+127)/255 = 16.
    const auto passo = [](quint32 canale, quint32 passi) { return (canale * passi + 127) / 255; };
    // The low byte (red) goes to bits 11-15, the second (green) to 5-10, the third (blue) to 0-4.
    return quint16(passo(colore & 0xFF, 31) << 11 | passo((colore >> 8) & 0xFF, 63) << 5 |
                   passo((colore >> 16) & 0xFF, 31));
}

bool SimRobot::mostraRettangolo(int colonna, int riga, int larghezza, int altezza,
                                const QList<quint32>& colori) {
    QString comando =
        QStringLiteral("camera rect %1 %2 %3 %4").arg(colonna).arg(riga).arg(larghezza).arg(altezza);
    for (quint32 colore : colori)
        comando += QStringLiteral(" %1").arg(inRgb565(colore), 4, 16, QLatin1Char('0'));
    return comanda(comando);
}

QList<qint64> SimRobot::istanti(const QByteArray& sequenza, int da) const {
    QList<qint64> trovati;
    // Restarting one byte after each match's start also finds overlapping matches.
    for (qsizetype i = m_ricevuti.indexOf(sequenza, da); i >= 0; i = m_ricevuti.indexOf(sequenza, i + 1))
        trovati << m_fineLettura.at(i + sequenza.size() - 1);
    return trovati;
}

bool SimRobot::avviaProgramma(QProcess& programma, const QProcessEnvironment& ambiente,
                              QProcess::ProcessChannelMode canali) {
    const QString originale = qEnvironmentVariable("CORDANE_BIN");
    if (originale.isEmpty()) {
        m_errore = QStringLiteral("CORDANE_BIN is not set");
        return false;
    }
    const QString copia = QDir(cartella()).filePath(QStringLiteral("cordane"));
    // A copy already in the folder is reused rather than copied again.
    if (!QFile::exists(copia) && !QFile::copy(originale, copia)) {
        m_errore = QStringLiteral("cannot copy %1 into %2").arg(originale, cartella());
        return false;
    }
    programma.setWorkingDirectory(QDir::tempPath()); // started from elsewhere, as a launcher would
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(canali);
    programma.start(copia, {});
    if (!programma.waitForStarted(AvvioMs)) {
        m_errore = QStringLiteral("%1 did not start: %2").arg(copia, programma.errorString());
        return false;
    }
    return true;
}

bool SimRobot::attendiRicevuti(const QByteArray& sequenza, int n, int da, int limiteMs) {
    return QTest::qWaitFor([&] { return quante(sequenza, da) >= n; }, limiteMs);
}

bool SimRobot::attendiFine(int limiteMs) {
    return QTest::qWaitFor([this] { return !inEsecuzione(); }, limiteMs);
}

void SimRobot::leggiUscita() {
    while (m_processo.canReadLine()) {
        const QByteArray letta = m_processo.readLine();
        // The log size counts each raw line, newline included, before trimming.
        m_dimensioneLog += letta.size();
        const QByteArray riga = letta.trimmed();
        const QList<QByteArray> parole = riga.split(' ');
        // Splitting an empty line gives one empty word, so first() is valid and the line ends in
        // m_altre.
        const QByteArray& verbo = parole.first();
        if (verbo == "ready") {
            m_pronto = true;
        } else if (verbo == "err" && parole.size() == 3 && parole[1] == "eco") {
            // qMax keeps the highest echo, so a late marker never moves the counter back.
            m_ecoVisto = qMax(m_ecoVisto, parole[2].toInt());
        } else if (verbo == "err") {
            // mid(4) drops "err " and keeps the refused line.
            m_rifiutate << riga.mid(4);
        } else if ((verbo == "rx" || verbo == "tx") && parole.size() >= 2) {
            // The second word is the simulator's ms and the rest is hex: "rx 1500 1b 46" gives
            // 1500 and bytes 1B 46.
            const Lettura lettura{parole[1].toLongLong(), QByteArray::fromHex(parole.mid(2).join())};
            if (verbo == "rx") {
                m_letture << lettura;
                m_ricevuti += lettura.dati;
                // One time per byte keeps m_fineLettura aligned index by index with m_ricevuti.
                for (qsizetype i = 0; i < lettura.dati.size(); ++i)
                    m_fineLettura << lettura.ms;
                emit ricevuto(lettura.dati);
            } else {
                m_inviati << lettura;
                emit inviato(lettura.dati);
            }
        } else {
            m_altre << riga;
        }
    }
}
