#include "MainDiProva.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <mutex>

namespace {
QtMessageHandler gestorePrima = nullptr; // Qt's own, in charge outside the test functions
QtMessageHandler gestoreQTest = nullptr; // QtTest's log, in charge while the functions run
std::mutex protezione;
QStringList fuoriDalleProve;

// What the offscreen platform says when asked for a window feature it has not got.
bool mancanzaDellaPiattaforma(const QString& testo) {
    static const QStringList Mancanze = {
        QStringLiteral("This plugin does not support raise()"),
        QStringLiteral("This plugin does not support grabbing the keyboard"),
        QStringLiteral("This plugin does not support propagateSizeHints()"),
    };
    return QGuiApplication::platformName() == QLatin1String("offscreen") && Mancanze.contains(testo);
}

bool fallisce(QtMsgType tipo, const QString& testo) {
    return (tipo == QtWarningMsg || tipo == QtCriticalMsg) && !mancanzaDellaPiattaforma(testo);
}

void ricordaFuori(const QString& testo) {
    const std::lock_guard<std::mutex> chiave(protezione);
    fuoriDalleProve << testo;
}

void fuoriDalleFunzioni(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    gestorePrima(tipo, contesto, testo);
    if (fallisce(tipo, testo)) ricordaFuori(testo);
}

void nelleFunzioni(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (!fallisce(tipo, testo)) {
        gestoreQTest(tipo, contesto, testo);
    } else if (!QTest::currentTestFunction()) {
        gestoreQTest(tipo, contesto, testo);
        ricordaFuori(testo);
    } else if (tipo == QtWarningMsg) {
        // QtTest fails the function on this very text, unless the test has said it expects it.
        QTest::failOnWarning(testo.toUtf8().constData());
        gestoreQTest(tipo, contesto, testo);
    } else {
        gestoreQTest(tipo, contesto, testo);
        QTest::qFail(qPrintable(QStringLiteral("Received a critical message:\n") + testo), contesto.file,
                     contesto.line);
    }
}
} // namespace

namespace MainDiProva {

Ambiente::Ambiente() {
    gestorePrima = qInstallMessageHandler(fuoriDalleFunzioni);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        m_runtime = std::make_unique<QTemporaryDir>(); // made for this user alone, as Qt wants it
        if (m_runtime->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    }
}

Ambiente::~Ambiente() {
    qInstallMessageHandler(gestorePrima);
}

int Ambiente::esito() const {
    const std::lock_guard<std::mutex> chiave(protezione);
    if (fuoriDalleProve.isEmpty()) return 0;
    std::fprintf(stderr, "FAIL!  : %d warning(s) outside the test functions, the first: %s\n",
                 int(fuoriDalleProve.size()), qPrintable(fuoriDalleProve.first()));
    return 1;
}

int esegui(QObject& prova, int argc, char** argv) {
    // QTest::qExec in its three steps. QtTest puts its log's handler in place in the first and calls no
    // handler installed before it, so ours goes on top of QtTest's for the functions.
    QTest::qInit(&prova, argc, argv);
    gestoreQTest = qInstallMessageHandler(nelleFunzioni);
    const int esito = QTest::qRun();
    qInstallMessageHandler(gestoreQTest);
    QTest::qCleanup();
    return esito;
}

} // namespace MainDiProva
