#include "movelists/CondizionePredefinita.h"

#include "common/Gest_File.h"
#include "common/TextCodec.h"
#include "movelists/CondizioneAvvio.h"

namespace CondizionePredefinita {
namespace {
// What follows the first ";", up to its line end: the condition when it is one as the program writes it.
QString daCampo(const QByteArray& dopoSeparatore) {
    const QString condizione = TextCodec::daByte(ImpostazioniFile::primaRiga(dopoSeparatore));
    return CondizioneAvvio::CondizioneValida(condizione) ? condizione : CondizioneAvvio::Predefinita;
}
} // namespace

QString DaContenuto(const std::optional<QByteArray>& contenuto) {
    if (!contenuto) return CondizioneAvvio::Predefinita;
    const int separatore = contenuto->indexOf(';');
    if (separatore < 0) return CondizioneAvvio::Predefinita; // just the flag: no condition to take
    return daCampo(contenuto->mid(separatore + 1, ImpostazioniFile::LungoProg));
}

QString Leggi(const QString& percorso) {
    try {
        // The ";" is searched where Scrivi searches it, however far into the file, so that what it wrote
        // is what is read; after it only a condition's worth is read. Scrivi rewrites no file bigger than
        // DimensioneMassimaProg, so no further than that is searched.
        const std::unique_ptr<QFile> f = Gest_File::ApriInLettura(percorso);
        const qint64 separatore = Gest_File::Cerca(*f, ';', ImpostazioniFile::DimensioneMassimaProg);
        if (separatore < 0 || !f->seek(separatore + 1)) return CondizioneAvvio::Predefinita;
        const QByteArray dopo = f->read(ImpostazioniFile::LungoProg);
        if (f->error() != QFileDevice::NoError) return CondizioneAvvio::Predefinita;
        return daCampo(dopo);
    } catch (const Gest_File::ErroreFile&) {
        return CondizioneAvvio::Predefinita;
    }
}

bool Scrivi(const QString& condizione, QString* errore, const QString& percorso) {
    try {
        ImpostazioniFile::RiscriviProg(
            percorso, [&](Gest_File::NuovoContenuto& nuovo, QFile* vecchio, qint64 separatore) {
                if (separatore > 0)
                    nuovo.copia(*vecchio, 0, separatore);
                else
                    nuovo.scrivi("1");
                nuovo.scrivi(';' + TextCodec::aByte(condizione));
            });
        return true;
    } catch (const Gest_File::ErroreFile& e) {
        if (errore) *errore = e.descrizione;
        return false;
    }
}

} // namespace CondizionePredefinita
