/*
 * Builds and reads the stored picture records. Componi puts the quoted name before the capture's
 * body, and NomeLetto takes the name back out. LeggiImmagine parses width, height and colours from
 * the numbers after the name, and FiltroNome vets the characters typed into the naming box.
 */
#include "camera/RecordImmagine.h"

#include "camera/Fotogramma.h"

#include <limits>
#include <string_view>

namespace RecordImmagine {
namespace {
std::string_view vista(QByteArrayView v) {
    return std::string_view(v.data(), size_t(v.size()));
}

// The value of the digits starting at `da`; 0 when there are none. Saturates instead of overflowing.
std::uint32_t valore(std::string_view t, size_t da) {
    // The value is kept in 64 bits so the cap check sees an overflow first: the digits 4294967296
    // stop at 4294967295.
    std::uint64_t v = 0;
    for (size_t i = da; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        v = v * 10 + std::uint64_t(t[i] - '0');
        if (v > std::numeric_limits<std::uint32_t>::max()) return std::numeric_limits<std::uint32_t>::max();
    }
    return std::uint32_t(v);
}
} // namespace

QByteArray Componi(const QByteArray& nome, const QByteArray& datiAcquisiti) {
    // Example: the name Ab with the body 2,1,5,7 gives "Ab",2,1,5,7.
    return '"' + nome + "\"," + datiAcquisiti;
}

QByteArray NomeLetto(QByteArrayView record) {
    const std::string_view t = vista(record);
    const size_t virgola = t.find(',');
    // Example: in "Ab",2 the comma is at 4, and the name is the 2 bytes from index 1. With the
    // comma at 2 or earlier, nothing is left between the quotes.
    if (virgola == std::string_view::npos || virgola < 3) return {};
    return QByteArray(t.data() + 1, qsizetype(virgola - 2));
}

std::optional<QChar> FiltroNome(QChar carattere, bool casellaVuota) {
    const char16_t c = carattere.unicode();
    switch (c) {
    case u'/':
    case u'\\':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
        return std::nullopt;
    default:
        break;
    }
    // Subtracting 32 maps a..z onto A..Z.
    if (casellaVuota && c >= u'a' && c <= u'z') return QChar(char16_t(c - 32));
    return carattere;
}

QImage Immagine::immagine() const {
    return Video::immagineDaColori(colori.data(), larghezza, altezza);
}

std::optional<Immagine> LeggiImmagine(QByteArrayView record) {
    const std::string_view t = vista(record);
    size_t pos = t.rfind('"');
    // Only a quote followed directly by a comma counts as the name's end; otherwise the numbers
    // are read from the first comma.
    if (pos == std::string_view::npos || pos + 1 >= t.size() || t[pos + 1] != ',')
        pos = t.find(',');
    else
        ++pos;
    if (pos == std::string_view::npos) return std::nullopt;

    Immagine img;
    // Example: in "x",2,1,5,7 the quote at 2 is followed by the comma at 3, which gives width 2,
    // height 1 and colours 5 and 7.
    const std::uint32_t larghezza = valore(t, pos + 1);
    pos = t.find(',', pos + 1);
    if (pos == std::string_view::npos) return std::nullopt;
    const std::uint32_t altezza = valore(t, pos + 1);
    // A saturated or missing number also fails here.
    if (larghezza < 1 || larghezza > std::uint32_t(Video::Colonne) || altezza < 1 ||
        altezza > std::uint32_t(Video::Righe))
        return std::nullopt;
    img.larghezza = int(larghezza);
    img.altezza = int(altezza);
    const int n = img.larghezza * img.altezza;
    img.colori.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        // Each colour comes after the next comma; running out of commas before width x height
        // rejects the whole record.
        pos = t.find(',', pos + 1);
        if (pos == std::string_view::npos) return std::nullopt;
        img.colori[size_t(i)] = valore(t, pos + 1);
    }
    return img;
}

} // namespace RecordImmagine
