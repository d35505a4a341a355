#include "camera/LibreriaImmagini.h"

#include "common/Gest_File.h"
#include "common/TextCodec.h"

#include <cstring>
#include <limits>

namespace {
// Offsets are 32-bit.
static_assert(LibreriaImmagini::DimensioneMassima < qint64(std::numeric_limits<std::uint32_t>::max()));

// Calls f(inizio, fine) for every record of the content from `da` on, the line end excluded, until f
// returns true.
template <class F> void perOgniRecord(const QByteArray& dati, qsizetype da, F f) {
    const char* d = dati.constData();
    const qsizetype n = dati.size();
    qsizetype pos = da;
    while (pos < n) {
        const void* cr = std::memchr(d + pos, '\r', size_t(n - pos));
        const qsizetype fine = cr ? static_cast<const char*>(cr) - d : n;
        if (f(pos, fine)) return;
        pos = fine + 1;
        if (pos < n && d[pos] == '\n') ++pos;
    }
}
} // namespace

bool LibreriaImmagini::Carica(const QString& nomeFile, QString* motivo) {
    QByteArray dati;
    try {
        dati = Gest_File::LeggiFile(nomeFile, 0, m_massimo);
    } catch (const Gest_File::ErroreFile& e) {
        CaricaDati(QByteArray());
        if (e.mancante()) return true;
        if (motivo) *motivo = e.descrizione;
        return false;
    }
    return CaricaDati(std::move(dati), motivo);
}

bool LibreriaImmagini::CaricaDati(QByteArray contenuto, QString* motivo) {
    m_flag.clear();
    m_inizi.clear();
    m_inizi.shrink_to_fit();
    m_fineUltima = 0;
    if (contenuto.size() > m_massimo) {
        m_dati.clear();
        if (motivo) *motivo = Gest_File::TroppoGrande(QStringLiteral("Immagini.dat"), m_massimo).descrizione;
        return false;
    }
    m_dati = std::move(contenuto);
    indicizzaDa(0);
    if (conta() >= 2) cerca(1, FlagAvvio);
    return true;
}

void LibreriaImmagini::indicizzaDa(std::uint32_t inizio) {
    // Two passes with memchr, the first to size the offsets exactly: a large library pays neither for the
    // vector's growth nor for a byte-by-byte scan.
    size_t nuovi = 0;
    perOgniRecord(m_dati, inizio, [&](qsizetype, qsizetype) {
        ++nuovi;
        return false;
    });
    size_t i = m_inizi.size();
    m_inizi.reserve(i + nuovi); // exactly: resize alone would double the room
    m_inizi.resize(i + nuovi);
    std::uint32_t* inizi = m_inizi.data();
    perOgniRecord(m_dati, inizio, [&](qsizetype da, qsizetype fine) {
        inizi[i++] = std::uint32_t(da);
        m_fineUltima = std::uint32_t(fine);
        return false;
    });
}

QByteArrayView LibreriaImmagini::record(int posizione) const {
    if (posizione < 0 || posizione >= conta()) return {};
    const std::uint32_t inizio = m_inizi[size_t(posizione)];
    std::uint32_t fine;
    if (posizione + 1 < conta()) {
        // The byte before the next record is the CR, or the LF of a CR LF.
        fine = m_inizi[size_t(posizione) + 1] - 1;
        if (m_dati.at(qsizetype(fine)) == '\n') --fine;
    } else {
        fine = m_fineUltima;
    }
    return QByteArrayView(m_dati.constData() + inizio, qsizetype(fine - inizio));
}

QString LibreriaImmagini::nomeTesto(int posizione) const {
    return TextCodec::daByte(nome(posizione));
}

std::int32_t LibreriaImmagini::ImmagineDaCercare(int posizione) const {
    const auto it = m_flag.find(posizione);
    return it == m_flag.end() ? 0 : it->second.flag;
}

void LibreriaImmagini::ImpostaImmagineDaCercare(int posizione, std::int32_t flag) {
    if (posizione < 0 || posizione >= conta()) return;
    if (flag == 0)
        m_flag.erase(posizione);
    else
        cerca(posizione, flag);
}

// The search runs on every frame: the picture is parsed once here, not on every frame.
void LibreriaImmagini::cerca(int posizione, std::int32_t flag) {
    Cercata& c = m_flag[posizione];
    if (c.flag == 0) c.modello = immagine(posizione);
    c.flag = flag;
}

std::vector<std::pair<int, const RecordImmagine::Immagine*>> LibreriaImmagini::ModelliDaCercare() const {
    std::vector<std::pair<int, const RecordImmagine::Immagine*>> modelli;
    modelli.reserve(m_flag.size());
    for (const auto& [posizione, cercata] : m_flag)
        if (cercata.modello) modelli.emplace_back(posizione, &*cercata.modello);
    return modelli;
}

std::vector<int> LibreriaImmagini::PosizioniDaCercare() const {
    std::vector<int> posizioni;
    posizioni.reserve(m_flag.size());
    for (const auto& voce : m_flag)
        posizioni.push_back(voce.first);
    return posizioni;
}

bool LibreriaImmagini::NomeEsiste(const QByteArray& contenuto, const QByteArray& nome) {
    bool trovato = false;
    perOgniRecord(contenuto, 0, [&](qsizetype inizio, qsizetype fine) {
        trovato =
            RecordImmagine::NomeLetto(QByteArrayView(contenuto.constData() + inizio, fine - inizio)) == nome;
        return trovato;
    });
    return trovato;
}

LibreriaImmagini::Esito LibreriaImmagini::Memorizza(const QString& nomeFile, const QString& nome,
                                                    const QByteArray& datiAcquisiti) {
    using Tipo = Esito::Tipo;
    if (nome.isEmpty()) return {Tipo::NomeVuoto, {}};
    const QByteArray nomeByte = TextCodec::aByte(nome);
    if (nomeByte.contains('\r')) return {Tipo::NomeNonValido, {}};

    QByteArray vecchio;
    try {
        vecchio = Gest_File::LeggiFile(nomeFile, 0, m_massimo);
    } catch (const Gest_File::ErroreFile& e) {
        if (!e.mancante()) return {Tipo::FileNonLeggibile, e.descrizione};
    }
    if (!vecchio.isEmpty() && NomeEsiste(vecchio, nomeByte)) return {Tipo::NomeEsistente, {}};

    const QByteArray record = RecordImmagine::Componi(nomeByte, datiAcquisiti);
    const qsizetype separatore = vecchio.isEmpty() ? 0 : 1;
    // A library the next start could not read back would lose every picture in it.
    if (vecchio.size() + separatore + record.size() > m_massimo)
        return {Tipo::ScritturaFallita, Gest_File::TroppoGrande(nomeFile, m_massimo, true).descrizione};
    QByteArray nuovo;
    nuovo.reserve(vecchio.size() + separatore + record.size());
    nuovo.append(vecchio);
    if (separatore) nuovo.append('\r');
    nuovo.append(record);
    try {
        Gest_File::ScriviFile(nomeFile, nuovo);
    } catch (const Gest_File::ErroreFile& e) {
        return {Tipo::ScritturaFallita, e.descrizione};
    }

    if (vecchio == m_dati) {
        // The usual case: only the last record can have changed (it gained its line end), so index on
        // from its start.
        vecchio = QByteArray();
        m_dati = std::move(nuovo);
        std::uint32_t da = 0;
        if (!m_inizi.empty()) {
            da = m_inizi.back();
            m_inizi.pop_back();
        }
        indicizzaDa(da);
    } else {
        // Someone else changed the file since it was loaded: the library follows the file, so that
        // position i stays record i. The flags stay with their positions.
        m_dati = std::move(nuovo);
        m_inizi.clear();
        m_inizi.shrink_to_fit();
        indicizzaDa(0);
        m_flag.erase(m_flag.lower_bound(conta()), m_flag.end());
        for (auto& [posizione, cercata] : m_flag)
            cercata.modello = immagine(posizione);
    }
    // The new picture is not searched.
    m_flag.erase(conta() - 1);
    return {Tipo::Memorizzata, {}};
}

std::size_t LibreriaImmagini::memoriaUsata() const {
    // A map node holds the pair, three pointers and a colour, roughly.
    std::size_t n = std::size_t(m_dati.capacity()) + m_inizi.capacity() * sizeof(std::uint32_t) +
                    m_flag.size() * (sizeof(std::pair<const int, Cercata>) + 4 * sizeof(void*));
    for (const auto& [posizione, cercata] : m_flag)
        if (cercata.modello) n += cercata.modello->colori.capacity() * sizeof(std::uint32_t);
    return n;
}
