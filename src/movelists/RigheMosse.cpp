#include "movelists/RigheMosse.h"

#include "common/TextCodec.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
// Below this the bytes no line uses are left where they are.
constexpr qsizetype ScartoTollerato = 1 << 20;
// Lines between two questions to the reader's caller: a few milliseconds of work.
constexpr qsizetype RigheTraDueAvvisi = 1 << 16;
const QByteArray FineRiga("\r\n");

// The CR of the first CR LF in [da, fine), or fine.
const char* fineRiga(const char* da, const char* fine) {
    const char* lf = static_cast<const char*>(std::memchr(da, '\n', size_t(fine - da)));
    while (lf && !(lf > da && lf[-1] == '\r'))
        lf = static_cast<const char*>(std::memchr(lf + 1, '\n', size_t(fine - lf - 1)));
    return lf ? lf - 1 : fine;
}
// Where the next line starts, past the CR LF at `fineRiga`.
const char* dopoRiga(const char* fineRiga, const char* fine) {
    return fineRiga == fine ? fine : fineRiga + 2;
}
} // namespace

RigheMosse::RigheMosse(const QStringList& righe) {
    m_righe.reserve(righe.size());
    for (const QString& riga : righe)
        inserisci(size(), riga);
}

QByteArrayView RigheMosse::byte(qsizetype i, qsizetype massimo) const {
    const char* inizio = inizioRiga(i);
    if (speciale(i)) {
        quint32 lunghezza;
        std::memcpy(&lunghezza, inizio, sizeof lunghezza);
        return QByteArrayView(inizio + sizeof lunghezza, std::min(qsizetype(lunghezza), massimo));
    }
    const char* fineBlocco = m_blocco.constData() + m_blocco.size();
    // Its CR LF is looked for only as far as it matters: a line of megabytes is not gone through.
    const char* limite = fineBlocco - inizio > massimo + 2 ? inizio + massimo + 2 : fineBlocco;
    const char* fine = fineRiga(inizio, limite);
    return QByteArrayView(inizio, std::min(qsizetype(fine - inizio), massimo));
}

qsizetype RigheMosse::lunghezza(qsizetype i) const {
    return byte(i, BloccoMassimo).size();
}

QString RigheMosse::testo(qsizetype i) const {
    const QByteArrayView b = byte(i, BloccoMassimo);
    return speciale(i) ? QString::fromUtf8(b) : TextCodec::daByte(b.toByteArray());
}

QString RigheMosse::inizio(qsizetype i, qsizetype massimo) const {
    if (!speciale(i)) return TextCodec::daByte(byte(i, massimo).toByteArray());
    // Up to four bytes a character: enough of them for `massimo` characters.
    return QString::fromUtf8(byte(i, 4 * massimo)).left(massimo);
}

void RigheMosse::accoda(qsizetype i, QByteArray& dati) const {
    if (speciale(i))
        dati += TextCodec::aByte(testo(i));
    else
        dati += byte(i, BloccoMassimo);
}

void RigheMosse::accodaRiga(qsizetype i, QByteArray& dati) const {
    if (speciale(i)) {
        dati += TextCodec::aByte(testo(i));
        dati += FineRiga;
        return;
    }
    // The block holds the line's CR LF right after it: one copy.
    const QByteArrayView b = byte(i, BloccoMassimo);
    dati.append(b.data(), b.size() + 2);
}

QStringList RigheMosse::testi() const {
    QStringList t;
    t.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        t << testo(i);
    return t;
}

qsizetype RigheMosse::primaNonMemorizzabile() const {
    if (m_speciali == 0) return -1;
    const auto trovata =
        std::find_if(m_righe.cbegin(), m_righe.cend(), [](quint32 r) { return r & Speciale; });
    return trovata - m_righe.cbegin();
}

void RigheMosse::inserisci(qsizetype i, const QString& riga) {
    QByteArray byte = TextCodec::aByte(riga);
    const bool speciale = TextCodec::daByte(byte) != riga || byte.contains(FineRiga);
    if (speciale) {
        const QByteArray utf8 = riga.toUtf8();
        const quint32 lunghezza = quint32(utf8.size());
        byte = QByteArray(reinterpret_cast<const char*>(&lunghezza), sizeof lunghezza) + utf8;
    }
    if (m_blocco.size() + byte.size() + 2 > BloccoMassimo) compatta();
    // Only text typed since the file was opened could fill it: gigabytes of it.
    if (m_blocco.size() + byte.size() + 2 > BloccoMassimo) throw std::length_error("move list too large");
    const quint32 voce = quint32(m_blocco.size()) | (speciale ? Speciale : 0);
    m_blocco += byte;
    if (!speciale) m_blocco += FineRiga;
    m_righe.insert(i, voce);
    if (speciale) ++m_speciali;
}

void RigheMosse::rimuovi(qsizetype i) {
    m_scartati += lunghezza(i) + 4;
    if (speciale(i)) --m_speciali;
    m_righe.remove(i);
    if (m_scartati > ScartoTollerato && m_scartati > m_blocco.size() / 2) compatta();
}

void RigheMosse::scambia(qsizetype i, qsizetype j) {
    std::swap(m_righe[i], m_righe[j]);
}

qsizetype RigheMosse::adotta(QByteArray dati, qsizetype da, qint64 massimo, const Avanzamento& avanza,
                             PiuLarga* piuLarga) {
    da = std::min(da, dati.size());
    // Every line ends at a CR LF in the block, the file's last one too.
    if (da < dati.size() && !dati.endsWith(FineRiga)) dati += FineRiga;
    const char* const inizio = dati.constData();
    const char* const fine = inizio + dati.size();
    // Counted first, so the entries are made once at their size: millions of lines open with no copy.
    qsizetype n = 0;
    for (const char* p = inizio + da; p < fine && n < massimo; ++n) {
        p = dopoRiga(fineRiga(p, fine), fine);
        if (n % RigheTraDueAvvisi == 0 && avanza && !avanza(p - inizio)) return -1;
    }
    QList<quint32> righe(n);
    const char* p = inizio + da;
    if (piuLarga) {
        piuLarga->riga = -1;
        piuLarga->stima = 0;
    }
    for (qsizetype i = 0; i < n; ++i) {
        righe[i] = quint32(p - inizio);
        const char* f = fineRiga(p, fine);
        if (piuLarga) {
            const qsizetype c = piuLarga->caratteri;
            const double l =
                f - p > c ? piuLarga->larghezze.byte(QByteArrayView(p, c)) + piuLarga->larghezze.puntini()
                          : piuLarga->larghezze.byte(QByteArrayView(p, f));
            if (piuLarga->riga < 0 || l > piuLarga->stima) {
                piuLarga->riga = i;
                piuLarga->stima = l;
            }
        }
        p = dopoRiga(f, fine);
        if (i % RigheTraDueAvvisi == 0 && avanza && !avanza(dati.size() + (p - inizio))) return -1;
    }
    m_blocco = std::move(dati);
    m_righe = std::move(righe);
    m_scartati = da;
    m_speciali = 0;
    return n;
}

double RigheMosse::larghezza(qsizetype i, const PiuLarga& cerca) const {
    const qsizetype c = cerca.caratteri;
    if (speciale(i)) {
        const QString t = inizio(i, c + 1);
        return t.size() > c ? cerca.larghezze.testo(QStringView(t).first(c)) + cerca.larghezze.puntini()
                            : cerca.larghezze.testo(t);
    }
    const QByteArrayView b = byte(i, c + 1);
    return b.size() > c ? cerca.larghezze.byte(b.first(c)) + cerca.larghezze.puntini()
                        : cerca.larghezze.byte(b);
}

void RigheMosse::cercaPiuLarga(PiuLarga& cerca) const {
    cerca.riga = -1;
    cerca.stima = 0;
    for (qsizetype i = 0; i < size(); ++i) {
        const double l = larghezza(i, cerca);
        if (cerca.riga < 0 || l > cerca.stima) {
            cerca.riga = i;
            cerca.stima = l;
        }
    }
}

// A list that lost most of its lines gives their bytes back.
void RigheMosse::compatta() {
    QByteArray blocco;
    blocco.reserve(m_blocco.size() - m_scartati);
    for (qsizetype i = 0; i < size(); ++i) {
        const quint32 inizio = quint32(blocco.size());
        const QByteArrayView b = byte(i, BloccoMassimo);
        if (speciale(i)) {
            const quint32 lunghezza = quint32(b.size());
            blocco.append(reinterpret_cast<const char*>(&lunghezza), sizeof lunghezza);
            blocco += b;
        } else {
            blocco += b;
            blocco += FineRiga;
        }
        m_righe[i] = inizio | (m_righe[i] & Speciale);
    }
    m_blocco = std::move(blocco);
    m_scartati = 0;
}
