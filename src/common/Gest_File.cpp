#include "common/Gest_File.h"

#include "common/ErroriFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace Gest_File {
namespace {
enum class Operazione { Lettura, Scrittura };

ErroreFile nonTrovato(const QString& nome) {
    return {FileNonTrovato, QStringLiteral("File non trovato: %1").arg(nome),
            QStringLiteral("file non trovato")};
}

// `numeroSistema` is errno as the failing call left it.
ErroreFile errorePer(const QFileDevice& f, int numeroSistema, const QString& nome, Operazione operazione) {
    const QFileDevice::FileError tipo = f.error();
    const bool negato =
        tipo == QFileDevice::PermissionsError || numeroSistema == EACCES || numeroSistema == EPERM;
    const QString azione = operazione == Operazione::Lettura
                               ? QStringLiteral("impossibile leggere il file %1")
                               : QStringLiteral("impossibile scrivere il file %1");
    return {negato ? 70 : 75,
            QStringLiteral("%1: %2").arg(ErroriFile::motivoIniziale(tipo, numeroSistema), azione.arg(nome)),
            ErroriFile::motivo(tipo, numeroSistema)};
}
} // namespace

QString nomeSenzaMaiuscole(const QString& nomeFile) {
    const QFileInfo info(nomeFile);
    if (info.exists()) return nomeFile;
    const QDir cartella = info.dir();
    const QStringList voci = cartella.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& voce : voci) {
        if (voce.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return nomeFile.left(nomeFile.size() - info.fileName().size()) + voce;
    }
    return nomeFile;
}

void ScriviFile(const QString& nomeFile, const QByteArray& dati) {
    const QString nome = nomeSenzaMaiuscole(nomeFile);
    QSaveFile f(nome);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        const int numero = errno;
        // Qt refuses a folder without asking the system, so there is no number to tell why.
        throw errorePer(f, numero == 0 && QFileInfo(nome).isDir() ? EISDIR : numero, nome,
                        Operazione::Scrittura);
    }
    // commit() does not see a failure of the final flush of buffered data (a full disk, a size limit) and
    // would put the cut-off file in place: flush first.
    errno = 0;
    if (f.write(dati) != dati.size() || !f.flush() || !f.commit())
        throw errorePer(f, errno, nome, Operazione::Scrittura);
}

QByteArray LeggiFile(const QString& nomeFile, int modo) {
    if (modo != 0 && modo != 1) return {};
    const QString nome = nomeSenzaMaiuscole(nomeFile);
    QFile f(nome);
    if (!f.exists()) {
        if (modo == 0) throw nonTrovato(nome);
        errno = 0;
        if (!f.open(QIODevice::WriteOnly)) throw errorePer(f, errno, nome, Operazione::Scrittura);
        return {};
    }
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) throw errorePer(f, errno, nome, Operazione::Lettura);
    QByteArray dati = f.readAll();
    if (f.error() != QFileDevice::NoError) throw errorePer(f, errno, nome, Operazione::Lettura);
    return dati;
}

QByteArray LeggiInizio(const QString& nomeFile, qint64 massimo) {
    const QString nome = nomeSenzaMaiuscole(nomeFile);
    QFile f(nome);
    if (!f.exists()) throw nonTrovato(nome);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) throw errorePer(f, errno, nome, Operazione::Lettura);
    QByteArray dati = f.read(massimo);
    if (f.error() != QFileDevice::NoError) throw errorePer(f, errno, nome, Operazione::Lettura);
    return dati;
}

} // namespace Gest_File
