#pragma once
// One row of the list processor: a move-list file of the program's folder, its tick and its start
// condition.
#include <QString>
#include <QStringList>
#include <QVector>

struct RigaProcessore {
    QString nome; // bare file name with its extension
    bool spuntata = false;
    QString condizione;

    bool operator==(const RigaProcessore& altra) const {
        return nome == altra.nome && spuntata == altra.spuntata && condizione == altra.condizione;
    }
};

namespace RigheProcessore {
constexpr int LarghezzaNome = 31;

// The name column: names of up to 30 characters padded with blanks to 31; longer ones cut to their first
// 27 characters, "..." and a blank.
QString FormattaNome(const QString& nome);
// The row's text: the name column, then the summary of its condition.
QString TestoRiga(const RigaProcessore& riga);

// The move-list files ("*.zvm", any letter case) of a folder, sorted by name ignoring case.
QStringList ElencoFileMosse(const QString& cartella);
// One unticked row per file, each with the default condition.
QVector<RigaProcessore> RigheIniziali(const QStringList& nomi, const QString& predefinita);
// The rows brought up to date with the files of the folder, `nomi`: a row whose file is gone is dropped,
// the others keep their order, tick and condition; a file without a row is appended, unticked, with the
// default condition.
QVector<RigaProcessore> AggiornaConCartella(const QVector<RigaProcessore>& righe, const QStringList& nomi,
                                            const QString& predefinita);
} // namespace RigheProcessore
