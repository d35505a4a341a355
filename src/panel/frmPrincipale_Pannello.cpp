// The manual panel's controls whose contents the load step sets up.
#include "frmPrincipale.h"

#include "Immagine.h"
#include "Twips.h"

#include <QComboBox>

namespace {
// Every panel combo goes through here. Because visibile defaults to true, only callers that pass
// false start hidden, as cbStepV and cbStepO do.
QComboBox* combo(const char* nome, QWidget* area, QRect geometria, bool visibile = true) {
    auto* c = new QComboBox(area);
    // The name is read as UTF-8 because cbVelocità carries an accented letter.
    c->setObjectName(QString::fromUtf8(nome));
    c->setGeometry(geometria);
    c->setVisible(visibile);
    return c;
}

// Turns an arrow number from 1 to 4 into its picture path; for example 3 gives
// ":/frecce/destra.svg". Only the loop below calls it, and only for 1 to 4.
QString figuraFreccia(int indice) {
    static const char* const nomi[] = {"", "su", "sinistra", "destra", "giu"};
    return QStringLiteral(":/frecce/%1.svg").arg(QLatin1String(nomi[indice]));
}
} // namespace

void frmPrincipale::costruisciPannello(QWidget* area) {
    m_cbVelocita = combo("cbVelocità", area, rettangoloTwips(2820, 3240, 525, 315));
    m_cbVelocita->addItems({QStringLiteral("piano"), QStringLiteral("veloce")});
    m_cbVelocita->setToolTip(QStringLiteral("Velocità"));
    m_cbModGiro = combo("cbModGiro", area, rettangoloTwips(2820, 3600, 525, 315));
    // Editable, so a value other than the three listed ones can be typed in.
    m_cbModGiro->setEditable(true);
    m_cbModGiro->addItems({QStringLiteral("½"), QStringLiteral("¼"), QStringLiteral("~")});
    m_cbModGiro->setToolTip(QStringLiteral("Tipo di rotazione su sé stesso"));
    // Both step combos start hidden in the same column as the speed and turn combos, overlapping
    // them: cbStepV starts at 3345 twips, inside cbVelocita's 3240 to 3555, and cbStepO starts at
    // 3795, inside cbModGiro's 3600 to 3915.
    m_cbStepV = combo("cbStepV", area, rettangoloTwips(2820, 3345, 525, 330), false);
    m_cbStepO = combo("cbStepO", area, rettangoloTwips(2820, 3795, 525, 330), false);

    // Arrows 1 to 4 (up, left, right, down) form a cross; 5 and 6 move the pelvis; 7 to 10 the arms.
    const QRect posti[] = {{},
                           rettangoloTwips(4380, 2280, 465, 600),
                           rettangoloTwips(3840, 2940, 600, 465),
                           rettangoloTwips(4800, 2940, 600, 465),
                           rettangoloTwips(4380, 3480, 465, 600),
                           rettangoloTwips(5640, 2340, 465, 600),
                           rettangoloTwips(5640, 3300, 465, 600),
                           rettangoloTwips(2400, 2340, 465, 600),
                           rettangoloTwips(2940, 2340, 465, 600),
                           rettangoloTwips(2400, 4365, 465, 600),
                           rettangoloTwips(2940, 4365, 465, 600)};
    // The loop counts from 1 so that i indexes posti and m_imgFreccia the same way, leaving entry
    // 0 of posti empty. Only arrows 1 to 4 get a picture here, 1 to 6 are shown, and 7 to 10 start
    // hidden.
    for (int i = 1; i <= 10; ++i) {
        auto* freccia = new Immagine(QStringLiteral("imgFreccia(%1)").arg(i), area);
        freccia->setGeometry(posti[i]);
        if (i <= 4)
            freccia->setImmagine(figuraFreccia(i));
        freccia->setVisible(i <= 6);
        m_imgFreccia[i] = freccia;
    }
}

// Gives nullptr for any index outside 1 to 10, such as 0 or 11, instead of reading the array.
Immagine* frmPrincipale::imgFreccia(int indice) const {
    return indice >= 1 && indice <= 10 ? m_imgFreccia[indice] : nullptr;
}
