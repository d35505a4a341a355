/*
 * Turns a file failure into an Italian reason, using the system error number first and Qt's kind
 * of error only when that number is 0. Related errno values share one text, and iniziale raises
 * the first letter for a reason that opens a message.
 */
#include "common/ErroriFile.h"

#include <cerrno>

namespace ErroriFile {

QString motivo(QFileDevice::FileError errore, int numeroSistema) {
    switch (numeroSistema) {
    // 0 means no system number, so the reason comes from Qt's kind below.
    case 0:
        break;
    case EACCES:
    case EPERM:
        return QStringLiteral("accesso negato");
    case ENOENT:
        return QStringLiteral("percorso inesistente");
    case ENOTDIR:
        return QStringLiteral("una parte del percorso non è una cartella");
    case EISDIR:
        return QStringLiteral("è una cartella");
    // EDQUOT is defined only on some platforms, so the quota case is compiled only where it
    // exists; both read as a full disk.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("disco pieno");
    case EROFS:
        return QStringLiteral("disco di sola lettura");
    case ENAMETOOLONG:
        return QStringLiteral("nome troppo lungo");
    case EFBIG:
        return QStringLiteral("file troppo grande");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("troppi file aperti");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("file in uso");
    case ELOOP:
        return QStringLiteral("troppi collegamenti nel percorso");
    case EIO:
        return QStringLiteral("errore del disco");
    case EINVAL:
        return QStringLiteral("nome non valido");
    // Any other nonzero number is shown as its value, for example "errore di sistema 75".
    default:
        return QStringLiteral("errore di sistema %1").arg(numeroSistema);
    }
    switch (errore) {
    // Reached only with numeroSistema 0; NoError then still gives a text, not an empty string.
    case QFileDevice::NoError:
        return QStringLiteral("nessun errore");
    case QFileDevice::ReadError:
        return QStringLiteral("lettura non riuscita");
    case QFileDevice::WriteError:
        return QStringLiteral("scrittura non riuscita");
    case QFileDevice::FatalError:
        return QStringLiteral("errore grave del file");
    case QFileDevice::ResourceError:
        return QStringLiteral("spazio o risorse del sistema esauriti");
    case QFileDevice::OpenError:
        return QStringLiteral("apertura non riuscita");
    case QFileDevice::AbortError:
        return QStringLiteral("operazione interrotta");
    case QFileDevice::TimeOutError:
        return QStringLiteral("tempo scaduto");
    case QFileDevice::RemoveError:
        return QStringLiteral("eliminazione non riuscita");
    case QFileDevice::RenameError:
        return QStringLiteral("sostituzione del file non riuscita");
    case QFileDevice::PositionError:
        return QStringLiteral("posizione nel file non valida");
    case QFileDevice::ResizeError:
        return QStringLiteral("cambio di dimensione non riuscito");
    case QFileDevice::PermissionsError:
        return QStringLiteral("accesso negato");
    case QFileDevice::CopyError:
        return QStringLiteral("copia non riuscita");
    // UnspecifiedError and any value not listed leave the switch and share the unknown text.
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("errore sconosciuto");
}

// Chains the two: ENOSPC, for example, gives "Disco pieno".
QString motivoIniziale(QFileDevice::FileError errore, int numeroSistema) {
    return iniziale(motivo(errore, numeroSistema));
}

QString iniziale(QString motivo) {
    // Only the first QChar is raised; an empty reason comes back as it is.
    if (!motivo.isEmpty()) motivo[0] = motivo[0].toUpper();
    return motivo;
}

} // namespace ErroriFile
