#include "common/Gest_File.h"

#include "common/ErroriFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Gest_File {
namespace {
enum class Operazione { Lettura, Scrittura };

// Pieces in which big files are searched and copied.
constexpr qint64 Pezzo = 64 * 1024;

ErroreFile nonTrovato(const QString& nome) {
    return {FileNonTrovato, QStringLiteral("File non trovato: %1").arg(nome),
            QStringLiteral("file non trovato")};
}

QString azione(Operazione operazione, const QString& nome) {
    return (operazione == Operazione::Lettura ? QStringLiteral("impossibile leggere il file %1")
                                              : QStringLiteral("impossibile scrivere il file %1"))
        .arg(nome);
}

// `numeroSistema` is errno as the failing call left it.
ErroreFile errorePer(QFileDevice::FileError tipo, int numeroSistema, const QString& nome,
                     Operazione operazione) {
    const bool negato =
        tipo == QFileDevice::PermissionsError || numeroSistema == EACCES || numeroSistema == EPERM;
    return {negato ? 70 : 75,
            QStringLiteral("%1: %2").arg(ErroriFile::motivoIniziale(tipo, numeroSistema),
                                         azione(operazione, nome)),
            ErroriFile::motivo(tipo, numeroSistema)};
}

ErroreFile errorePer(const QFileDevice& f, int numeroSistema, const QString& nome, Operazione operazione) {
    return errorePer(f.error(), numeroSistema, nome, operazione);
}

// A named pipe, a device, a socket or a folder where a data file should be.
ErroreFile nonRegolare(const QString& nome, bool cartella, Operazione operazione = Operazione::Lettura) {
    if (cartella) return errorePer(QFileDevice::OpenError, EISDIR, nome, operazione);
    const QString motivo = ErroriFile::NonRegolare;
    return {75, QStringLiteral("%1: %2").arg(ErroriFile::iniziale(motivo), azione(operazione, nome)), motivo};
}

#ifdef Q_OS_UNIX
// No such file: nothing by that name, or a part of the path that is no folder.
bool assente(int numeroSistema) {
    return numeroSistema == ENOENT || numeroSistema == ENOTDIR;
}

// Asked of the system before opening, and again of what was opened: a pipe put in the file's place
// meanwhile is still never waited on, since the open does not block.
void apriRegolare(QFile& f, const QString& nome) {
    const QByteArray percorso = QFile::encodeName(nome);
    struct stat info {};
    if (::stat(percorso.constData(), &info) != 0) {
        const int numero = errno;
        if (assente(numero)) throw nonTrovato(nome);
        throw errorePer(QFileDevice::OpenError, numero, nome, Operazione::Lettura);
    }
    if (!S_ISREG(info.st_mode)) throw nonRegolare(nome, S_ISDIR(info.st_mode));
    const int fd = ::open(percorso.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int numero = errno;
        if (assente(numero)) throw nonTrovato(nome);
        throw errorePer(QFileDevice::OpenError, numero, nome, Operazione::Lettura);
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool cartella = S_ISDIR(info.st_mode);
        ::close(fd);
        throw nonRegolare(nome, cartella);
    }
    // A regular file reads the same either way; the descriptor goes on as an ordinary one.
    const int stato = ::fcntl(fd, F_GETFL);
    if (stato != -1) ::fcntl(fd, F_SETFL, stato & ~O_NONBLOCK);
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw errorePer(f, 0, nome, Operazione::Lettura);
    }
}
#else
void apriRegolare(QFile& f, const QString& nome) {
    const QFileInfo info(nome);
    if (!info.exists()) throw nonTrovato(nome);
    if (!info.isFile()) throw nonRegolare(nome, info.isDir());
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) throw errorePer(f, errno, nome, Operazione::Lettura);
}
#endif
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

namespace {
// A file opened from its descriptor has no name of its own; errors found while reading it name the file
// by the name it was opened with.
class FileConNome : public QFile {
public:
    explicit FileConNome(const QString& nome) : QFile(nome), m_nome(nome) {}
    QString fileName() const override { return m_nome; }

private:
    QString m_nome;
};
} // namespace

std::unique_ptr<QFile> ApriInLettura(const QString& nomeFile) {
    const QString nome = nomeSenzaMaiuscole(nomeFile);
    std::unique_ptr<QFile> f = std::make_unique<FileConNome>(nome);
    apriRegolare(*f, nome);
    return f;
}

qint64 Cerca(QFile& file, char carattere, qint64 entro) {
    if (!file.seek(0)) throw errorePer(file, errno, file.fileName(), Operazione::Lettura);
    QByteArray pezzo;
    qint64 inizio = 0;
    for (;;) {
        if (entro >= 0 && inizio >= entro) return -1;
        errno = 0;
        pezzo = file.read(entro >= 0 ? std::min<qint64>(Pezzo, entro - inizio) : Pezzo);
        if (file.error() != QFileDevice::NoError)
            throw errorePer(file, errno, file.fileName(), Operazione::Lettura);
        if (pezzo.isEmpty()) return -1;
        const void* trovato = std::memchr(pezzo.constData(), carattere, size_t(pezzo.size()));
        if (trovato) return inizio + (static_cast<const char*>(trovato) - pezzo.constData());
        inizio += pezzo.size();
    }
}

void NuovoContenuto::scrivi(const QByteArray& dati) {
    errno = 0;
    if (m_f.write(dati) != dati.size()) throw errorePer(m_f, errno, m_nome, Operazione::Scrittura);
}

void NuovoContenuto::copia(QFile& sorgente, qint64 da, qint64 a) {
    if (!sorgente.seek(da)) throw errorePer(sorgente, errno, sorgente.fileName(), Operazione::Lettura);
    qint64 posizione = da;
    while (a < 0 || posizione < a) {
        errno = 0;
        const QByteArray pezzo = sorgente.read(a < 0 ? Pezzo : qMin(Pezzo, a - posizione));
        if (sorgente.error() != QFileDevice::NoError)
            throw errorePer(sorgente, errno, sorgente.fileName(), Operazione::Lettura);
        if (pezzo.isEmpty()) {
            // Shorter than when it was searched: someone cut it meanwhile, and the copy would be wrong.
            if (a >= 0) throw errorePer(QFileDevice::ReadError, 0, sorgente.fileName(), Operazione::Lettura);
            return;
        }
        scrivi(pezzo);
        posizione += pezzo.size();
    }
}

void ScriviFile(const QString& nomeFile, const std::function<void(NuovoContenuto&)>& componi) {
    const QString nome = nomeSenzaMaiuscole(nomeFile);
    // The new file would take the place of what the name leads to, a link followed: a pipe or a device
    // there (a link to /dev/null) is no data file to replace.
    const QFileInfo esistente(nome);
    if (esistente.exists() && !esistente.isFile())
        throw nonRegolare(nome, esistente.isDir(), Operazione::Scrittura);
    QSaveFile f(nome);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        const int numero = errno;
        // Qt refuses a folder without asking the system, so there is no number to tell why.
        throw errorePer(f, numero == 0 && QFileInfo(nome).isDir() ? EISDIR : numero, nome,
                        Operazione::Scrittura);
    }
    NuovoContenuto contenuto(f, nome);
    componi(contenuto);
    // commit() does not see a failure of the final flush of buffered data (a full disk, a size limit) and
    // would put the cut-off file in place: flush first.
    errno = 0;
    if (!f.flush() || !f.commit()) throw errorePer(f, errno, nome, Operazione::Scrittura);
}

void ScriviFile(const QString& nomeFile, const QByteArray& dati) {
    ScriviFile(nomeFile, [&](NuovoContenuto& nuovo) { nuovo.scrivi(dati); });
}

namespace {
// The file LeggiFile reads, opened; none when modo 1 has just created it empty.
std::unique_ptr<QFile> apriDaLeggere(const QString& nome, int modo) {
    if (modo == 1 && !QFileInfo::exists(nome)) {
        // Only a file that is not there is created; whatever took its place meanwhile is not opened.
        QFile nuovo(nome);
        errno = 0;
        if (nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return nullptr;
        if (errno != EEXIST) throw errorePer(nuovo, errno, nome, Operazione::Scrittura);
    }
    return ApriInLettura(nome);
}

QString dimensioneInTesto(qint64 byte) {
    constexpr qint64 KB = 1024;
    if (byte > 0 && byte % (KB * KB) == 0) return QStringLiteral("%1 MB").arg(byte / (KB * KB));
    if (byte > 0 && byte % KB == 0) return QStringLiteral("%1 KB").arg(byte / KB);
    return QStringLiteral("%1 byte").arg(byte);
}
} // namespace

ErroreFile TroppoGrande(const QString& nomeFile, qint64 massimo, bool scrittura) {
    const QString motivo = QStringLiteral("file troppo grande (oltre %1)").arg(dimensioneInTesto(massimo));
    return {FileTroppoGrande,
            QStringLiteral("%1: %2").arg(
                ErroriFile::iniziale(motivo),
                azione(scrittura ? Operazione::Scrittura : Operazione::Lettura, nomeFile)),
            motivo};
}

QByteArray LeggiFile(const QString& nomeFile, int modo, qint64 massimo) {
    if (modo != 0 && modo != 1) return {};
    const QString nome = nomeSenzaMaiuscole(nomeFile);
    const std::unique_ptr<QFile> f = apriDaLeggere(nome, modo);
    if (!f) return {};
    const qint64 dimensione = f->size();
    if (dimensione > massimo) throw TroppoGrande(nome, massimo);
    // Read to the end in pieces rather than by the size alone: a file that grows meanwhile is still held
    // to the limit.
    QByteArray dati;
    dati.reserve(qsizetype(dimensione));
    QByteArray pezzo(qsizetype(Pezzo), Qt::Uninitialized);
    for (;;) {
        const qint64 resta = massimo - dati.size();
        errno = 0;
        const qint64 letti = f->read(pezzo.data(), resta < Pezzo ? resta + 1 : Pezzo);
        if (letti < 0 || f->error() != QFileDevice::NoError)
            throw errorePer(*f, errno, nome, Operazione::Lettura);
        if (letti == 0) return dati;
        if (letti > resta) throw TroppoGrande(nome, massimo);
        dati.append(pezzo.constData(), qsizetype(letti));
    }
}

QByteArray LeggiInizio(const QString& nomeFile, qint64 massimo) {
    const std::unique_ptr<QFile> f = ApriInLettura(nomeFile);
    errno = 0;
    QByteArray dati = f->read(massimo);
    if (f->error() != QFileDevice::NoError) throw errorePer(*f, errno, f->fileName(), Operazione::Lettura);
    return dati;
}

} // namespace Gest_File
