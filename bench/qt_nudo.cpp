// A bare Qt Widgets window that writes the forward command 13 41 01 to the port given, in the same three
// writes as the program, in its keyPressEvent for Up: what Qt's own way from the X server to a key handler
// costs, for tasto_al_filo to measure beside the program.
//
// Usage: qt_nudo PORT
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {
class Finestra : public QWidget {
public:
    explicit Finestra(int porta) : m_porta(porta) {
        setWindowTitle(QStringLiteral("Qt nudo"));
        resize(200, 100);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() != Qt::Key_Up) return QWidget::keyPressEvent(e);
        for (const char* b : {"\x13", "\x41", "\x01"}) {
            if (::write(m_porta, b, 1) != 1) QApplication::exit(1);
        }
    }

private:
    int m_porta;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    const int porta = open(argv[1], O_RDWR | O_NOCTTY);
    if (porta < 0) return 1;
    termios t{};
    tcgetattr(porta, &t);
    cfmakeraw(&t);
    cfsetspeed(&t, B9600);
    tcsetattr(porta, TCSANOW, &t);
    Finestra f(porta);
    f.show();
    return app.exec();
}
