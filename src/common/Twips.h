#pragma once
// Positions and sizes are kept in twips as the window designs give them; 15 twips make one pixel.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

constexpr int TwipsPerPixel = 15;

inline int twipsInPixel(int twips) {
    return int(std::lround(double(twips) / TwipsPerPixel));
}
inline int pixelInTwips(int pixel) {
    return pixel * TwipsPerPixel;
}
inline QRect rettangoloTwips(int left, int top, int width, int height) {
    return QRect(twipsInPixel(left), twipsInPixel(top), twipsInPixel(width), twipsInPixel(height));
}
inline QSize dimensioneTwips(int width, int height) {
    return QSize(twipsInPixel(width), twipsInPixel(height));
}
