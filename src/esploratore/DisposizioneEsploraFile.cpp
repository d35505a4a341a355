#include "esploratore/DisposizioneEsploraFile.h"

namespace {
// Room left below the lists for the frame, the caption and the list tops.
constexpr int MargineVerticale = 800;
constexpr int MargineFotoDestro = 200;
constexpr int SpazioConFoto = 400;
constexpr int SpazioSenzaFoto = 300;
// Three columns of short names.
constexpr int LarghezzaMinimaFile = 3000;
} // namespace

DisposizioneEsploraFile DisposizioneIniziale() {
    DisposizioneEsploraFile d;
    d.lstCartelle = QRect(60, 360, 2475, 4200);
    d.lstFile = QRect(2640, 360, 4500, 4200);
    d.pulHome = QRect(6765, 0, 375, 375);
    d.imgAttesa = QRect(6390, 0, 435, 375);
    d.imgFoto = QRect(2600, 360, 4535, 3402);
    d.lblNomeFoto = QRect(2600, 120, 4575, 240);
    return d;
}

DisposizioneEsploraFile Disponi(const DisposizioneEsploraFile& attuale, int W, int H, bool fotoVisibile) {
    DisposizioneEsploraFile d = attuale;

    d.imgFoto.moveLeft(W - d.imgFoto.width() - MargineFotoDestro);
    d.lblNomeFoto.moveLeft(d.imgFoto.left());

    const int altezzaListe = H - MargineVerticale;
    if (altezzaListe >= 0) {
        d.lstCartelle.setHeight(altezzaListe);
        d.lstFile.setHeight(altezzaListe);
    }

    const int destraCartelle = d.lstCartelle.left() + d.lstCartelle.width();
    const int spazio = fotoVisibile ? d.imgFoto.width() + SpazioConFoto : SpazioSenzaFoto;
    const int larghezzaFile = W - destraCartelle - spazio;
    if (larghezzaFile >= 0) d.lstFile.setWidth(larghezzaFile);

    // Flush with the file list's right edge, the wait animation just left of it.
    d.pulHome.moveLeft(d.lstFile.left() + d.lstFile.width() - d.pulHome.width());
    d.imgAttesa.moveLeft(d.pulHome.left() - d.pulHome.width());
    return d;
}

int LarghezzaConFoto(const DisposizioneEsploraFile& d) {
    return d.lstCartelle.left() + d.lstCartelle.width() + LarghezzaMinimaFile + d.imgFoto.width() +
           SpazioConFoto;
}
