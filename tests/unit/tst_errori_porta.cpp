// A port that cannot be opened, as the error box says it: an Italian reason first (the system's error
// number where it names one, else Qt's kind of error), then the port and its path, then what the user can
// do where there is something; the number beside it by Qt's kind. Never the C library's English.
#include "link/ErroriPorta.h"

#include <QMetaEnum>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {
const QString Percorso = QStringLiteral("/home/utente/cordane/COM5");
const QString Porta = QStringLiteral(": impossibile aprire la porta COM5 (/home/utente/cordane/COM5)");

enum Consiglio { Nessuno, Collegamento, Dialout, DialoutSeLibera };

QString consiglio(int c) {
    const QString gruppo =
        QStringLiteral("deve far parte del gruppo dialout (sudo usermod -aG dialout $USER, "
                       "poi uscire e rientrare nella sessione)");
    switch (c) {
    case Collegamento:
        return QStringLiteral(". Per usare un altro dispositivo, creare nella cartella del programma un "
                              "collegamento COM5 (ad esempio: ln -s /dev/ttyUSB0 COM5)");
    case Dialout:
        return QStringLiteral(". L'utente ") + gruppo;
    case DialoutSeLibera:
        return QStringLiteral(". Se la porta non è in uso, l'utente ") + gruppo;
    default:
        return {};
    }
}
} // namespace

class TestErroriPorta : public QObject {
    Q_OBJECT
private slots:
    void apertura_data();
    void apertura();
    void maiInglese();
};

void TestErroriPorta::apertura_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("sistema"); // errno when Qt reported, 0 for none
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<int>("consiglio");
    using S = QSerialPort;
    auto riga = [](const char* nome, S::SerialPortError tipo, int sistema, int numero, const char* motivo,
                   Consiglio c = Nessuno) {
        QTest::newRow(nome) << int(tipo) << sistema << numero << QString::fromUtf8(motivo) << int(c);
    };
    // Qt 6 makes ENOTTY and EINVAL an unsupported operation and EPERM a permission error; Qt 5 an unknown
    // one.
    riga("empty regular file", S::UnsupportedOperationError, ENOTTY, 8015, "Il file non è una porta seriale");
    riga("empty regular file, Qt 5", S::UnknownError, ENOTTY, 8015, "Il file non è una porta seriale");
    riga("folder", S::UnknownError, EISDIR, 8015, "È una cartella, non una porta seriale");
    riga("no such file", S::DeviceNotFoundError, ENOENT, 8002, "Porta inesistente", Collegamento);
    riga("no device", S::DeviceNotFoundError, ENODEV, 8002, "Dispositivo non presente", Collegamento);
    riga("no device or address", S::UnknownError, ENXIO, 8015, "Dispositivo non presente", Collegamento);
    riga("not in group dialout", S::PermissionError, EACCES, 8010, "Accesso negato", Dialout);
    riga("operation not permitted", S::PermissionError, EPERM, 8010, "Accesso negato", Dialout);
    riga("operation not permitted, Qt 5", S::UnknownError, EPERM, 8015, "Accesso negato", Dialout);
    riga("held by another program", S::PermissionError, EBUSY, 8010,
         "Porta già in uso da un altro programma");
    riga("input/output error", S::ResourceError, EIO, 8015, "Errore di input/output del dispositivo");
    riga("try again", S::ResourceError, EAGAIN, 8015, "Porta momentaneamente occupata");
    riga("settings refused", S::UnsupportedOperationError, EINVAL, 8015,
         "Impostazioni della linea non accettate dal dispositivo");
    riga("link loop", S::UnknownError, ELOOP, 8015, "Troppi collegamenti nel percorso");
    riga("too many open files", S::UnknownError, EMFILE, 8015, "Troppi file aperti");
    riga("unknown system error", S::UnknownError, 4000, 8015, "Errore di sistema 4000");
    riga("unknown, no system error", S::UnknownError, 0, 8015, "Errore sconosciuto");
    // Qt's lock file is taken before the port: it fails without an errno of its own, and what errno holds
    // then is some earlier call's, which says nothing of this failure.
    riga("lock file, leftover errno", S::PermissionError, ENOENT, 8010,
         "Accesso negato o porta in uso da un altro programma", DialoutSeLibera);
    riga("permission, no system error", S::PermissionError, 0, 8010,
         "Accesso negato o porta in uso da un altro programma", DialoutSeLibera);
    riga("not found, leftover errno", S::DeviceNotFoundError, EACCES, 8002, "Porta inesistente",
         Collegamento);
    riga("device gone", S::ResourceError, 0, 8015, "Dispositivo non più disponibile");
    riga("unsupported, leftover errno", S::UnsupportedOperationError, ENOENT, 8015,
         "Impostazioni della linea non supportate dal dispositivo");
    riga("unsupported settings", S::UnsupportedOperationError, 0, 8015,
         "Impostazioni della linea non supportate dal dispositivo");
    riga("already open", S::OpenError, 0, 8015, "Porta già aperta");
    riga("timed out", S::TimeoutError, 0, 8015, "Tempo scaduto");
    riga("open failed, Qt says nothing", S::NoError, 0, 8015, "Apertura non riuscita");
}

void TestErroriPorta::apertura() {
    QFETCH(int, tipo);
    QFETCH(int, sistema);
    QFETCH(QString, motivo);
    QFETCH(int, consiglio);
    const ErroreCom e = ErroriPorta::apertura(QSerialPort::SerialPortError(tipo), sistema, 5, Percorso);
    QTEST(e.numero, "numero");
    QCOMPARE(e.descrizione, motivo + Porta + ::consiglio(consiglio));
}

// Every kind of Qt's with every number the system has: an Italian reason of the program's own, never the
// C library's text for the number.
void TestErroriPorta::maiInglese() {
    const QMetaEnum tipi = QMetaEnum::fromType<QSerialPort::SerialPortError>();
    for (int k = 0; k < tipi.keyCount(); ++k) {
        const auto tipo = QSerialPort::SerialPortError(tipi.value(k));
        for (int sistema = 0; sistema < 256; ++sistema) {
            const QString testo = ErroriPorta::apertura(tipo, sistema, 5, Percorso).descrizione;
            const QString inglese = sistema ? QString::fromLocal8Bit(std::strerror(sistema)) : QString();
            const QString dove = QStringLiteral("%1, errno %2: %3").arg(tipi.key(k)).arg(sistema).arg(testo);
            QVERIFY2(testo.contains(Porta), qPrintable(dove));
            QVERIFY2(testo.at(0).isUpper(), qPrintable(dove));
            QVERIFY2(inglese.isEmpty() || !testo.contains(inglese, Qt::CaseInsensitive), qPrintable(dove));
            QVERIFY2(!testo.contains(QLatin1String(tipi.key(k))), qPrintable(dove));
        }
    }
}

QTEST_GUILESS_MAIN(TestErroriPorta)
#include "tst_errori_porta.moc"
