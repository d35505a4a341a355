#include "principale/ImpostazioniFile.h"

#include "common/Gest_File.h"

#include <cctype>

namespace ImpostazioniFile {

QByteArray primaRiga(const QByteArray& contenuto) {
    qsizetype fine = 0;
    while (fine < contenuto.size() && contenuto[fine] != '\r' && contenuto[fine] != '\n')
        ++fine;
    return contenuto.left(fine);
}

QByteArray LeggiProg(const QString& percorso) {
    return primaRiga(Gest_File::LeggiInizio(percorso, LungoProg));
}

std::optional<QByteArray> LeggiProgDaRiscrivere(const QString& percorso) {
    try {
        return LeggiProg(percorso);
    } catch (const Gest_File::ErroreFile& e) {
        if (e.mancante()) return std::nullopt;
        throw;
    }
}

std::optional<double> numeroIniziale(const QByteArray& c) {
    int i = 0;
    while (i < c.size() && (c[i] == ' ' || c[i] == '\t'))
        ++i;
    const int inizio = i;
    if (i < c.size() && (c[i] == '+' || c[i] == '-')) ++i;
    int cifre = 0;
    while (i < c.size() && std::isdigit(static_cast<unsigned char>(c[i]))) {
        ++i;
        ++cifre;
    }
    if (i < c.size() && c[i] == '.') {
        ++i;
        while (i < c.size() && std::isdigit(static_cast<unsigned char>(c[i]))) {
            ++i;
            ++cifre;
        }
    }
    if (cifre == 0) return std::nullopt;
    bool ok = false;
    const double valore = c.mid(inizio, i - inizio).toDouble(&ok);
    return ok ? std::optional<double>(valore) : std::nullopt;
}

QString primoCampo(const QByteArray& c) {
    int i = 0;
    while (i < c.size() && (c[i] == ' ' || c[i] == '\t'))
        ++i;
    int fine = i;
    while (fine < c.size() && c[fine] != ',' && c[fine] != '\r' && c[fine] != '\n')
        ++fine;
    return QString::fromLatin1(c.mid(i, fine - i)).trimmed();
}

QByteArray conCampo1(const QByteArray& vecchio, const QByteArray& flag) {
    const int pv = vecchio.indexOf(';');
    return flag + ';' + (pv < 0 ? vecchio : vecchio.mid(pv + 1));
}

bool collegaAllAvvio(const std::optional<QByteArray>& contenuto) {
    if (!contenuto) return true;
    const auto n = numeroIniziale(*contenuto);
    return n.value_or(0.0) == 1.0;
}

} // namespace ImpostazioniFile
