#include "principale/frmPrincipale.h"

#include "common/BarraLivello.h"
#include "common/Caratteri.h"
#include "common/FiltroEventi.h"
#include "common/Immagine.h"
#include "common/Shape.h"
#include "common/Twips.h"
#include "link/BarraStato.h"
#include "link/LinkTimes.h"
#include "link/MessaggiRobot.h"
#include "panel/AnteprimaTasti.h"
#include "panel/PannelloManuale.h"
#include "principale/BarraPulsanti.h"
#include "principale/frmOpzioni.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QProgressBar>

namespace {
constexpr int LarghezzaFinestra = 8100; // client area, twips
constexpr int AltezzaFinestra = 5565;
} // namespace

frmPrincipale::frmPrincipale(SerialPort* COM, QWidget* padre)
    : QMainWindow(padre), m_collegamento(new Collegamento(COM, *this, this)),
      m_cartellaProgramma(QCoreApplication::applicationDirPath()) {
    setObjectName(QStringLiteral("frmPrincipale"));
    setWindowTitle(QStringLiteral("Cordane Orvek"));
    setWindowIcon(QIcon(QStringLiteral(":/icona.svg")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(dimensioneTwips(LarghezzaFinestra, AltezzaFinestra));

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("AreaFinestra"));
    area->setAttribute(Qt::WA_StyledBackground);
    area->setStyleSheet(QStringLiteral("#AreaFinestra { border-image: url(:/sfondo.svg); }"));
    setCentralWidget(area);

    m_BarraCaricamento = new QProgressBar(area);
    m_BarraCaricamento->setObjectName(QStringLiteral("BarraCaricamento"));
    m_BarraCaricamento->setGeometry(rettangoloTwips(0, 0, 5715, 195));
    m_BarraCaricamento->setRange(LinkTimes::MinimoBarra, LinkTimes::MassimoBarra);
    m_BarraCaricamento->setValue(LinkTimes::MinimoBarra);
    m_BarraCaricamento->setTextVisible(false);

    m_BarraPulsanti = new BarraPulsanti(area);
    m_BarraPulsanti->setGeometry(rettangoloTwips(0, 180, 5760, 570));
    connect(m_BarraPulsanti, &BarraPulsanti::ButtonClick, this, &frmPrincipale::BarraPulsanti_ButtonClick);

    m_BarraStato = new BarraStato(this);
    setStatusBar(m_BarraStato);
    // Panel 3 is mostly written while another window is the active one (a download, the camera, the
    // editor): its tooltip with the whole text must show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    costruisciIndicatori(area);
    // Beneath the toolbar and the indicators, which stand clear of its controls; the window sees every
    // key before the focused control and hands it to the panel.
    m_pannello = new PannelloManuale(*m_collegamento, *this, area);
    m_pannello->lower();
    AnteprimaTasti::installa(this, *m_pannello);
    // The dialog deletes itself when it closes.
    mostraOpzioni = [this] { (new frmOpzioni(this))->exec(); };
}

frmPrincipale::~frmPrincipale() {
    // While the controls are torn down they still get events (focus, hiding); none may reach a handler
    // of a window that is already half gone.
    FiltroEventi::rimuoviDa(this);
}

void frmPrincipale::costruisciIndicatori(QWidget* area) {
    m_imgSensori = new Immagine(QStringLiteral("imgSensori"), area);
    m_imgSensori->setGeometry(rettangoloTwips(60, 840, 1680, 1080));
    m_imgSensori->setImmagine(QStringLiteral(":/sensori.svg"));
    m_imgSensori->setToolTip(QStringLiteral("Sensori a ultrasuoni"));

    // The marks sit on the robot's right, front and left as seen from above (the robot faces up).
    auto segno = [&](const char* nome, int x, int y) {
        auto* s = new Shape(QString::fromLatin1(nome), Shape::Forma::Ovale, area);
        s->setRiempimento(QColor(0, 255, 0));
        s->setBordo(QColor(0, 128, 0));
        s->setGeometry(rettangoloTwips(x, y, 240, 240));
        s->hide();
        return s;
    };
    m_shpUltrasuoniDx = segno("shpUltrasuoniDx", 1140, 1140);
    m_shpUltrasuoniCe = segno("shpUltrasuoniCe", 780, 1020);
    m_shpUltrasuoniSx = segno("shpUltrasuoniSx", 420, 1140);

    m_lblTemperatura = new QLabel(area);
    m_lblTemperatura->setObjectName(QStringLiteral("lblTemperatura"));
    m_lblTemperatura->setGeometry(rettangoloTwips(60, 1950, 1680, 390));
    m_lblTemperatura->setAlignment(Qt::AlignCenter);
    m_lblTemperatura->setFont(Caratteri::carattere(QStringLiteral("Comic Sans MS"), 14.25));
    m_lblTemperatura->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(0,0,255); background: transparent; }"));
    m_lblTemperatura->setToolTip(QStringLiteral("Temperatura"));

    auto batteria = [&](const char* contorno, const char* livello, int y) {
        auto* c = new Immagine(QString::fromLatin1(contorno), area);
        c->setGeometry(rettangoloTwips(60, y, 765, 330));
        c->setImmagine(QStringLiteral(":/batteria.svg"));
        auto* l =
            new BarraLivello(QString::fromLatin1(livello), QStringLiteral(":/livello.svg"),
                             rettangoloTwips(90, y + 60, MessaggiRobot::LarghezzaBarraPiena, 210), area);
        l->setAttribute(Qt::WA_TransparentForMouseEvents); // the outline beneath carries the tooltip
        l->hide();
        return std::pair<Immagine*, QWidget*>{c, l};
    };
    std::tie(m_imgBattLogica, m_imgLivBattLogica) = batteria("imgBattLogica", "imgLivBattLogica", 2400);
    std::tie(m_imgBattMotori, m_imgLivBattMotori) = batteria("imgBattMotori", "imgLivBattMotori", 2790);
    for (auto [testo, y] : {std::pair{"Logica", 2400}, std::pair{"Motori", 2790}}) {
        auto* etichetta = new QLabel(QString::fromLatin1(testo), area);
        etichetta->setGeometry(rettangoloTwips(900, y + 30, 840, 270));
        etichetta->setFont(Caratteri::finestra());
    }
}

QWidget* frmPrincipale::ImgTesta() const {
    return m_pannello->ImgTesta();
}
