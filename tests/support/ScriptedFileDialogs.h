#pragma once
// Answers every open and save dialog from a script (a cancel once the script is used up) and records
// what each one was asked to show: kind, title, filter and proposed name.
#include "common/FileDialogs.h"

#include <QList>
#include <QStringList>

class ScriptedFileDialogs {
public:
    ScriptedFileDialogs() {
        FileDialogs::installaScelta([this](const FileDialogs::Richiesta& r) {
            viste.append(r);
            if (dopoDialogo) dopoDialogo(r);
            return scelte.isEmpty() ? QString() : scelte.takeFirst();
        });
    }
    ~ScriptedFileDialogs() { FileDialogs::installaScelta({}); }
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    QList<FileDialogs::Richiesta> viste;
    QStringList scelte; // the paths chosen, in order; "" is a cancel
    // Runs while the dialog stands open, before its answer (what happens meanwhile in a real one).
    std::function<void(const FileDialogs::Richiesta&)> dopoDialogo;
};
