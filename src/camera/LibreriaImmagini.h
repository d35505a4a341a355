#pragma once
// The picture library Immagini.dat in memory: the file's bytes as they are, an offset per record and the
// search flags. A record's pixels are parsed only when asked for, or once when it is flagged for the
// search, so a large library costs little more than the file itself. Position i is record i of the file.
#include "camera/RecordImmagine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class LibreriaImmagini {
public:
    // The flag the start-up gives the second picture.
    static constexpr std::int32_t FlagAvvio = 1;
    // A picture is at most 80 x 60 colours of up to nine bytes each, some 43 KB: this is more than 12,000
    // full frames, or millions of small pictures, more than anyone captures by hand. Storing a picture
    // holds the library up to three times over, which a desktop still surely has room for.
    static constexpr qint64 DimensioneMassima = qint64(512) * 1024 * 1024;

    // `dimensioneMassima`: the largest file read or written, smaller only in tests.
    explicit LibreriaImmagini(qint64 dimensioneMassima = DimensioneMassima) : m_massimo(dimensioneMassima) {}

    struct Esito {
        enum class Tipo {
            Memorizzata,
            NomeVuoto,        // nothing to do; the dialog stays open
            NomeEsistente,    // "Il nome esiste già!"
            NomeNonValido,    // a carriage return would split the record
            FileNonLeggibile, // the file exists but cannot be read: left untouched
            ScritturaFallita  // the file and the library are as they were
        };
        Tipo tipo = Tipo::Memorizzata;
        QString motivo; // for the two file failures
    };

    // Reads the file. A missing file gives an empty library (true); one that cannot be read, or is over
    // the largest size, an empty library and false with the reason. Sets the start-up flag.
    bool Carica(const QString& nomeFile, QString* motivo = nullptr);
    // The same from the file's bytes. A record ends at a carriage return, or at CR LF; the last one needs
    // no line end. Every flag is cleared, then the second picture (position 1) gets FlagAvvio.
    bool CaricaDati(QByteArray contenuto, QString* motivo = nullptr);

    int conta() const { return int(m_inizi.size()); }
    // The record's bytes; empty outside 0..conta()-1. Valid until the library changes.
    QByteArrayView record(int posizione) const;
    // The name as the lists show it (RecordImmagine::NomeLetto), as bytes and as text.
    QByteArray nome(int posizione) const { return RecordImmagine::NomeLetto(record(posizione)); }
    QString nomeTesto(int posizione) const;
    // The parsed picture; nothing for a record that cannot be drawn or searched.
    std::optional<RecordImmagine::Immagine> immagine(int posizione) const {
        return RecordImmagine::LeggiImmagine(record(posizione));
    }

    // The search flag: 0 not searched, anything else searched. Positions outside the library read 0 and
    // are not written.
    std::int32_t ImmagineDaCercare(int posizione) const;
    void ImpostaImmagineDaCercare(int posizione, std::int32_t flag);
    // The flagged positions in library order.
    std::vector<int> PosizioniDaCercare() const;
    // The flagged pictures that can be searched, in library order, parsed once when flagged. The
    // pointers are valid until the flags or the library change.
    std::vector<std::pair<int, const RecordImmagine::Immagine*>> ModelliDaCercare() const;

    // Stores a captured picture under `nome`: reads the file again (a missing one counts as empty), checks
    // the name against its records, writes the old content, a carriage return (unless it was empty) and
    // the new record as a complete new file, and only then takes the new record in as the last position,
    // not searched. On any failure the file and the library stay as they were; a file that could not be
    // read, or would grow past the largest size that is read back, is left as it is.
    Esito Memorizza(const QString& nomeFile, const QString& nome, const QByteArray& datiAcquisiti);

    // Whether a record of this file content has `nome` as its read name (exact bytes).
    static bool NomeEsiste(const QByteArray& contenuto, const QByteArray& nome);

    const QByteArray& contenuto() const { return m_dati; }
    // Bytes held: the content, the offsets, the flags and the flagged pictures.
    std::size_t memoriaUsata() const;

private:
    void indicizzaDa(std::uint32_t inizio);

    qint64 m_massimo;
    QByteArray m_dati;
    std::vector<std::uint32_t> m_inizi; // start of each record in m_dati
    std::uint32_t m_fineUltima = 0;     // end of the last record (before its line end, if any)
    struct Cercata {
        std::int32_t flag = 0;
        std::optional<RecordImmagine::Immagine> modello; // nothing when the record is no picture
    };
    void cerca(int posizione, std::int32_t flag);

    std::map<int, Cercata> m_flag; // only the non-zero flags
};
