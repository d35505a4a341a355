#pragma once
// A list's start condition: five fields joined by commas (time of day, ultrasonic sensors, temperature,
// logic battery, motor battery), each "no" when not set. Positions are 1-based character positions, as
// every reader of a condition counts them.
#include <QString>
#include <QTime>
#include <array>

namespace CondizioneAvvio {
inline const QString Predefinita = QStringLiteral("00:00:00,no,no,no,no");
inline const QString NonImpostato = QStringLiteral("no");
constexpr int NumeroCampi = 5;

// `lunghezza` characters of `testo` from the 1-based position (all the rest when negative); empty past
// the end.
QString Pezzo(const QString& testo, int posizione, int lunghezza = -1);

// The value of the text's leading digits; 0 when it starts with none ("no", "n", ""). Very long digit
// runs stop growing at a billion.
int ValoreNumerico(const QString& testo);

// The field walk: the position after the first comma at or after `posizione`; 1 when there is none.
int ProssimoCampo(const QString& condizione, int posizione);
// Where the walk finds the five fields (index 0 = field 1).
std::array<int, NumeroCampi> PosizioniCampi(const QString& condizione);

// True unless the two characters at the position are exactly "no" (so "No", a single digit before its
// comma, or a position past the end count as set).
bool CampoAttivo(const QString& condizione, int posizione);

// The summary shown in a processor row: the time, "Ultrasuoni", "Temperatura", "Batt.Logica",
// "Batt.Motori", "Batterie" (both batteries only), "Varie" (any other mix, and any text with fewer
// than four fields not set, such as one without commas), or "" when no field is set.
QString RiassumiCondizione(const QString& condizione);

// Whether the text is a condition as the program writes it: five fields, each "no" or the set form
// (HH:MM:SS, three of "0"/"1", 0..40 without leading zeros, one digit 0..4).
bool CondizioneValida(const QString& condizione);

// The time trigger's test: the first two characters are digits and the numbers at characters 1-2, 4-5
// and 7-8 are the hours, minutes and seconds of `ora`.
bool OraCorrisponde(const QString& condizione, const QTime& ora);
} // namespace CondizioneAvvio
