#include "app/Applicazione.h"
#include "app/LocaleItaliano.h"
#include "app/TraduzioneQt.h"
#include "common/SegnaliChiusura.h"
#include "link/QtSerialPort.h"
#include "principale/frmPrincipale.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    LocaleItaliano locale;
    QApplication app(argc, argv);
    locale.installa();
    QApplication::setApplicationName(QStringLiteral("Cordane"));
    QApplication::setApplicationVersion(QStringLiteral(CORDANE_VERSIONE));
    // Without the translation the program still runs, its dialogs in Qt's own language.
    TraduzioneQt::installa(app);

    Applicazione programma(new QtSerialPort);
    SegnaliChiusura::installa([&programma] { programma.principale().chiudiDaSistema(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest,
                     [&programma] { programma.principale().chiudiDaSistema(); });
    programma.avvia();
    return app.exec();
}
