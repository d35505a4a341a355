#pragma once
// What the start-condition dialog holds and how its controls react to each other, without the widgets:
// the window mirrors this state into its frames, tick pictures, time boxes, spinners, sensor boxes and
// lists, and passes each user action here. Sections are numbered 1..5 like the condition's fields;
// sensor boxes 1 "Destro", 2 "Centrale", 3 "Sinistro".
#include <QString>
#include <QTime>
#include <array>

class StatoImpCondizioni {
public:
    enum Casella { Ore = 0, Minuti = 1, Secondi = 2 };

    static constexpr int NumeroTemperature = 41;    // items "0" .. "40"
    static constexpr int NumeroLivelliBatteria = 5; // "Scarichissime" .. "Carichissime"
    static constexpr int TemperaturaIniziale = 25;
    static constexpr int BatteriaIniziale = 3; // "Cariche"

    // The explanation label: the default-condition mode's text, or the normal text with the row's file
    // name (the row text's first 30 characters without trailing blanks) in double quotes.
    static QString Spiegazione(bool predefinita, const QString& testoRiga);

    // The spinners' wrap: hours 24 -> 0 and -1 -> 23; minutes and seconds 60 -> 0 and -1 -> 59.
    static int Avvolgi(Casella casella, int valore);
    // A time box's text once left: empty -> "0"; hours above 24 -> "23", 24 -> "0"; minutes and seconds
    // above 59 -> "59"; any other text unchanged.
    static QString Limita(Casella casella, const QString& testo);

    // The design state: every section off and ready, boxes "1", "1", "0", no sensor ticked, nothing
    // chosen in the lists, OK disabled.
    StatoImpCondizioni();

    // Activation: fills the dialog from a condition (`ora` is the time of day shown when the condition
    // has no time, or the time 00:00:00). Call once, on the design state.
    void Attiva(const QString& condizione, const QTime& ora);

    // frame_Click / imgCasella_Click: flips section k.
    void CambiaSezione(int k);
    // Switches section k on when it is ready and off; otherwise nothing.
    void AttivaSezione(int k);
    // opzSens_Click after the user set box k.
    void ImpostaSensore(int k, bool spuntato);
    // Clicks in the three lists (index 0..40, 0..4).
    void ScegliTemperatura(int indice);
    void ScegliBattLogica(int indice);
    void ScegliBattMotori(int indice);
    // A spinner's change to `valore` (it may be one step past its end: the wrap applies).
    void CambiaSpinner(Casella casella, int valore);
    // Typing into a time box: the text only, no reaction.
    void ScriviCasella(Casella casella, const QString& testo) { m_caselle[casella] = testo; }
    // Leaving a time box with this text.
    void LasciaCasella(Casella casella, const QString& testo);

    // The condition the dialog stands for now.
    QString CreaCondizione() const;

    bool SezioneAttiva(int k) const { return m_attiva[indice(k)]; }
    bool SezionePronta(int k) const { return m_pronta[indice(k)]; }
    bool OkAbilitato() const;
    QString TestoCasella(Casella casella) const { return m_caselle[casella]; }
    int Spinner(Casella casella) const { return m_spinner[casella]; }
    bool Sensore(int k) const { return m_sensori[indice(k)]; }
    int Temperatura() const { return m_temperatura; } // -1: nothing chosen
    int BattLogica() const { return m_battLogica; }
    int BattMotori() const { return m_battMotori; }

private:
    static int indice(int k);
    void sceltaLista(int& scelta, int indice, int numero, int sezione);

    std::array<bool, 5> m_attiva{};
    std::array<bool, 5> m_pronta{true, true, true, true, true};
    std::array<QString, 3> m_caselle{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")};
    std::array<int, 3> m_spinner{1, 1, 0};
    std::array<bool, 3> m_sensori{};
    int m_temperatura = -1;
    int m_battLogica = -1;
    int m_battMotori = -1;
};
