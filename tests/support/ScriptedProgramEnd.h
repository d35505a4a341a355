#pragma once
// Counts the program's ends "at once" instead of ending the test; the code that asked simply returns.
#include "common/ProgramEnd.h"

class ScriptedProgramEnd {
public:
    ScriptedProgramEnd() {
        ProgramEnd::installaTerminatore([this] { ++volte; });
    }
    ~ScriptedProgramEnd() { ProgramEnd::installaTerminatore({}); }
    ScriptedProgramEnd(const ScriptedProgramEnd&) = delete;
    ScriptedProgramEnd& operator=(const ScriptedProgramEnd&) = delete;

    int volte = 0;
};
