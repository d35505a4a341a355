#pragma once
// Records every program the code under test starts, instead of starting it, and reports the scripted
// outcome.
#include "common/ProgramStart.h"

#include <QStringList>

class ScriptedProgramStart {
public:
    ScriptedProgramStart() {
        ProgramStart::installaAvviatore([this](const QString& percorso) {
            avviati << percorso;
            return riesce;
        });
    }
    ~ScriptedProgramStart() { ProgramStart::installaAvviatore({}); }
    ScriptedProgramStart(const ScriptedProgramStart&) = delete;
    ScriptedProgramStart& operator=(const ScriptedProgramStart&) = delete;

    QStringList avviati;
    bool riesce = true;
};
