#pragma once
// The player's steps without the window: which line a tick plays, what it does for it, and where the run
// goes afterwards. The window keeps the timer, the selection and the answer wait; this keeps the two
// repeat states (ContatoreRipetizioni, InizioRipetizione).
#include "movelists/RigaComando.h"

#include <QString>
#include <QStringList>
#include <functional>

class LettoreMosse {
public:
    // "Ripeti" blocks: the mark of a block that has had its last pass.
    static constexpr int FineBlocco = 201;
    static constexpr int IntervalloRitorno = 100;
    static constexpr int IntervalloDopoBlocco = 1;

    struct Passo {
        bool fine = false;      // the selected line was the last one: stop the run, nothing is played
        int riga = -1;          // the line this tick plays: select it and keep it as RigaInEsecuzione
        AzioneRiga azione;      // what to do for it
        int selezioneDopo = -1; // the selection once the line is done (a repeat moves it back)
        int intervalloMs = RigaComando::IntervalloNormale; // before the next tick
    };

    // One tick, from the selected line (-1 before the first tick of a run). The lines may change between
    // ticks (recording while a list plays), so each tick reads only what it needs.
    Passo passo(int selezionata, int quanteRighe, const std::function<QString(int)>& testoRiga);
    Passo passo(int selezionata, const QStringList& righe) {
        return passo(selezionata, int(righe.size()), [&righe](int i) { return righe.at(i); });
    }

    // Every stop puts both repeat states back to rest; a start leaves them alone.
    void azzera();

    int ContatoreRipetizioni() const { return m_contatore; }
    int InizioRipetizione() const { return m_inizio; }

private:
    void ripeti(int riga, qint64 volte, Passo& passo);

    int m_contatore = 0;
    int m_inizio = -1;
};

namespace TestiLettore {
// Status texts of a step; riga is 0-based, the texts count from 1.
QString ricevuto(int riga);
QString pausa(int riga, int intervalloMs);
} // namespace TestiLettore
