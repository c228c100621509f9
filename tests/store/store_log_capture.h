#pragma once

#include <QString>
#include <QtGlobal>

namespace kestrune {

// Collects what the store logs (category "kestrune.store", or another of the
// program's) while it lives, instead of printing it; other messages go on as
// before.
class StoreLog {
public:
    explicit StoreLog(const char* category = "kestrune.store");
    ~StoreLog();
    StoreLog(const StoreLog&) = delete;
    StoreLog& operator=(const StoreLog&) = delete;

    // Every message so far, each ending with a line break.
    QString Text() const;

private:
    QtMessageHandler previous_;
};

}  // namespace kestrune
