#include <QApplication>
#include <exception>

#include "store/xdg_paths.h"
#include "ui/Unit1.h"
#include "ui/error_box.h"
#include "ui/focus_log.h"
#include "ui/fonts.h"
#include "ui/icons/icons.h"
#include "ui/translations.h"
#ifdef __EMSCRIPTEN__
#include "web/browser_storage.h"
#include "web/page_fonts.h"
#endif

int main(int argc, char* argv[]) {
#ifdef __EMSCRIPTEN__
    kestrune::web::MountBrowserStorage();
#endif
    kestrune::IgnoreRelativeXdgHomes();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    // Lets the desktop match the windows to the launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kestrune.Kestrune"));
    QApplication::setWindowIcon(kestrune::ProgramIcon());
    kestrune::LogFocusChanges();
    kestrune::InstallTranslations();
#ifdef __EMSCRIPTEN__
    kestrune::web::AddPageFonts();
#endif
    kestrune::InstallFontStandIns();
    // The windows' font for Qt's dialogs and message boxes too. A line edit
    // also lays out its first text in the application's font: another font
    // there would load a face that nothing draws with before the first window.
    QApplication::setFont(kestrune::StandardFont());
    try {
        kestrune::TForm1 Form1;
        Form1.ShowMainWindow();
        if (Form1.TerminateRequested()) return 0;
        return QApplication::exec();
    } catch (const std::exception& error) {
        // An error that escapes start-up itself ends the program.
        kestrune::ShowException(error, nullptr);
        return 1;
    }
}
