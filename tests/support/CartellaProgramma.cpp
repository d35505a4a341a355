/*
 * Makes a temporary folder the working folder for one fixture's life, restores the earlier working
 * folder on destruction, and writes or reads the folder's files by name.
 */
#include "CartellaProgramma.h"

#include <QDir>
#include <QFile>
#include <QtTest>

CartellaProgramma::CartellaProgramma() : m_prima(QDir::currentPath()) {
    if (!m_cartella.isValid()) qFatal("no temporary folder: %s", qPrintable(m_cartella.errorString()));
    QDir::setCurrent(m_cartella.path());
}

CartellaProgramma::~CartellaProgramma() {
    QDir::setCurrent(m_prima);
}

void CartellaProgramma::scrivi(const QString& nome, const QByteArray& dati) const {
    QFile f(file(nome));
    // On failure QVERIFY2 and QCOMPARE return from scrivi, so a failed open skips the write.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(f.errorString()));
    QCOMPARE(f.write(dati), qint64(dati.size()));
}

QByteArray CartellaProgramma::leggi(const QString& nome) const {
    QFile f(file(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
