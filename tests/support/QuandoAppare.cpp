/*
 * Watches every event of the application for the show of a modal window of the wanted type, and
 * runs the action on it from inside its exec() loop. One single-shot timer is the deadline both
 * for the first appearance and, restarted at each appearance, for that dialog to close. Failures
 * are reported at the file and line where the fixture was made.
 */
#include "QuandoAppare.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QtTest>

namespace {
void chiudi(QWidget* finestra) {
    // Rejecting a QDialog makes its exec() return; other windows are closed.
    if (auto* dialogo = qobject_cast<QDialog*>(finestra))
        dialogo->reject();
    else
        finestra->close();
}
} // namespace

AttesaDialogo::AttesaDialogo(const QMetaObject* tipo, std::function<void(QWidget&)> azione, int limiteMs,
                             const char* file, int riga)
    : m_tipo(tipo), m_azione(std::move(azione)), m_limiteMs(limiteMs), m_file(file), m_riga(riga) {
    qApp->installEventFilter(this);
    m_limite.setSingleShot(true);
    connect(&m_limite, &QTimer::timeout, this, &AttesaDialogo::scaduto);
    m_limite.start(m_limiteMs);
}

AttesaDialogo::~AttesaDialogo() {
    qApp->removeEventFilter(this);
    if (m_volte == 0 && !QTest::currentTestFailed())
        fallisci(QStringLiteral("no %1 appeared").arg(QLatin1String(m_tipo->className())));
}

bool AttesaDialogo::eventFilter(QObject* oggetto, QEvent* evento) {
    // Spontaneous shows come from the window system rather than from show() or exec(), so they are
    // not counted.
    if (evento->type() == QEvent::Show && !evento->spontaneous() && oggetto->isWidgetType() &&
        static_cast<QWidget*>(oggetto)->isWindow() && static_cast<QWidget*>(oggetto)->isModal() &&
        m_tipo->cast(oggetto)) {
        m_dialogo = static_cast<QWidget*>(oggetto);
        ++m_volte;
        m_limite.start(m_limiteMs);
        // exec() shows the dialog before it enters its own loop: act from inside that loop.
        QTimer::singleShot(0, this, &AttesaDialogo::agisci);
    }
    // Returns false so the show event still reaches the dialog.
    return false;
}

void AttesaDialogo::agisci() {
    // The dialog may be gone by the time the zero-delay call runs; the QPointer is null once it is
    // deleted.
    if (m_dialogo && m_dialogo->isVisible()) m_azione(*m_dialogo);
}

void AttesaDialogo::scaduto() {
    const QString nome = QLatin1String(m_tipo->className());
    if (m_dialogo && m_dialogo->isVisible()) {
        fallisci(QStringLiteral("%1 still open %2 ms after it appeared").arg(nome).arg(m_limiteMs));
        chiudi(m_dialogo);
        return;
    }
    // An earlier appearance that closed in time leaves nothing to report.
    if (m_volte > 0) return;
    fallisci(QStringLiteral("no %1 appeared within %2 ms").arg(nome).arg(m_limiteMs));
    // Whatever modal window came instead would hold the test forever.
    for (int i = 0; i < 10; ++i) {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale) break;
        chiudi(modale);
    }
}

void AttesaDialogo::fallisci(const QString& perche) {
    QTest::qFail(qPrintable(perche), m_file, m_riga);
}
