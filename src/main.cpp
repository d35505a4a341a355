#include "Applicazione.h"
#include "QtSerialPort.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cordane"));
    QApplication::setApplicationVersion(QStringLiteral(CORDANE_VERSIONE));

    Applicazione programma(new QtSerialPort);
    programma.avvia();
    return app.exec();
}
