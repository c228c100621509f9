#include <windows.h>

#include <QDir>

#include "store/file_lock.h"
#include "store/store_log.h"

// LockFileEx locks belong to the handle. Other copies of the game open the file
// too, so the handle shares reading, writing and deletion; the lock covers
// every byte the file could ever have, which is allowed past its end.

namespace kestrune {
namespace {

HANDLE Native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

FileLock::FileLock(const QString& path)
    : handle_(reinterpret_cast<std::intptr_t>(
          CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL, nullptr))) {
    if (!isOpen()) {
        const DWORD error = GetLastError();
        qCWarning(lcStore, "the lock file %s cannot be opened: %s", qPrintable(path),
                  qPrintable(qt_error_string(static_cast<int>(error))));
    }
}

FileLock::~FileLock() {
    if (!isOpen()) return;
    // Closing alone frees the lock only when the system gets round to it, so
    // unlock first (this fails harmlessly if it was never taken).
    OVERLAPPED whole{};
    UnlockFileEx(Native(handle_), 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(Native(handle_));
}

FileLock::Attempt FileLock::TryLock() {
    OVERLAPPED whole{};  // the range starts at offset 0
    if (LockFileEx(Native(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                   MAXDWORD, MAXDWORD, &whole)) {
        return Attempt::kTaken;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_LOCK_VIOLATION) return Attempt::kBusy;
    qCWarning(lcStore, "the lock file cannot be locked: %s",
              qPrintable(qt_error_string(static_cast<int>(error))));
    return Attempt::kFailed;
}

}  // namespace kestrune
