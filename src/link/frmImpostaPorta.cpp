/*
 * Shows the port entry in a fixed-size, centred tool dialog that can only be left through OK, and
 * OK accepts only after the entry's check passes.
 */
#include "link/frmImpostaPorta.h"

#include "common/CentraSulloSchermo.h"
#include "common/Twips.h"
#include "link/VocePorta.h"

#include <QCloseEvent>
#include <QPushButton>

frmImpostaPorta::frmImpostaPorta(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmImpostaPorta"));
    setWindowTitle(QStringLiteral("Imposta porta COM"));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(dimensioneTwips(3300, 1560));
    centraSulloSchermo(this);

    m_voce = new VocePorta(this);
    m_voce->move(twipsInPixel(240), twipsInPixel(240));

    m_pulOK = new QPushButton(QStringLiteral("OK"), this);
    m_pulOK->setObjectName(QStringLiteral("pulOK"));
    m_pulOK->setGeometry(rettangoloTwips(2160, 1080, 960, 360));
    m_pulOK->setDefault(true);
    connect(m_pulOK, &QPushButton::clicked, this, &frmImpostaPorta::pulOK_Click);
}

void frmImpostaPorta::pulOK_Click() {
    // Whatever happened to the focus, OK acts only on a checked number.
    if (!m_voce->valida()) return;
    hide();
    // The dialog is hidden first, so closeEvent's visibility test no longer holds when done() ends
    // it.
    done(QDialog::Accepted);
}

void frmImpostaPorta::closeEvent(QCloseEvent* e) {
    // While the dialog is shown, any other close is refused; together with the empty reject(),
    // this leaves OK as the only way out.
    if (isVisible()) e->ignore();
}
