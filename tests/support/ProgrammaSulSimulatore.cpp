/*
 * Starts the simulator, then builds the program as main() does in the simulator's folder. avvia()
 * also checks that the start-up connected; avviaScollegato() gives the program a not-connecting
 * Prog.dat unless the test wrote one first. The main window's own windows are saved on the first
 * substitution and put back before the program is destroyed.
 */
#include "ProgrammaSulSimulatore.h"

#include "link/QtSerialPort.h"
#include "principale/frmPrincipale.h"

#include <QDir>
#include <QFile>

ProgrammaSulSimulatore::~ProgrammaSulSimulatore() {
    // Restores the windows while the program still exists, then reset() destroys the program ahead
    // of the simulator and folder.
    if (app && m_originali) app->principale().impostaFinestre(*m_originali);
    app.reset();
}

bool ProgrammaSulSimulatore::avvia(const QStringList& opzioni) {
    if (!avviaSimulatore(opzioni)) return false;
    avviaProgramma(CollegaAllAvvio);
    if (w().connesso()) return true;
    m_errore = QStringLiteral("the program did not connect at its start-up");
    return false;
}

bool ProgrammaSulSimulatore::avviaScollegato(const QStringList& opzioni, const QString& porta) {
    if (!avviaSimulatore(opzioni, porta)) return false;
    avviaProgramma(SenzaCollegarsi);
    return true;
}

bool ProgrammaSulSimulatore::avviaSimulatore(const QStringList& opzioni, const QString& porta) {
    if (!robot.avvia(opzioni)) return false;
    if (!porta.isNull()) robot.scriviFilePorta(porta);
    return true;
}

void ProgrammaSulSimulatore::avviaProgramma(Avvio avvio) {
    const QString prog = QDir(cartella()).filePath(QStringLiteral("Prog.dat"));
    // A Prog.dat the test already wrote with scrivi() is kept as it is.
    if (avvio == SenzaCollegarsi && !QFile::exists(prog))
        scrivi(QStringLiteral("Prog.dat"), "0;00:00:00,no,no,no,no");
    app = std::make_unique<Applicazione>(new QtSerialPort);
    app->principale().impostaCartellaProgramma(cartella());
    app->avvia();
}

bool ProgrammaSulSimulatore::collega() {
    w().pulConnetti_Click();
    return w().connesso();
}

QString ProgrammaSulSimulatore::scrivi(const QString& nome, const QByteArray& dati) const {
    const QString percorso = QDir(cartella()).filePath(nome);
    QFile f(percorso);
    // A failed open or a short write ends the whole test program through qFatal.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size())
        qFatal("cannot write %s", qPrintable(percorso));
    return percorso;
}

void ProgrammaSulSimulatore::sostituisciFinestre(const Finestre& finestre) {
    // Only the first call saves the originals, so later substitutions still restore the program's
    // own windows.
    if (!m_originali) m_originali = w().finestre();
    w().impostaFinestre(finestre);
}
