// The windows in the language of a session: the one argument ("C",
// "ru_RU.UTF-8") becomes LANG, and the variables that would override it are
// removed, before the program installs its translations as it does at start.
// Run without an argument, the session is the caller's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "tests/ui/language/session_language.h"
#include "ui/fonts.h"
#include "ui/translations.h"

namespace kestrune::testing {

bool RussianSession() { return qEnvironmentVariable("LANG").startsWith(QLatin1String("ru")); }

}  // namespace kestrune::testing

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        qputenv("LANG", argv[1]);
        for (const char* overriding : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(overriding);
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QTemporaryDir data;  // the hand history
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QApplication app(argc, argv);
    kestrune::InstallTranslations();
    kestrune::InstallFontStandIns();
    return RUN_ALL_TESTS();
}
