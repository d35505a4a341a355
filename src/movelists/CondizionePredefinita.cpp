#include "movelists/CondizionePredefinita.h"

#include "common/Gest_File.h"
#include "common/TextCodec.h"
#include "movelists/CondizioneAvvio.h"

namespace CondizionePredefinita {
namespace {
std::optional<QByteArray> contenutoDi(const QString& percorso) {
    try {
        return ImpostazioniFile::LeggiProg(percorso);
    } catch (const Gest_File::ErroreFile&) {
        return std::nullopt;
    }
}
} // namespace

QString DaContenuto(const std::optional<QByteArray>& contenuto) {
    if (!contenuto) return CondizioneAvvio::Predefinita;
    const QByteArray riga = ImpostazioniFile::primaRiga(*contenuto);
    const int separatore = riga.indexOf(';');
    if (separatore < 0) return CondizioneAvvio::Predefinita; // just the flag: no condition to take
    const QString condizione = TextCodec::daByte(riga.mid(separatore + 1));
    return CondizioneAvvio::CondizioneValida(condizione) ? condizione : CondizioneAvvio::Predefinita;
}

QString Leggi(const QString& percorso) {
    return DaContenuto(contenutoDi(percorso));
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
