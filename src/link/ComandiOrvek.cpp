/*
 * Encodes robot commands as byte chunks written to a CanaleComandi. Every byte goes through b, so
 * a parameter outside 0..255 throws ErroreCom 6 before its chunk is written, while earlier chunks
 * of the same command are already on the line. Most commands run inside esegui, which stops at the
 * first failing write and shows a box only for the closed-port code. Collega, Scollega and
 * FermaVideo ignore every failure, and PartenzaVideo waits for the robot's answers between its two
 * steps.
 */
#include "link/ComandiOrvek.h"

#include "common/MessageBoxes.h"
#include "common/TextCodec.h"
#include "link/CanaleComandi.h"
#include "link/ErroreCom.h"

#include <initializer_list>

namespace ComandiOrvek {
namespace {
constexpr int PrefissoAzione = 0x13;
constexpr int ErroreOverflow = 6;

// A byte computed from a parameter; a value outside 0..255 fails the command (without the box).
char b(int valore) {
    if (valore < 0 || valore > 255) throw ErroreCom{ErroreOverflow, QStringLiteral("Overflow")};
    return char(valore);
}

// Each value becomes one byte of a single chunk; an out-of-range value throws before the chunk
// exists, so none of it is written.
QByteArray pezzo(std::initializer_list<int> valori) {
    QByteArray dati;
    for (int v : valori)
        dati.append(b(v));
    return dati;
}

// Runs a command's writes; the first failure stops it and goes to NonCollegato.
template <class F> void esegui(F&& scritture) {
    try {
        scritture();
    } catch (const ErroreCom& e) {
        // Only the closed-port code shows the box; any other code, such as overflow, ends the
        // command silently.
        NonCollegato(e.numero);
    }
}

// For the few commands whose every write is tried and every failure ignored.
void scriviIgnorando(CanaleComandi& COM, std::initializer_list<int> valori) {
    // Each call has its own try, so a failing byte does not stop the caller's next one.
    try {
        COM.write(pezzo(valori));
    } catch (const ErroreCom&) {
    }
}

// An action command as three writes: prefix, code, argument.
void azione(CanaleComandi& COM, int codice, int argomento) {
    // A bad argument fails only at the third write, after the prefix and the code have gone out.
    esegui([&] {
        COM.write(pezzo({PrefissoAzione}));
        COM.write(pezzo({codice}));
        COM.write(pezzo({argomento}));
    });
}
} // namespace

void NonCollegato(int numeroErrore) {
    if (numeroErrore == CodiciCom::PortaChiusa)
        MessageBoxes::mostra(QStringLiteral("Non sono collegato al robot"), MessageBoxes::TitoloProgramma,
                             MessageBoxes::Icona::Informazione);
}

// The match is exact and case-sensitive; an unknown name gives mask 0, and the command still goes
// out with it.
int MascheraLED(const QString& Led) {
    static const struct {
        const char* nome;
        int maschera;
    } tabella[] = {{"Bs", 0x01}, {"Gs", 0x02}, {"Rs", 0x04}, {"Vs", 0x08},
                   {"Bd", 0x10}, {"Gd", 0x20}, {"Rd", 0x40}, {"Vd", 0x80}};
    for (const auto& voce : tabella)
        if (Led == QLatin1String(voce.nome)) return voce.maschera;
    return 0;
}

void Collega(CanaleComandi& COM) {
    scriviIgnorando(COM, {0x03});
    scriviIgnorando(COM, {0x01});
    scriviIgnorando(COM, {0x01});
}

void Scollega(CanaleComandi& COM) {
    scriviIgnorando(COM, {0x04});
}

void FermaVideo(CanaleComandi& COM) {
    scriviIgnorando(COM, {0x0C});
}

// When finestra is the link, each AllaRisposta waits for the unread count to change or times out,
// so the start request follows the setup's answer or its time-out.
bool PartenzaVideo(CanaleComandi& COM, AttesaRisposta& finestra, int FattoreRisoluzione, int ParametroVideo) {
    try {
        finestra.scriviStato(QStringLiteral("Impostazione del video"));
        COM.write(pezzo({0x0A}));
        COM.write(pezzo({FattoreRisoluzione}));
        COM.write(pezzo({0x80}));
        COM.write(pezzo({ParametroVideo}));
        finestra.AllaRisposta(QStringLiteral("Impostazione del video OK"));
        finestra.scriviStato(QStringLiteral("Richiesta partenza del video"));
        COM.write(pezzo({0x0B}));
        COM.write(pezzo({0xA0}));
        COM.write(pezzo({0x00}));
        finestra.AllaRisposta(QStringLiteral("Video partito"));
        return true;
    } catch (const ErroreCom& e) {
        NonCollegato(e.numero);
        return false;
    }
}

void TestaSu(CanaleComandi& COM, int Passi) {
    azione(COM, 0x21, Passi);
}
void TestaGiu(CanaleComandi& COM, int Passi) {
    azione(COM, 0x22, Passi);
}
void TestaDestra(CanaleComandi& COM, int Passi) {
    azione(COM, 0x23, Passi);
}
void TestaSinistra(CanaleComandi& COM, int Passi) {
    azione(COM, 0x24, Passi);
}

void LEDTesta(CanaleComandi& COM, bool Acceso, const QString& Led) {
    azione(COM, Acceso ? 0x25 : 0x26, MascheraLED(Led));
}

void LEDTestaTutti(CanaleComandi& COM, bool Acceso) {
    for (const char* led : {"Vs", "Vd", "Rs", "Rd", "Gs", "Gd", "Bs", "Bd"})
        LEDTesta(COM, Acceso, QLatin1String(led));
}

void Tool(CanaleComandi& COM, int Lato, bool Acceso) {
    esegui([&] {
        COM.write(pezzo({PrefissoAzione}));
        // The code counts down from 0x8D: Lato 0 gives 0x8D and Lato 1 gives 0x8C; code and state
        // form one chunk.
        COM.write(pezzo({0x8D - Lato, Acceso ? 0xFF : 0x00}));
    });
}

void Pinza(CanaleComandi& COM, bool Apri) {
    esegui([&] { COM.write(pezzo({PrefissoAzione, 0xA1, Apri ? 0x01 : 0x02})); });
}

void Avanti(CanaleComandi& COM, int Velocita) {
    azione(COM, 0x41, Velocita);
}
void Indietro(CanaleComandi& COM, int Velocita) {
    azione(COM, 0x42, Velocita);
}
void RuotaDestra(CanaleComandi& COM, int Quanto) {
    // The amount is sent as 0x13 minus it: Quanto 3 sends 0x10, and Quanto above 0x13 goes
    // negative and fails with overflow.
    azione(COM, 0x43, 0x13 - Quanto);
}
void RuotaSinistra(CanaleComandi& COM, int Quanto) {
    azione(COM, 0x44, 0x13 - Quanto);
}
void Braccio(CanaleComandi& COM, int Lato, int Movimento) {
    azione(COM, 0x81 + Lato, Movimento);
}
void StopBase(CanaleComandi& COM) {
    azione(COM, 0x41, 0x00);
}
void LEDPosizione(CanaleComandi& COM, bool Valore) {
    azione(COM, 0x83, Valore ? 0xFF : 0x00);
}

void Bacino(CanaleComandi& COM, int Posizione) {
    // Position times 4: position 3 sends 12, and positions above 63 overflow.
    esegui([&] { COM.write(pezzo({PrefissoAzione, 0x49, 4 * Posizione})); });
}

void ScattaFoto(CanaleComandi& COM) {
    esegui([&] { COM.write(pezzo({PrefissoAzione, 0x03, 0x01})); });
}

void EseguiSuono(CanaleComandi& COM, int Indice) {
    azione(COM, 0x61, Indice);
}

void PlayMessaggio(CanaleComandi& COM, int Numero) {
    esegui([&] {
        // The three writes go out twice; a failure in the first round skips the second.
        for (int volta = 0; volta < 2; ++volta) {
            COM.write(pezzo({PrefissoAzione}));
            COM.write(pezzo({0x63}));
            COM.write(pezzo({0x80 + Numero}));
        }
    });
}

void RegistraMessaggio(CanaleComandi& COM, int Numero) {
    esegui([&] {
        for (int volta = 0; volta < 2; ++volta) {
            COM.write(pezzo({PrefissoAzione}));
            COM.write(pezzo({0x63}));
            COM.write(pezzo({0x40 + Numero}));
        }
    });
}

void CancellaMessaggio(CanaleComandi& COM, int Numero) {
    azione(COM, 0x63, 0x20 + Numero);
}
void StopMessaggio(CanaleComandi& COM) {
    azione(COM, 0x63, 0x00);
}

void ProgrammaInterno(CanaleComandi& COM, int Numero) {
    esegui([&] {
        COM.write(pezzo({PrefissoAzione, 0x02}));
        // Program 0 sends 0 and program n sends 4n-3: 1 gives 1, 2 gives 5, and 65 gives 257,
        // which overflows.
        COM.write(pezzo({Numero == 0 ? 0x00 : 4 * Numero - 3}));
    });
}

void RichiediSensori(CanaleComandi& COM) {
    esegui([&] { COM.write(pezzo({0x1B, 0x46})); });
}
void Comando1D(CanaleComandi& COM) {
    esegui([&] { COM.write(pezzo({0x1D, 0x84})); });
}
void Comando1C(CanaleComandi& COM) {
    esegui([&] { COM.write(pezzo({0x1C, 0x67})); });
}

void ApriSuRobot(CanaleComandi& COM, int Modo, const QString& Percorso) {
    esegui([&] {
        // The length byte is Percorso.size(); a path over 255 characters overflows before anything
        // is written, and header and path go as one chunk.
        QByteArray dati = pezzo({0x28, Modo, int(Percorso.size())});
        dati.append(TextCodec::aByte(Percorso));
        COM.write(dati);
    });
}

void ChiudiCanale(CanaleComandi& COM, int numFile) {
    esegui([&] { COM.write(pezzo({0x29, numFile})); });
}
void LeggiDaRobot(CanaleComandi& COM, int numFile, int A, int B) {
    esegui([&] { COM.write(pezzo({0x2C, numFile, A, B})); });
}
void LeggiElenco(CanaleComandi& COM, int numFile) {
    esegui([&] { COM.write(pezzo({0x2E, numFile})); });
}

} // namespace ComandiOrvek
