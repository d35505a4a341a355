#pragma once
// Where the input processor hands the messages it does not show itself, and what the disconnect routine
// ends. Each receiver does nothing until a window takes its place.
#include <QByteArray>
#include <QString>

// Camera rows.
class RicevitoreVideo {
public:
    virtual ~RicevitoreVideo() = default;
    virtual void CalcolaRiga(const QByteArray& /*riga*/) {}
};

// File-system replies, handed over only while the explorer is on the screen (the data blocks always).
class RicevitoreFile {
public:
    virtual ~RicevitoreFile() = default;
    virtual bool mostrato() { return false; }
    // The channel whose file data a download waits for, -1 while none does.
    virtual int canaleInScaricamento() { return -1; }
    virtual void StatoFile(int /*numFile*/, int /*stato*/) {}
    virtual void DatiFile(int /*numFile*/, const QByteArray& /*dati*/) {}
    virtual void VisualizzaElenco(int /*numFile*/, int /*tipo*/, const QByteArray& /*nome*/) {}
    virtual void ImmagineAttesa(bool /*attivo*/) {}
};

// Sensor readings, handed over while the receiver wants them.
class RicevitoreSensori {
public:
    virtual ~RicevitoreSensori() = default;
    virtual bool vuoleLetture() { return false; }
    virtual void VerificaCondizioni(const QString& /*ValoreInput*/) {}
};
