#include <windows.h>

#include "store/store_log.h"
#include "store/system_lock.h"

// A named mutex, not a lock file: disk cleaners empty %TEMP%, and nothing
// removes a kernel object while a process has it open. Its name carries the
// user's SID, so that it is the user's own. A mutex whose holder died is
// abandoned, and whoever waits on it next gets it. It belongs to the thread
// that took it, which is the window's only thread.

namespace kestrune {
namespace {

HANDLE Native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

SystemLock::SystemLock(const QString& name) {
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
    if (mutex != nullptr) {
        handle_ = reinterpret_cast<std::intptr_t>(mutex);
    } else {
        qCWarning(lcStore, "the lock %s cannot be opened: %s", qPrintable(name),
                  qPrintable(qt_error_string(static_cast<int>(GetLastError()))));
    }
}

SystemLock::~SystemLock() {
    if (!isOpen()) return;
    ReleaseMutex(Native(handle_));  // fails harmlessly if it was never taken
    CloseHandle(Native(handle_));
}

SystemLock::Attempt SystemLock::TryLock() {
    switch (WaitForSingleObject(Native(handle_), 0)) {
        case WAIT_OBJECT_0:
            return Attempt::kTaken;
        case WAIT_ABANDONED:
            qCInfo(lcStore, "the last holder of the lock died holding it");
            return Attempt::kTaken;
        case WAIT_TIMEOUT:
            return Attempt::kBusy;
        default:
            qCWarning(lcStore, "the lock cannot be taken: %s",
                      qPrintable(qt_error_string(static_cast<int>(GetLastError()))));
            return Attempt::kFailed;
    }
}

}  // namespace kestrune
