#include "ui/focus_log.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>

namespace kestrune {

namespace {
Q_LOGGING_CATEGORY(lcFocus, "kestrune.focus", QtWarningMsg)
}  // namespace

void LogFocusChanges() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* window) {
        if (window == nullptr) {
            qCDebug(lcFocus, "focus window 0");
            return;
        }
        qCDebug(lcFocus, "focus window %llu %dx%d %s", static_cast<unsigned long long>(window->winId()),
                window->width(), window->height(), qPrintable(window->title()));
    });
}

}  // namespace kestrune
