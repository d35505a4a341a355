#include "common/SostituzioneFile.h"

#include "common/ErroriFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Gest_File {
namespace {
namespace fs = std::filesystem;

QString g_guastoNome;
int g_guastoNumero = 0;

fs::path percorso(const QString& nome) {
    return QFileInfo(nome).filesystemFilePath();
}

ErroreFile errore(const QString& azione, const QString& motivo, bool negato) {
    return {negato ? 70 : 75, QStringLiteral("%1: %2").arg(ErroriFile::iniziale(motivo), azione), motivo};
}

ErroreFile nonScritto(const QString& nome, int numeroSistema) {
    return errore(QStringLiteral("impossibile scrivere il file %1").arg(nome),
                  ErroriFile::motivo(QFileDevice::RenameError, numeroSistema),
                  numeroSistema == EACCES || numeroSistema == EPERM);
}

// A folder, a pipe or a device where the file should be: nothing to replace.
ErroreFile nonRegolare(const QString& nome, bool cartella) {
    if (cartella) return nonScritto(nome, EISDIR);
    return errore(QStringLiteral("impossibile scrivere il file %1").arg(nome), ErroriFile::NonRegolare,
                  false);
}

// What the name leads to, as ScriviFile replaces it: a link stays a link, the file it points to changes.
QString destinazioneDi(const QString& nome) {
    QFileInfo info(nome);
    for (int giri = 0; giri < 64 && info.isSymLink(); ++giri)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? nome : info.filePath();
}

// A hidden name in the same folder that nothing has yet, so a rename never crosses a disk.
QString accanto(const QString& file, const char* tipo) {
    const QString nomeFile = QFileInfo(file).fileName();
    const QString cartella = file.left(file.size() - nomeFile.size());
    for (;;) {
        const QString nome = QStringLiteral("%1.%2.%3-%4")
                                 .arg(cartella, nomeFile, QLatin1String(tipo))
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(nome) && !QFileInfo(nome).isSymLink()) return nome;
    }
}
} // namespace

void GuastoInSostituzionePerTest(const QString& nomeFile, int numero) {
    g_guastoNome = nomeFile;
    g_guastoNumero = numero;
}

SostituzioneFile::~SostituzioneFile() {
    for (const Voce& voce : m_voci)
        if (!voce.sostituito) QFile::remove(voce.nuovo);
}

void SostituzioneFile::prepara(const QString& nomeFile, const std::function<void(NuovoContenuto&)>& componi) {
    Voce voce;
    voce.nome = nomeSenzaMaiuscole(nomeFile);
    voce.destinazione = destinazioneDi(voce.nome);
    const QFileInfo esistente(voce.destinazione);
    if (esistente.exists() && !esistente.isFile()) throw nonRegolare(voce.nome, esistente.isDir());
    voce.nuovo = accanto(voce.destinazione, "nuovo");
    try {
        ScriviFile(voce.nuovo, componi);
    } catch (ErroreFile& e) {
        e.descrizione.replace(voce.nuovo, voce.nome);
        throw;
    }
    // Written afresh, it would lose what the old file allowed.
    if (esistente.exists()) QFile::setPermissions(voce.nuovo, esistente.permissions());
    m_voci.push_back(voce);
}

void SostituzioneFile::prepara(const QString& nomeFile, const QByteArray& dati) {
    prepara(nomeFile, [&](NuovoContenuto& nuovo) { nuovo.scrivi(dati); });
}

void SostituzioneFile::sostituisci() {
    for (std::size_t i = 0; i < m_voci.size(); ++i) {
        Voce& voce = m_voci[i];
        std::error_code guasto;
        // Asked again: something may have taken the file's place since it was prepared.
        const QFileInfo esistente(voce.destinazione);
        if (esistente.exists() && !esistente.isFile()) {
            ErroreFile e = nonRegolare(voce.nome, esistente.isDir());
            ripristina(i, e);
            throw e;
        }
        if (esistente.exists()) {
            // A second name for the old file keeps it whole and in place until every file is replaced.
            voce.vecchio = accanto(voce.destinazione, "vecchio");
            fs::create_hard_link(percorso(voce.destinazione), percorso(voce.vecchio), guasto);
            if (guasto) {
                // A disk without links (FAT): the old file itself steps aside.
                guasto.clear();
                fs::rename(percorso(voce.destinazione), percorso(voce.vecchio), guasto);
                if (guasto) {
                    voce.vecchio.clear();
                    ErroreFile e = nonScritto(voce.nome, guasto.value());
                    ripristina(i, e);
                    throw e;
                }
                voce.spostato = true;
            }
        }
        if (!g_guastoNome.isEmpty() && voce.nome == g_guastoNome)
            guasto = std::error_code(g_guastoNumero, std::generic_category());
        else
            fs::rename(percorso(voce.nuovo), percorso(voce.destinazione), guasto);
        if (guasto) {
            ErroreFile e = nonScritto(voce.nome, guasto.value());
            ripristina(i + 1, e);
            throw e;
        }
        voce.sostituito = true;
    }
    for (const Voce& voce : m_voci)
        if (!voce.vecchio.isEmpty()) QFile::remove(voce.vecchio);
    m_voci.clear();
}

// Puts back the first `quante` files as they were, the last one first. A file that cannot be is named in
// the message, with where its old content is.
void SostituzioneFile::ripristina(std::size_t quante, ErroreFile& e) {
    while (quante > 0) {
        Voce& voce = m_voci[--quante];
        std::error_code guasto;
        if (voce.sostituito || voce.spostato) {
            if (!voce.vecchio.isEmpty())
                fs::rename(percorso(voce.vecchio), percorso(voce.destinazione), guasto);
            else
                fs::remove(percorso(voce.destinazione), guasto);
        } else if (!voce.vecchio.isEmpty()) {
            // Only a second name of the file still in place: left over, it harms nothing.
            fs::remove(percorso(voce.vecchio), guasto);
            guasto.clear();
        }
        if (guasto) {
            const QString motivo = ErroriFile::motivo(QFileDevice::RenameError, guasto.value());
            e.descrizione +=
                voce.vecchio.isEmpty()
                    ? QStringLiteral("\n%1: impossibile eliminare il file %2")
                          .arg(ErroriFile::iniziale(motivo), voce.nome)
                    : QStringLiteral(
                          "\n%1: impossibile ripristinare il file %2; il contenuto di prima è in %3")
                          .arg(ErroriFile::iniziale(motivo), voce.nome, voce.vecchio);
            continue;
        }
        voce.vecchio.clear();
        voce.sostituito = voce.spostato = false;
    }
}

} // namespace Gest_File
