// The head picture and the eye LEDs.
#include "frmPrincipale.h"

#include "Immagine.h"
#include "Twips.h"

void frmPrincipale::costruisciTesta(QWidget* area) {
    // The head picture is the window's resting focus, from where the keys drive the robot.
    auto* testa = new Immagine(QStringLiteral("ImgTesta"), area);
    testa->setGeometry(rettangoloTwips(5760, 0, 2355, 2055));
    testa->setImmagine(QStringLiteral(":/testa.svg"));
    testa->setFocusPolicy(Qt::StrongFocus);
    m_ImgTesta = testa;
}
