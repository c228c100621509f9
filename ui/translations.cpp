#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace kestrune {

namespace {

bool programTranslated = false;  // the session's language has the program's translation

bool IsEnglish(const QString& language) {
    return language.startsWith(QLatin1String("en")) || language == QLatin1String("C");
}

// QTranslator::load tries "name_pl_PL.qm", then "name_pl.qm".
QString FileName(const QString& name, const QString& language) {
    return name + QLatin1Char('_') + QString(language).replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Installed for as long as the application lives, which owns it.
void Install(std::unique_ptr<QTranslator> translator) {
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

}  // namespace

ProgramTranslation FirstTranslation(const QStringList& languages, const QString& folder) {
    for (const QString& language : languages) {
        if (IsEnglish(language)) break;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(FileName(QStringLiteral("kestrune"), language), folder))
            return {std::move(translator), language};
    }
    return {};
}

void InstallTranslations() {
    const QStringList languages = QLocale::system().uiLanguages();
    // The texts are written in English; looking for translations would only
    // slow the start.
    if (languages.isEmpty() || IsEnglish(languages.first())) return;
    ProgramTranslation program = FirstTranslation(languages, QStringLiteral(":/i18n"));
    if (!program.translator) return;
    programTranslated = true;
    Install(std::move(program.translator));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(FileName(QStringLiteral("qtbase"), program.language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(std::move(qt));
}

void InstallEnglishPluralForms() {
    static bool installed = false;
    if (installed || programTranslated) return;
    installed = true;
    // An English translation would come before another language's, so it is
    // installed only where the texts are shown in English.
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral("kestrune_en"), QStringLiteral(":/i18n")))
        Install(std::move(english));
}

}  // namespace kestrune
