#pragma once

#include <QString>
#include <cstdint>

namespace kestrune {

// The operating system's own inter-process lock, which ends with its holder
// however abruptly that dies: flock on a lock file on Linux and macOS
// (system_lock_posix.cpp), a named mutex on Windows (system_lock_windows.cpp).
// Nothing left behind by a dead holder holds anybody up.
class SystemLock {
public:
    // Opens the lock of this name (key_storage::LockName), creating it if it
    // is missing; isOpen() says whether that worked.
    explicit SystemLock(const QString& name);
    // Lets go of the lock. A lock file stays.
    ~SystemLock();
    SystemLock(const SystemLock&) = delete;
    SystemLock& operator=(const SystemLock&) = delete;

    bool isOpen() const { return handle_ != kNoHandle; }

    enum class Attempt { kTaken, kBusy, kFailed };
    // Tries once for the lock, never waiting: kBusy while another process
    // holds it, kFailed when it cannot be had at all.
    Attempt TryLock();

private:
    // A descriptor on POSIX, a HANDLE on Windows; -1 is neither.
    static constexpr std::intptr_t kNoHandle = -1;
    std::intptr_t handle_ = kNoHandle;
};

}  // namespace kestrune
