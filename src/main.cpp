#include "app/Applicazione.h"
#include "app/LocaleItaliano.h"
#include "app/TraduzioneQt.h"
#include "common/ProgramStart.h"
#include "common/SegnaliChiusura.h"
#include "link/QtSerialPort.h"
#include "principale/frmPrincipale.h"

#include <QApplication>
#include <QProcessEnvironment>

int main(int argc, char* argv[]) {
    // The user's environment as it came, for the programs a move list starts; then the Italian locale,
    // before anything starts a thread.
    ProgramStart::impostaAmbiente(QProcessEnvironment::systemEnvironment());
    LocaleItaliano::imposta();
    QApplication app(argc, argv);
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
