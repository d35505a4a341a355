#pragma once
// The search for the flagged library pictures in a camera frame. Colours are compared on their packed
// values with a tolerance of 10000, so blue weighs far more than green and green more than red.
#include "camera/Fotogramma.h"
#include "camera/RecordImmagine.h"

#include <QPoint>
#include <QRect>
#include <optional>

class LibreriaImmagini;

namespace Video {

constexpr int Tolleranza = 10000;

struct ImmagineTrovata {
    int posizione = -1; // in the library
    int colonna = 0;    // the frame pixel (1-based) under the picture's top-left pixel
    int riga = 0;
    int larghezza = 0;
    int altezza = 0;
};

// Scans the frame for one picture. The candidate starts are columns 1..80-W of rows 1..60-H, so a picture
// 80 columns wide or 60 rows high is never found. A row of the picture that runs past column 80-W goes on
// from column 1 of the next frame row; a mismatch starts again one column right of the failed candidate's
// start, with the picture's first pixel. Returns the top-left of the first match.
std::optional<QPoint> ScansionaImmagine(const Fotogramma& fotogramma,
                                        const RecordImmagine::Immagine& modello);

// Every flagged picture of the library in library order; the first one found ends the search. Pictures
// that cannot be read (RecordImmagine::LeggiImmagine) are passed over.
std::optional<ImmagineTrovata> CercaImmagini(const Fotogramma& fotogramma, const LibreriaImmagini& libreria);

// Where the window outlines a found picture and puts its name, z being the zoom.
struct SegnoRilevamento {
    QRect contorno;         // left z*column, top z*row, z*W x z*H
    QPoint etichetta;       // the name's top-left: z left of the outline, z above its bottom edge
    int puntiCarattere = 0; // the name's font size, 3z points
};
SegnoRilevamento SegnoPer(const ImmagineTrovata& trovata, int zoom);

} // namespace Video
