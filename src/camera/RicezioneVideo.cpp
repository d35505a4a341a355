#include "camera/RicezioneVideo.h"

namespace Video {

int Ingrandimento(int larghezzaTwips, int fattore) {
    const int perColonna = fattore * 8 * 15;
    if (perColonna <= 0 || larghezzaTwips <= 0) return 0;
    return larghezzaTwips / perColonna;
}

RicezioneVideo::Esito RicezioneVideo::CalcolaRiga(const QByteArray& riga) {
    if (riga == QByteArrayLiteral("Azzera")) {
        Azzera();
        return Esito::Azzerata;
    }
    ++m_rigaCorrente;
    auto byte = [&](int i) { return i < riga.size() ? static_cast<unsigned char>(riga[i]) : 0u; };
    for (int c = 1; c <= Colonne; ++c)
        m_fotogramma.imposta(c, m_rigaCorrente, CalcolaColore(byte(2 * c - 2), byte(2 * c - 1)));
    if (m_rigaCorrente < Righe) return Esito::RigaMemorizzata;
    // Reset before the caller draws, captures and searches: a failure there must not leave the count at
    // 60 and push the next rows outside the frame.
    m_rigaCorrente = 0;
    return Esito::FotogrammaCompleto;
}

} // namespace Video
