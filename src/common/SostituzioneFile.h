#pragma once
// Several files replaced together, all or nothing. Each new content is first written whole beside its
// file, the file itself untouched; only then do they take their places, one after the other. When one
// cannot, the files replaced before it get their old content back (one that was not there goes again).
#include "common/Gest_File.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

namespace Gest_File {

class SostituzioneFile {
public:
    SostituzioneFile() = default;
    // What was written and did not take its place goes.
    ~SostituzioneFile();
    SostituzioneFile(const SostituzioneFile&) = delete;
    SostituzioneFile& operator=(const SostituzioneFile&) = delete;

    // Writes the file's new content beside it, as ScriviFile would write it. Throws ErroreFile, naming the
    // file itself; nothing of this file is then kept for sostituisci().
    void prepara(const QString& nomeFile, const std::function<void(NuovoContenuto&)>& componi);
    void prepara(const QString& nomeFile, const QByteArray& dati);

    // Puts every prepared content in its file's place, in the order prepared. Throws ErroreFile when one
    // cannot, once the files replaced before it are as they were.
    void sostituisci();

private:
    struct Voce {
        QString nome;          // as the messages name it
        QString destinazione;  // the file replaced, links followed
        QString nuovo;         // the new content, beside it
        QString vecchio;       // the old content kept aside until all are replaced; empty when there was none
        bool spostato = false; // the old file itself was moved aside, not linked: it must come back
        bool sostituito = false;
    };
    void ripristina(std::size_t quante, ErroreFile& e);

    std::vector<Voce> m_voci;
};

// Tests only: replacing the file named `nomeFile` fails with the system's error number `numero`, as a disk
// can fail at that moment; an empty name ends it.
void GuastoInSostituzionePerTest(const QString& nomeFile, int numero);

} // namespace Gest_File
