// The eye LEDs of the head picture, the position LEDs, the gripper, the tools and the stored programs.
#include "azioni/AzioneManuale.h"
#include "common/Immagine.h"
#include "panel/PannelloManuale.h"

#include <QComboBox>
#include <QListWidget>
#include <QtTest>

namespace {
// The pointer is moved through the window system, which ignores a move to where it already is: step
// beside the spot first.
void muovi(QWidget* w, QPoint p) {
    // After the two moves the pointer rests exactly on p.
    QTest::mouseMove(w, p + QPoint(1, 0));
    QTest::mouseMove(w, p);
}

// Found by object name on each call. It is used by clic, where the name is that of an image on the
// panel.
Immagine* immagine(PannelloManuale& w, const char* nome) {
    return w.findChild<Immagine*>(QLatin1String(nome));
}

// Builds 2 × 3 × 4 = 24 rows, for on and off, each side (including none), and each colour.
QList<AzioneManuale> ledTesta() {
    struct Colore {
        const char* voce;
        const char* lettera;
        const char* parola;
        // Each mask is a single bit; multiplying by 16 moves it into the upper hex digit, so Verde
        // on the right is 0x80.
        int maschera; // on the left side; the right side's is 16 times it
        int y;        // the middle of the list's row on the head picture, pixels
    };
    const Colore colori[] = {{"Verde", "V", "verde ", 0x08, 51},
                             {"Giallo", "G", "giallo ", 0x02, 74},
                             {"Rosso", "R", "rosso ", 0x04, 96},
                             {"Blu", "B", "dell'orecchio ", 0x01, 119}};
    struct Lato {
        const char* nome;
        const char* testo;
        const char* lettera;
        int x; // over the list, on the head picture's half that chooses the side
    };
    // The pointer rests over the row it will click on: the pop-up opens under it.
    const Lato lati[] = {
        {"destro", "destro", "d", 60}, {"sinistro", "sinistro", "s", 95}, {"nessun lato", "", "s", 60}};

    QList<AzioneManuale> righe;
    for (bool accendi : {true, false})
        for (const Lato& lato : lati)
            for (const Colore& colore : colori) {
                const QPoint punto(lato.x, colore.y);
                const bool nessuno = QByteArray(lato.testo).isEmpty();
                // The side is chosen by the letter, not by x. For Giallo destro the mask is 0x02 ×
                // 16 = 0x20; for Giallo sinistro or no side it stays 0x02.
                const int maschera = QByteArray(lato.lettera) == "d" ? colore.maschera * 16 : colore.maschera;
                AzioneManuale a;
                a.nome = QStringLiteral("LED occhi %1 %2 %3")
                             .arg(accendi ? QLatin1String("accendi") : QLatin1String("spegni"),
                                  QLatin1String(colore.voce), QLatin1String(lato.nome));
                // Moving the pointer before the click makes the pop-up open under it. With no side
                // it rests at (150, 20), yet the click in esegui still lands on punto.
                a.prepara = [punto, nessuno](PannelloManuale& w) {
                    // No side: the pointer rests in the picture's top band.
                    muovi(w.ImgTesta(), nessuno ? QPoint(150, 20) : punto);
                };
                a.esegui = [punto, accendi](PannelloManuale& w) {
                    // The left button is paired with the mnuComparsaOn list and the right button
                    // with mnuComparsaOff. The second click is mapped from head-picture
                    // coordinates into the list's viewport, so it hits the colour's row under the
                    // same spot.
                    QTest::mouseClick(w.ImgTesta(), accendi ? Qt::LeftButton : Qt::RightButton, {}, punto);
                    auto* lista = w.findChild<QListWidget*>(accendi ? QStringLiteral("mnuComparsaOn")
                                                                    : QStringLiteral("mnuComparsaOff"));
                    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                      lista->viewport()->mapFrom(w.ImgTesta(), punto));
                };
                // The first arg fills %1 and the second fills the remaining %2. The mask is
                // written as two hex digits padded with zero, so 0x08 gives "08"; toUpper keeps
                // any hex letters upper case, like the other chunk strings.
                a.chunks = QStringLiteral("[13] [%1] [%2]")
                               .arg(accendi ? QLatin1String("25") : QLatin1String("26"))
                               .arg(maschera, 2, 16, QLatin1Char('0'))
                               .toUpper();
                // For example, "LED verde destro acceso", or "LED dell'orecchio sinistro spento".
                // With no side the empty text leaves two spaces: "LED verde  acceso".
                a.stato = QStringLiteral("LED ") + QLatin1String(colore.parola) + QLatin1String(lato.testo) +
                          (accendi ? QLatin1String(" acceso") : QLatin1String(" spento"));
                // For example, Verde on the right gives "Testa LED Vd on", and with no side "Testa
                // LED Vs on".
                a.riga = QStringLiteral("Testa LED ") + QLatin1String(colore.lettera) +
                         QLatin1String(lato.lettera) +
                         (accendi ? QLatin1String(" on") : QLatin1String(" off"));
                righe << a;
            }
    return righe;
}

// Makes a row with no prepara step, which clicks the named image with the given button at its
// centre.
AzioneManuale clic(const char* nome, const char* controllo, Qt::MouseButton tasto, const char* chunks,
                   std::optional<QString> stato, const char* riga) {
    AzioneManuale a;
    a.nome = QString::fromLatin1(nome);
    const QByteArray c(controllo);
    // The name is copied into a QByteArray held by the lambda, so the step does not depend on the
    // caller's pointer.
    a.esegui = [c, tasto](PannelloManuale& w) { QTest::mouseClick(immagine(w, c.constData()), tasto); };
    a.chunks = QString::fromLatin1(chunks);
    // A nullopt here, as in the gripper rows, means the status must stay as it was.
    a.stato = std::move(stato);
    a.riga = QString::fromLatin1(riga);
    return a;
}

void scegliProgramma(PannelloManuale& w, const QString& numero) {
    w.cbProgrammi()->setCurrentText(numero);
}
} // namespace

QList<AzioneManuale> azioniTestaEDispositivi() {
    QList<AzioneManuale> righe = ledTesta();
    // Wraps a UTF-8 text as an expected status, which keeps the row lines short.
    const auto s = [](const char* t) { return std::optional<QString>(QString::fromUtf8(t)); };
    // On each image the left button switches on and sends FF; both the right and the middle button
    // switch off and send 00.
    righe << clic("LED posizione sinistro", "imgLEDPos", Qt::LeftButton, "[13] [83] [FF]",
                  s("LED di posizione accesi"), "LED Posizione ON")
          << clic("LED posizione destro", "imgLEDPos", Qt::RightButton, "[13] [83] [00]",
                  s("LED di posizione spenti"), "LED Posizione OFF")
          << clic("LED posizione centrale", "imgLEDPos", Qt::MiddleButton, "[13] [83] [00]",
                  s("LED di posizione spenti"), "LED Posizione OFF")
          << clic("pinza apri", "imgPinzaAperta", Qt::LeftButton, "[13 A1 01]", std::nullopt, "Pinza Apri")
          << clic("pinza chiudi", "imgPinzaChiusa", Qt::LeftButton, "[13 A1 02]", std::nullopt,
                  "Pinza Chiudi")
          << clic("tool destro sinistro", "imgToolDx", Qt::LeftButton, "[13] [8C FF]",
                  s("Tool destro acceso"), "Tool Destro ON")
          << clic("tool destro destro", "imgToolDx", Qt::RightButton, "[13] [8C 00]", s("Tool destro spento"),
                  "Tool Destro OFF")
          << clic("tool destro centrale", "imgToolDx", Qt::MiddleButton, "[13] [8C 00]",
                  s("Tool destro spento"), "Tool Destro OFF")
          << clic("tool sinistro sinistro", "imgToolSx", Qt::LeftButton, "[13] [8B FF]",
                  s("Tool sinistro acceso"), "Tool Sinistro ON")
          << clic("tool sinistro destro", "imgToolSx", Qt::RightButton, "[13] [8B 00]",
                  s("Tool sinistro spento"), "Tool Sinistro OFF")
          << clic("tool sinistro centrale", "imgToolSx", Qt::MiddleButton, "[13] [8B 00]",
                  s("Tool sinistro spento"), "Tool Sinistro OFF");

    for (auto [numero, byte] : {std::pair{"1", "01"}, std::pair{"10", "25"}}) {
        // clic supplies the click on imgPlayProg and the status. The empty name, chunks and line
        // are replaced below for each program number.
        AzioneManuale a =
            clic("", "imgPlayProg", Qt::LeftButton, "", s("Programma interno del ROBOT avviato."), "");
        a.nome = QStringLiteral("programma avvia %1").arg(QLatin1String(numero));
        // The lambda keeps its own QString copy of the number and chooses it in the programs list
        // before the click.
        a.prepara = [n = QString::fromLatin1(numero)](PannelloManuale& w) { scegliProgramma(w, n); };
        // The byte comes from the pair table, so "10" expects "[13 02] [25]".
        a.chunks = QStringLiteral("[13 02] [%1]").arg(QLatin1String(byte));
        a.riga = QStringLiteral("Prog interno %1").arg(QLatin1String(numero));
        righe << a;
    }
    // Stop has no prepara step and expects "[13 02] [00]" whatever program is selected.
    righe << clic("programma ferma", "imgStopProg", Qt::LeftButton, "[13 02] [00]",
                  s("Programma interno del ROBOT arrestato."), "Prog interno Stop");
    return righe;
}
