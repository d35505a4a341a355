/*
 * Runs one case of this same test program in a child: avviaNelFiglio sets the variable to 1,
 * merges both channels and passes the case; eseguiNelFiglio waits up to the limit.
 */
#include "CasoNelFiglio.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

void avviaNelFiglio(QProcess& figlio, const char* variabile, const QString& caso) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(variabile), QStringLiteral("1"));
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QCoreApplication::applicationFilePath(), {caso});
}

EsitoFiglio eseguiNelFiglio(const char* variabile, const QString& caso, int limiteMs) {
    QProcess figlio;
    avviaNelFiglio(figlio, variabile, caso);
    EsitoFiglio esito;
    esito.finito = figlio.waitForFinished(limiteMs);
    // A killed or crashed child keeps codice at -1, as only a normal exit's code counts.
    if (!esito.finito) {
        figlio.kill();
        figlio.waitForFinished(5000);
    } else if (figlio.exitStatus() == QProcess::NormalExit) {
        esito.codice = figlio.exitCode();
    }
    esito.uscita = QString::fromUtf8(figlio.readAll());
    return esito;
}
