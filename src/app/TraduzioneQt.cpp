#include "app/TraduzioneQt.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace TraduzioneQt {
namespace {
// Texts of Qt's file dialogs that Qt's own Italian translation lacks: the type of a folder and of what is
// neither a file nor a folder. Asked before Qt's translation only when that has no text of its own.
class TestiMancanti : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contesto, const char* testo, const char*, int) const override {
        static const QHash<QString, QString> Testi = {
            {QStringLiteral("Folder"), QStringLiteral("Cartella")},
            {QStringLiteral("File Folder"), QStringLiteral("Cartella")},
            {QStringLiteral("Drive"), QStringLiteral("Unità")},
            {QStringLiteral("File"), QStringLiteral("File")},
            {QStringLiteral("Shortcut"), QStringLiteral("Collegamento")},
            {QStringLiteral("Alias"), QStringLiteral("Collegamento")},
            {QStringLiteral("Unknown"), QStringLiteral("Sconosciuto")},
        };
        if (qstrcmp(contesto, "QAbstractFileIconProvider") != 0) return {};
        return Testi.value(QString::fromLatin1(testo));
    }
};
} // namespace

bool installa(QCoreApplication& app, const QString& cartella) {
    // Installed first, so the translation installed after it is asked first.
    QCoreApplication::installTranslator(new TestiMancanti(&app));
    auto* traduzione = new QTranslator(&app);
    const QString dove = cartella.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : cartella;
    if (!traduzione->load(QStringLiteral("qtbase_it"), dove)) {
        delete traduzione;
        return false;
    }
    return QCoreApplication::installTranslator(traduzione);
}

} // namespace TraduzioneQt
