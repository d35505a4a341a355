/*
 * Port calls check the open state as the real port does, writes are kept chunk by chunk, and reads
 * hand out the bytes the test fed; open throws erroreApertura, while it is set, before anything
 * else.
 */
#include "FakePort.h"

void FakePort::setPortNumber(int numero) {
    if (m_aperta) throw ErroreCom{CodiciCom::PortaGiaAperta, QStringLiteral("La porta è già aperta")};
    m_numero = numero;
}

void FakePort::open() {
    if (erroreApertura) throw *erroreApertura;
    if (m_aperta) throw ErroreCom{CodiciCom::PortaGiaAperta, QStringLiteral("La porta è già aperta")};
    m_aperta = true;
    ++aperture;
}

void FakePort::write(const QByteArray& dati) {
    controllaAperta(m_aperta);
    chunks.append(dati);
    if (dopoScrittura) dopoScrittura(dati);
}

QByteArray FakePort::readAll() {
    controllaAperta(m_aperta);
    QByteArray dati;
    dati.swap(inArrivo);
    return dati;
}

int FakePort::waitingCount() const {
    controllaAperta(m_aperta);
    // Counted as 16 bits: a backlog of 65536 bytes reads as 0.
    return int(quint16(inArrivo.size()));
}

void FakePort::discardInput() {
    controllaAperta(m_aperta);
    inArrivo.clear();
}

QByteArray FakePort::scritti() const {
    QByteArray tutto;
    for (const QByteArray& c : chunks)
        tutto += c;
    return tutto;
}

void FakePort::feed(const QByteArray& dati) {
    inArrivo += dati;
    emit datiArrivati();
}
