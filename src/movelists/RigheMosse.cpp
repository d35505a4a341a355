#include "movelists/RigheMosse.h"

#include "common/TextCodec.h"

#include <algorithm>
#include <cstring>

namespace {
// Below this the bytes no line uses are left where they are.
constexpr qsizetype ScartoTollerato = 1 << 20;
} // namespace

RigheMosse::RigheMosse(const QStringList& righe) {
    m_righe.reserve(size_t(righe.size()));
    for (const QString& riga : righe)
        inserisci(size(), riga);
}

QString RigheMosse::testo(qsizetype i) const {
    const Riga& r = m_righe[size_t(i)];
    const QByteArray byte = QByteArray::fromRawData(m_blocco.constData() + r.inizio, qsizetype(r.lunghezza));
    return r.utf8 ? QString::fromUtf8(byte) : TextCodec::daByte(byte);
}

QString RigheMosse::inizio(qsizetype i, qsizetype massimo) const {
    const Riga& r = m_righe[size_t(i)];
    if (!r.utf8) {
        const qsizetype n = std::min(qsizetype(r.lunghezza), massimo);
        return TextCodec::daByte(QByteArray::fromRawData(m_blocco.constData() + r.inizio, n));
    }
    // Up to four bytes a character: enough of them for `massimo` characters.
    const qsizetype n = std::min(qsizetype(r.lunghezza), 4 * massimo);
    return QString::fromUtf8(m_blocco.constData() + r.inizio, n).left(massimo);
}

void RigheMosse::accoda(qsizetype i, QByteArray& dati) const {
    const Riga& r = m_righe[size_t(i)];
    if (r.utf8)
        dati += TextCodec::aByte(testo(i));
    else
        dati.append(m_blocco.constData() + r.inizio, qsizetype(r.lunghezza));
}

QStringList RigheMosse::testi() const {
    QStringList t;
    t.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        t << testo(i);
    return t;
}

void RigheMosse::inserisci(qsizetype i, const QString& riga) {
    QByteArray byte = TextCodec::aByte(riga);
    const bool utf8 = TextCodec::daByte(byte) != riga;
    if (utf8) byte = riga.toUtf8();
    Riga r{m_blocco.size(), quint64(byte.size()), utf8};
    m_blocco.append(byte);
    m_righe.insert(m_righe.begin() + i, r);
}

void RigheMosse::rimuovi(qsizetype i) {
    m_scartati += qsizetype(m_righe[size_t(i)].lunghezza);
    m_righe.erase(m_righe.begin() + i);
    if (m_scartati > ScartoTollerato && m_scartati > m_blocco.size() / 2) compatta();
}

void RigheMosse::scambia(qsizetype i, qsizetype j) {
    std::swap(m_righe[size_t(i)], m_righe[size_t(j)]);
}

namespace {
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

qsizetype RigheMosse::adotta(const QByteArray& dati, qsizetype da, qint64 massimo) {
    m_blocco = dati;
    const char* const inizio = m_blocco.constData();
    const char* const fine = inizio + m_blocco.size();
    // Counted first, so the entries are made once: millions of lines open without a copy on the way.
    qsizetype n = 0;
    for (const char* p = inizio + std::min(da, m_blocco.size()); p < fine && n < massimo; ++n)
        p = dopoRiga(fineRiga(p, fine), fine);
    m_righe.resize(size_t(n));
    Riga* riga = m_righe.data();
    const char* p = inizio + std::min(da, m_blocco.size());
    for (qsizetype i = 0; i < n; ++i, ++riga) {
        const char* f = fineRiga(p, fine);
        *riga = Riga{p - inizio, quint64(f - p), false};
        p = dopoRiga(f, fine);
    }
    return n;
}

// A list that lost most of its lines gives their bytes back.
void RigheMosse::compatta() {
    QByteArray blocco;
    blocco.reserve(m_blocco.size() - m_scartati);
    for (Riga& r : m_righe) {
        const qsizetype inizio = blocco.size();
        blocco.append(m_blocco.constData() + r.inizio, qsizetype(r.lunghezza));
        r.inizio = inizio;
    }
    m_blocco = blocco;
    m_scartati = 0;
}
