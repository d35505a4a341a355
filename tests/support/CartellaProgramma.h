#pragma once
// A fresh program folder for one test, made the working folder as the program's start-up makes its own.
// When the fixture ends the working folder from before comes back, then the folder is removed.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class CartellaProgramma {
public:
    CartellaProgramma();
    ~CartellaProgramma();
    CartellaProgramma(const CartellaProgramma&) = delete;
    CartellaProgramma& operator=(const CartellaProgramma&) = delete;

    QString percorso() const { return m_cartella.path(); }
    QString file(const QString& nome) const { return m_cartella.filePath(nome); }

    // Puts exactly these bytes in a file of the folder (the test fails if it cannot).
    void scrivi(const QString& nome, const QByteArray& dati) const;
    // A file's bytes, or "<missing>" when there is no such file.
    QByteArray leggi(const QString& nome) const;

private:
    QString m_prima; // restored before m_cartella goes, so the folder is never left as the working one
    QTemporaryDir m_cartella;
};
