#include "ui/translations.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kestrune {
namespace {

const QStringList kLanguages = QStringLiteral(KESTRUNE_LANGUAGES).split(QLatin1Char(' '));

// Each language the program speaks is built into it complete: its
// translation loads and translates the main window's buttons.
TEST(BuiltTranslations, EveryLanguageLoads) {
    for (const QString& language : kLanguages) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(QStringLiteral(":/i18n/kestrune_%1.qm").arg(language)))
            << language.toStdString() << " was built empty: its .ts is incomplete";
        EXPECT_FALSE(translator.translate("TForm1", "More card").isEmpty()) << language.toStdString();
    }
}

// The session's list of languages chooses one translation as a whole: a
// language whose translation is missing, or was built empty because it is
// incomplete, is passed over for the next; English, or "C", ends the list.
class FirstTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // Polish as an incomplete .ts builds it: an empty file.
        QFile incomplete(folder_.filePath(QStringLiteral("kestrune_pl.qm")));
        ASSERT_TRUE(incomplete.open(QIODevice::WriteOnly));
        for (const char* language : {"ru", "de"}) {
            const QString name = QStringLiteral("kestrune_%1.qm").arg(QLatin1String(language));
            ASSERT_TRUE(QFile::copy(":/i18n/" + name, folder_.filePath(name))) << language;
        }
    }

    QTemporaryDir folder_;
};

TEST_F(FirstTranslationTest, ChoosesTheFirstLanguageItSpeaksWhole) {
    struct Case {
        QStringList languages;  // as QLocale::uiLanguages gives LANGUAGE=pl:ru and the like
        const char* chosen;
        const char* stop;  // the Stop button in the language chosen; null for English
    };
    const Case cases[] = {
        {{"pl-PL", "pl", "ru-RU", "ru"}, "ru-RU", "Стоп"},
        {{"fr-FR", "fr", "de"}, "de", "Genug"},
        {{"de-DE", "de", "ru"}, "de-DE", "Genug"},
        {{"fr", "en-GB", "en", "ru"}, "", nullptr},
        {{"C", "ru"}, "", nullptr},
        {{"pl-PL", "pl"}, "", nullptr},
        {{}, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languages.join(':').toStdString());
        const ProgramTranslation found = FirstTranslation(c.languages, folder_.path());
        EXPECT_EQ(found.language.toStdString(), c.chosen);
        if (c.stop) {
            ASSERT_NE(found.translator, nullptr);
            EXPECT_EQ(found.translator->translate("TForm1", "Stop").toStdString(), c.stop);
        } else {
            EXPECT_EQ(found.translator, nullptr);
        }
    }
}

}  // namespace
}  // namespace kestrune
