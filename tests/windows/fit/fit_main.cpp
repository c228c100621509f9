// The fit tests of tests/ui/language/text_fit_test.cpp for Windows, run under
// Wine by window_fit.sh: the windows in the language Windows speaks there,
// chosen by the program as at start, and drawn with the fonts the game gets
// under Wine. Arguments: the language the caller made Windows speak ("en",
// "ru", ...) and the screen's pixel ratio the caller set (1 at 96 DPI, 2 at 192).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "tests/ui/language/session_language.h"
#include "ui/fonts.h"
#include "ui/translations.h"

namespace kestrune::testing {

QString SessionLanguage() { return QLocale::system().uiLanguages().value(0).left(2); }

}  // namespace kestrune::testing

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_fit_tests LANGUAGE PIXEL_RATIO\n");
        return 2;
    }
    const QString language = QString::fromLatin1(argv[1]);
    const double ratio = QByteArray(argv[2]).toDouble();
    QApplication app(argc, argv);
    if (app.devicePixelRatio() != ratio) {
        std::fprintf(stderr, "the screen's pixel ratio is %g, not %g\n", app.devicePixelRatio(),
                     ratio);
        return 1;
    }
    if (kestrune::testing::SessionLanguage() != language) {
        std::fprintf(stderr, "Windows speaks %s, not %s\n",
                     qPrintable(kestrune::testing::SessionLanguage()), argv[1]);
        return 1;
    }
    kestrune::InstallTranslations();
    const bool translated = QCoreApplication::translate("TAboutBox", "About") != "About";
    if (translated != (language != QLatin1String("en"))) {
        std::fprintf(stderr, "the program's %s translation is %s\n", argv[1],
                     translated ? "used for English" : "missing");
        return 1;
    }
    kestrune::InstallFontStandIns();
    return RUN_ALL_TESTS();
}
