#pragma once
// "When this modal dialog appears, do this". While the fixture lives, every window of type T that is
// shown modal gets the action, run from the dialog's own event loop (inside its exec()). The action is
// expected to close it.
//
// The dialog must appear within `limiteMs` of the fixture's creation and be gone `limiteMs` after each
// appearance. Otherwise the test fails at that moment and the dialog (or, if it never came, whatever modal
// window is open instead) is closed, so the call below that opened it returns: the test fails in seconds
// rather than hanging. A dialog that never appeared also fails the test when the fixture ends.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class AttesaDialogo : public QObject {
    Q_OBJECT
public:
    AttesaDialogo(const QMetaObject* tipo, std::function<void(QWidget&)> azione, int limiteMs,
                  const char* file, int riga);
    ~AttesaDialogo() override;

    int volte() const { return m_volte; } // how many times it appeared

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void agisci();
    void scaduto();
    void fallisci(const QString& perche);

    const QMetaObject* m_tipo;
    std::function<void(QWidget&)> m_azione;
    int m_limiteMs;
    const char* m_file;
    int m_riga;
    int m_volte = 0;
    QPointer<QWidget> m_dialogo;
    QTimer m_limite;
};

template <class T> class QuandoAppare : public AttesaDialogo {
public:
    explicit QuandoAppare(std::function<void(T&)> azione, int limiteMs = 5000,
                          const char* file = __builtin_FILE(), int riga = __builtin_LINE())
        : AttesaDialogo(
              &T::staticMetaObject, [azione](QWidget& w) { azione(static_cast<T&>(w)); }, limiteMs, file,
              riga) {}
};
