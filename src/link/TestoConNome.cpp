/*
 * Splits a pattern at its first "%1" into the parts before and after the name; a pattern without
 * one is all "before".
 */
#include "link/TestoConNome.h"

TestoConNome::TestoConNome(const QString& modello, const QString& nome_) : nome(nome_) {
    const qsizetype segnaposto = modello.indexOf(QLatin1String("%1"));
    if (segnaposto < 0) {
        prima = modello;
        return;
    }
    prima = modello.left(segnaposto);
    // The +2 skips the two characters of "%1".
    dopo = modello.mid(segnaposto + 2);
}

TestoConNome TestoConNome::semplice(const QString& testo) {
    TestoConNome t;
    t.prima = testo;
    return t;
}
