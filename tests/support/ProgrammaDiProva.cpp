/*
 * Builds the program on a fake port in a fresh folder, and reads the status bar and the editor's
 * list through the main window.
 */
#include "ProgrammaDiProva.h"

#include "link/BarraStato.h"
#include "movelists/frmEditor.h"
#include "principale/frmPrincipale.h"

#include <QApplication>

ProgrammaDiProva::ProgrammaDiProva() : porta(new FakePort), app(porta) {
    w().impostaCartellaProgramma(cartella.percorso());
    // Written before avvia(), so the start-up reads this Prog.dat and does not connect.
    cartella.scrivi(QStringLiteral("Prog.dat"), "0;00:00:00,no,no,no,no");
    app.avvia();
    QApplication::setActiveWindow(&w());
    porta->open();
}

QString ProgrammaDiProva::stato() {
    return w().barraStato()->testo(3);
}

void ProgrammaDiProva::registra() {
    app.editor()->show();
    QApplication::setActiveWindow(&w());
}

QStringList ProgrammaDiProva::righe() {
    return app.editor()->righe();
}
