#include "store_log_capture.h"

#include <cstring>

namespace kestrune {
namespace {

// A message handler is a plain function, so what it collects lives here.
QString collected;
const char* caught = nullptr;
QtMessageHandler passOn = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr && std::strcmp(context.category, caught) == 0) {
        collected += message + u'\n';
    } else if (passOn != nullptr) {
        passOn(type, context, message);
    }
}

}  // namespace

StoreLog::StoreLog(const char* category) : previous_(qInstallMessageHandler(Collect)) {
    collected.clear();
    caught = category;
    passOn = previous_;
}

StoreLog::~StoreLog() {
    qInstallMessageHandler(previous_);
    passOn = nullptr;
}

QString StoreLog::Text() const { return collected; }

}  // namespace kestrune
