#include "app/TraduzioneQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace TraduzioneQt {

bool installa(QCoreApplication& app, const QString& cartella) {
    auto* traduzione = new QTranslator(&app);
    const QString dove = cartella.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : cartella;
    if (!traduzione->load(QStringLiteral("qtbase_it"), dove)) {
        delete traduzione;
        return false;
    }
    return QCoreApplication::installTranslator(traduzione);
}

} // namespace TraduzioneQt
