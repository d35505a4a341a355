#pragma once
// The camera's rows gathered into frames. There is no frame marker in the stream: the 60th row since the
// last reset completes a frame.
#include "camera/Fotogramma.h"

#include <QByteArray>

namespace Video {

constexpr int FattoreVideo = 10;      // resolution factor sent with the video start
constexpr int ByteRiga = 2 * Colonne; // 160 payload bytes: 80 pixels, high byte first

// Screen pixels per camera pixel for a picture box this many twips wide: whole pixels per column,
// truncating (2955 twips give 2, anything below 1200 gives 0). A factor of 0 (video not started) gives 0.
int Ingrandimento(int larghezzaTwips, int fattore = FattoreVideo);

class RicezioneVideo {
public:
    enum class Esito {
        Azzerata,          // "Azzera": the row count went back to 0
        RigaMemorizzata,   // a row of an incomplete frame
        FotogrammaCompleto // the 60th row: fotogramma() holds the whole frame, the count is already 0
    };

    // One row payload (bytes past the 160th are ignored; missing ones decode as 0), or exactly "Azzera".
    Esito CalcolaRiga(const QByteArray& riga);
    void Azzera() { m_rigaCorrente = 0; }

    int rigaCorrente() const { return m_rigaCorrente; }
    const Fotogramma& fotogramma() const { return m_fotogramma; }

private:
    Fotogramma m_fotogramma;
    int m_rigaCorrente = 0; // 0..59 between calls
};

} // namespace Video
