#pragma once
// The rules that decide which processor rows start: the conflict check before a start, the sensor
// trigger and the time trigger. Row indexes are those of the list passed in.
#include "movelists/RigaProcessore.h"

#include <QString>
#include <QTime>
#include <QVector>
#include <optional>

namespace AttivazioneListe {
inline const QString Titolo = QStringLiteral("Ombrel");

// Two ticked rows that would start on the same set field: the first pair found (first row outer, second
// inner, both in list order) and the field's message.
struct Conflitto {
    int prima;
    int seconda;
    QString messaggio;
};
std::optional<Conflitto> CercaConflitto(const QVector<RigaProcessore>& righe);
// The information box's text: both names in double quotes joined by " e ", a carriage return, the message.
QString TestoConflitto(const QString& primoNome, const QString& secondoNome, const QString& messaggio);

// The ticked rows a sensor text starts ("Ultrasuoni:" and three digits, "Temperatura:" and degrees,
// "Batterie:" and the logic and motor class digits), in list order. The time field is not looked at;
// a text of another form starts nothing.
QVector<int> RigheDaSensore(const QVector<RigaProcessore>& righe, const QString& valoreInput);

// The ticked rows whose condition time is this second of the clock, in list order.
QVector<int> RigheAllOra(const QVector<RigaProcessore>& righe, const QTime& ora);
} // namespace AttivazioneListe
