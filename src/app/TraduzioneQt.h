#pragma once
// Qt's own texts in Italian: the file dialogs, the standard context menus and buttons, Qt's messages.
#include <QString>

class QCoreApplication;

namespace TraduzioneQt {
// Loads Qt's Italian translation (Debian: qt6-translations-l10n) from `cartella`, Qt's own folder of
// translations when it is empty, into `app`, with the few file-dialog texts it lacks. False when it is not
// there: the program then works with the texts Qt has built in, those few apart.
bool installa(QCoreApplication& app, const QString& cartella = QString());
} // namespace TraduzioneQt
