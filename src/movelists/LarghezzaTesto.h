#pragma once
// How wide a text looks in a font, told without laying it out: its characters' advances added up, from a
// table of the 256 characters of Windows-1252. Made from the font on the user-interface thread; a copy is
// read on any thread. Kerning is left out, which for the fonts of the lists only narrows a text.
#include <QByteArrayView>
#include <QStringView>
#include <array>

class QFont;

class LarghezzaTesto {
public:
    LarghezzaTesto(); // one unit a character, for lists shown in no font
    explicit LarghezzaTesto(const QFont& carattere);

    double byte(QByteArrayView testo) const; // one Windows-1252 byte a character
    double testo(QStringView testo) const;
    double puntini() const { return m_puntini; } // "…"

private:
    std::array<float, 256> m_byte{};
    float m_altro = 1;   // a character Windows-1252 lacks: the widest of the table
    float m_puntini = 1; // "…"
};
