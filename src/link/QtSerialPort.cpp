#include "link/QtSerialPort.h"

#include "link/ErroriPorta.h"
#include "link/NomePorta.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Bytes read from the device but not yet taken by the program. Past this the port stops reading and the
// operating system holds the rest back, so a flooding peer cannot make memory grow without bound.
constexpr qint64 LimiteLettura = 64 * 1024;
} // namespace

QtSerialPort::QtSerialPort(QObject* padre) : SerialPort(padre) {
    m_porta.setReadBufferSize(LimiteLettura);
    connect(&m_porta, &QSerialPort::readyRead, this, &SerialPort::datiArrivati);
    connect(&m_porta, &QSerialPort::errorOccurred, this, &QtSerialPort::erroreDiLinea);
}

QString QtSerialPort::percorsoPerNumero(int numero) {
    const QString locale = QDir::current().absoluteFilePath(NomePorta::nomeFile(numero));
    const QFileInfo info(locale);
    if (info.exists() || info.isSymLink()) return locale;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(numero);
#else
    return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
#endif
}

void QtSerialPort::setPortNumber(int numero) {
    if (numero < 0 || numero > 255)
        throw ErroreCom{CodiciCom::NumeroPortaNonValido,
                        QStringLiteral("Numero di porta non valido: %1").arg(numero)};
    if (isOpen()) throw ErroreCom{CodiciCom::PortaGiaAperta, QStringLiteral("La porta è già aperta")};
    m_numero = numero;
}

void QtSerialPort::open() {
    if (isOpen()) throw ErroreCom{CodiciCom::PortaGiaAperta, QStringLiteral("La porta è già aperta")};
    if (m_numero < 1)
        throw ErroreCom{CodiciCom::NumeroPortaNonValido,
                        QStringLiteral("Numero di porta non valido: %1").arg(m_numero)};

    const QString percorso = percorsoPerNumero(m_numero);
    m_porta.setPortName(percorso);
    m_porta.setBaudRate(QSerialPort::Baud9600);
    m_porta.setDataBits(QSerialPort::Data8);
    m_porta.setParity(QSerialPort::NoParity);
    m_porta.setStopBits(QSerialPort::OneStop);
    m_porta.setFlowControl(QSerialPort::NoFlowControl);
    m_erroreSistema = 0;
    m_inApertura = true;
    errno = 0;
    const bool aperta = m_porta.open(QIODevice::ReadWrite);
    m_inApertura = false;
    if (aperta) return;
    throw ErroriPorta::apertura(m_porta.error(), m_erroreSistema, m_numero, percorso);
}

void QtSerialPort::close() {
    m_lineaPersa = false;
    if (!m_porta.isOpen()) return;
    flush(); // QSerialPort drops what it has not written yet when it closes
    m_porta.close();
}

void QtSerialPort::write(const QByteArray& dati) {
    controllaAperta(isOpen());
    if (m_lineaPersa) return;
    const qint64 scritti = scriviSubito(dati);
    if (scritti == dati.size()) return;
    m_porta.write(dati.constData() + scritti, dati.size() - scritti);
    m_porta.flush(); // onto the line now, in call order, without waiting
}

qint64 QtSerialPort::scriviSubito(const QByteArray& dati) {
#ifdef Q_OS_UNIX
    // Straight to the device while nothing waits before it in QSerialPort's own queue: QSerialPort would
    // switch its write notifier on and off around every command, three calls to the system instead of
    // one. What the device does not take now (a full line, an error) goes the usual way.
    if (m_porta.bytesToWrite() > 0) return 0;
    const int descrittore = int(m_porta.handle());
    for (;;) {
        const ssize_t n = ::write(descrittore, dati.constData(), size_t(dati.size()));
        if (n >= 0) return n;
        if (errno != EINTR) return 0;
    }
#else
    Q_UNUSED(dati);
    return 0;
#endif
}

QByteArray QtSerialPort::readAll() {
    controllaAperta(isOpen());
    if (m_lineaPersa) return {};
    return m_porta.readAll();
}

int QtSerialPort::waitingCount() const {
    controllaAperta(isOpen());
    if (m_lineaPersa) return 0;
    return int(quint16(m_porta.bytesAvailable()));
}

void QtSerialPort::discardInput() {
    controllaAperta(isOpen());
    if (m_lineaPersa) return;
    m_porta.clear(QSerialPort::Input);
    m_porta.readAll();
}

void QtSerialPort::flush() {
    if (!m_porta.isOpen()) return;
    m_porta.flush();
    if (m_porta.bytesToWrite() > 0) m_porta.waitForBytesWritten(500);
}

void QtSerialPort::erroreDiLinea(QSerialPort::SerialPortError errore) {
    if (m_inApertura) {
        // Qt reports straight after the failing call, so errno still holds the system's reason. The last
        // report is the one open() gives up on, and error() its kind.
        if (errore != QSerialPort::NoError) m_erroreSistema = errno;
        return;
    }
    switch (errore) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        if (m_porta.isOpen()) {
            m_lineaPersa = true;
            m_porta.close();
        }
        break;
    default:
        break;
    }
}
