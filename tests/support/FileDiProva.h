#pragma once
// Reading and writing a test's files as raw bytes.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// The file's bytes; "<non leggibile>" when it cannot be opened.
inline QByteArray contenuto(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<non leggibile>");
    return f.readAll();
}

inline void scriviGrezzo(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(dati), dati.size());
}
