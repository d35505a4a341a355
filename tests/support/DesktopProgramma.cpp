#include "DesktopProgramma.h"

#include "Hex.h"
#include "common/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>

namespace {
constexpr int CollegamentoMs = 20000; // start-up with its splash, then the connection
constexpr int FineMs = 10000;
const QByteArray Interrogazione = hex("1B 46"); // the sensor poll: sent only while connected
const QByteArray Arrivederci = hex("04");
} // namespace

ProgrammaSulDesktop::ProgrammaSulDesktop() : schermo(SchermoX::istanza()) {
    m_programma.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(&m_programma, &QProcess::readyReadStandardError, [this] { leggiErrori(); });
}

ProgrammaSulDesktop::~ProgrammaSulDesktop() {
    if (m_programma.state() == QProcess::NotRunning) return;
    // A test that failed half-way: what the screen showed, for the failure's log; then the program ends
    // all the same, so the next test has the screen alone.
    if (QTest::currentTestFailed()) {
        const QString nome =
            QStringLiteral("%1-%2").arg(QFileInfo(QString::fromLocal8Bit(QTest::currentAppName())).fileName(),
                                        QString::fromLatin1(QTest::currentTestFunction()));
        const QString percorso = schermo.salva(nome);
        if (!percorso.isEmpty()) qInfo("the screen at the failure: %s", qPrintable(percorso));
    }
    m_programma.terminate();
    if (!m_programma.waitForFinished(FineMs)) {
        m_programma.kill();
        m_programma.waitForFinished(FineMs);
    }
}

QString ProgrammaSulDesktop::file(const QString& nome) const {
    return QDir(cartella()).filePath(nome);
}

bool ProgrammaSulDesktop::scrivi(const QString& nome, const QByteArray& dati) const {
    QFile f(file(nome));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dati) == dati.size();
}

QByteArray ProgrammaSulDesktop::leggi(const QString& nome) const {
    QFile f(file(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void ProgrammaSulDesktop::leggiErrori() {
    const QByteArray dati = m_programma.readAllStandardError();
    m_errori += dati;
    // Shown as it comes too, so a failing run's log tells what the program said.
    std::fwrite(dati.constData(), 1, size_t(dati.size()), stderr);
}

bool ProgrammaSulDesktop::avvia(const QStringList& opzioniRobot) {
    return parti(opzioniRobot, true);
}

bool ProgrammaSulDesktop::avviaSenzaCollegare(const QStringList& opzioniRobot) {
    if (!scrivi(QStringLiteral("Prog.dat"), "0;00:00:00,no,no,no,no")) {
        m_errore = QStringLiteral("cannot write Prog.dat");
        return false;
    }
    return parti(opzioniRobot, false);
}

bool ProgrammaSulDesktop::parti(const QStringList& opzioniRobot, bool collega) {
    if (!schermo.aperto()) {
        m_errore = schermo.errore();
        return false;
    }
    if (!m_xdg.isValid()) {
        m_errore = QStringLiteral("no temporary folder: ") + m_xdg.errorString();
        return false;
    }
    QFile::setPermissions(m_xdg.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!robot.avvia(opzioniRobot)) {
        m_errore = robot.errore();
        return false;
    }
    robot.scriviFilePorta(QStringLiteral("3"));

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), schermo.nome());
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_xdg.path());
    for (const char* cartella : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        ambiente.insert(QString::fromLatin1(cartella), m_xdg.path());
    if (!robot.avviaProgramma(m_programma, ambiente, QProcess::SeparateChannels)) {
        m_errore = robot.errore();
        return false;
    }
    // Without Prog.dat the program connects at start-up, before its main window shows.
    if (collega && !robot.attendiRicevuti(Interrogazione, 1, 0, CollegamentoMs)) {
        m_errore = QStringLiteral("the program did not connect; the robot received: ") +
                   mostraHex(robot.ricevuti().left(64));
        return false;
    }
    principale = attendi(QStringLiteral("Cordane Orvek"), collega ? 5000 : CollegamentoMs);
    if (!principale.valida()) {
        m_errore = QStringLiteral("no main window; ") + finestre();
        return false;
    }
    // Active, and the program has seen it (the activation puts the focus on the head picture).
    if (!attendiAttiva(principale)) {
        m_errore = QStringLiteral("the main window is not active; ") + finestre();
        return false;
    }
    return true;
}

void ProgrammaSulDesktop::clicBarra(int numero) {
    // The toolbar at (0, 180), 570 twips high; its buttons 585 twips wide one after the other, the
    // separator 8 pixels (120 twips) wide in third place.
    const int sinistra = numero <= 2 ? 585 * (numero - 1) : 585 * (numero - 2) + 120;
    schermo.clic(centroControllo(principale, rettangoloTwips(sinistra, 180, 585, 570)));
}

FinestraX ProgrammaSulDesktop::attendi(const QString& titolo, int limiteMs, const FinestraX& tranne) {
    return schermo.attendiFinestra(titolo, pid(), limiteMs, tranne.id);
}

bool ProgrammaSulDesktop::attendiAttiva(const FinestraX& finestra) {
    return schermo.attendiAttiva(finestra.id) && schermo.attendiProgramma(finestra.id);
}

bool ProgrammaSulDesktop::scegliNelMenu(const FinestraX& finestra, int altezzaProgettata, int menu,
                                        int voce) {
    // The first title of the menu bar begins at its left edge.
    const int altezzaMenu = finestra.area.height() - altezzaProgettata;
    schermo.clic(finestra.area.topLeft() + QPoint(12, altezzaMenu / 2));
    if (!schermo.attendiMenu(pid())) return false;
    // A menu opened by the mouse has no item active, so the first Down reaches item 1; Right opens the
    // next menu with its item 1 active.
    for (int i = 0; i < menu; ++i)
        schermo.tasto("Right");
    for (int i = menu > 0 ? 1 : 0; i < voce; ++i)
        schermo.tasto("Down");
    schermo.tasto("Return");
    return true;
}

bool ProgrammaSulDesktop::scegliFile(const QString& titolo, const QString& percorso) {
    const FinestraX dialogo = attendi(titolo);
    if (!dialogo.valida() || !attendiAttiva(dialogo)) return false;
    // The name box has the focus when the dialog opens.
    schermo.scrivi(percorso);
    schermo.tasto("Return");
    return schermo.attendiScomparsa(dialogo.id);
}

bool ProgrammaSulDesktop::ferma() {
    const int prima = ricevutiFinora();
    m_programma.terminate();
    if (!m_programma.waitForFinished(FineMs)) {
        m_errore = QStringLiteral("the program did not end on SIGTERM; ") + finestre();
        return false;
    }
    leggiErrori();
    if (m_programma.exitStatus() != QProcess::NormalExit || m_programma.exitCode() != 0) {
        m_errore = QStringLiteral("the program ended with %1 (exit code %2)")
                       .arg(m_programma.exitStatus() == QProcess::NormalExit ? QStringLiteral("a normal exit")
                                                                             : QStringLiteral("a crash"))
                       .arg(m_programma.exitCode());
        return false;
    }
    if (!robot.attendiRicevuti(Arrivederci, 1, prima) || !robot.ricevuti().endsWith(Arrivederci)) {
        m_errore = QStringLiteral("no goodbye byte last; the robot's last bytes: ") +
                   mostraHex(robot.ricevuti().right(16));
        return false;
    }
    if (!m_errori.isEmpty()) {
        m_errore =
            QStringLiteral("the program wrote on its standard error: ") + QString::fromLocal8Bit(m_errori);
        return false;
    }
    return true;
}
