#pragma once
// The lines of a move list, held compactly: the file's bytes as one block, and 4 bytes per line, where the
// line starts in it. A line runs to its CR LF in the block; lines added later are appended to the block
// with theirs. Fifty million empty lines then cost their 100 MB file twice over, and moving, inserting or
// deleting a line moves entries, not text. A line the file cannot hold (a character Windows-1252 lacks,
// or a CR LF of its own, both possible in a program's path) is kept as typed until it is saved: as UTF-8
// with its length in front.
#include "movelists/LarghezzaTesto.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class RigheMosse {
public:
    // The block is reached through 31 bits of an entry.
    static constexpr qsizetype BloccoMassimo = (qsizetype(1) << 31) - 1;

    RigheMosse() = default;
    explicit RigheMosse(const QStringList& righe);

    qsizetype size() const { return m_righe.size(); }
    bool isEmpty() const { return m_righe.isEmpty(); }

    QString testo(qsizetype i) const;
    // At most the first `massimo` characters: what a row shows of a line of any length.
    QString inizio(qsizetype i, qsizetype massimo) const;
    // Its bytes as held: its characters, or more for a line held as UTF-8.
    qsizetype lunghezza(qsizetype i) const;
    // Appends the line as the file stores it, one Windows-1252 byte per character.
    void accoda(qsizetype i, QByteArray& dati) const;
    // The same with its CR LF: a file's line as it is written.
    void accodaRiga(qsizetype i, QByteArray& dati) const;
    QStringList testi() const;

    // The first line the file cannot hold as it is, -1 when there is none.
    qsizetype primaNonMemorizzabile() const;

    void inserisci(qsizetype i, const QString& riga);
    void rimuovi(qsizetype i);
    void scambia(qsizetype i, qsizetype j);

    // The line that looks widest in a row (at most `caratteri` characters, then "…"), by `larghezze`.
    struct PiuLarga {
        LarghezzaTesto larghezze;
        qsizetype caratteri = 0;
        qsizetype riga = -1; // -1: none, the list is empty
        double stima = 0;
    };
    void cercaPiuLarga(PiuLarga& cerca) const;

    // How far the reader got, of twice the block's bytes; false to give up.
    using Avanzamento = std::function<bool(qint64 fatti)>;
    // The reader of a file, on an empty list: takes the lines of `dati` from byte `da` on, each up to its
    // CR LF (the last may lack it; a lone CR or LF belongs to its line), at most `massimo` of them. `dati`
    // becomes the block they are held in, uncopied when no one else holds it and it has room for a last
    // CR LF. Goes through the bytes twice (counting, then taking the lines, finding the widest on the
    // way). Returns how many lines it took, -1 when `avanza` gave up (the list stays as it was).
    qsizetype adotta(QByteArray dati, qsizetype da, qint64 massimo, const Avanzamento& avanza = {},
                     PiuLarga* piuLarga = nullptr);

private:
    static constexpr quint32 Speciale = 0x80000000u; // a line held as UTF-8, its length in front
    bool speciale(qsizetype i) const { return m_righe[i] & Speciale; }
    const char* inizioRiga(qsizetype i) const { return m_blocco.constData() + (m_righe[i] & ~Speciale); }
    // Its bytes, or its first `massimo` ones when longer.
    QByteArrayView byte(qsizetype i, qsizetype massimo) const;
    double larghezza(qsizetype i, const PiuLarga& cerca) const;
    void compatta();

    QByteArray m_blocco;
    QList<quint32> m_righe;
    qsizetype m_scartati = 0; // bytes of the block no line uses any more
    qsizetype m_speciali = 0; // lines held as UTF-8
};
