#include "common/Immagine.h"

#include <QIcon>
#include <QResizeEvent>

Immagine::Immagine(const QString& nome, QWidget* padre) : ControlloMouse(nome, QString(), padre) {
    setAlignment(Qt::AlignCenter);
}

void Immagine::setImmagine(const QString& percorso) {
    m_percorso = percorso;
    ridisegna();
}

void Immagine::setBordo(bool bordo) {
    if (m_bordo == bordo) return;
    m_bordo = bordo;
    setFrameStyle(bordo ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    ridisegna();
}

void Immagine::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    ridisegna();
}

void Immagine::ridisegna() {
    if (m_percorso.isEmpty() || width() <= 0 || height() <= 0) {
        clear();
        return;
    }
    const QSize dimensione = contentsRect().size();
    setPixmap(QIcon(m_percorso)
                  .pixmap(dimensione)
                  .scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
