#include "esploratore/NomeFileScaricato.h"

#include "common/Gest_File.h"
#include "link/NomePorta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace NomeFileScaricato {
namespace {
// The program's settings and picture library; a download must never replace them.
const QStringList FileDelProgramma = {QStringLiteral("Porta COM"), QStringLiteral("Prog.dat"),
                                      QStringLiteral("Immagini.dat")};

// Windows opens a device for these, with any extension.
bool nomeDiDispositivo(const QString& nome) {
    const QString base = nome.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList Fissi = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    if (Fissi.contains(base)) return true;
    return base.size() == 4 &&
           (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
           base.at(3) >= QLatin1Char('1') && base.at(3) <= QLatin1Char('9');
}
} // namespace

QString MotivoRifiuto(const QString& nome, const QString& nomeEseguibile) {
    if (nome.isEmpty()) return QStringLiteral("nome vuoto");
    if (nome == QLatin1String(".") || nome == QLatin1String(".."))
        return QStringLiteral("indica una cartella");
    if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')))
        return QStringLiteral("contiene un separatore di cartella");
    // A drive ("C:nome") or a stream of another file ("nome:flusso") on Windows.
    if (nome.contains(QLatin1Char(':'))) return QStringLiteral("contiene \":\"");
    // A NUL would cut the name short where the system receives it.
    for (const QChar c : nome) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("contiene caratteri di controllo");
    }
    // Windows drops them, and the file written would be another one.
    if (nome.endsWith(QLatin1Char('.')) || nome.endsWith(QLatin1Char(' ')))
        return QStringLiteral("termina con un punto o uno spazio");
    for (const QString& proprio : FileDelProgramma) {
        if (nome.compare(proprio, Qt::CaseInsensitive) == 0) return QStringLiteral("è un file del programma");
    }
    if (!nomeEseguibile.isEmpty() && nome.compare(nomeEseguibile, Qt::CaseInsensitive) == 0)
        return QStringLiteral("è un file del programma");
    if (nomeDiDispositivo(nome)) return QStringLiteral("è il nome di un dispositivo");
    // The port lookup would open it as a port.
    if (NomePorta::numeroDelFile(nome) != 0) return QStringLiteral("è il nome di una porta");
    return {};
}

QString MotivoRifiutoInCartella(const QString& cartella, const QString& nome, const QString& nomeEseguibile) {
    QString motivo = MotivoRifiuto(nome, nomeEseguibile);
    if (!motivo.isEmpty()) return motivo;
    const QFileInfo trovato(Gest_File::nomeSenzaMaiuscole(QDir(cartella).filePath(nome)));
    // A link would send the bytes elsewhere; a folder is not a file to replace.
    if (trovato.isSymLink() || (trovato.exists() && !trovato.isFile()))
        return QStringLiteral("nella cartella è un collegamento o una cartella");
    return {};
}

QString NomeEseguibileCorrente() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace NomeFileScaricato
