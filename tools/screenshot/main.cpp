// Draws the program's windows offscreen into PNG files, for the README and for reviewing the artwork.
// Usage: cordane-screenshot <output folder>
#include "BarraStato.h"
#include "GuardedTimer.h"
#include "QtSerialPort.h"
#include "frmEditor.h"
#include "frmOpzioni.h"
#include "frmPrincipale.h"
#include "frmSchermataIniziale.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(CORDANE_VERSIONE));
    const QDir uscita(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    frmPrincipale principale(new QtSerialPort);
    principale.tmrChiusuraAutomatica()->setEnabled(false);
    principale.barraStato()->impostaTesto(1, QStringLiteral("Non connesso"));
    principale.show();
    QApplication::processEvents();
    principale.grab().save(uscita.filePath(QStringLiteral("frmPrincipale.png")));

    frmSchermataIniziale splash;
    splash.show();
    splash.tmrAnimazione_Timer();
    QApplication::processEvents();
    splash.grab().save(uscita.filePath(QStringLiteral("frmSchermataIniziale.png")));

    frmOpzioni opzioni;
    opzioni.show();
    QApplication::processEvents();
    opzioni.grab().save(uscita.filePath(QStringLiteral("frmOpzioni.png")));

    frmEditor editor(nullptr);
    editor.show();
    QApplication::processEvents();
    editor.grab().save(uscita.filePath(QStringLiteral("frmEditor.png")));
    return 0;
}
