#pragma once
// A move-list file read on a thread of its own, so that the user-interface thread goes on meanwhile (the
// link's polls, the key that stops the robot). Whoever starts it asks how far it got, may give it up, and
// takes the result once it is finished.
#include "movelists/FileMosse.h"

#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CaricamentoMosse : public QObject {
    Q_OBJECT
public:
    // What reads the file: FileMosse::leggi, unless a test holds a read up with one of its own.
    using Lettore = std::function<FileMosse::Lettura(const QString& nomeFile, const FileMosse::Avanzamento&,
                                                     RigheMosse::PiuLarga*)>;
    static void installaLettore(Lettore lettore);

    // `piuLarga` tells by what the widest line is found (its larghezze and caratteri).
    CaricamentoMosse(const QString& nomeFile, const RigheMosse::PiuLarga& piuLarga);
    // Gives the read up and waits for its thread.
    ~CaricamentoMosse() override;

    bool finito() const;
    // Blocks until it is finished or `ms` have passed; true when finished.
    bool attendi(int ms);
    void attendiFine();
    const QString& nomeFile() const { return m_nomeFile; }
    qint64 trascorsiMs() const { return m_orologio.elapsed(); }
    double quota() const; // of the work, 0 to 1
    void annulla();

    // Once finished: what was read, and the widest line of it.
    FileMosse::Lettura prendiLettura() { return std::move(m_lettura); }
    const RigheMosse::PiuLarga& piuLarga() const { return m_piuLarga; }

signals:
    void terminato(); // in the thread this object belongs to

private:
    void leggi();

    const QString m_nomeFile;
    const Lettore m_lettore;
    QElapsedTimer m_orologio;
    FileMosse::Lettura m_lettura;
    RigheMosse::PiuLarga m_piuLarga;
    std::atomic<bool> m_annullato{false};
    std::atomic<qint64> m_fatti{0};
    std::atomic<qint64> m_totale{1};
    mutable std::mutex m_mutex;
    std::condition_variable m_fine;
    bool m_finito = false; // under m_mutex
    std::thread m_thread;
};
