// The voice messages.
#include "frmPrincipale.h"

#include "Twips.h"

#include <QComboBox>

// Creates the combo box empty, at 240 by 3600 twips with a size of 795 by 360; no items are added
// here.
void frmPrincipale::costruisciMessaggi(QWidget* area) {
    m_cbMex = new QComboBox(area);
    m_cbMex->setObjectName(QStringLiteral("cbMex"));
    m_cbMex->setGeometry(rettangoloTwips(240, 3600, 795, 360));
}
