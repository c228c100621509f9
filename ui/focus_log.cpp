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
        qCDebug(lcFocus, "focus window %llu",
                window != nullptr ? static_cast<unsigned long long>(window->winId()) : 0ULL);
    });
}

}  // namespace kestrune
