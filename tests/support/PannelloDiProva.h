#pragma once
// The manual panel alone, without the main window: its part of the load step done, on the screen as a
// window of its own and active, the head picture with the focus, its keys previewed as the main window
// previews them. It sends on a fake link that is open and answers every wait at once (set
// `linea.ritardoMs` to answer later), and records into a list of its own once `registra()` is called.
#include "Hex.h"
#include "LineaFinta.h"
#include "ScriptedBoxes.h"
#include "TrovaControllo.h"
#include "panel/PannelloManuale.h"
#include "panel/Registrazione.h"

#include <QStringList>

struct RegistrazioneFinta : Registrazione {
    bool attiva = false;
    QStringList righe;
    bool InserimentoAttivo() override { return attiva; }
    void Aggiungi(const QString& Stringa) override { righe << Stringa; }
};

class PannelloDiProva {
public:
    PannelloDiProva();

    ScriptedBoxes box;
    LineaFinta linea;
    RegistrazioneFinta registrazione;
    PannelloManuale p{linea, registrazione};

    // A control of the panel by name; a missing one ends the test program with its name.
    template <class T = QWidget> T* c(const QString& nome) { return trovaControllo<T>(&p, nome); }
    QString stato() const { return linea.stato; } // status-bar panel 3
    QString inviati() const { return mostraChunks(linea.chunks); }
    void registra() { registrazione.attiva = true; }
    QStringList righe() const { return registrazione.righe; }
};
