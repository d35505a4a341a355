#include "Immagine.h"

#include <QIcon>
#include <QResizeEvent>

Immagine::Immagine(const QString& nome, QWidget* padre) : QLabel(padre) {
    setObjectName(nome);
    setAlignment(Qt::AlignCenter);
}

void Immagine::setImmagine(const QString& percorso) {
    m_percorso = percorso;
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
    setPixmap(QIcon(m_percorso).pixmap(size()).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
