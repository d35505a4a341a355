/*
 * Plays the robot on a FakePort: each write reaches ricevi() through the port's dopoScrittura
 * hook, which buffers the bytes, cuts whole commands off the front by matching the shape table,
 * records them and sends back the fixed answer, at once or from a single-shot timer. A byte that
 * can start no command is dropped alone, so reading picks up again at the next byte.
 */
#include "RobotFinto.h"

#include <QTimer>

namespace {
// Marks a position of a shape where any byte is accepted.
constexpr int Qualsiasi = -1;

// The commands the robot knows: the first byte and the ones that follow it.
struct Forma {
    char primo;
    QList<int> resto;
};

const QList<Forma>& forme() {
    static const QList<Forma> tabella = {
        {0x01, {}},                                // retry
        {0x03, {0x01, 0x01}},                      // hello
        {0x04, {}},                                // goodbye
        {0x0A, {Qualsiasi, 0x80, Qualsiasi}},      // video setup
        {0x0B, {0xA0, 0x00}},                      // video start
        {0x0C, {}},                                // video stop
        {0x13, {Qualsiasi, Qualsiasi}},            // action
        {0x1B, {0x46}},                            // sensor poll
        {0x1C, {0x67}},                            // watchdog
        {0x1D, {0x84}},                            // watchdog's first poll
        {0x28, {Qualsiasi, Qualsiasi}},            // file open, then as many path bytes as its third says
        {0x29, {Qualsiasi}},                       // file close
        {0x2C, {Qualsiasi, Qualsiasi, Qualsiasi}}, // file read
        {0x2E, {Qualsiasi}},                       // next entry
    };
    return tabella;
}

enum class Esito { Ignoto, Incompleto, Completo };

// Whether `dati` starts with a command, and how long it is.
Esito comandoInTesta(const QByteArray& dati, qsizetype& lunghezza) {
    for (const Forma& f : forme()) {
        // dati is never empty here, since ricevi() calls only with a non-empty buffer.
        if (f.primo != dati[0]) continue;
        const qsizetype fissi = 1 + f.resto.size();
        // Only the bytes already present are checked, so a matching partial command is Incompleto
        // rather than Ignoto: "0A 05" against video setup 0A ? 80 ? compares only the ?, which
        // matches.
        for (qsizetype i = 1; i < qMin(fissi, dati.size()); ++i)
            if (f.resto[i - 1] != Qualsiasi && char(f.resto[i - 1]) != dati[i]) return Esito::Ignoto;
        if (dati.size() < fissi) return Esito::Incompleto;
        // File open carries a path as long as its third byte: 28 aa 05 plus five path bytes is 8
        // bytes.
        lunghezza = f.primo == 0x28 ? fissi + quint8(dati[2]) : fissi;
        return dati.size() < lunghezza ? Esito::Incompleto : Esito::Completo;
    }
    return Esito::Ignoto;
}
} // namespace

RobotFinto::RobotFinto(FakePort* porta) : m_porta(porta) {
    porta->dopoScrittura = [this](const QByteArray& dati) { ricevi(dati); };
}

RobotFinto::~RobotFinto() {
    // Clears the hook so the port never calls a destroyed robot; skipped when the port is already
    // gone.
    if (m_porta) m_porta->dopoScrittura = {};
}

void RobotFinto::ricevi(const QByteArray& dati) {
    m_inSospeso += dati;
    while (!m_inSospeso.isEmpty()) {
        qsizetype lunghezza = 0;
        const Esito esito = comandoInTesta(m_inSospeso, lunghezza);
        // The head command waits for a later write; everything behind it stays buffered too.
        if (esito == Esito::Incompleto) return;
        if (esito == Esito::Ignoto) {
            m_inSospeso.remove(0, 1);
            continue;
        }
        const QByteArray comando = m_inSospeso.left(lunghezza);
        m_inSospeso.remove(0, lunghezza);
        comandi << comando;
        const QByteArray r = risposta(comando);
        // The command is recorded in `comandi` even when muted or when it has no answer.
        if (muto || r.isEmpty()) continue;
        if (ritardoMs == 0)
            invia(comando, r);
        else
            QTimer::singleShot(ritardoMs, this, [this, comando, r] { invia(comando, r); });
    }
}

QByteArray RobotFinto::risposta(const QByteArray& comando) const {
    switch (comando[0]) {
    case 0x01:
        return salutoAlRitento;
    case 0x03:
        return saluto;
    case 0x0A:
    case 0x0B:
    case 0x13:
    case 0x1C:
        // A single 06 byte for action, watchdog, video setup and video start.
        return QByteArray(1, '\x06');
    case 0x1B:
        return rispostaSensori;
    default:
        return {};
    }
}

void RobotFinto::invia(const QByteArray& comando, const QByteArray& risposta) {
    // A port deleted before a delayed answer fires turns the answer into a no-op.
    if (!m_porta) return;
    emit risponde(comando, risposta);
    m_porta->feed(risposta);
}
