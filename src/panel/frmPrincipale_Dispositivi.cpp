// Position LEDs, gripper, tools and the programs stored in the robot.
#include "frmPrincipale.h"

#include "Twips.h"

#include <QComboBox>

void frmPrincipale::costruisciDispositivi(QWidget* area) {
    m_cbProgrammi = new QComboBox(area);
    m_cbProgrammi->setObjectName(QStringLiteral("cbProgrammi"));
    m_cbProgrammi->setGeometry(rettangoloTwips(6720, 2700, 795, 345));
}
