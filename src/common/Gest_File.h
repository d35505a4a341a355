#pragma once
// Whole-file reads and writes, one byte per character.
#include "common/ErroreProgramma.h"

#include <QByteArray>
#include <QString>

namespace Gest_File {

// A file that cannot be read or written; numero follows the usual run-time error numbers
// (53 file not found, 70 permission denied, 75 path/file access error). The description says the reason
// first, then the file ("Disco pieno: impossibile scrivere il file ..."); motivo is the reason alone.
constexpr int FileNonTrovato = 53;
struct ErroreFile : ErroreProgramma {
    ErroreFile(int n, QString testo, QString perche = QString())
        : ErroreProgramma(n, std::move(testo)), motivo(perche.isEmpty() ? descrizione : std::move(perche)) {}
    bool mancante() const { return numero == FileNonTrovato; }
    QString motivo;
};

// Replaces the file's content with `dati`, no line end added. The old file stays until the new content is
// completely written. Throws ErroreFile.
void ScriviFile(const QString& nomeFile, const QByteArray& dati);

// Modo 0: the file must exist (else ErroreFile 53); modo 1: a missing file is created empty;
// any other modo returns "" without touching the file.
QByteArray LeggiFile(const QString& nomeFile, int modo);

// At most the first `massimo` bytes of an existing file (else ErroreFile 53), for a file of which only
// its start matters: a huge one is not read whole.
QByteArray LeggiInizio(const QString& nomeFile, qint64 massimo);

// The name as it exists in the folder when it differs only in letter case ("prog.dat" for "Prog.dat");
// the name itself when none matches.
QString nomeSenzaMaiuscole(const QString& nomeFile);

} // namespace Gest_File
