#pragma once
// The receive buffer: bytes from the robot waiting to be parsed, consumed from the front. Removing a
// message only moves a start index; the dead prefix is dropped once it outweighs what is left.
#include <QByteArray>

class BufferIngresso {
public:
    int size() const { return int(m_dati.size()) - m_inizio; }
    bool isEmpty() const { return size() == 0; }
    unsigned char at(int i) const { return static_cast<unsigned char>(m_dati.at(m_inizio + i)); }
    QByteArray mid(int pos, int len) const { return m_dati.mid(m_inizio + pos, len); }
    QByteArray testo() const { return m_dati.mid(m_inizio); }

    void append(const QByteArray& byte) { m_dati.append(byte); }
    void rimuovi(int n);
    // Empties it from outside the parser (the camera's reception reset, the end of the link); parsers
    // notice by the generation.
    void svuota();
    unsigned generazione() const { return m_generazione; }

private:
    QByteArray m_dati;
    int m_inizio = 0;
    unsigned m_generazione = 0;
};
