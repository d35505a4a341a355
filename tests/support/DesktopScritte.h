#pragma once
// Texts looked for on the screen as the program draws them: each drawn here in the font the program's
// dialogs take on the desktop (the desktop's own, which Qt takes as Sans Serif 9), black on white, and
// looked for in a picture of the screen. The test program draws with Qt's fonts, so it runs a graphical
// application of its own, offscreen: DESKTOP_SCRITTE_MAIN is its main.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// `testo` drawn, with a little white around it: a longer text does not match.
QImage scritta(const QString& testo);

// How closely `testo` (a scritta) is found in `schermo`: at the place it matches best, the number of its
// pixels that differ from the picture's as ink from paper (by more than anti-aliasing makes two drawings
// of the same text differ).
int differenze(const QImage& schermo, const QImage& testo);

// The same drawing differs in a pixel or two at most; another text, even one letter longer, in many.
constexpr int ScrittaTrovata = 2;

// The offscreen application, and a runtime folder of the user's where there is none (a CI container run
// as root): Qt warns without one.
#define DESKTOP_SCRITTE_MAIN(Classe)                                                                         \
    int main(int argc, char* argv[]) {                                                                       \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                             \
        QTemporaryDir runtime;                                                                               \
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {                                                \
            QFile::setPermissions(runtime.path(),                                                            \
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); \
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));                                   \
        }                                                                                                    \
        QGuiApplication app(argc, argv);                                                                     \
        Classe prova;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&prova, argc, argv);                                                             \
    }
