// The camera window's selection rectangle, the capture at the next frame, and the picture search's
// outline and name.
#include "camera/Acquisizione.h"
#include "camera/LibreriaImmagini.h"
#include "camera/RicercaImmagini.h"
#include "camera/Riquadro.h"
#include "camera/SchermoCamera.h"
#include "camera/frmCamera.h"
#include "camera/frmNomeImmagine.h"
#include "link/LineaRobot.h"

#include <QLabel>

bool frmCamera::nomeImmagineVisibile() const {
    FinestraPigra<frmNomeImmagine>* nome = m_contesto.nomeImmagine;
    return nome && nome->seCaricata() && nome->get()->isVisible();
}

void frmCamera::Schermo_MouseDown(int /*Button*/, int X, int Y) {
    if (m_FattoreRisoluzione == 0 || nomeImmagineVisibile()) return;
    m_shpSelezione->setGeometry(X, Y, 1, 1);
    m_shpSelezione->show();
}

void frmCamera::Schermo_MouseMove(int Button, int X, int Y) {
    if (m_FattoreRisoluzione == 0 || nomeImmagineVisibile() || Button != 1) return;
    // The rectangle grows only to the right of and below the press.
    QRect r = m_shpSelezione->geometry();
    const int larghezza = X - r.left();
    const int altezza = Y - r.top();
    if (larghezza >= 0) r.setWidth(larghezza);
    if (altezza >= 0) r.setHeight(altezza);
    m_shpSelezione->setGeometry(r);
}

void frmCamera::Schermo_MouseUp(int /*Button*/, int /*X*/, int /*Y*/) {
    if (m_FattoreRisoluzione == 0 || nomeImmagineVisibile()) return;
    m_SelezioneDaAcquisire = true;
}

void frmCamera::AcquisisciSelezione() {
    m_shpSelezione->hide();
    m_SelezioneDaAcquisire = false;
    const QRect r = m_shpSelezione->geometry();
    const Video::Selezione selezione =
        Video::RegioneDaSelezione(r.left(), r.top(), r.width(), r.height(), m_Ingrandimento);
    switch (selezione.esito) {
    case Video::Selezione::Esito::ZoomNullo:
        m_linea.scriviStato(TestoErrore);
        return;
    case Video::Selezione::Esito::Vuota:
        return; // nothing to name or store
    case Video::Selezione::Esito::Valida:
        break;
    }
    if (!m_contesto.nomeImmagine) return;
    // The dialog keeps its own copy: later frames, or closing this window, leave the preview alone.
    m_contesto.nomeImmagine->get()->AcquisisciImmagine(
        Video::ImmagineCatturata(m_ricezione.fotogramma(), selezione.regione));
}

void frmCamera::CercaImmagini() {
    if (!m_contesto.libreria) return;
    const std::optional<Video::ImmagineTrovata> trovata =
        Video::CercaImmagini(m_ricezione.fotogramma(), *m_contesto.libreria);
    if (!trovata) {
        m_shpImgRilevata->hide();
        m_lblNomeImmagine->hide();
        return;
    }
    const int z = m_Ingrandimento;
    const Video::SegnoRilevamento segno = Video::SegnoPer(*trovata, z);
    m_shpImgRilevata->setGeometry(segno.contorno);
    m_shpImgRilevata->show();
    if (segno.puntiCarattere <= 0) {
        // No zoom, nothing of the frame shows: no name either.
        m_lblNomeImmagine->hide();
        return;
    }
    QFont carattere = m_lblNomeImmagine->font();
    carattere.setPointSize(segno.puntiCarattere);
    m_lblNomeImmagine->setFont(carattere);
    m_lblNomeImmagine->setText(m_contesto.libreria->nomeTesto(trovata->posizione));
    m_lblNomeImmagine->adjustSize();
    m_lblNomeImmagine->move(segno.etichetta);
    m_lblNomeImmagine->show();
    m_lblNomeImmagine->raise();
}
