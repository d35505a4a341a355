/*
 * Reads the two settings files and rewrites Prog.dat while keeping part of its old content. A
 * rewrite opens the old file, finds its first ";", and then passes both to a composer inside the
 * writer's callback. The composer writes the new flag and copies the old tail, and the old file is
 * closed there before the replacement lands. The rest are byte-level parsers that the dialog and
 * start-up use on what they read.
 */
#include "principale/ImpostazioniFile.h"

#include "common/Gest_File.h"
#include "common/SostituzioneFile.h"

#include <QFile>

#include <cctype>

namespace ImpostazioniFile {

// Stops at the first CR or LF, or takes everything when there is none, so "1;x\r\ny" gives "1;x".
QByteArray primaRiga(const QByteArray& contenuto) {
    qsizetype fine = 0;
    while (fine < contenuto.size() && contenuto[fine] != '\r' && contenuto[fine] != '\n')
        ++fine;
    return contenuto.left(fine);
}

// Only the first LungoProg bytes are read, and the line is cut from those.
QByteArray LeggiProg(const QString& percorso) {
    return primaRiga(Gest_File::LeggiInizio(percorso, LungoProg));
}

namespace {
// Prog.dat opened for a rewrite that keeps part of it: none when the file is missing. One that is there
// but cannot be read throws, so no writer replaces what it could not read.
std::unique_ptr<QFile> ApriProgDaRiscrivere(const QString& percorso) {
    std::unique_ptr<QFile> f;
    try {
        f = Gest_File::ApriInLettura(percorso);
    } catch (const Gest_File::ErroreFile& e) {
        // A missing file is not an error here: the composer then gets no old file and writes only
        // the new flag.
        if (e.mancante()) return nullptr;
        throw;
    }
    // A huge one would hold the window for as long as it takes to search and copy it.
    if (f->size() > DimensioneMassimaProg)
        throw Gest_File::TroppoGrande(f->fileName(), DimensioneMassimaProg);
    return f;
}

using Scrittura = std::function<void(const QString&, const std::function<void(Gest_File::NuovoContenuto&)>&)>;

void riscrivi(const QString& percorso, const ComponiProg& componi, const Scrittura& scrivi) {
    std::unique_ptr<QFile> vecchio = ApriProgDaRiscrivere(percorso);
    // A missing file gives -1 without searching, just as a file with no ";" does.
    const qint64 separatore = vecchio ? Gest_File::Cerca(*vecchio, ';') : -1;
    scrivi(percorso, [&](Gest_File::NuovoContenuto& nuovo) {
        componi(nuovo, vecchio.get(), separatore);
        // Resetting inside the callback closes the old file after it has been copied but before
        // the writer puts the new content in its place.
        vecchio.reset(); // closed before the new file takes its place
    });
}

ComponiProg collegaAut(bool collega) {
    return [collega](Gest_File::NuovoContenuto& nuovo, QFile* vecchio, qint64 separatore) {
        nuovo.scrivi(collega ? "1;" : "0;");
        // Copying starts after the ";": old "0;abc" has it at 1, so copying starts at 2 and gives
        // "1;abc". With none (-1) it starts at 0 and copies the whole old file.
        if (vecchio) nuovo.copia(*vecchio, separatore + 1);
    };
}
} // namespace

void RiscriviProg(const QString& percorso, const ComponiProg& componi) {
    riscrivi(percorso, componi,
             [](const QString& nome, const std::function<void(Gest_File::NuovoContenuto&)>& c) {
                 // Replaces the file at once, unlike PreparaCollegaAut, which only stages it until
                 // the set's sostituisci.
                 Gest_File::ScriviFile(nome, c);
             });
}

void ScriviCollegaAut(bool collega, const QString& percorso) {
    Gest_File::SostituzioneFile insieme;
    PreparaCollegaAut(insieme, collega, percorso);
    insieme.sostituisci();
}

void PreparaCollegaAut(Gest_File::SostituzioneFile& insieme, bool collega, const QString& percorso) {
    riscrivi(percorso, collegaAut(collega),
             [&insieme](const QString& nome, const std::function<void(Gest_File::NuovoContenuto&)>& c) {
                 insieme.prepara(nome, c);
             });
}

// Takes an optional sign, digits, and an optional "." with digits; no exponent is read. " -1.5;x"
// gives -1.5, and "1e3" gives 1.
std::optional<double> numeroIniziale(const QByteArray& c) {
    int i = 0;
    while (i < c.size() && (c[i] == ' ' || c[i] == '\t'))
        ++i;
    const int inizio = i;
    if (i < c.size() && (c[i] == '+' || c[i] == '-')) ++i;
    int cifre = 0;
    while (i < c.size() && std::isdigit(static_cast<unsigned char>(c[i]))) {
        ++i;
        ++cifre;
    }
    if (i < c.size() && c[i] == '.') {
        ++i;
        while (i < c.size() && std::isdigit(static_cast<unsigned char>(c[i]))) {
            ++i;
            ++cifre;
        }
    }
    // A lone sign or "." has no digits, so it gives none.
    if (cifre == 0) return std::nullopt;
    bool ok = false;
    const double valore = c.mid(inizio, i - inizio).toDouble(&ok);
    return ok ? std::optional<double>(valore) : std::nullopt;
}

QString primoCampo(const QByteArray& c) {
    int i = 0;
    while (i < c.size() && (c[i] == ' ' || c[i] == '\t'))
        ++i;
    int fine = i;
    while (fine < c.size() && c[fine] != ',' && c[fine] != '\r' && c[fine] != '\n')
        ++fine;
    // " 3 ,x" gives "3", since trimming removes the blank before the comma.
    return QString::fromLatin1(c.mid(i, fine - i)).trimmed();
}

bool collegaAllAvvio(const std::optional<QByteArray>& contenuto) {
    if (!contenuto) return true;
    const auto n = numeroIniziale(*contenuto);
    // A start that is not a number counts as 0, so "x;" or "2;" does not connect but "1.0;" does.
    return n.value_or(0.0) == 1.0;
}

} // namespace ImpostazioniFile
