// How long the frame that completes on the 60th row takes: the rows decoded and the flagged pictures
// searched. Prints the median and the slowest of many frames for each library.
#include "camera/LibreriaImmagini.h"
#include "camera/RicercaImmagini.h"
#include "camera/RicezioneVideo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int Fotogrammi = 300;

std::vector<QByteArray> righeCasuali(QRandomGenerator& caso) {
    std::vector<QByteArray> righe;
    for (int r = 0; r < Video::Righe; ++r) {
        QByteArray b(Video::ByteRiga, '\0');
        for (char& c : b)
            c = char(caso.bounded(256));
        righe.push_back(b);
    }
    return righe;
}

// `quante` pictures W x H; colours from `colore`, all flagged.
template <class Colore> LibreriaImmagini libreria(int quante, int w, int h, Colore colore) {
    QByteArray dati;
    for (int i = 0; i < quante; ++i) {
        if (i) dati += '\r';
        dati += "\"P" + QByteArray::number(i) + "\"," + QByteArray::number(w) + ',' + QByteArray::number(h);
        for (int k = 0; k < w * h; ++k)
            dati += ',' + QByteArray::number(colore(i, k));
    }
    LibreriaImmagini lib;
    lib.CaricaDati(dati);
    for (int i = 0; i < quante; ++i)
        lib.ImpostaImmagineDaCercare(i, -1);
    return lib;
}

void misura(const char* titolo, const std::vector<QByteArray>& righe, const LibreriaImmagini& lib) {
    Video::RicezioneVideo ricezione;
    std::vector<double> ms;
    int trovate = 0;
    for (int f = 0; f < Fotogrammi; ++f) {
        QElapsedTimer t;
        t.start();
        for (const QByteArray& r : righe) {
            if (ricezione.CalcolaRiga(r) == Video::RicezioneVideo::Esito::FotogrammaCompleto) {
                if (Video::CercaImmagini(ricezione.fotogramma(), lib)) ++trovate;
            }
        }
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-58s median %7.3f ms   slowest %7.3f ms   found %d\n", titolo, ms[ms.size() / 2], ms.back(),
                trovate);
}

long rssKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith("VmRSS:")) return riga.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}
} // namespace

int main() {
    QRandomGenerator caso(1234);
    const std::vector<QByteArray> righe = righeCasuali(caso);

    misura("decode + search, 0 flagged", righe, LibreriaImmagini());
    misura("decode + search, 256 flagged 20x20 random (none present)", righe,
           libreria(256, 20, 20, [&](int, int) { return caso.bounded(16777216); }));

    // Not a target: the scan's worst shape, a flat frame that every picture matches but for its last pixel.
    std::vector<QByteArray> piatte(Video::Righe, QByteArray(Video::ByteRiga, '\0'));
    misura("worst shape: 256 flagged 20x20, all but the last pixel match", piatte,
           libreria(256, 20, 20, [](int, int k) { return k == 399 ? 16777215 : 0; }));

    // The library's cost in memory: 4.4 million short records, about 50 MB.
    const long prima = rssKb();
    QByteArray grande;
    const QByteArray uno = "\"a\",1,1,255";
    for (int i = 0; i < 4'400'000; ++i) {
        if (i) grande += '\r';
        grande += uno;
    }
    const double mb = double(grande.size()) / 1e6;
    QElapsedTimer t;
    t.start();
    LibreriaImmagini lib;
    lib.CaricaDati(std::move(grande));
    const double caricamento = double(t.nsecsElapsed()) / 1e6;
    std::printf("library of %d records, %.1f MB: indexed in %.1f ms, holds %.1f MB, process grew %.1f MB\n",
                lib.conta(), mb, caricamento, double(lib.memoriaUsata()) / 1e6,
                double(rssKb() - prima) / 1e3);
    return 0;
}
