/*
 * Builds the processor's rows and their text. AggiornaConCartella keeps the rows in step with a
 * folder listing from ElencoFileMosse, matching files by exact name.
 */
#include "movelists/RigaProcessore.h"

#include "movelists/CondizioneAvvio.h"

#include <QDir>
#include <QSet>

namespace RigheProcessore {

QString FormattaNome(const QString& nome) {
    if (nome.size() < LarghezzaNome) return nome.leftJustified(LarghezzaNome, QLatin1Char(' '));
    // From 31 characters on, 27 of them plus "... " still make 31, so the condition always starts
    // in the same column.
    return nome.left(27) + QStringLiteral("... ");
}

QString TestoRiga(const RigaProcessore& riga) {
    return FormattaNome(riga.nome) + CondizioneAvvio::RiassumiCondizione(riga.condizione);
}

QStringList ElencoFileMosse(const QString& cartella) {
    return QDir(cartella).entryList({QStringLiteral("*.zvm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QVector<RigaProcessore> RigheIniziali(const QStringList& nomi, const QString& predefinita) {
    QVector<RigaProcessore> righe;
    righe.reserve(nomi.size());
    for (const QString& nome : nomi)
        righe.push_back({nome, false, predefinita});
    return righe;
}

QVector<RigaProcessore> AggiornaConCartella(const QVector<RigaProcessore>& righe, const QStringList& nomi,
                                            const QString& predefinita) {
    // Sets make each lookup quick; names are matched exactly, letter case included.
    const QSet<QString> inCartella(nomi.cbegin(), nomi.cend());
    QSet<QString> conRiga;
    QVector<RigaProcessore> aggiornate;
    for (const RigaProcessore& riga : righe) {
        if (!inCartella.contains(riga.nome)) continue;
        aggiornate.push_back(riga);
        conRiga.insert(riga.nome);
    }
    for (const QString& nome : nomi)
        if (!conRiga.contains(nome)) aggiornate.push_back({nome, false, predefinita});
    return aggiornate;
}

} // namespace RigheProcessore
