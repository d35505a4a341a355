#pragma once
// The main() of every test program: QTEST_MAIN and QTEST_GUILESS_MAIN as QtTest defines them, except that
// a warning or a critical message fails the test. CMake puts this header in front of every test source
// (tests/CMakeLists.txt), so a test file keeps writing QTEST_MAIN and cannot forget it.
//
// Inside a test function the message fails that function, named in the log with the message and where it
// came from; QTest::ignoreMessage still marks a message the test expects. A message outside the test
// functions (while the application starts or ends) fails the program at its end. The only messages let
// through are the offscreen platform's notices that it lacks a window feature (raise, grabs): on a real
// display those calls work, and the desktop tests run them there.
#include <QtTest>

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif

#include <memory>

class QTemporaryDir;

namespace MainDiProva {

// Lasts the whole program: the handler for messages outside the test functions, and a private runtime
// folder when the environment has none (a session gives one; a CI container run as root does not).
class Ambiente {
public:
    Ambiente();
    ~Ambiente();
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

    // 0 when no message came outside the test functions; else 1, once they are listed.
    int esito() const;

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
};

// Runs the test object's functions as QTest::qExec does, with every warning failing the function.
int esegui(QObject& prova, int argc, char** argv);

template <class Prova, class TipoApplicazione> int avvia(int argc, char** argv, const char* sorgente) {
    Ambiente ambiente;
    int esito = 0;
    {
        TipoApplicazione app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        Prova prova;
        QTest::setMainSourcePath(sorgente);
        esito = esegui(prova, argc, argv);
    }
    const int fuori = ambiente.esito();
    return esito != 0 ? esito : fuori;
}

} // namespace MainDiProva

#if defined(QT_WIDGETS_LIB)
#define MAIN_DI_PROVA_APPLICAZIONE QApplication
#elif defined(QT_GUI_LIB)
#define MAIN_DI_PROVA_APPLICAZIONE QGuiApplication
#else
#define MAIN_DI_PROVA_APPLICAZIONE QCoreApplication
#endif

#undef QTEST_MAIN
#define QTEST_MAIN(Prova)                                                                                    \
    int main(int argc, char* argv[]) {                                                                       \
        return MainDiProva::avvia<Prova, MAIN_DI_PROVA_APPLICAZIONE>(argc, argv, __FILE__);                  \
    }

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(Prova)                                                                            \
    int main(int argc, char* argv[]) {                                                                       \
        return MainDiProva::avvia<Prova, QCoreApplication>(argc, argv, __FILE__);                            \
    }
