/*
 * Converts between spaced hex text and bytes, for expectations and failure messages.
 */
#pragma once
// "13 41 01" <-> bytes, for readable expectations.
#include <QByteArray>
#include <QString>
#include <QStringList>

inline QByteArray hex(const char* testo) {
    // Spaces are dropped first, so "13 41 01" and "134101" give the same three bytes.
    return QByteArray::fromHex(QByteArray(testo).replace(' ', ""));
}

inline QString mostraHex(const QByteArray& dati) {
    return QString::fromLatin1(dati.toHex(' ').toUpper());
}

inline QString mostraChunks(const QList<QByteArray>& chunks) {
    QStringList parti;
    for (const QByteArray& c : chunks)
        parti << QStringLiteral("[%1]").arg(mostraHex(c));
    return parti.join(QLatin1Char(' '));
}
