#pragma once
// Every message box of the program goes through here, so tests can answer them without a real modal box.
#include <QString>
#include <functional>

class QWidget;

namespace MessageBoxes {

inline const QString TitoloProgramma = QStringLiteral("Controllo remoto Orvek");

enum class Icona { Nessuna, Informazione, Critica, Domanda, Avviso };
enum class Pulsanti { OK, OKAnnulla, SiNo, SiNoAnnulla };
enum class Risposta { OK, Annulla, Si, No };

struct Richiesta {
    QString testo;
    QString titolo;
    Icona icona = Icona::Nessuna;
    Pulsanti pulsanti = Pulsanti::OK;
    QWidget* proprietario = nullptr; // the window the box belongs to; none: the active window
};

// Shows a modal box and returns the user's answer. An empty title means the program's title. The box
// stands over `proprietario` when given, else over the active window.
Risposta mostra(const QString& testo, const QString& titolo = QString(), Icona icona = Icona::Nessuna,
                Pulsanti pulsanti = Pulsanti::OK, QWidget* proprietario = nullptr);

// Tests install an answerer that records the request and returns a scripted answer; an empty
// function puts the real boxes back.
using Risponditore = std::function<Risposta(const Richiesta&)>;
void installaRisponditore(Risponditore risponditore);

} // namespace MessageBoxes
