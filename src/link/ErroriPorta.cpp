/*
 * Builds the ErroreCom thrown when a port fails to open. apertura asks motivoCompleto for a
 * reason, which takes the system's error number only when tipoDelNumero finds it agrees with Qt's
 * kind and perNumero has a word for it, and otherwise falls back to perTipo on Qt's kind. The text
 * is then the reason, the port and its native path, plus the advice from consiglio when the reason
 * carries any. The error's number comes from numeroErrore and goes by Qt's kind alone, whatever
 * the system number was.
 */
#include "link/ErroriPorta.h"

#include <QDir>

#include <cerrno>
#include <optional>

namespace ErroriPorta {
namespace {

// What the user can do about a reason, said after the port.
enum class Consiglio { Nessuno, Collegamento, GruppoDialout, GruppoDialoutSeLibera };

// A reason's text and the advice that follows it; a reason built from text alone gets no advice.
struct Motivo {
    QString testo;
    Consiglio consiglio = Consiglio::Nessuno;
};

// Returns nullopt for a number it has no word for, so that motivoCompleto can fall back to Qt's
// kind.
std::optional<Motivo> perNumero(int numeroSistema) {
    switch (numeroSistema) {
    case ENOENT:
        return Motivo{QStringLiteral("Porta inesistente"), Consiglio::Collegamento};
    case ENODEV:
    case ENXIO:
        return Motivo{QStringLiteral("Dispositivo non presente"), Consiglio::Collegamento};
    case EACCES:
    case EPERM:
        return Motivo{QStringLiteral("Accesso negato"), Consiglio::GruppoDialout};
    case EBUSY:
        return Motivo{QStringLiteral("Porta già in uso da un altro programma")};
    case EAGAIN:
        return Motivo{QStringLiteral("Porta momentaneamente occupata")};
    case EIO:
        return Motivo{QStringLiteral("Errore di input/output del dispositivo")};
    case ENOTTY:
        return Motivo{QStringLiteral("Il file non è una porta seriale")};
    case EISDIR:
        return Motivo{QStringLiteral("È una cartella, non una porta seriale")};
    case ENOTDIR:
        return Motivo{QStringLiteral("Una parte del percorso non è una cartella")};
    case ELOOP:
        return Motivo{QStringLiteral("Troppi collegamenti nel percorso")};
    case ENAMETOOLONG:
        return Motivo{QStringLiteral("Nome troppo lungo")};
    case EROFS:
        return Motivo{QStringLiteral("Disco di sola lettura")};
    case EMFILE:
    case ENFILE:
        return Motivo{QStringLiteral("Troppi file aperti")};
    case ENOMEM:
        return Motivo{QStringLiteral("Memoria insufficiente")};
    case EINVAL:
        return Motivo{QStringLiteral("Impostazioni della linea non accettate dal dispositivo")};
    default:
        return std::nullopt;
    }
}

// Every reason here comes from Qt's kind alone. NoError still gets a failure text, since apertura
// builds an error only after an open has failed.
Motivo perTipo(QSerialPort::SerialPortError tipo) {
    switch (tipo) {
    case QSerialPort::NoError:
        return {QStringLiteral("Apertura non riuscita")};
    case QSerialPort::DeviceNotFoundError:
        return {QStringLiteral("Porta inesistente"), Consiglio::Collegamento};
    case QSerialPort::PermissionError:
#ifdef Q_OS_WIN
        // On Windows a permission failure is reported as a port that another program holds.
        return {QStringLiteral("Porta già in uso da un altro programma")};
#else
        // Nearly always a missing group membership; also a port another program holds.
        return {QStringLiteral("Accesso negato o porta in uso da un altro programma"),
                Consiglio::GruppoDialoutSeLibera};
#endif
    case QSerialPort::OpenError:
        return {QStringLiteral("Porta già aperta")};
    case QSerialPort::NotOpenError:
        return {QStringLiteral("Porta non aperta")};
    case QSerialPort::WriteError:
        return {QStringLiteral("Scrittura sulla porta non riuscita")};
    case QSerialPort::ReadError:
        return {QStringLiteral("Lettura dalla porta non riuscita")};
    case QSerialPort::ResourceError:
        return {QStringLiteral("Dispositivo non più disponibile")};
    case QSerialPort::UnsupportedOperationError:
        return {QStringLiteral("Impostazioni della linea non supportate dal dispositivo")};
    case QSerialPort::TimeoutError:
        return {QStringLiteral("Tempo scaduto")};
    case QSerialPort::UnknownError:
        // UnknownError leaves the switch and gets the generic text below.
        break;
    }
    return {QStringLiteral("Errore sconosciuto")};
}

// Whether Qt makes this kind of error of the system's error number (Qt 5 and 6 sort some numbers apart).
// errno is read when Qt reports, so it may be left over from an earlier call (Qt's lock file fails without
// a number of its own): a number that does not give the kind reported is not the failure's.
bool tipoDelNumero(QSerialPort::SerialPortError tipo, int numeroSistema) {
    // For example, EBUSY under PermissionError is accepted, while a leftover ENOENT under
    // PermissionError is rejected and the Qt kind's text is used instead.
    switch (tipo) {
    case QSerialPort::DeviceNotFoundError:
        return numeroSistema == ENOENT || numeroSistema == ENODEV || numeroSistema == ENXIO;
    case QSerialPort::PermissionError:
        return numeroSistema == EACCES || numeroSistema == EPERM || numeroSistema == EBUSY;
    case QSerialPort::ResourceError:
        return numeroSistema == EAGAIN || numeroSistema == EIO || numeroSistema == EBADF ||
               numeroSistema == ENXIO;
    case QSerialPort::UnsupportedOperationError:
        return numeroSistema == ENOTTY || numeroSistema == EINVAL;
    case QSerialPort::UnknownError:
        return true; // every number Qt does not sort
    default:
        return false;
    }
}

Motivo motivoCompleto(QSerialPort::SerialPortError tipo, int numeroSistema) {
    // A zero number always falls back to the kind. ResourceError with EIO gives "Errore di
    // input/output del dispositivo". ResourceError with EBADF passes the check, but perNumero has
    // no word for it, so the text is "Dispositivo non più disponibile". Under UnknownError, a
    // number with no word is shown bare, as "Errore di sistema N".
    if (numeroSistema != 0 && tipoDelNumero(tipo, numeroSistema)) {
        if (const auto m = perNumero(numeroSistema)) return *m;
        if (tipo == QSerialPort::UnknownError)
            return {QStringLiteral("Errore di sistema %1").arg(numeroSistema)};
    }
    return perTipo(tipo);
}

// Only two kinds get their own number; every other kind, NoError included, is 8015.
int numeroErrore(QSerialPort::SerialPortError tipo) {
    switch (tipo) {
    case QSerialPort::DeviceNotFoundError:
        return CodiciCom::NumeroPortaNonValido;
    case QSerialPort::PermissionError:
#ifdef Q_OS_WIN
        return CodiciCom::PortaGiaAperta;
#else
        return CodiciCom::PortaNonDisponibile;
#endif
    default:
        return CodiciCom::AperturaNonRiuscita;
    }
}

// Returns an empty text for Nessuno, and apertura then adds nothing. For Collegamento the port
// number fills both places, so port 3 suggests a link named COM3.
QString consiglio(Consiglio c, int numero) {
    const QString gruppo =
        QStringLiteral("deve far parte del gruppo dialout (sudo usermod -aG dialout $USER, "
                       "poi uscire e rientrare nella sessione)");
    switch (c) {
    case Consiglio::Nessuno:
        break;
    case Consiglio::Collegamento:
        return QStringLiteral("Per usare un altro dispositivo, creare nella cartella del programma un "
                              "collegamento COM%1 (ad esempio: ln -s /dev/ttyUSB0 COM%1)")
            .arg(numero);
    case Consiglio::GruppoDialout:
        return QStringLiteral("L'utente ") + gruppo;
    case Consiglio::GruppoDialoutSeLibera:
        return QStringLiteral("Se la porta non è in uso, l'utente ") + gruppo;
    }
    return {};
}
} // namespace

ErroreCom apertura(QSerialPort::SerialPortError tipo, int numeroSistema, int numero,
                   const QString& percorso) {
    const Motivo m = motivoCompleto(tipo, numeroSistema);
    // For example: "Accesso negato: impossibile aprire la porta COM3 (/dev/ttyS2)", with
    // backslashes in the path on Windows.
    QString testo = QStringLiteral("%1: impossibile aprire la porta COM%2 (%3)")
                        .arg(m.testo, QString::number(numero), QDir::toNativeSeparators(percorso));
    const QString poi = consiglio(m.consiglio, numero);
    if (!poi.isEmpty()) testo += QStringLiteral(". ") + poi;
    return ErroreCom{numeroErrore(tipo), testo};
}

} // namespace ErroriPorta
