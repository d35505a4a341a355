#include "app/LocaleItaliano.h"

#include <QLocale>
#include <QtGlobal>

namespace LocaleItaliano {
void imposta() {
    // LC_ALL stands above every other LC_ variable and LANG; Qt takes the language from LANGUAGE when that
    // names another one.
    qputenv("LC_ALL", "it_IT.UTF-8");
    qputenv("LANGUAGE", "it");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}
} // namespace LocaleItaliano
