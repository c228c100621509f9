#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kestrune {

namespace {

bool programTranslated = false;  // the session's language has the program's translation

bool Install(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

}  // namespace

void InstallTranslations() {
    const QLocale locale = QLocale::system();
    // The texts are written in English; looking for translations would only
    // slow the start.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || languages.first().startsWith(QLatin1String("en")) ||
        languages.first() == QLatin1String("C"))
        return;
    programTranslated = Install(locale, QStringLiteral("kestrune"), QStringLiteral(":/i18n"));
    Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InstallEnglishPluralForms() {
    static bool installed = false;
    if (installed || programTranslated) return;
    installed = true;
    // An English translation would come before another language's, so it is
    // installed only where the texts are shown in English.
    Install(QLocale(QLocale::English), QStringLiteral("kestrune"), QStringLiteral(":/i18n"));
}

}  // namespace kestrune
