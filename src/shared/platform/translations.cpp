#include "shared/platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcTranslations, "vantor.translations")

namespace {

std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void keep(std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

} // namespace

namespace Translations {

void install(const QLocale& locale)
{
    for (const auto& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();

    // The program's own texts are built into it, so they travel with the program, installed,
    // unpacked or run from the build tree alike.
    auto own = std::make_unique<QTranslator>();
    if (!own->load(
            locale, QStringLiteral("vantor"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        // None of the user's languages: the texts stay as written, in English, and a text with
        // a count still needs English's "1 minute" and "2 minutes".
        if (own->load(QStringLiteral("vantor_en"), QStringLiteral(":/i18n")))
            keep(std::move(own));
        return;
    }
    const QLocale language(own->language());
    keep(std::move(own));
    // Qt's own texts are written in English.
    if (language.language() == QLocale::English)
        return;

    // Qt's texts (message box buttons, the colour and file choosers) in the same language, not in
    // whichever of the user's languages Qt happens to know first: one window, one language.
    // Linux distributions keep them where QLibraryInfo says; the Windows package beside the
    // program.
    const QStringList folders { QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations") };
    for (const QString& folder : folders) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            keep(std::move(qt));
            return;
        }
    }
    qCInfo(lcTranslations,
        "Qt's own translation for %s was not found in %s; its dialogs stay in English",
        qPrintable(language.name()), qPrintable(folders.join(QStringLiteral(", "))));
}

} // namespace Translations
