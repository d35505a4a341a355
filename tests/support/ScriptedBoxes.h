#pragma once
// Records every message box and answers it from a script (OK when the script is empty).
#include "common/MessageBoxes.h"

#include <QList>

class ScriptedBoxes {
public:
    ScriptedBoxes() {
        MessageBoxes::installaRisponditore([this](const MessageBoxes::Richiesta& r) {
            viste.append(r);
            if (dopoBox) dopoBox(r);
            return risposte.isEmpty() ? MessageBoxes::Risposta::OK : risposte.takeFirst();
        });
    }
    ~ScriptedBoxes() { MessageBoxes::installaRisponditore({}); }

    QList<MessageBoxes::Richiesta> viste;
    QList<MessageBoxes::Risposta> risposte;
    std::function<void(const MessageBoxes::Richiesta&)> dopoBox;

    int quante(const QString& testo) const {
        int n = 0;
        for (const auto& r : viste)
            n += r.testo == testo;
        return n;
    }
};
