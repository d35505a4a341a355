// How long the frame that completes on the 60th row takes: the rows decoded and the flagged pictures
// searched. Prints the median and the slowest of many frames for each library.
#include "camera/LibreriaImmagini.h"
#include "camera/RicercaImmagini.h"
#include "camera/RicezioneVideo.h"
#include "camera/SchermoCamera.h"
#include "camera/frmCamera.h"
#include "link/Collegamento.h"
#include "link/SerialPort.h"
#include "link/VistaCollegamento.h"

#include <QApplication>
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

// A robot that answers at once: the camera window starts its video and then only gets rows.
class PortaMuta : public SerialPort {
public:
    void setPortNumber(int) override {}
    int portNumber() const override { return 1; }
    void open() override { m_aperta = true; }
    bool isOpen() const override { return m_aperta; }
    void close() override { m_aperta = false; }
    void write(const QByteArray&) override {}
    QByteArray readAll() override { return {}; }
    int waitingCount() const override { return ++m_conteggio; }
    void discardInput() override {}

private:
    bool m_aperta = false;
    mutable int m_conteggio = 0;
};

// The window's path: the 60th row handed to the camera window decodes the row, draws the frame into the
// picture, searches the library and updates the outline; the picture is then painted on the screen
// (repaint, not a later update). Timed from the last row's hand-over to the painted picture.
void misuraFinestra(const char* titolo, const std::vector<QByteArray>& righe, LibreriaImmagini& lib) {
    VistaCollegamento vista;
    Collegamento collegamento(new PortaMuta, vista);
    collegamento.COM().open();
    ContestoCamera contesto;
    contesto.ModoCamera = [] { return true; };
    contesto.impostaModoCamera = [](bool) {};
    contesto.libreria = &lib;
    frmCamera camera(collegamento, contesto);
    camera.Form_Load();
    camera.show();
    QApplication::processEvents();
    std::vector<double> ms;
    for (int f = 0; f < Fotogrammi; ++f) {
        for (int r = 0; r < Video::Righe - 1; ++r)
            camera.CalcolaRiga(righe[size_t(r)]);
        QElapsedTimer t;
        t.start();
        camera.CalcolaRiga(righe.back());
        camera.repaint();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-58s median %7.3f ms   slowest %7.3f ms\n", titolo, ms[ms.size() / 2], ms.back());
}

long rssKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith("VmRSS:")) return riga.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}
} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QRandomGenerator caso(1234);
    const std::vector<QByteArray> righe = righeCasuali(caso);

    {
        LibreriaImmagini vuota;
        misuraFinestra("window: last row to painted frame, 0 flagged", righe, vuota);
        LibreriaImmagini piena = libreria(256, 20, 20, [&](int, int) { return caso.bounded(16777216); });
        misuraFinestra("window: last row to painted frame, 256 flagged 20x20", righe, piena);
    }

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
