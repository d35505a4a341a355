/*
 * Turns one line into an AzioneRiga by testing how it starts, in a fixed order; the first test
 * that matches decides. Its arguments are cut from fixed positions behind the keyword. Riga wraps
 * the text with position helpers counted from 1, and testa and mex handle the two families that
 * have subcommands. Commands whose argument lands in a byte go through manda, which drops both the
 * command and the wait when that byte would not fit.
 */
#include "movelists/RigaComando.h"

#include "link/ComandiOrvek.h"
#include "movelists/NumeroInTesto.h"
#include "panel/QuantoGiro.h"

#include <algorithm>
#include <limits>

namespace RigaComando {
namespace {
using namespace ComandiOrvek;
using Comando = std::function<void(CanaleComandi&)>;

// Moving the head one step waits this long; more steps wait IntervalloPerPasso each, so 3 steps
// wait 2400 ms.
constexpr int IntervalloTestaUnPasso = 1500;
constexpr int IntervalloPerPasso = 800;
constexpr int IntervalloLEDTesta = 600;
constexpr int IntervalloMexPlay = 500;
constexpr int IntervalloMexRegistra = 16000;

// A timer of 0 ms never ticks again and one beyond an int cannot be set: both would hold the run.
int intervalloValido(qint64 ms) {
    return int(std::clamp<qint64>(ms, 1, std::numeric_limits<int>::max()));
}

bool entroByte(qint64 valore) {
    return valore >= 0 && valore <= 255;
}

// Only a command whose every byte fits goes out; a half-sent command would leave the robot reading the
// next command's bytes as its argument. Nothing sent, nothing to wait for.
void manda(AzioneRiga& a, bool entra, Comando comando) {
    if (entra)
        a.comando = std::move(comando);
    else
        a.attendeRisposta = false;
}

class Riga {
public:
    // Holds a reference to the text, so a Riga must not outlive the string it was built on.
    explicit Riga(const QString& testo) : L(testo) {}

    bool e(const char* atteso) const { return uguale(L, atteso); }
    bool inizia(const char* prefisso) const {
        return L.startsWith(QLatin1String(prefisso), Qt::CaseInsensitive);
    }
    // Characters da to a, counted from 1; shorter near the end of the line.
    QString tratto(int da, int a) const { return L.mid(da - 1, a - da + 1); }
    QString da(int posizione) const { return L.mid(posizione - 1); }
    QString fine(int n) const { return L.right(n); }
    // Reads from the given position on. A blank there is skipped, so "Pausa 3000" read from 6
    // gives 3000.
    qint64 numeroDa(int posizione) const { return NumeroInTesto::leggi(QStringView(L).mid(posizione - 1)); }
    // Reads the last n characters: "Testa su 5" read by 2 from the end gives " 5", then 5.
    qint64 numeroInFine(int n) const { return NumeroInTesto::leggi(QStringView(L).right(n)); }

    static bool uguale(const QString& testo, const char* atteso) {
        return testo.compare(QString::fromUtf8(atteso), Qt::CaseInsensitive) == 0;
    }

private:
    const QString& L;
};

bool testa(const Riga& r, AzioneRiga& a) {
    // Positions start after "Testa ": "Testa LED tutti on" has "LED" at 7-9 and "tutti" at 11-15.
    // Any ending other than "on" turns the LEDs off.
    if (Riga::uguale(r.tratto(7, 9), "LED")) {
        const bool acceso = Riga::uguale(r.fine(2), "on");
        a.attendeRisposta = false;
        if (Riga::uguale(r.tratto(11, 15), "tutti")) {
            a.comando = [acceso](CanaleComandi& p) { LEDTestaTutti(p, acceso); };
        } else {
            const QString led = r.tratto(11, 12); // as written: the mask table tells case
            a.comando = [acceso, led](CanaleComandi& p) { LEDTesta(p, acceso, led); };
            a.intervalloMs = IntervalloLEDTesta;
        }
        return true;
    }
    // One step waits 1500 ms. Otherwise each step adds 800 ms, and 0 steps is raised to 1 ms.
    const qint64 passi = r.numeroInFine(2);
    a.intervalloMs = passi == 1 ? IntervalloTestaUnPasso : intervalloValido(passi * IntervalloPerPasso);
    void (*movimento)(CanaleComandi&, int) = nullptr;
    if (Riga::uguale(r.tratto(7, 8), "su"))
        movimento = TestaSu;
    else if (Riga::uguale(r.tratto(7, 9), "giu"))
        movimento = TestaGiu;
    else if (Riga::uguale(r.tratto(7, 12), "destra"))
        movimento = TestaDestra;
    else if (Riga::uguale(r.tratto(7, 14), "sinistra"))
        movimento = TestaSinistra;
    // When no direction matched, the interval is still set, but nothing goes out and the answer is
    // still awaited.
    if (movimento)
        manda(a, entroByte(passi), [movimento, passi](CanaleComandi& p) { movimento(p, int(passi)); });
    return true;
}

void mex(const Riga& r, AzioneRiga& a) {
    // Position 4 is the blank after "Mex", so "Mex 3 play" reads 3.
    const qint64 n = r.numeroDa(4);
    if (Riga::uguale(r.fine(4), "stop")) {
        a.comando = [](CanaleComandi& p) { StopMessaggio(p); };
    } else if (Riga::uguale(r.fine(4), "play")) {
        // The byte carries 0x80 plus n, so only n up to 127 is sent; registra allows up to 191 and
        // cancella up to 223.
        manda(a, entroByte(0x80 + n), [n](CanaleComandi& p) { PlayMessaggio(p, int(n)); });
        a.intervalloMs = IntervalloMexPlay;
    } else if (Riga::uguale(r.fine(8), "registra")) {
        manda(a, entroByte(0x40 + n), [n](CanaleComandi& p) { RegistraMessaggio(p, int(n)); });
        a.intervalloMs = IntervalloMexRegistra;
    } else if (Riga::uguale(r.fine(8), "cancella")) {
        manda(a, entroByte(0x20 + n), [n](CanaleComandi& p) { CancellaMessaggio(p, int(n)); });
    }
}

} // namespace

AzioneRiga interpreta(const QString& testo) {
    const Riga r(testo);
    AzioneRiga a;

    if (r.inizia("Pausa")) {
        a.tipo = TipoRiga::Pausa;
        a.attendeRisposta = false;
        // A bare "Pausa" reads 0 and waits 1 ms.
        a.intervalloMs = intervalloValido(r.numeroDa(6));
    } else if (r.inizia("Testa")) {
        testa(r, a);
    } else if (r.inizia("Braccio")) {
        // Anything but "Sx" at 9-10 picks arm 1, and any ending but "Alza" gives movement 4.
        const int braccio = Riga::uguale(r.tratto(9, 10), "Sx") ? 0 : 1;
        const int movimento = Riga::uguale(r.fine(4), "Alza") ? 2 : 4;
        a.comando = [braccio, movimento](CanaleComandi& p) { Braccio(p, braccio, movimento); };
    } else if (r.e("Braccia Stop")) {
        // Both arms stop in one step, arm 0 first.
        a.comando = [](CanaleComandi& p) {
            Braccio(p, 0, 0);
            Braccio(p, 1, 0);
        };
    } else if (r.inizia("Tool")) {
        const int lato = Riga::uguale(r.tratto(6, 13), "Sinistro") ? 2 : 1;
        const bool acceso = Riga::uguale(r.fine(2), "ON");
        a.comando = [lato, acceso](CanaleComandi& p) { Tool(p, lato, acceso); };
    } else if (r.inizia("Pinza")) {
        // Only an exact "Apri" from position 7 opens; any other text closes.
        const bool apri = Riga::uguale(r.da(7), "Apri");
        a.comando = [apri](CanaleComandi& p) { Pinza(p, apri); };
    } else if (r.inizia("Avanti")) {
        // Position 8 is right after "Avanti " (and 10 right after "Indietro "); only "piano" gives
        // speed 1.
        const int velocita = Riga::uguale(r.da(8), "piano") ? 1 : 2;
        a.comando = [velocita](CanaleComandi& p) { Avanti(p, velocita); };
    } else if (r.inizia("Indietro")) {
        const int velocita = Riga::uguale(r.da(10), "piano") ? 1 : 2;
        a.comando = [velocita](CanaleComandi& p) { Indietro(p, velocita); };
    } else if (r.inizia("Destra")) {
        // A single character at 8, right after "Destra " (at 10 after "Sinistra "), sets how far
        // to turn.
        const int quanto = QuantoGiro::delTesto(r.tratto(8, 8));
        a.comando = [quanto](CanaleComandi& p) { RuotaDestra(p, quanto); };
    } else if (r.inizia("Sinistra")) {
        const int quanto = QuantoGiro::delTesto(r.tratto(10, 10));
        a.comando = [quanto](CanaleComandi& p) { RuotaSinistra(p, quanto); };
    } else if (r.e("Stop")) {
        a.comando = [](CanaleComandi& p) { StopBase(p); };
    } else if (r.inizia("Bacino")) {
        const int posizione = Riga::uguale(r.fine(4), "Alza") ? 1 : 2;
        a.comando = [posizione](CanaleComandi& p) { Bacino(p, posizione); };
    } else if (r.inizia("LED Posizione")) {
        const bool acceso = Riga::uguale(r.fine(2), "ON");
        a.comando = [acceso](CanaleComandi& p) { LEDPosizione(p, acceso); };
    } else if (r.inizia("Suono")) {
        // Sounds start at 206, so only numbers up to 49 fit a byte: "Suono 3" sends 209.
        const qint64 indice = r.numeroInFine(2) + 206;
        manda(a, entroByte(indice), [indice](CanaleComandi& p) { EseguiSuono(p, int(indice)); });
    } else if (r.inizia("Frase")) {
        // Phrases start at 66 and are read from right after "Frase ", so numbers up to 189 fit.
        const qint64 indice = r.numeroDa(7) + 66;
        manda(a, entroByte(indice), [indice](CanaleComandi& p) { EseguiSuono(p, int(indice)); });
    } else if (r.inizia("Mex")) {
        mex(r, a);
    } else if (r.e("Foto")) {
        a.comando = [](CanaleComandi& p) { ScattaFoto(p); };
    } else if (r.inizia("Prog interno")) {
        const qint64 numero = r.numeroDa(14); // "Stop" reads as 0, the stop
        // Program n is sent when 4n-3 fits a byte, that is n up to 64, or when n is 0.
        manda(a, numero == 0 || entroByte(4 * numero - 3),
              [numero](CanaleComandi& p) { ProgrammaInterno(p, int(numero)); });
    } else if (r.e("Camera")) {
        a.tipo = TipoRiga::Camera;
    } else if (r.inizia("Programma")) {
        a.tipo = TipoRiga::Programma;
        // Everything after "Programma " is the path, blanks included.
        a.percorso = r.da(11);
    } else if (r.inizia("Ripeti")) {
        a.tipo = TipoRiga::Ripeti;
        a.attendeRisposta = false;
        // Read from right after "Ripeti ": "5 volte" gives 5, "all'infinito" gives 0.
        a.ripetizioni = r.numeroDa(8);
    }
    // Any other line sends nothing and still waits for an answer.
    return a;
}

} // namespace RigaComando
