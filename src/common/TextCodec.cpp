/*
 * Converts between Windows-1252 bytes and text, one UTF-16 unit per byte; only 0x80..0x9F go
 * through the table.
 */
#include "common/TextCodec.h"

#include <array>

namespace TextCodec {
namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned codes, which map to the C1 control of the same
// value.
constexpr std::array<char16_t, 32> Alti = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t carattere(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && Alti[b - 0x80] != 0) return Alti[b - 0x80];
    return char16_t(b);
}
} // namespace

QString daByte(const QByteArray& byte) {
    // Each byte gives exactly one unit, so the lengths always match.
    QString testo(byte.size(), Qt::Uninitialized);
    for (int i = 0; i < byte.size(); ++i)
        testo[i] = QChar(carattere(static_cast<unsigned char>(byte[i])));
    return testo;
}

QByteArray aByte(const QString& testo) {
    QByteArray byte(testo.size(), Qt::Uninitialized);
    for (int i = 0; i < testo.size(); ++i) {
        const char16_t c = testo[i].unicode();
        char b = '?';
        // Units below 0x80 and from 0xA0 to 0xFF are the same byte; only the rest need the table.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = char(c);
        } else {
            for (int k = 0; k < 32; ++k) {
                // A zero in the table maps the C1 control at that position back: U+0081 gives byte
                // 0x81, since Alti[1] is 0. A unit found nowhere, a surrogate half included, stays
                // '?'.
                if (Alti[k] == c || (Alti[k] == 0 && c == 0x80 + k)) {
                    b = char(0x80 + k);
                    break;
                }
            }
        }
        byte[i] = b;
    }
    return byte;
}
} // namespace TextCodec
