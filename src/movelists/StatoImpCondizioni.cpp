/*
 * Holds the start-condition dialog's state without widgets: static helpers shape the explanation
 * label and the time boxes, Attiva loads a condition text into the sections, boxes, spinners,
 * sensors and lists, the event methods apply each user action, and CreaCondizione writes the state
 * back as a comma-joined condition. Sections switch on through AttivaSezione, which only acts on a
 * section that is ready and off. While Attiva fills a section it clears that section's m_pronta
 * flag, so its own filling calls (such as CambiaSpinner) cannot switch the section on. Attiva must
 * run once, on the design state, before any user action.
 */
#include "movelists/StatoImpCondizioni.h"

#include "movelists/CondizioneAvvio.h"

#include <QStringList>
#include <algorithm>
#include <utility>

using namespace CondizioneAvvio;

QString StatoImpCondizioni::Spiegazione(bool predefinita, const QString& testoRiga) {
    if (predefinita)
        return QStringLiteral("Imposta la condizione predefinita per l'avvio automatico delle liste");
    // The file name is the row's first 30 characters with trailing blanks dropped: "lista1    x"
    // stays as "lista1    x", while "lista1     " becomes "lista1".
    QString nome = testoRiga.left(30);
    while (nome.endsWith(QLatin1Char(' ')))
        nome.chop(1);
    return QStringLiteral("Imposta la condizione che si deve verificare per avviare la lista \"%1\"")
        .arg(nome);
}

int StatoImpCondizioni::Avvolgi(Casella casella, int valore) {
    const int giro = casella == Ore ? 24 : 60;
    // Any value at or past the end gives 0 and any negative gives the last value, so hours 24 or
    // 25 give 0 and -1 gives 23.
    if (valore >= giro) return 0;
    if (valore <= -1) return giro - 1;
    return valore;
}

QString StatoImpCondizioni::Limita(Casella casella, const QString& testo) {
    if (testo.isEmpty()) return QStringLiteral("0");
    const int valore = ValoreNumerico(testo);
    if (casella == Ore) {
        if (valore > 24) return QStringLiteral("23");
        // Hours "30" become "23", but "24" becomes "0", as a full day wraps to midnight.
        if (valore == 24) return QStringLiteral("0");
    } else if (valore > 59) {
        return QStringLiteral("59");
    }
    return testo;
}

StatoImpCondizioni::StatoImpCondizioni() = default;

int StatoImpCondizioni::indice(int k) {
    Q_ASSERT(k >= 1 && k <= 5);
    // Sections 1..5 map to array slots 0..4; the clamp keeps the index in range when the assertion
    // is compiled out.
    return std::clamp(k, 1, 5) - 1;
}

bool StatoImpCondizioni::OkAbilitato() const {
    // OK is enabled as soon as any one of the five sections is on.
    return std::any_of(m_attiva.begin(), m_attiva.end(), [](bool a) { return a; });
}

void StatoImpCondizioni::Attiva(const QString& condizione, const QTime& ora) {
    // Every section starts off and ready, so each field that the condition has active flips its
    // section on.
    const auto posizioni = PosizioniCampi(condizione);
    for (int k = 1; k <= NumeroCampi; ++k) {
        if (CampoAttivo(condizione, posizioni[k - 1])) AttivaSezione(k);
    }

    // A time of 00:00:00 opens as "no time": the boxes offer the current time instead.
    m_pronta[0] = false;
    int valori[3];
    // With no time, or a time of 00:00:00, the boxes show `ora` (midnight when it is invalid), and
    // section 1 is flipped back off if the field loop switched it on.
    if (condizione.startsWith(NonImpostato) || condizione.left(8) == QLatin1String("00:00:00")) {
        const QTime adesso = ora.isValid() ? ora : QTime(0, 0);
        valori[Ore] = adesso.hour();
        valori[Minuti] = adesso.minute();
        valori[Secondi] = adesso.second();
        if (m_attiva[0]) CambiaSezione(1);
    } else {
        // The hour, minute and second pieces of the leading HH:MM:SS.
        valori[Ore] = ValoreNumerico(Pezzo(condizione, 1, 2));
        valori[Minuti] = ValoreNumerico(Pezzo(condizione, 4, 2));
        valori[Secondi] = ValoreNumerico(Pezzo(condizione, 7, 2));
    }
    for (const Casella c : {Ore, Minuti, Secondi}) {
        // A hand-edited time out of range is clamped as if typed, so the spinner stays in its range.
        m_caselle[c] = Limita(c, QString::number(valori[c]));
        const int valore = ValoreNumerico(m_caselle[c]);
        // CambiaSpinner calls AttivaSezione(1), but section 1 is marked not ready here, so loading
        // the time never switches the section on.
        if (valore != m_spinner[c]) CambiaSpinner(c, valore);
    }
    m_pronta[0] = true;

    m_pronta[1] = false;
    if (CampoAttivo(condizione, posizioni[1])) {
        // Three characters, one per sensor box in order 1..3; only "1" ticks a box, and an
        // inactive field leaves them all unticked.
        for (int k = 0; k < 3; ++k)
            m_sensori[k] = Pezzo(condizione, posizioni[1] + k, 1) == QLatin1String("1");
    }
    m_pronta[1] = true;

    // Values beyond the lists (hand-edited texts) pick the last item.
    auto scelta = [&](int campo, int iniziale, int numero) {
        // An inactive field keeps the starting item (25 for temperature, 3 for batteries); an
        // active temperature field of "57" gives min(57, 40) = 40.
        if (!CampoAttivo(condizione, posizioni[campo])) return iniziale;
        return std::min(ValoreNumerico(Pezzo(condizione, posizioni[campo], 2)), numero - 1);
    };
    m_pronta[2] = false;
    m_temperatura = scelta(2, TemperaturaIniziale, NumeroTemperature);
    m_pronta[2] = true;
    m_pronta[3] = false;
    m_battLogica = scelta(3, BatteriaIniziale, NumeroLivelliBatteria);
    m_pronta[3] = true;
    m_pronta[4] = false;
    m_battMotori = scelta(4, BatteriaIniziale, NumeroLivelliBatteria);
    m_pronta[4] = true;
}

void StatoImpCondizioni::CambiaSezione(int k) {
    // The check runs after every flip, so section 2 being on always leaves at least one sensor
    // ticked, the central box when none was.
    m_attiva[indice(k)] = !m_attiva[indice(k)];
    // The sensor section is never on with nothing to watch.
    if (m_attiva[1] && !m_sensori[0] && !m_sensori[2]) m_sensori[1] = true;
}

void StatoImpCondizioni::AttivaSezione(int k) {
    // Only turns a section from off to on, so repeated actions in a section never switch it back
    // off.
    if (m_pronta[indice(k)] && !m_attiva[indice(k)]) CambiaSezione(k);
}

void StatoImpCondizioni::ImpostaSensore(int k, bool spuntato) {
    Q_ASSERT(k >= 1 && k <= 3);
    m_sensori[std::clamp(k, 1, 3) - 1] = spuntato;
    // While section 2 is being loaded only the tick is stored.
    if (!m_pronta[1]) return;
    // Any ticked box switches section 2 on; unticking the last one switches it off, and
    // CambiaSezione then adds no tick because the section is off.
    if (m_sensori[0] || m_sensori[1] || m_sensori[2])
        AttivaSezione(2);
    else if (m_attiva[1])
        CambiaSezione(2);
}

void StatoImpCondizioni::sceltaLista(int& scelta, int indice, int numero, int sezione) {
    // An index outside 0..numero-1 keeps the previous choice, but the click still switches the
    // section on.
    if (indice >= 0 && indice < numero) scelta = indice;
    AttivaSezione(sezione);
}

void StatoImpCondizioni::ScegliTemperatura(int i) {
    sceltaLista(m_temperatura, i, NumeroTemperature, 3);
}
void StatoImpCondizioni::ScegliBattLogica(int i) {
    sceltaLista(m_battLogica, i, NumeroLivelliBatteria, 4);
}
void StatoImpCondizioni::ScegliBattMotori(int i) {
    sceltaLista(m_battMotori, i, NumeroLivelliBatteria, 5);
}

void StatoImpCondizioni::CambiaSpinner(Casella casella, int valore) {
    // The wrap is applied before storing, so spinner and box always agree: minutes 60 become 0 and
    // the box reads "0".
    valore = Avvolgi(casella, valore);
    m_spinner[casella] = valore;
    m_caselle[casella] = QString::number(valore);
    AttivaSezione(1);
}

void StatoImpCondizioni::LasciaCasella(Casella casella, const QString& testo) {
    m_caselle[casella] = Limita(casella, testo);
    const int valore = ValoreNumerico(m_caselle[casella]);
    // Only a changed number reaches the spinner, so leaving a box untouched does not switch the
    // time section on; hours "30" become "23" and the spinner moves to 23.
    if (valore != m_spinner[casella]) CambiaSpinner(casella, valore);
}

QString StatoImpCondizioni::CreaCondizione() const {
    QStringList campi;
    // Fields in order: time, sensors, temperature, logic battery, motor battery; a section that is
    // off writes NonImpostato.
    if (m_attiva[0]) {
        // Clamped here too: OK by Enter leaves a box without the clamp of leaving it.
        QStringList parti;
        for (const Casella c : {Ore, Minuti, Secondi})
            parti << QStringLiteral("%1").arg(ValoreNumerico(Limita(c, m_caselle[c])), 2, 10,
                                              QLatin1Char('0'));
        campi << parti.join(QLatin1Char(':'));
    } else {
        campi << NonImpostato;
    }
    if (m_attiva[1]) {
        QString sensori;
        // One character per box in order 1..3: only the central box ticked gives "010".
        for (bool s : m_sensori)
            sensori += s ? QLatin1Char('1') : QLatin1Char('0');
        campi << sensori;
    } else {
        campi << NonImpostato;
    }
    // A list with nothing chosen cannot meet a section that is on once the dialog was filled; "no" keeps
    // the text a condition all the same.
    for (const auto& [attiva, scelta] :
         {std::pair{m_attiva[2], m_temperatura}, std::pair{m_attiva[3], m_battLogica},
          std::pair{m_attiva[4], m_battMotori}})
        campi << (attiva && scelta >= 0 ? QString::number(scelta) : NonImpostato);
    return campi.join(QLatin1Char(','));
}
