#include "common/Gest_File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Gest_File {
namespace {
ErroreFile errorePer(const QFileDevice& f, const QString& nome) {
    switch (f.error()) {
    case QFileDevice::PermissionsError:
        return {70, QStringLiteral("Permesso negato: %1").arg(nome)};
    case QFileDevice::OpenError:
        if (!QFileInfo::exists(nome)) return {53, QStringLiteral("File non trovato: %1").arg(nome)};
        return {75, QStringLiteral("Errore di accesso al file: %1").arg(nome)};
    default:
        return {75, QStringLiteral("Errore di accesso al file %1: %2").arg(nome, f.errorString())};
    }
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
    if (!f.open(QIODevice::WriteOnly)) throw errorePer(f, nome);
    // commit() does not see a failure of the final flush of buffered data (a full disk, a size limit) and
    // would put the cut-off file in place: flush first.
    if (f.write(dati) != dati.size() || !f.flush() || !f.commit())
        throw ErroreFile{75, QStringLiteral("Scrittura non riuscita: %1 (%2)").arg(nome, f.errorString())};
}

QByteArray LeggiFile(const QString& nomeFile, int modo) {
    if (modo != 0 && modo != 1) return {};
    const QString nome = nomeSenzaMaiuscole(nomeFile);
    QFile f(nome);
    if (!f.exists()) {
        if (modo == 0) throw ErroreFile{53, QStringLiteral("File non trovato: %1").arg(nome)};
        if (!f.open(QIODevice::WriteOnly)) throw errorePer(f, nome);
        return {};
    }
    if (!f.open(QIODevice::ReadOnly)) throw errorePer(f, nome);
    QByteArray dati = f.readAll();
    if (f.error() != QFileDevice::NoError) throw errorePer(f, nome);
    return dati;
}

QByteArray LeggiInizio(const QString& nomeFile, qint64 massimo) {
    const QString nome = nomeSenzaMaiuscole(nomeFile);
    QFile f(nome);
    if (!f.exists()) throw ErroreFile{53, QStringLiteral("File non trovato: %1").arg(nome)};
    if (!f.open(QIODevice::ReadOnly)) throw errorePer(f, nome);
    QByteArray dati = f.read(massimo);
    if (f.error() != QFileDevice::NoError) throw errorePer(f, nome);
    return dati;
}

} // namespace Gest_File
