// The movement group of the manual panel: the three modes, the combo boxes with their icons, the arrows,
// and where the keyboard focus goes after a click on them.
#include "panel/PannelloManuale.h"

#include "common/Caratteri.h"
#include "common/Etichetta.h"
#include "common/EventiMouse.h"
#include "common/Immagine.h"
#include "common/Shape.h"
#include "common/Twips.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <functional>

namespace {
const QColor OpzioneScelta(192, 255, 192);
const QColor OpzioneAltra(128, 255, 128);

// An option button that tells of every release of a mouse button on it, after its own handling of the
// release (which selects it): taking the focus away before that would cancel the selection.
class Opzione : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    std::function<void(QMouseEvent*)> alRilascio;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QRadioButton::mouseReleaseEvent(e);
        if (alRilascio) alRilascio(e);
    }
};

// A narrow combo box whose open list is as wide as its items need: the box keeps its place in the panel,
// the list is drawn over whatever lies beside it.
class ComboStretta : public QComboBox {
public:
    explicit ComboStretta(QWidget* padre) : QComboBox(padre) {
        // Plain rows: the style's menu rows keep room for a tick and a sub-menu arrow that a list of a
        // few short words has not got.
        setItemDelegate(new QStyledItemDelegate(this));
    }

    void showPopup() override {
        // The list is a window of its own, which need not take the box's font; and its items may have
        // changed since the last time it opened.
        QAbstractItemView* vista = view();
        vista->setFont(font());
        vista->setMinimumWidth(vista->sizeHintForColumn(modelColumn()) + 2 * vista->frameWidth());
        QComboBox::showPopup();
    }
};

QComboBox* combo(const char* nome, QWidget* padre, QRect geometria, bool visibile = true) {
    auto* c = new ComboStretta(padre);
    c->setObjectName(QString::fromUtf8(nome));
    c->setGeometry(geometria);
    c->setVisible(visibile);
    // The boxes are 35 pixels wide: a narrow face, a slim arrow and a one-pixel padding leave room for
    // "veloce". In so narrow a place the style's own arrow and the button's border leave a dash: the
    // arrow is a picture of its own, on a button without a border.
    c->setFont(Caratteri::carattere(QStringLiteral("Liberation Sans Narrow"), 7.5));
    c->setStyleSheet(QStringLiteral("QComboBox { padding: 0px 0px 0px 1px; }"
                                    "QComboBox::drop-down { width: 8px; border: none; }"
                                    "QComboBox::down-arrow { image: url(:/frecce/tendina.svg); "
                                    "width: 7px; height: 4px; }"));
    return c;
}

Opzione* opzione(const char* nome, const char* testo, QWidget* padre, int alto, QButtonGroup* gruppo) {
    auto* o = new Opzione(QString::fromUtf8(testo), padre);
    o->setObjectName(QString::fromLatin1(nome));
    o->setGeometry(rettangoloTwips(2100, alto, 1695, 230));
    // The window's font at its size, narrow enough for "Controlla le braccia" beside its circle.
    o->setFont(Caratteri::carattere(QStringLiteral("Liberation Sans Narrow"), 8));
    gruppo->addButton(o);
    return o;
}

void coloraSfondo(QWidget* w, const QColor& colore) {
    w->setStyleSheet(QStringLiteral("QRadioButton { background-color: %1; }").arg(colore.name()));
}

Immagine* icona(const char* nome, QWidget* padre, QRect geometria) {
    auto* i = new Immagine(QString::fromLatin1(nome), padre);
    i->setGeometry(geometria);
    return i;
}

QLabel* didascalia(const char* nome, const char* testo, QWidget* padre, QRect geometria) {
    auto* l = new QLabel(QString::fromUtf8(testo), padre);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(geometria);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(Caratteri::finestra(true));
    return l;
}
} // namespace

QString PannelloManuale::ListaImg(int indice) {
    static const char* const nomi[] = {"",
                                       "su",
                                       "sinistra",
                                       "destra",
                                       "giu",
                                       "su_premuta",
                                       "sinistra_premuta",
                                       "destra_premuta",
                                       "giu_premuta",
                                       "step_verticali",
                                       "velocita",
                                       "step_orizzontali",
                                       "giro"};
    if (indice < 1 || indice > 12) return QString();
    return QStringLiteral(":/frecce/%1.svg").arg(QLatin1String(nomi[indice]));
}

void PannelloManuale::costruisciModi() {
    // Drawn first, so that everything of the group lies above the frame.
    auto* cornice = new QGroupBox(QStringLiteral("Movimenti"), this);
    cornice->setObjectName(QStringLiteral("fraMovimenti"));
    cornice->setGeometry(rettangoloTwips(1800, 1500, 2340, 3750));
    cornice->setFont(Caratteri::finestra());

    auto* riquadro = new Shape(QStringLiteral("shpOpzioni"), Shape::Forma::RettangoloArrotondato, this);
    riquadro->setRiempimento(QColor(255, 128, 128));
    riquadro->setGeometry(rettangoloTwips(2400, 3000, 1035, 1335));
    m_lblOpzioni = new QLabel(QStringLiteral("OPZIONI"), this);
    m_lblOpzioni->setObjectName(QStringLiteral("lblOpzioni"));
    m_lblOpzioni->setGeometry(rettangoloTwips(2400, 3000, 1035, 195));
    m_lblOpzioni->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblOpzioni->setFont(Caratteri::carattere(QStringLiteral("Times New Roman"), 9, true));
    m_lblOpzioni->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,0,255); background: transparent; }"));

    m_cbVelocita = combo("cbVelocità", this, rettangoloTwips(2820, 3240, 525, 315));
    m_cbVelocita->addItems({QStringLiteral("piano"), QStringLiteral("veloce")});
    m_cbVelocita->setToolTip(QStringLiteral("Velocità"));
    m_cbModGiro = combo("cbModGiro", this, rettangoloTwips(2820, 3600, 525, 315));
    m_cbModGiro->setEditable(true);
    // The box's style sheet keeps its text box from taking the box's face: told, box and open list draw
    // the turns alike.
    m_cbModGiro->lineEdit()->setFont(m_cbModGiro->font());
    // A typed text stays a text of its own: it never becomes an item of the list.
    m_cbModGiro->setInsertPolicy(QComboBox::NoInsert);
    m_cbModGiro->addItems({QStringLiteral("½"), QStringLiteral("¼"), QStringLiteral("~")});
    m_cbModGiro->setToolTip(QStringLiteral("Tipo di rotazione su sé stesso"));
    m_cbStepV = combo("cbStepV", this, rettangoloTwips(2820, 3345, 525, 330), false);
    m_cbStepO = combo("cbStepO", this, rettangoloTwips(2820, 3795, 525, 330), false);

    m_Image1 = icona("Image1", this, rettangoloTwips(2460, 3240, 345, 315));
    m_Image1->setImmagine(ListaImg(10));
    m_Image1->setToolTip(QStringLiteral("Velocità"));
    m_Image2 = icona("Image2", this, rettangoloTwips(2460, 3600, 315, 315));
    m_Image2->setImmagine(ListaImg(12));
    m_Image2->setToolTip(QStringLiteral("Tipo di rotazione su sé stesso"));

    // One group of their own, whatever other option buttons the window holds.
    auto* gruppo = new QButtonGroup(this);
    struct Modi {
        QRadioButton*& membro;
        const char* nome;
        const char* testo;
        int alto;
        void (PannelloManuale::*clic)();
        void (PannelloManuale::*rilascio)(int, int, int, int);
    };
    const Modi modi[] = {
        {m_opzTesta, "opzTesta", "Controlla la testa", 1680, &PannelloManuale::opzTesta_Click,
         &PannelloManuale::opzTesta_MouseUp},
        {m_opzBraccia, "opzBraccia", "Controlla le braccia", 1890, &PannelloManuale::opzBraccia_Click,
         &PannelloManuale::opzBraccia_MouseUp},
        {m_opzBase, "opzBase", "Controlla la base", 2085, &PannelloManuale::opzBase_Click,
         &PannelloManuale::opzBase_MouseUp},
    };
    for (const Modi& m : modi) {
        Opzione* o = opzione(m.nome, m.testo, this, m.alto, gruppo);
        coloraSfondo(o, OpzioneAltra);
        connect(o, &QRadioButton::toggled, this, [this, clic = m.clic](bool scelto) {
            if (scelto) (this->*clic)();
        });
        o->alRilascio = [this, rilascio = m.rilascio](QMouseEvent* e) {
            (this->*rilascio)(EventiMouse::pulsante(e->button()), EventiMouse::maiuscole(e->modifiers()),
                              EventiMouse::xTwips(e), EventiMouse::yTwips(e));
        };
        m.membro = o;
    }
    // Base mode is the design layout, so selecting it here changes nothing else.
    {
        const QSignalBlocker blocco(m_opzBase);
        m_opzBase->setChecked(true);
    }
    coloraSfondo(m_opzBase, OpzioneScelta);

    // A choice in a list sends the focus back to the head picture; so does a selection made by code,
    // which FuocoTesta leaves alone while the window is hidden.
    const std::pair<QComboBox*, void (PannelloManuale::*)()> scelte[] = {
        {m_cbVelocita, &PannelloManuale::cbVelocita_Click},
        {m_cbModGiro, &PannelloManuale::cbModGiro_Click},
        {m_cbStepV, &PannelloManuale::cbStepV_Click},
        {m_cbStepO, &PannelloManuale::cbStepO_Click}};
    for (auto [c, gestore] : scelte) {
        connect(c, &QComboBox::activated, this, gestore);
        connect(c, &QComboBox::currentIndexChanged, this, gestore);
    }

    // Arrows 1 to 4 (up, left, right, down) stand around the options' rectangle, where the arm arrows
    // take their place in arms mode; 5 and 6 move the pelvis; 7 to 10 the arms.
    const QRect posti[] = {{},
                           rettangoloTwips(2685, 2340, 465, 600),
                           rettangoloTwips(1815, 3435, 600, 465),
                           rettangoloTwips(3450, 3435, 600, 465),
                           rettangoloTwips(2685, 4365, 465, 600),
                           rettangoloTwips(4215, 2700, 465, 600),
                           rettangoloTwips(4215, 3480, 465, 600),
                           rettangoloTwips(2400, 2340, 465, 600),
                           rettangoloTwips(2940, 2340, 465, 600),
                           rettangoloTwips(2400, 4365, 465, 600),
                           rettangoloTwips(2940, 4365, 465, 600)};
    for (int i = 1; i <= 10; ++i) {
        auto* freccia = new Immagine(QStringLiteral("imgFreccia(%1)").arg(i), this);
        freccia->setGeometry(posti[i]);
        const bool giu = i == 4 || i == 6 || i == 9 || i == 10;
        freccia->setImmagine(i <= 4 ? ListaImg(i) : ListaImg(giu ? 4 : 1));
        freccia->setVisible(i <= 6);
        m_imgFreccia[i] = freccia;
    }
    m_imgFreccia[5]->setToolTip(QStringLiteral("Alza il bacino"));
    m_imgFreccia[6]->setToolTip(QStringLiteral("Abbassa il bacino"));
    didascalia("lblBacino", "Bacino", this, rettangoloTwips(4140, 2400, 620, 240));

    costruisciPulsantiEtichetta();
    collegaGuida();
}

Immagine* PannelloManuale::imgFreccia(int indice) const {
    return indice >= 1 && indice <= 10 ? m_imgFreccia[indice] : nullptr;
}

void PannelloManuale::impostaModo(Modo modo) {
    const bool base = modo == Modo::Base;
    const bool braccia = modo == Modo::Braccia;
    const bool testa = modo == Modo::Testa;
    coloraSfondo(m_opzBase, base ? OpzioneScelta : OpzioneAltra);
    coloraSfondo(m_opzBraccia, braccia ? OpzioneScelta : OpzioneAltra);
    coloraSfondo(m_opzTesta, testa ? OpzioneScelta : OpzioneAltra);

    m_cbVelocita->setVisible(base);
    m_cbModGiro->setVisible(base);
    m_cbStepV->setVisible(testa);
    m_cbStepO->setVisible(testa);
    m_lblStop->setVisible(!testa);
    m_shpStop->setVisible(!testa);
    for (int i = 1; i <= 4; ++i)
        m_imgFreccia[i]->setVisible(!braccia);
    for (int i = 7; i <= 10; ++i)
        m_imgFreccia[i]->setVisible(braccia);

    // Each icon stands level with the combo box it explains; in arms mode there is nothing to explain.
    if (base) {
        m_Image1->setImmagine(ListaImg(10));
        m_Image1->setToolTip(QStringLiteral("Velocità"));
        m_Image1->move(m_Image1->x(), m_cbVelocita->y());
        m_Image2->setImmagine(ListaImg(12));
        m_Image2->setToolTip(QStringLiteral("Tipo di rotazione su sé stesso"));
        m_Image2->move(m_Image2->x(), m_cbModGiro->y());
        m_lblOpzioni->setText(QStringLiteral("OPZIONI"));
    } else if (testa) {
        m_Image1->setImmagine(ListaImg(9));
        m_Image1->setToolTip(QStringLiteral("STEP verticali"));
        m_Image1->move(m_Image1->x(), m_cbStepV->y());
        m_Image2->setImmagine(ListaImg(11));
        m_Image2->setToolTip(QStringLiteral("STEP orizzontali"));
        m_Image2->move(m_Image2->x(), m_cbStepO->y());
        m_lblOpzioni->setText(QStringLiteral("STEP"));
    } else {
        m_Image1->setImmagine(QString());
        m_Image1->setToolTip(QString());
        m_Image2->setImmagine(QString());
        m_Image2->setToolTip(QString());
        // The letters stand over the left-arm and right-arm columns of arrows.
        m_lblOpzioni->setText(QStringLiteral("S         D"));
    }
}

bool PannelloManuale::modoBase() const {
    return m_opzBase->isChecked();
}
bool PannelloManuale::modoTesta() const {
    return m_opzTesta->isChecked();
}

void PannelloManuale::opzBase_Click() {
    impostaModo(Modo::Base);
    m_ImgTesta->setFocus();
}

void PannelloManuale::opzBraccia_Click() {
    impostaModo(Modo::Braccia);
    m_ImgTesta->setFocus();
}

void PannelloManuale::opzTesta_Click() {
    impostaModo(Modo::Testa);
    m_ImgTesta->setFocus();
}

// Every release goes back to the head picture, also when the click left the mode as it was.
void PannelloManuale::opzBase_MouseUp(int, int, int, int) {
    m_ImgTesta->setFocus();
}
void PannelloManuale::opzBraccia_MouseUp(int, int, int, int) {
    m_ImgTesta->setFocus();
}
void PannelloManuale::opzTesta_MouseUp(int, int, int, int) {
    m_ImgTesta->setFocus();
}

void PannelloManuale::cbVelocita_Click() {
    FuocoTesta();
}
void PannelloManuale::cbModGiro_Click() {
    FuocoTesta();
}
void PannelloManuale::cbStepV_Click() {
    FuocoTesta();
}
void PannelloManuale::cbStepO_Click() {
    FuocoTesta();
}

// The list position of the kind of turn; a text typed by the user selects none (-1).
int PannelloManuale::posizioneModGiro() const {
    const int i = m_cbModGiro->currentIndex();
    return i >= 0 && m_cbModGiro->currentText() == m_cbModGiro->itemText(i) ? i : -1;
}
