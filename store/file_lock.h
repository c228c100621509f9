#pragma once

#include <QString>
#include <cstdint>

namespace kestrune {

// The operating system's own lock on a file (flock on Linux and macOS,
// LockFileEx on Windows; file_lock_posix.cpp, file_lock_windows.cpp). It
// belongs to this open of the file and ends when the file is closed or its
// process dies, however abruptly, so a lock file left behind holds nobody up,
// whatever it contains. The file's contents are never read or written.
class FileLock {
public:
    // Opens the file, creating it if it is missing; isOpen() says whether that
    // worked.
    explicit FileLock(const QString& path);
    // Closing lets go of the lock. The file stays.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isOpen() const { return handle_ != kNoHandle; }

    enum class Attempt { kTaken, kBusy, kFailed };
    // Tries once for the exclusive lock, never waiting: kBusy while another
    // open of the file holds it, kFailed when it cannot be locked at all.
    Attempt TryLock();

private:
    // A descriptor on POSIX, a HANDLE on Windows; -1 is neither
    // (INVALID_HANDLE_VALUE is -1 as a pointer-sized integer).
    static constexpr std::intptr_t kNoHandle = -1;
    std::intptr_t handle_ = kNoHandle;
};

}  // namespace kestrune
