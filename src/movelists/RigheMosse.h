#pragma once
// The lines of a move list, held compactly: their bytes in one block (as the file gives them, without a
// copy per line) and a small entry per line. Two million short lines then cost about what their file
// does, and moving, inserting or deleting a line moves entries, not text.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class RigheMosse {
public:
    RigheMosse() = default;
    explicit RigheMosse(const QStringList& righe);

    qsizetype size() const { return qsizetype(m_righe.size()); }
    bool isEmpty() const { return m_righe.empty(); }

    QString testo(qsizetype i) const;
    // At most the first `massimo` characters: what a row shows of a line of any length.
    QString inizio(qsizetype i, qsizetype massimo) const;
    // Its bytes as held: its characters, or more for a line held as UTF-8.
    qsizetype lunghezza(qsizetype i) const { return qsizetype(m_righe[size_t(i)].lunghezza); }
    // Appends the line as the file stores it, one Windows-1252 byte per character.
    void accoda(qsizetype i, QByteArray& dati) const;
    QStringList testi() const;

    void inserisci(qsizetype i, const QString& riga);
    void rimuovi(qsizetype i);
    void scambia(qsizetype i, qsizetype j);

    // The reader of a file, on an empty list: takes the lines of `dati` from byte `da` on, each up to its
    // CR LF (the last may lack it; a lone CR or LF belongs to its line), at most `massimo` of them. `dati`
    // becomes the block they are held in, uncopied. Returns how many lines it took.
    qsizetype adotta(const QByteArray& dati, qsizetype da, qint64 massimo);

private:
    struct Riga {
        qsizetype inizio;
        quint64 lunghezza : 63;
        // A line with a character Windows-1252 lacks (a program's path typed by hand) keeps it until it is
        // saved: such a line is held as UTF-8.
        quint64 utf8 : 1;
    };
    void compatta();

    QByteArray m_blocco;
    std::vector<Riga> m_righe;
    qsizetype m_scartati = 0; // bytes of the block no line uses any more
};
