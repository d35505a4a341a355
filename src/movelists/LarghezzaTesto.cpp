/*
 * Measures text widths from a per-byte advance table built once from a font, so a width is a sum
 * of lookups. Characters outside the code page take the widest advance.
 */
#include "movelists/LarghezzaTesto.h"

#include "common/TextCodec.h"

#include <QFontMetricsF>
#include <algorithm>

LarghezzaTesto::LarghezzaTesto() {
    m_byte.fill(1);
}

LarghezzaTesto::LarghezzaTesto(const QFont& carattere) {
    const QFontMetricsF misure(carattere);
    for (int b = 0; b < 256; ++b) {
        // Each byte is decoded to its character, so the table is indexed by stored byte.
        const QString c = TextCodec::daByte(QByteArray(1, char(b)));
        m_byte[size_t(b)] = float(misure.horizontalAdvance(c));
    }
    m_altro = *std::max_element(m_byte.begin(), m_byte.end());
    m_puntini = float(misure.horizontalAdvance(QChar(0x2026)));
}

double LarghezzaTesto::byte(QByteArrayView testo) const {
    double somma = 0;
    for (const char c : testo)
        somma += m_byte[static_cast<unsigned char>(c)];
    return somma;
}

double LarghezzaTesto::testo(QStringView testo) const {
    double somma = 0;
    for (const QChar c : testo) {
        // A character of the code page is the byte it is stored as.
        const QByteArray b = TextCodec::aByte(QString(c));
        // A character the code page lacks encodes as "?"; only a real "?" keeps its own advance.
        somma += b != "?" || c == QLatin1Char('?') ? m_byte[static_cast<unsigned char>(b[0])] : m_altro;
    }
    return somma;
}
