#pragma once
// Where the file explorer's controls go when its window is resized. Everything is in twips; the window
// converts and applies the rectangles.
#include <QRect>

struct DisposizioneEsploraFile {
    QRect lstCartelle;
    QRect lstFile;
    QRect pulHome;
    QRect imgAttesa;
    QRect imgFoto;
    QRect lblNomeFoto;
};

// The controls as the window is designed (an outer size of 7335 x 5000 twips, photo area hidden).
DisposizioneEsploraFile DisposizioneIniziale();

// The layout for a window whose outer size is W x H twips, with the photo area shown or hidden. Only the
// positions and sizes the resize rules move change; a width or height that would come out negative keeps
// its previous value (a window too small for its lists), and the rules after it still apply.
DisposizioneEsploraFile Disponi(const DisposizioneEsploraFile& attuale, int W, int H, bool fotoVisibile);

// The narrowest outer width (twips) that holds the folder list, a file list of a useful width and the
// photo area beside them.
int LarghezzaConFoto(const DisposizioneEsploraFile& d);
