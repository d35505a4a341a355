#pragma once
// Files and robot texts hold one byte per character in the Windows-1252 code page.
#include <QByteArray>
#include <QString>

namespace TextCodec {
QString daByte(const QByteArray& byte);
// Characters outside the code page become '?'.
QByteArray aByte(const QString& testo);
} // namespace TextCodec
