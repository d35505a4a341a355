#pragma once
// The program's locale is Italian whatever the system's: numbers, dates, sizes and file types in its
// dialogs. Qt's file dialogs write sizes and dates in the system's locale, which Qt reads from the
// environment (LC_ALL, LANGUAGE, ...) once, while the application is being built. So the environment
// says Italian while the QApplication is built, and is the user's own again right after: for the C
// library and for the programs a move list starts.
#include <QByteArray>

class LocaleItaliano {
public:
    // Before the QApplication.
    LocaleItaliano();
    // Right after it, before any window: the environment back as it was, Italian the default locale.
    void installa();
    ~LocaleItaliano();

    LocaleItaliano(const LocaleItaliano&) = delete;
    LocaleItaliano& operator=(const LocaleItaliano&) = delete;

private:
    struct Variabile {
        const char* nome;
        bool impostata;
        QByteArray valore;
    };
    void ripristina();

    Variabile m_variabili[2];
    bool m_ripristinate = false;
};
