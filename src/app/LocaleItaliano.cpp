#include "app/LocaleItaliano.h"

#include <QLocale>
#include <QtGlobal>
#include <clocale>

namespace {
// LC_ALL stands above every other LC_ variable and LANG; Qt takes the language from LANGUAGE when that
// names another one.
const char* const Nomi[] = {"LC_ALL", "LANGUAGE"};
const char* const Valori[] = {"it_IT.UTF-8", "it"};
} // namespace

LocaleItaliano::LocaleItaliano()
    : m_variabili{{Nomi[0], qEnvironmentVariableIsSet(Nomi[0]), qgetenv(Nomi[0])},
                  {Nomi[1], qEnvironmentVariableIsSet(Nomi[1]), qgetenv(Nomi[1])}} {
    for (int i = 0; i < 2; ++i)
        qputenv(Nomi[i], Valori[i]);
}

LocaleItaliano::~LocaleItaliano() {
    ripristina();
}

void LocaleItaliano::installa() {
    // The languages of the interface are read the first time they are asked for: now, while the
    // environment is Italian.
    QLocale::system().uiLanguages();
    ripristina();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void LocaleItaliano::ripristina() {
    if (m_ripristinate) return;
    m_ripristinate = true;
    for (const Variabile& v : m_variabili) {
        if (v.impostata)
            qputenv(v.nome, v.valore);
        else
            qunsetenv(v.nome);
    }
    // The application set the C library's locale from the Italian environment, which this machine may
    // not have installed: the user's own instead, as the application would have set it.
    std::setlocale(LC_ALL, "");
}
