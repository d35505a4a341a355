#include "common/Immagine.h"

#include <QIcon>
#include <QPixmapCache>
#include <QResizeEvent>

namespace {
// Drawing an SVG means parsing and painting it again, about half a millisecond for an arrow; the arrows
// change picture on every key, ahead of the command they send. So a compiled-in picture is drawn once for
// each size and kept; a file on disk is drawn afresh, since it may have changed.
QPixmap figura(const QString& percorso, const QSize& dimensione) {
    const bool compilata = percorso.startsWith(QLatin1Char(':'));
    const QString chiave =
        QStringLiteral("Immagine %1 %2x%3").arg(percorso).arg(dimensione.width()).arg(dimensione.height());
    QPixmap p;
    if (compilata && QPixmapCache::find(chiave, &p)) return p;
    p = QIcon(percorso)
            .pixmap(dimensione)
            .scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (compilata) QPixmapCache::insert(chiave, p);
    return p;
}
} // namespace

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
    setPixmap(figura(m_percorso, contentsRect().size()));
}
