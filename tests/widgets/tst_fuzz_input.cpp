// Random byte streams through the input processor, in random pieces: it must never lose its place,
// never hold more than it was given, hand over exactly what a plain walk over the stream finds, and
// drain once every message it started is complete.
#include "FakePort.h"
#include "FinestreFinte.h"
#include "Hex.h"
#include "common/GuardedTimer.h"
#include "common/Waits.h"
#include "principale/frmPrincipale.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <iterator>
#include <vector>

namespace {
QString impronta(const QByteArray& b) {
    return QString::number(qHash(b, 0), 16);
}

// Turns the event loop until the condition holds or the time is up. Unlike QTRY it does not pause
// between turns, so the pieces follow each other as fast as the processor takes them.
bool finoA(const std::function<bool()>& condizione, int limiteMs) {
    QDeadlineTimer scadenza(limiteMs);
    QTimer sveglia; // a turn at least this often, so the deadline is seen
    sveglia.start(50);
    while (!condizione()) {
        if (scadenza.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A plain walk over a stream by the message layouts: the hand-overs that the complete messages cause
// and where each message starts.
struct Lettura {
    QStringList consegne;
    // inizio[i]: a message starts at byte i (or i is the end of the last one).
    std::vector<bool> inizio;
    // Bytes taken by complete messages, and the bytes that complete the pending one when they are zeros.
    int completi = 0;
    int mancanti = 0;
};

int classe(int v) {
    return v <= 50 ? 0 : v <= 100 ? 1 : v <= 150 ? 2 : v <= 200 ? 3 : 4;
}

QString arg(int a) {
    return QString::number(a);
}

// `canale`: the channel a download waits for data on, -1 for none; other file data is a stray byte.
Lettura leggi(const QByteArray& s, bool esploratore, bool camera, int canale) {
    static const QHash<int, int> fisse = {{0x0D, 161}, {0x1F, 2}, {0x20, 3}, {0x21, 4}, {0x2A, 3}};
    Lettura l;
    l.inizio.assign(s.size() + 1, false);
    int p = 0;
    while (p < s.size()) {
        l.inizio[p] = true;
        const int resto = int(s.size()) - p;
        // Header bytes not yet there count as the zeros that will complete them.
        auto h = [&](int k) { return k < resto ? int(static_cast<unsigned char>(s[p + k])) : 0; };
        const int tipo = h(0);
        int lunghezza = fisse.value(tipo, 1);
        if (tipo == 0x2D && canale >= 0 && h(1) == canale)
            lunghezza = (h(2) | (h(3) << 8)) + 5;
        else if (tipo == 0x2F)
            lunghezza = h(3) + 5;
        if (lunghezza > resto) {
            l.mancanti = lunghezza - resto;
            break;
        }
        const QByteArray dati = s.mid(p + 4, lunghezza - 5);
        if (tipo == 0x0D && camera)
            l.consegne << "R " + impronta(s.mid(p + 1, 160));
        else if (tipo == 0x1F)
            l.consegne << "V Temperatura:" + arg(h(1));
        else if (tipo == 0x20)
            l.consegne << "V Batterie:" + arg(classe(h(1))) + arg(classe(h(2)));
        else if (tipo == 0x21)
            l.consegne << "V Ultrasuoni:" + arg(h(1) != 0) + arg(h(2) != 0) + arg(h(3) != 0);
        else if (tipo == 0x2A && esploratore && h(2) != 4)
            l.consegne << "S " + arg(h(1)) + " " + arg(h(2));
        else if (tipo == 0x2D && lunghezza > 1)
            l.consegne << "D " + arg(h(1)) + " " + arg(dati.size()) + " " + impronta(dati);
        else if (tipo == 0x2F && esploratore)
            l.consegne << "E " + arg(h(1)) + " " + arg(h(2)) + " " + mostraHex(dati);
        p += lunghezza;
    }
    l.completi = p;
    if (l.mancanti == 0) l.inizio[p] = true;
    return l;
}

// A stream of a few KB: mostly well-formed messages, with random bytes, unknown types and messages cut
// short (whose missing bytes are then taken from what follows). File data comes mostly on `canale`.
QByteArray flusso(QRandomGenerator& caso, int canale) {
    auto byte = [&] { return char(caso.bounded(256)); };
    // Payload bytes. Once the stream is out of step they are read as types, and a stray file-data type
    // with a random length would swallow the rest of the stream; so the long-message types are rare here.
    auto carico = [&](int n) {
        QByteArray b(n, Qt::Uninitialized);
        for (char& c : b) {
            do
                c = byte();
            while ((c == 0x0D || c == 0x2D || c == 0x2F) && caso.bounded(8) != 0);
        }
        return b;
    };
    auto lunghezza16 = [](int n) { return QByteArray(1, char(n & 0xFF)) + char(n >> 8); };
    auto sensore = [&] { return char(caso.bounded(3) == 0 ? caso.bounded(256) : caso.bounded(2)); };
    auto datiFile = [&](int n, int presenti) {
        const char numFile = canale >= 0 && caso.bounded(4) != 0 ? char(canale) : byte();
        return char(0x2D) + QByteArray(1, numFile) + lunghezza16(n) + carico(presenti);
    };
    auto voce = [&](int n) {
        return char(0x2F) + QByteArray(1, byte()) + char(caso.bounded(1, 3)) + char(n) + carico(n + 1);
    };
    const std::function<QByteArray()> messaggi[] = {
        [&] { return char(0x1F) + QByteArray(1, char(caso.bounded(40))); },
        [&] { return char(0x1F) + QByteArray(1, byte()); },
        [&] { return char(0x20) + carico(2); },
        [&] { return QByteArray(1, char(0x21)) + sensore() + sensore() + sensore(); },
        [&] { return char(0x2A) + QByteArray(1, byte()) + char(caso.bounded(6)); },
        [&] {
            const int n = caso.bounded(3) == 0 ? 0 : caso.bounded(300);
            return datiFile(n, n + 1);
        },
        [&] { return voce(caso.bounded(40)); },
        [&] { return char(0x0D) + carico(160); },
        [&] { return QByteArray(1, char(0x7E)); },
        // Cut short: what follows makes up the rest.
        [&] {
            const int n = caso.bounded(500);
            return datiFile(n, caso.bounded(n + 1));
        },
        [&] { return char(0x2F) + carico(caso.bounded(4)); },
        [&] { return char(0x0D) + carico(caso.bounded(160)); },
        [&] { return QByteArray(1, "\x1F\x20\x21\x2A\x2D\x2F"[caso.bounded(6)]); },
        // Noise.
        [&] { return carico(caso.bounded(1, 20)); },
    };
    QByteArray s;
    const int lunghezza = caso.bounded(1000, 6000);
    while (s.size() < lunghezza)
        s += messaggi[caso.bounded(int(std::size(messaggi)))]();
    // Half of the streams end inside a long file-data message, announcing up to 65535 bytes.
    if (caso.bounded(2) == 0) {
        const int n = caso.bounded(65536);
        s += datiFile(n, caso.bounded(qMin(n, 2000) + 1));
    }
    return s;
}
} // namespace

class TestFuzzInput : public QObject {
    Q_OBJECT
private slots:
    void flussiCasuali_data();
    void flussiCasuali();
};

void TestFuzzInput::flussiCasuali_data() {
    QTest::addColumn<quint32>("seme");
    for (quint32 seme = 1; seme <= 100; ++seme)
        QTest::addRow("seed %u", seme) << seme;
}

void TestFuzzInput::flussiCasuali() {
    QFETCH(quint32, seme);
    QRandomGenerator caso(seme);
    const bool esploratore = caso.bounded(2) == 1;
    const bool camera = caso.bounded(2) == 1;
    const int canale = caso.bounded(3) == 0 ? -1 : caso.bounded(1, 10);

    // The stream, then zeros that complete whatever message it leaves pending, then a few more
    // (each zero alone is a message of its own).
    QByteArray tutto = flusso(caso, canale);
    const int lunghezzaFlusso = int(tutto.size());
    tutto += QByteArray(leggi(tutto, esploratore, camera, canale).mancanti + caso.bounded(1, 4), '\0');
    const Lettura attesa = leggi(tutto, esploratore, camera, canale);
    QCOMPARE(attesa.mancanti, 0);
    QCOMPARE(attesa.completi, int(tutto.size()));

    auto* porta = new FakePort;
    frmPrincipale w(porta);
    QStringList consegne;
    FinestreFinte f;
    f.processore.stato = [] { return FinestraProcessore::Stato::Avviato; };
    f.processore.verifica = [&](const QString& t) { consegne << QStringLiteral("V ") + t; };
    f.esploratore.aperto = [&] { return esploratore; };
    f.esploratore.canale = [&] { return canale; };
    f.esploratore.stato = [&](int n, int s) { consegne << QStringLiteral("S %1 %2").arg(n).arg(s); };
    f.esploratore.dati = [&](int n, const QByteArray& d) {
        consegne << QStringLiteral("D %1 %2 %3").arg(n).arg(d.size()).arg(impronta(d));
    };
    f.esploratore.elenco = [&](int n, int t, const QByteArray& nome) {
        consegne << QStringLiteral("E %1 %2 %3").arg(n).arg(t).arg(mostraHex(nome));
    };
    f.camera.riga = [&](const QByteArray& r) {
        // Up to 161 bytes after the type byte, depending on what has arrived behind the row.
        consegne << (r.size() == 160 || r.size() == 161 ? QStringLiteral("R ") + impronta(r.left(160))
                                                        : QStringLiteral("R of %1 bytes").arg(r.size()));
    };
    f.installa(w);
    w.impostaModoCamera(camera);
    porta->open();
    w.tmrElabInput()->setEnabled(true);

    // Pieces are fed from the event loop, so they also arrive while the processor waits in place.
    int dati = 0;
    QString guasto;
    QElapsedTimer inAttesaDa; // how long the processor has been waiting in place
    inAttesaDa.start();
    QElapsedTimer ultimoGiro; // since the processor last finished a tick
    ultimoGiro.start();
    connect(w.tmrElabInput(), &GuardedTimer::timer, [&] { ultimoGiro.start(); });
    QTimer alimentatore;
    alimentatore.setInterval(0);
    connect(&alimentatore, &QTimer::timeout, [&] {
        const BufferIngresso& b = w.collegamento().bufferIngresso();
        const int allaPorta = int(porta->inArrivo.size());
        const int preso = dati - allaPorta - b.size(); // bytes the processor has finished with
        if (guasto.isEmpty()) {
            if (b.size() > dati)
                guasto = QStringLiteral("buffer of %1 bytes after %2 fed").arg(b.size()).arg(dati);
            else if (b.testo() != tutto.mid(preso, b.size()))
                guasto = QStringLiteral("buffer is not the stream from byte %1 on").arg(preso);
            else if (!attesa.inizio[preso])
                guasto = QStringLiteral("buffer starts at byte %1, inside a message").arg(preso);
        }
        if (dati == tutto.size()) {
            // Everything is in: a processor still waiting in place has lost its place. Release it so the
            // test can say so instead of hanging.
            alimentatore.setInterval(20);
            const bool inAttesa = w.tmrElabInput()->inEsecuzione() && Waits::attiveOra() > 0;
            if (!inAttesa)
                inAttesaDa.start();
            else if (inAttesaDa.elapsed() > 2000 && guasto.isEmpty()) {
                guasto = QStringLiteral("still waiting with the whole stream in");
                porta->feed(QByteArray(70000, '\0'));
            }
            return;
        }
        // Mostly small pieces through the stream, so that pieces end inside headers; big ones through the
        // zeros at its end.
        int pezzo = caso.bounded(1, 8000);
        if (dati < lunghezzaFlusso) {
            const int scelta = caso.bounded(20);
            pezzo = scelta < 8    ? caso.bounded(1, 4)
                    : scelta < 15 ? caso.bounded(1, 40)
                                  : caso.bounded(1, 400);
        }
        pezzo = qMin(pezzo, int(tutto.size()) - dati);
        alimentatore.setInterval(caso.bounded(2)); // sometimes a tick between pieces, sometimes not
        porta->feed(tutto.mid(dati, pezzo));
        dati += pezzo;
    });
    alimentatore.start();

    // Done when everything fed has been taken; stuck when bytes are left and the processor has gone idle.
    QVERIFY(finoA(
        [&] {
            const bool fermo =
                dati == tutto.size() && porta->inArrivo.isEmpty() && !w.tmrElabInput()->inEsecuzione();
            return fermo && (w.collegamento().bufferIngresso().isEmpty() || ultimoGiro.elapsed() > 500);
        },
        20000));
    QVERIFY2(guasto.isEmpty(), qPrintable(guasto));
    QVERIFY2(w.collegamento().bufferIngresso().isEmpty(),
             qPrintable(QStringLiteral("%1 bytes left with the stream complete")
                            .arg(w.collegamento().bufferIngresso().size())));
    QCOMPARE(consegne, attesa.consegne);
}

QTEST_MAIN(TestFuzzInput)
#include "tst_fuzz_input.moc"
