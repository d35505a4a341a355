#include "common/ProgramStart.h"

#include <QFile>
#include <QProcess>
#include <climits>

namespace ProgramStart {
namespace {
#ifdef PATH_MAX
constexpr qsizetype PercorsoMassimo = PATH_MAX - 1; // bytes, the closing NUL left out
#else
constexpr qsizetype PercorsoMassimo = 4095;
#endif
#ifdef NAME_MAX
constexpr qsizetype NomeMassimo = NAME_MAX;
#else
constexpr qsizetype NomeMassimo = 255;
#endif

std::function<bool(const QString&)>& avviatore() {
    static std::function<bool(const QString&)> f;
    return f;
}

QProcessEnvironment& ambiente() {
    static QProcessEnvironment a(QProcessEnvironment::InheritFromParent);
    return a;
}

// Beyond the system's limits a path names no file. Answered before any lookup: a name without a folder
// would otherwise be converted and tried once for every folder of PATH, which for a line of megabytes
// holds the program for seconds.
bool puoEssereUnProgramma(const QString& percorso) {
    // Every UTF-16 unit is at least one byte in UTF-8: too long already, whatever it converts to.
    if (percorso.size() > PercorsoMassimo) return false;
    const QByteArray nome = QFile::encodeName(percorso);
    if (nome.size() > PercorsoMassimo) return false;
    qsizetype inizio = 0;
    while (inizio <= nome.size()) {
        qsizetype fine = nome.indexOf('/', inizio);
        if (fine < 0) fine = nome.size();
        if (fine - inizio > NomeMassimo) return false;
        inizio = fine + 1;
    }
    return true;
}
} // namespace

void installaAvviatore(std::function<bool(const QString&)> f) {
    avviatore() = std::move(f);
}

void impostaAmbiente(const QProcessEnvironment& a) {
    ambiente() = a;
}

bool avvia(const QString& percorso) {
    if (!puoEssereUnProgramma(percorso)) return false;
    if (avviatore()) return avviatore()(percorso);
    QProcess processo;
    processo.setProgram(percorso);
    processo.setProcessEnvironment(ambiente());
    return processo.startDetached();
}
} // namespace ProgramStart
