/*
 * Builds and runs the start-condition dialog. All values live in m_stato; the controls only mirror
 * it. Every handler goes through agisci, which applies one change to m_stato, checks whether any
 * of the five sections switched on or off, then calls mostraStato to copy the whole state back
 * onto the controls. Control updates made from the state are kept from re-entering the handlers,
 * either by blocking signals or by listening only to user-only signals. OK writes Prog.dat itself
 * in the Predefinita mode and sets m_accettata before accept. Every other way of closing passes
 * through reject, which clears it.
 */
#include "movelists/frmImpCondizioni.h"

#include "common/CasellaNumero.h"

#include "common/Clock.h"
#include "common/Immagine.h"
#include "common/Shape.h"
#include "common/Spinner.h"
#include "common/Twips.h"
#include "common/VisErrori.h"
#include "movelists/CondizionePredefinita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

using Casella = StatoImpCondizioni::Casella;

namespace {
// Picture of a section's tick image: spuntata while the section is on, vuota while it is off.
const QString CasellaVuota = QStringLiteral(":/processore/casella_vuota.svg");
const QString CasellaSpuntata = QStringLiteral(":/processore/casella_spuntata.svg");

// Title and vertical placement of each frame. Entry k-1 is section k, the same numbering that
// SezioneAttiva and CambiaSezione use. alto and altezza are the top and height given to
// rettangoloTwips.
struct Sezione {
    const char* titolo;
    int alto;
    int altezza;
};
constexpr Sezione Sezioni[5] = {{"Orario", 600, 1035},
                                {"Sensori a ultrasuoni", 1740, 1035},
                                {"Temperatura", 2880, 795},
                                {"Batterie logica", 3780, 915},
                                {"Batterie motori", 4800, 915}};
constexpr int SinistraFrame = 60;
constexpr int LarghezzaFrame = 3615;

// Battery levels in list order. The combo index is the number passed to ScegliBattLogica or
// ScegliBattMotori and read back from BattLogica or BattMotori.
const QStringList LivelliBatteria = {QStringLiteral("Scarichissime"), QStringLiteral("Scariche"),
                                     QStringLiteral("Medie"), QStringLiteral("Cariche"),
                                     QStringLiteral("Carichissime")};

// Colours only the group box title, which is how a section shows whether it is on or off.
QString stileTitolo(const QColor& c) {
    return QStringLiteral("QGroupBox::title { color: rgb(%1,%2,%3); }")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue());
}

QFont carattere(const QString& famiglia, qreal punti, bool grassetto) {
    QFont f(famiglia);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}
} // namespace

QColor frmImpCondizioni::coloreAttiva() {
    return QColor(0, 0, 192);
}
QColor frmImpCondizioni::coloreSpenta() {
    return QColor(128, 128, 255);
}

// Builds every control first, then loads the condition into m_stato and copies it onto the
// controls, then centres the dialog. With no primary screen, the dialog keeps Qt's own placement.
frmImpCondizioni::frmImpCondizioni(Modo modo, const QString& condizione, const QString& testoRiga,
                                   const QString& fileProg, QWidget* padre)
    : QDialog(padre), m_modo(modo), m_fileProg(fileProg) {
    setObjectName(QStringLiteral("frmImpCondizioni"));
    setWindowTitle(QStringLiteral("Imposta condizione di avvio"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(dimensioneTwips(3795, 6315));

    m_lblSpiegazione = new QLabel(this);
    m_lblSpiegazione->setObjectName(QStringLiteral("lblSpiegazione"));
    m_lblSpiegazione->setGeometry(rettangoloTwips(60, 60, 3675, 495));
    m_lblSpiegazione->setWordWrap(true);
    m_lblSpiegazione->setFont(carattere(QStringLiteral("MS Sans Serif"), 8, false));
    m_lblSpiegazione->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    creaSezioni();

    m_pulOK = new QPushButton(QStringLiteral("OK"), this);
    m_pulOK->setObjectName(QStringLiteral("pulOK"));
    m_pulOK->setGeometry(rettangoloTwips(300, 5820, 1455, 375));
    m_pulOK->setDefault(true);
    // Starts disabled; mostraStato then sets it from m_stato.OkAbilitato() after every change.
    m_pulOK->setEnabled(false);
    connect(m_pulOK, &QPushButton::clicked, this, &frmImpCondizioni::pulOK_Click);

    m_pulAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    m_pulAnnulla->setObjectName(QStringLiteral("pulAnnulla"));
    m_pulAnnulla->setGeometry(rettangoloTwips(2040, 5820, 1455, 375));
    // Not auto-default, so Enter keeps going to OK, the default button.
    m_pulAnnulla->setAutoDefault(false);
    connect(m_pulAnnulla, &QPushButton::clicked, this, &frmImpCondizioni::pulAnnulla_Click);

    // Activation: the explanation, then every control from the row's condition.
    m_lblSpiegazione->setText(StatoImpCondizioni::Spiegazione(modo == Modo::Predefinita, testoRiga));
    // The current clock time is passed along with the condition text. mostraStato(false) then
    // fills the controls without moving the focus.
    m_stato.Attiva(condizione, Clock::oraCorrente());
    mostraStato(false);

    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
}

void frmImpCondizioni::creaSezioni() {
    for (int k = 1; k <= 5; ++k) {
        const Sezione& s = Sezioni[k - 1];
        auto* f = new QGroupBox(QString::fromUtf8(s.titolo), this);
        f->setObjectName(QStringLiteral("frame%1").arg(k));
        f->setGeometry(rettangoloTwips(SinistraFrame, s.alto, LarghezzaFrame, s.altezza));
        // Sends the frame's mouse events to eventFilter, so a click anywhere on the frame switches
        // its section.
        f->installEventFilter(this);
        m_frame[k - 1] = f;

        // The tick picture sits on the frame's top edge, so it belongs to the dialog, drawn above the frame.
        auto* img = new Immagine(QStringLiteral("imgCasella%1").arg(k), this);
        // Example for section 1: left 60 + 3360 = 3420 and top 600 - 60 = 540. The image spans
        // 3420 to 3675, so it ends at the frame's right edge (60 + 3615) and straddles its top
        // line.
        img->setGeometry(rettangoloTwips(SinistraFrame + 3360, s.alto - 60, 255, 375));
        img->setCursor(Qt::PointingHandCursor);
        // k is captured by value, so each image switches its own section. imgCasella_Click simply
        // forwards to frame_Click.
        connect(img, &Immagine::Click, this, [this, k] { imgCasella_Click(k); });
        m_imgCasella[k - 1] = img;
    }

    creaOrario(m_frame[0]);

    const QFont sensori = carattere(QStringLiteral("Arial"), 8.25, true);
    const struct {
        const char* testo;
        int sinistra, alto;
    } caselleSensori[3] = {{"Destro", 240, 300}, {"Centrale", 1260, 630}, {"Sinistro", 2280, 300}};
    for (int k = 1; k <= 3; ++k) {
        auto* c = new QCheckBox(QString::fromUtf8(caselleSensori[k - 1].testo), m_frame[1]);
        c->setObjectName(QStringLiteral("opzSens%1").arg(k));
        c->setGeometry(
            rettangoloTwips(caselleSensori[k - 1].sinistra, caselleSensori[k - 1].alto, 1095, 285));
        c->setFont(sensori);
        c->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(0,0,128); }"));
        // clicked fires only on user action, not on setChecked, so mostraStato ticking a box does
        // not come back here.
        connect(c, &QCheckBox::clicked, this, [this, k] { opzSens_Click(k); });
        m_opzSens[k - 1] = c;
    }

    const QFont liste = carattere(QStringLiteral("MS Sans Serif"), 12, false);
    // Makes the three read-only lists. All sit at the same place inside their frame and differ
    // only in width.
    auto lista = [&](const QString& nome, QGroupBox* f, int larghezza) {
        auto* cb = new QComboBox(f);
        cb->setObjectName(nome);
        cb->setFont(liste);
        cb->setEditable(false);
        cb->setGeometry(rettangoloTwips(240, 300, larghezza, 405));
        return cb;
    };
    m_cbTemperatura = lista(QStringLiteral("cbTemperatura"), m_frame[2], 1200);
    // Items run from 0 to NumeroTemperature - 1 in order, so the combo index equals the value
    // shown.
    for (int gradi = 0; gradi < StatoImpCondizioni::NumeroTemperature; ++gradi)
        m_cbTemperatura->addItem(QString::number(gradi));
    m_cbBattLogica = lista(QStringLiteral("cbBattLogica"), m_frame[3], 2400);
    m_cbBattLogica->addItems(LivelliBatteria);
    m_cbBattMotori = lista(QStringLiteral("cbBattMotori"), m_frame[4], 2400);
    m_cbBattMotori->addItems(LivelliBatteria);
    // activated fires only when the user picks an item, never on setCurrentIndex.
    connect(m_cbTemperatura, qOverload<int>(&QComboBox::activated), this, [this] { cbTemperatura_Click(); });
    connect(m_cbBattLogica, qOverload<int>(&QComboBox::activated), this, [this] { cbBattLogica_Click(); });
    connect(m_cbBattMotori, qOverload<int>(&QComboBox::activated), this, [this] { cbBattMotori_Click(); });

    // Raised after every frame exists, so each tick image stays above the frames in the dialog's
    // stacking order.
    for (QWidget* w : {static_cast<QWidget*>(m_imgCasella[0]), static_cast<QWidget*>(m_imgCasella[1]),
                       static_cast<QWidget*>(m_imgCasella[2]), static_cast<QWidget*>(m_imgCasella[3]),
                       static_cast<QWidget*>(m_imgCasella[4])})
        w->raise();
}

// Three columns (hours, minutes, seconds). Each Casella value is used directly as the index into
// colonne, m_caselle and m_spinner and as the column multiplier.
void frmImpCondizioni::creaOrario(QGroupBox* f) {
    const struct {
        const char* etichetta;
        const char* casella;
        const char* spinner;
        int massimo;
    } colonne[3] = {{"Ore", "txtOre", "SuGiuOre", 24},
                    {"Minuti", "txtMinuti", "SuGiuMinuti", 60},
                    {"Secondi", "txtSecondi", "SuGiuSecondi", 60}};
    const QFont caratteri = carattere(QStringLiteral("Verdana"), 12, true);
    for (const Casella c :
         {StatoImpCondizioni::Ore, StatoImpCondizioni::Minuti, StatoImpCondizioni::Secondi}) {
        // Column left edge: 120 + 1170 × c, so hours at 120, minutes at 1290, seconds at 2460.
        const int x = 120 + 1170 * c;
        auto* etichetta = new QLabel(QString::fromUtf8(colonne[c].etichetta), f);
        etichetta->setGeometry(rettangoloTwips(x + 330, 255, 720, 225));
        etichetta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

        auto* ovale = new Shape(QStringLiteral("shpOvale%1").arg(int(c) + 1), Shape::Forma::Ovale, f);
        ovale->setGeometry(rettangoloTwips(x + 300, 495, 780, 450));
        ovale->setRiempimento(QColor(255, 0, 0));
        ovale->setBordo(QColor(128, 0, 0));

        // The shared number box: digits and Backspace only; leaving it runs the clamp.
        auto* box = new CasellaNumero(QString::fromUtf8(colonne[c].casella), QString(), f);
        box->setGeometry(rettangoloTwips(x + 450, 555, 480, 330));
        box->setFont(caratteri);
        box->setFrame(false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        // The correction callback routes the box through LasciaCasella via agisci, and always
        // answers true.
        box->setCorrezione([this, c] {
            casella_LostFocus(c);
            return true;
        });
        // textEdited fires only for user typing. The raw text goes to the state without a redraw;
        // the clamp waits until the box is left.
        connect(box, &QLineEdit::textEdited, this,
                [this, c](const QString& t) { m_stato.ScriviCasella(c, t); });
        m_caselle[c] = box;

        // -1 and massimo are the bounds handed to creaSpinner. CambiaSpinner receives whatever
        // value the scroll bar then holds.
        QScrollBar* s = creaSpinner(QString::fromUtf8(colonne[c].spinner), f, -1, colonne[c].massimo);
        s->setGeometry(rettangoloTwips(x, 510, 255, 420));
        connect(s, &QScrollBar::valueChanged, this, [this, c] { SuGiu_Change(c); });
        m_spinner[c] = s;
    }
}

template <class F> void frmImpCondizioni::agisci(F&& azione) {
    // Example: a frame click that turns section 2 on changes one flag, so cambiate is true and OK
    // may take the focus. A spinner step leaves all five flags as they were and only redraws.
    std::array<bool, 5> prima{};
    for (int k = 1; k <= 5; ++k)
        prima[k - 1] = m_stato.SezioneAttiva(k);
    azione();
    bool cambiate = false;
    for (int k = 1; k <= 5; ++k)
        cambiate = cambiate || prima[k - 1] != m_stato.SezioneAttiva(k);
    mostraStato(cambiate);
}

void frmImpCondizioni::mostraStato(bool sezioniCambiate) {
    for (int k = 1; k <= 5; ++k) {
        const bool attiva = m_stato.SezioneAttiva(k);
        m_frame[k - 1]->setStyleSheet(stileTitolo(attiva ? coloreAttiva() : coloreSpenta()));
        m_imgCasella[k - 1]->setImmagine(attiva ? CasellaSpuntata : CasellaVuota);
    }
    for (const Casella c :
         {StatoImpCondizioni::Ore, StatoImpCondizioni::Minuti, StatoImpCondizioni::Secondi}) {
        // Text is set only when it differs, because setText would move the cursor of a box the
        // user is typing in.
        if (m_caselle[c]->text() != m_stato.TestoCasella(c)) m_caselle[c]->setText(m_stato.TestoCasella(c));
        // Blocked so setValue does not emit valueChanged and call SuGiu_Change in the middle of a
        // redraw.
        const QSignalBlocker blocco(m_spinner[c]);
        m_spinner[c]->setValue(m_stato.Spinner(c));
    }
    for (int k = 1; k <= 3; ++k)
        m_opzSens[k - 1]->setChecked(m_stato.Sensore(k));
    for (auto [lista, scelta] :
         {std::pair{m_cbTemperatura, m_stato.Temperatura()}, std::pair{m_cbBattLogica, m_stato.BattLogica()},
          std::pair{m_cbBattMotori, m_stato.BattMotori()}}) {
        const QSignalBlocker blocco(lista);
        lista->setCurrentIndex(scelta);
    }
    m_pulOK->setEnabled(m_stato.OkAbilitato());
    // Focus moves only after a section switched, not on every edit, so typing in a time box is
    // never interrupted.
    if (sezioniCambiate && m_pulOK->isEnabled()) m_pulOK->setFocus();
}

void frmImpCondizioni::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // At first showing, OK takes the focus if the loaded condition already enables it.
    if (m_pulOK->isEnabled()) m_pulOK->setFocus();
}

bool frmImpCondizioni::eventFilter(QObject* oggetto, QEvent* evento) {
    for (int k = 1; k <= 5; ++k) {
        // Only a mouse release on a frame is handled. A release inside the frame counts as a
        // click, while one dragged outside does nothing. Both return true, so the group box never
        // sees the release; all other events pass on.
        if (oggetto == m_frame[k - 1] && evento->type() == QEvent::MouseButtonRelease) {
            if (m_frame[k - 1]->rect().contains(static_cast<QMouseEvent*>(evento)->position().toPoint()))
                frame_Click(k);
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmImpCondizioni::frame_Click(int k) {
    agisci([&] { m_stato.CambiaSezione(k); });
}

void frmImpCondizioni::opzSens_Click(int k) {
    agisci([&] { m_stato.ImpostaSensore(k, m_opzSens[k - 1]->isChecked()); });
}

void frmImpCondizioni::cbTemperatura_Click() {
    agisci([&] { m_stato.ScegliTemperatura(m_cbTemperatura->currentIndex()); });
}
void frmImpCondizioni::cbBattLogica_Click() {
    agisci([&] { m_stato.ScegliBattLogica(m_cbBattLogica->currentIndex()); });
}
void frmImpCondizioni::cbBattMotori_Click() {
    agisci([&] { m_stato.ScegliBattMotori(m_cbBattMotori->currentIndex()); });
}

void frmImpCondizioni::SuGiu_Change(Casella c) {
    agisci([&] { m_stato.CambiaSpinner(c, m_spinner[c]->value()); });
}

void frmImpCondizioni::casella_LostFocus(Casella c) {
    agisci([&] { m_stato.LasciaCasella(c, m_caselle[c]->text()); });
}

void frmImpCondizioni::pulOK_Click() {
    if (!m_pulOK->isEnabled()) return;
    if (m_modo == Modo::Predefinita) {
        // A default that cannot be written leaves Prog.dat as it was; the dialog stays open to try again
        // or give up.
        QString errore;
        if (!CondizionePredefinita::Scrivi(condizione(), &errore, m_fileProg)) {
            VisErrori::MostraErrore(errore, QString(), this);
            return;
        }
    }
    // In the Riga mode nothing is written here: the caller reads condizione() once accettata() is
    // true.
    m_accettata = true;
    accept();
}

void frmImpCondizioni::pulAnnulla_Click() {
    reject();
}

void frmImpCondizioni::reject() {
    // Annulla, Esc and the close box.
    m_accettata = false;
    QDialog::reject();
}
