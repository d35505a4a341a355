#pragma once
// One manual action of the manual panel, as the table of manual actions drives it: what it sends when
// recording is off, the status text it leaves, and the move-list line it records instead.
#include "common/MessageBoxes.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class PannelloManuale;

struct AzioneManuale {
    QString nome;
    std::function<void(PannelloManuale&)> prepara; // mode, combo selections, side... (may be empty)
    std::function<void(PannelloManuale&)> esegui;  // the real click or key, through QTest
    QString chunks;                                // writes when not recording, e.g. "[13] [41] [01]"
    std::optional<QString> stato;                  // panel 3 afterwards; nullopt: the action leaves it alone
    QString riga;                                  // the line recorded while recording is on
    QList<MessageBoxes::Risposta> risposte = {};   // answers to the boxes the action asks (not recording)
    // What the recorded line sends when played, where the action sent something else: a line is recorded
    // without the question the action asks, so it stands for the action answered Si.
    std::optional<QString> chunksRiga = {};
};

// Each area of the panel provides its rows.
QList<AzioneManuale> azioniModiEGuida();         // keys, arrows, STOP, Scatta, all-LED buttons
QList<AzioneManuale> azioniTestaEDispositivi();  // eye LEDs, position LEDs, gripper, tools, programs
QList<AzioneManuale> azioniMessaggiFrasiSuoni(); // voice messages, phrases, sounds
