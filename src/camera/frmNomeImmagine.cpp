/*
 * A dialog that takes a captured picture, reveals it row by row through a timer-driven preview
 * behind a waiting label, then lets the user name it and store it. AcquisisciImmagine copies the
 * capture and starts the preview; each passoAnteprima advances it, and completion enables OK and
 * swaps the label for the picture. OK stores through LibreriaImmagini::Memorizza and refreshes the
 * pictures window when it is shown. A key filter screens each typed character of the name.
 */
#include "camera/frmNomeImmagine.h"

#include "camera/LibreriaImmagini.h"
#include "camera/RecordImmagine.h"
#include "common/FinestraPigra.h"
#include "common/GuardedTimer.h"
#include "common/MessageBoxes.h"
#include "common/Twips.h"
#include "link/AttesaRisposta.h"
#include "principale/Finestre.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {
// The preview: the rows of the captured picture ready so far, from the box's point (1, 1). It keeps them
// while hidden and shows them when the preview is complete.
class Anteprima : public QWidget {
public:
    // The preview holds a reference to the dialog's own capture, so it always paints whatever
    // AcquisisciImmagine last copied in.
    Anteprima(const Video::ImmagineCatturata& catturata, QWidget* padre)
        : QWidget(padre), m_catturata(catturata) {
        setObjectName(QStringLiteral("imgAcquisita"));
        setFixedSize(dimensioneTwips(1200, 900));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const int righe = m_catturata.righePronte();
        if (righe <= 0) return;
        QPainter p(this);
        // Only the ready rows are copied, at the picture's own size.
        p.drawImage(QPoint(1, 1), m_catturata.immagine(), QRect(0, 0, m_catturata.larghezza(), righe));
    }

private:
    const Video::ImmagineCatturata& m_catturata;
};
} // namespace

frmNomeImmagine::frmNomeImmagine(LibreriaImmagini& libreria, FinestraImmaginiAcquisite& immaginiAcquisite,
                                 AttesaRisposta& stato, QWidget* principale)
    : QDialog(principale, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_libreria(libreria),
      m_immaginiAcquisite(immaginiAcquisite), m_stato(stato) {
    setObjectName(QStringLiteral("frmNomeImmagine"));
    setWindowTitle(QStringLiteral("Dai un nome all'immagine"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(dimensioneTwips(4890, 1005));

    // m_catturata is passed before any capture; the box reads it only when painting.
    m_imgAcquisita = new Anteprima(m_catturata, this);
    m_imgAcquisita->move(twipsInPixel(15), twipsInPixel(15));

    m_lblAttesa = new QLabel(QStringLiteral("un attimo solo"), this);
    m_lblAttesa->setObjectName(QStringLiteral("lblAttesa"));
    m_lblAttesa->setAlignment(Qt::AlignCenter);
    m_lblAttesa->setGeometry(rettangoloTwips(15, 15, 1200, 900));
    QPalette blu = m_lblAttesa->palette();
    blu.setColor(QPalette::WindowText, QColor(0, 0, 192));
    m_lblAttesa->setPalette(blu);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    m_lblAttesa->setFont(arial);

    m_txtNomeImmagine = new QLineEdit(this);
    m_txtNomeImmagine->setObjectName(QStringLiteral("txtNomeImmagine"));
    m_txtNomeImmagine->setGeometry(rettangoloTwips(1920, 90, 2880, 375));
    QFont nome(QStringLiteral("Arial"));
    nome.setPointSizeF(11.25);
    m_txtNomeImmagine->setFont(nome);
    m_txtNomeImmagine->installEventFilter(this);

    m_pulOK = new QPushButton(QStringLiteral("OK"), this);
    m_pulOK->setObjectName(QStringLiteral("pulOK"));
    m_pulOK->setGeometry(rettangoloTwips(1920, 555, 1335, 375));
    m_pulOK->setDefault(true);
    m_pulOK->setEnabled(false);
    m_pulAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    m_pulAnnulla->setObjectName(QStringLiteral("pulAnnulla"));
    m_pulAnnulla->setGeometry(rettangoloTwips(3465, 555, 1335, 375));
    m_pulAnnulla->setAutoDefault(false);
    setTabOrder(m_txtNomeImmagine, m_pulOK);
    setTabOrder(m_pulOK, m_pulAnnulla);

    // The timer drives the preview steps; AcquisisciImmagine turns it on only for a capture that
    // is not yet complete.
    m_tmrAcquisizione = new GuardedTimer(QStringLiteral("tmrAcquisizione"), 1, false, this);
    connect(m_tmrAcquisizione, &GuardedTimer::timer, this, &frmNomeImmagine::tmrAcquisizione_Timer);
    connect(m_pulOK, &QPushButton::clicked, this, &frmNomeImmagine::pulOK_Click);
    connect(m_pulAnnulla, &QPushButton::clicked, this, &frmNomeImmagine::pulAnnulla_Click);

    // The dialog opens in the centre of the primary screen.
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->geometry().center() - rect().center());
}

void frmNomeImmagine::AcquisisciImmagine(const Video::ImmagineCatturata& catturata) {
    m_catturata = catturata;
    // Centred about the dialog's point (40, 30): the picture is drawn from the box's point (1, 1).
    m_imgAcquisita->move(39 - m_catturata.larghezza() / 2, 29 - m_catturata.altezza() / 2);
    m_imgAcquisita->hide();
    m_lblAttesa->show();
    m_pulOK->setEnabled(false);
    // The first step runs at once; a capture that is complete after it never starts the timer.
    passoAnteprima();
    show();
    raise();
    activateWindow();
    if (!m_catturata.completa()) m_tmrAcquisizione->setEnabled(true);
}

void frmNomeImmagine::tmrAcquisizione_Timer() {
    passoAnteprima();
}

void frmNomeImmagine::passoAnteprima() {
    m_catturata.AvanzaAnteprima();
    m_imgAcquisita->update();
    // Until the capture is complete, OK stays disabled and the waiting label covers the box.
    if (!m_catturata.completa()) return;
    m_tmrAcquisizione->setEnabled(false);
    m_pulOK->setEnabled(true);
    m_imgAcquisita->show();
    m_lblAttesa->hide();
}

bool frmNomeImmagine::eventFilter(QObject* oggetto, QEvent* e) {
    if (oggetto != m_txtNomeImmagine || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(oggetto, e);
    const auto* tasto = static_cast<QKeyEvent*>(e);
    const QString testo = tasto->text();
    // Typed characters only: editing keys and shortcuts (a paste among them) go through unfiltered.
    if (testo.size() != 1 || !testo[0].isPrint() || (tasto->modifiers() & Qt::ControlModifier)) return false;
    const std::optional<QChar> filtrato =
        RecordImmagine::FiltroNome(testo[0], m_txtNomeImmagine->text().isEmpty());
    // A rejected character is swallowed, an unchanged one is typed as usual, and a replaced one is
    // inserted in its place. FiltroNome is also told whether the field is still empty.
    if (!filtrato) return true;
    if (*filtrato == testo[0]) return false;
    m_txtNomeImmagine->insert(QString(*filtrato));
    return true;
}

void frmNomeImmagine::pulOK_Click() {
    using Tipo = LibreriaImmagini::Esito::Tipo;
    // The name is stored with the capture's data in FileLibreria.
    const LibreriaImmagini::Esito esito =
        m_libreria.Memorizza(FileLibreria, m_txtNomeImmagine->text(), m_catturata.DatiAcquisiti());
    switch (esito.tipo) {
    case Tipo::NomeVuoto:
        // An empty name leaves the dialog open, with no message.
        return;
    case Tipo::NomeEsistente:
        // An existing name shows a message box and keeps the dialog open for another name.
        MessageBoxes::mostra(RecordImmagine::TestoNomeEsistente(), MessageBoxes::TitoloProgramma);
        return;
    case Tipo::NomeNonValido:
        // A line end in a pasted name would split the record in two.
        m_stato.scriviStato(QStringLiteral("Il nome non può andare a capo"));
        return;
    // A read or write failure is reported with its reason, and the dialog then closes as it does
    // after storing.
    case Tipo::FileNonLeggibile:
    case Tipo::ScritturaFallita:
        m_stato.scriviStato(QStringLiteral("Immagine non memorizzata: %1").arg(esito.motivo));
        break;
    case Tipo::Memorizzata:
        // The pictures window is refilled only when it is visible.
        if (m_immaginiAcquisite.visibile()) m_immaginiAcquisite.Aggiorna();
        break;
    }
    close();
}

void frmNomeImmagine::pulAnnulla_Click() {
    close();
}

void frmNomeImmagine::reject() {
    // Escape takes the same path as Annulla, so the close handler runs.
    pulAnnulla_Click();
}

void frmNomeImmagine::closeEvent(QCloseEvent* e) {
    e->accept();
    // The timer is stopped so no preview step runs on a closed dialog.
    m_tmrAcquisizione->setEnabled(false);
    scaricaFinestra(this);
}

bool frmNomeImmagine::event(QEvent* e) {
    const bool esito = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return esito;
}

void frmNomeImmagine::Form_Activate() {
    // Each activation puts the focus back in the name field.
    m_txtNomeImmagine->setFocus();
}
