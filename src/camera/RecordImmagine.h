#pragma once
// One stored picture of Immagini.dat: a quoted name, then ",W,H" and W x H packed colours, each after a
// comma, in row order. Records are separated by a carriage return.
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace RecordImmagine {

inline QString TestoNomeEsistente() {
    return QStringLiteral("Il nome esiste già!");
}

// The whole record for a name (one byte per character) and the capture's body ("W,H,c,c,...").
QByteArray Componi(const QByteArray& nome, const QByteArray& datiAcquisiti);

// The name as the lists show it and the duplicate check compares it: from the 2nd character up to two
// places before the first comma. A name holding a comma therefore reads back cut there; a record without
// a comma (or with one too early) has the empty name.
QByteArray NomeLetto(QByteArrayView record);

// The naming box's rule for one typed character: a lower-case a..z typed into the empty box becomes a
// capital; / \ : * ? " < > | are refused (no value). Everything else passes unchanged.
std::optional<QChar> FiltroNome(QChar carattere, bool casellaVuota);

// The stored picture ready for the search and the preview.
struct Immagine {
    int larghezza = 0;
    int altezza = 0;
    std::vector<std::uint32_t> colori; // row by row

    // Column 1..larghezza, row 1..altezza; the caller stays inside.
    std::uint32_t colore(int colonna, int riga) const {
        return colori[size_t(riga - 1) * size_t(larghezza) + size_t(colonna - 1)];
    }
    QImage immagine() const;
};

// The picture of a record, or nothing when it cannot be one: width or height 0 or larger than the frame
// (80 x 60), or fewer colours than width x height. The numbers are taken after the name's closing quote
// (the last quote of the record), so a comma inside the name does not shift them; a record without that
// quote is read from its first comma. Each number is the value of the digits after its comma (0 when
// there are none); colours past width x height are ignored.
std::optional<Immagine> LeggiImmagine(QByteArrayView record);

} // namespace RecordImmagine
