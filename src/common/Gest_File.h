#pragma once
// Whole-file reads and writes, one byte per character. Only regular files are read: a named pipe, a
// device, a socket or a folder in a data file's place is an unreadable file, and is never opened in a way
// that could wait for a writer.
#include "common/ErroreProgramma.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>

class QSaveFile;

namespace Gest_File {

// A file that cannot be read or written; numero follows the usual run-time error numbers
// (7 out of memory, 53 file not found, 70 permission denied, 75 path/file access error). The description says
// the reason first, then the file ("Disco pieno: impossibile scrivere il file ..."); motivo is the reason
// alone.
constexpr int FileTroppoGrande = 7;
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
// any other modo returns "" without touching the file. A file of more than `massimo` bytes is refused by
// its size before anything is read or set aside for it (ErroreFile 7, "File troppo grande (oltre ...)").
QByteArray LeggiFile(const QString& nomeFile, int modo, qint64 massimo);

// The error of a file over `massimo` bytes, for reading it or for a write that would make it so.
ErroreFile TroppoGrande(const QString& nomeFile, qint64 massimo, bool scrittura = false);

// At most the first `massimo` bytes of an existing file (else ErroreFile 53), for a file of which only
// its start matters: a huge one is not read whole.
QByteArray LeggiInizio(const QString& nomeFile, qint64 massimo);

// An existing regular file open for reading, for a reader that takes it in pieces. Throws ErroreFile (53
// when missing; anything but a regular file is refused as unreadable).
std::unique_ptr<QFile> ApriInLettura(const QString& nomeFile);

// Where `carattere` first occurs in an open file, read piece by piece from its start; -1 when nowhere
// (within its first `entro` bytes, when that is not negative).
qint64 Cerca(QFile& file, char carattere, qint64 entro = -1);

// A file's new content as it is being written: given bytes, or stretches of another open file copied
// piece by piece, so that a rewrite keeping most of a big file does not hold it in memory.
class NuovoContenuto {
public:
    void scrivi(const QByteArray& dati);
    // The bytes from `da` up to `a` (-1: to its end) of `sorgente`.
    void copia(QFile& sorgente, qint64 da, qint64 a = -1);

private:
    NuovoContenuto(QSaveFile& f, const QString& nome) : m_f(f), m_nome(nome) {}
    friend void ScriviFile(const QString&, const std::function<void(NuovoContenuto&)>&);
    QSaveFile& m_f;
    QString m_nome;
};

// Replaces the file's content with what `componi` writes; the old file stays until all of it is written,
// and stays as it was when `componi` throws. Throws ErroreFile.
void ScriviFile(const QString& nomeFile, const std::function<void(NuovoContenuto&)>& componi);

// The name as it exists in the folder when it differs only in letter case ("prog.dat" for "Prog.dat");
// the name itself when none matches.
QString nomeSenzaMaiuscole(const QString& nomeFile);

} // namespace Gest_File
