#include <windows.h>

#include <utility>

#include "store/errors.h"
#include "store/update_lock.h"

// A named mutex, not a lock file: disk cleaners empty %TEMP%, and nothing
// removes a kernel object a process has open. Its name carries the user's SID.
// A mutex whose holder died is abandoned, and whoever waits next gets it. It
// belongs to the thread that took it, the window's only thread.

namespace kestrune {
namespace {

HANDLE Native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

bool UpdateLock::Open(const QString& name) {
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
    if (mutex == nullptr) {
        qCWarning(lcStore, "the lock %s cannot be opened: %s", qPrintable(name),
                  qPrintable(qt_error_string(static_cast<int>(GetLastError()))));
    }
    handle_ = mutex == nullptr ? kNoHandle : reinterpret_cast<std::intptr_t>(mutex);
    return mutex != nullptr;
}

void UpdateLock::Close() {
    ReleaseMutex(Native(handle_));  // fails harmlessly if it was not taken
    CloseHandle(Native(std::exchange(handle_, kNoHandle)));
}

UpdateLock::Attempt UpdateLock::TryLock() {
    const DWORD result = WaitForSingleObject(Native(handle_), 0);
    if (result == WAIT_ABANDONED) qCInfo(lcStore, "the last holder of the lock died holding it");
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) return Attempt::kTaken;
    if (result == WAIT_TIMEOUT) return Attempt::kBusy;
    qCWarning(lcStore, "the lock cannot be taken: %s",
              qPrintable(qt_error_string(static_cast<int>(GetLastError()))));
    return Attempt::kFailed;
}

}  // namespace kestrune
