#include "BarraStato.h"
#include "GuardedTimer.h"
#include "QtSerialPort.h"
#include "frmPrincipale.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cordane"));
    QApplication::setApplicationVersion(QStringLiteral(CORDANE_VERSIONE));
    // Every data file lives in the program's own folder and is named without a folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    frmPrincipale finestra(new QtSerialPort);
    finestra.tmrChiusuraAutomatica()->setEnabled(false);
    finestra.barraStato()->impostaTesto(1, QStringLiteral("Non connesso"));
    finestra.show();
    return app.exec();
}
