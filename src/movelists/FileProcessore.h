#pragma once
// The list-set file (".zvp"): a line with the number of rows between blanks, then one line per row,
// "name",#TRUE# or #FALSE#,"condition"; CR LF after every line, Windows-1252 bytes.
#include "movelists/RigaProcessore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace FileProcessore {
inline const QString Filtro = QStringLiteral("Ombrel|*.zvp");
// A row is a file name of at most 255 bytes and a condition, some 300 bytes: this is over 200,000 move
// lists at their longest names, more than any folder holds; reading holds a few times it at most.
constexpr qint64 DimensioneMassima = qint64(64) * 1024 * 1024;

// Whether a row can be stored and read back as it is: its name and condition hold no double quote and
// no line end and fit the code page.
bool Memorizzabile(const RigaProcessore& riga);

// The file's bytes for these rows. Rows that cannot be stored are left out (their names go to
// `esclusi`), and the count on line 1 is that of the rows written.
QByteArray Contenuto(const QVector<RigaProcessore>& righe, QStringList* esclusi = nullptr);
// The error box's text for the rows a save left out, naming them (the first ones, when there are many).
QString TestoEsclusi(const QStringList& esclusi);

struct Lettura {
    QVector<RigaProcessore> record; // the records read, in file order (up to the error, if any)
    QString errore;                 // empty when the whole file was read
    bool riuscita() const { return errore.isEmpty(); }
};

// Reads the records from a file's bytes. A file that is not a list set (no count, a count too long to be
// a number, a count larger than its records, a line that is not a record, a condition the program would not
// write) gives an error text; the records before the fault are kept. Lines after the counted records are not
// read.
Lettura Interpreta(const QByteArray& contenuto);
// The same from a file; a file that cannot be read, or is over DimensioneMassima, gives its error text.
Lettura Leggi(const QString& percorso);

// Writes the rows to the file, replacing it only once the new content is complete. False and
// `errore` when the file could not be written.
bool Salva(const QString& percorso, const QVector<RigaProcessore>& righe, QString* errore = nullptr,
           QStringList* esclusi = nullptr);

// Gives every row whose name equals a record's name (letter case counts) that record's tick and
// condition; records that name no row are skipped.
void ApplicaRecord(QVector<RigaProcessore>& righe, const QVector<RigaProcessore>& record);
} // namespace FileProcessore
