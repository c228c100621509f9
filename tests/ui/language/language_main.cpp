// The windows in the language of a session: the one argument ("C",
// "ru_RU.UTF-8", "pl_PL.UTF-8") becomes LANG, and the variables that would override it are
// removed, before the program installs its translations as it does at start.
// A second argument, a pixel ratio ("2"), draws the windows as on a screen of
// that density. Run without an argument, the session is the caller's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "tests/ui/language/session_language.h"
#include "ui/fonts.h"
#include "ui/translations.h"

namespace kestrune::testing {

QString SessionLanguage() {
    const QString lang = qEnvironmentVariable("LANG");
    return lang == QLatin1String("C") ? QStringLiteral("en") : lang.left(2);
}

}  // namespace kestrune::testing

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        qputenv("LANG", argv[1]);
        for (const char* overriding : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(overriding);
    }
    if (argc > 2) qputenv("QT_SCALE_FACTOR", argv[2]);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QTemporaryDir data;  // the hand history
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QApplication app(argc, argv);
    if (argc > 2 && app.devicePixelRatio() != QByteArray(argv[2]).toDouble()) {
        std::fprintf(stderr, "the screen's pixel ratio is %g, not %s\n", app.devicePixelRatio(),
                     argv[2]);
        return 1;
    }
    kestrune::InstallTranslations();
    kestrune::InstallFontStandIns();
    return RUN_ALL_TESTS();
}
