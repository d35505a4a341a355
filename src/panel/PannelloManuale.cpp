// The panel's making, its part of the load step, and the way every manual action goes.
#include "panel/PannelloManuale.h"

#include "common/FiltroEventi.h"
#include "common/Immagine.h"
#include "common/Twips.h"
#include "link/LineaRobot.h"
#include "panel/Registrazione.h"

#include <QComboBox>

PannelloManuale::PannelloManuale(LineaRobot& linea, Registrazione& registrazione, QWidget* padre)
    : QWidget(padre), m_linea(linea), m_registrazione(registrazione) {
    setObjectName(QStringLiteral("PannelloManuale"));
    // The client area of the window that holds the panel: the design places are counted from its corner.
    resize(dimensioneTwips(8100, 5565));
    costruisciTesta();
    costruisciModi();
    costruisciDispositivi();
    costruisciMessaggi();
    costruisciFrasiSuoni();
}

PannelloManuale::~PannelloManuale() {
    // While the controls are torn down they still get events (focus, hiding); none may reach a handler
    // of a panel that is already half gone.
    FiltroEventi::rimuoviDa(this);
}

void PannelloManuale::Form_Load() {
    // Selecting an item raises the combo's click, which leaves the focus alone while the panel is hidden.
    const auto riempi = [](QComboBox* c, int ultimo, int selezionato) {
        for (int i = 1; i <= ultimo; ++i)
            c->addItem(QString::number(i));
        c->setCurrentIndex(selezionato);
    };
    riempi(m_cbMex, 10, 0);
    riempi(m_cbProgrammi, 10, 0);
    riempi(m_cbStepV, 4, 1);
    riempi(m_cbStepO, 12, 1);
    m_cbVelocita->setCurrentIndex(0);
    m_cbModGiro->setCurrentIndex(0);

    // Pelvis and arm arrows: up-arrow picture for 5, 7, 8; down-arrow picture for 6, 9, 10.
    for (int i : {5, 6, 7, 8, 9, 10})
        m_imgFreccia[i]->setImmagine(m_imgFreccia[(i == 6 || i == 9 || i == 10) ? 4 : 1]->immagine());
}

void PannelloManuale::FuocoTesta() {
    if (isVisible()) m_ImgTesta->setFocus();
}

void PannelloManuale::azioneManuale(const QString& riga, const std::function<void()>& comando,
                                    const QString& stato) {
    if (m_registrazione.InserimentoAttivo()) {
        m_registrazione.Aggiungi(riga);
        return;
    }
    comando();
    if (!stato.isEmpty()) m_linea.AllaRisposta(stato);
}
