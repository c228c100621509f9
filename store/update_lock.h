#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

namespace kestrune {

// Keeps other copies of the game from writing the settings while it is held:
// every write holds one, a read-modify-write one around the read and the
// write. Taking it again in the same process only counts (the program has one
// thread): the first holder takes the lock and the last one lets it go. It is
// the operating system's own lock, which ends with its holder however that
// dies: flock on a lock file on Linux and macOS (update_lock_posix.cpp), a
// named mutex on Windows (update_lock_windows.cpp), named by
// key_storage::LockName. Another copy holds it for milliseconds, so this
// waits, but only for longestWait, so that a hung copy does not hang this one
// too; then held() is false, as it is when the lock cannot be opened, and the
// write fails. The log says which.
class UpdateLock {
public:
    // Long enough for any write of the settings, short enough to bear.
    static constexpr std::chrono::milliseconds kLongestWait{5000};

    explicit UpdateLock(std::chrono::milliseconds longestWait = kLongestWait);
    ~UpdateLock();
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

    bool held() const { return held_; }

private:
    enum class Attempt { kTaken, kBusy, kFailed };
    // Takes the lock for this process, waiting at most longestWait.
    static bool Take(std::chrono::milliseconds longestWait);
    // Per platform: Open puts the lock, made if missing, in handle_ (false if
    // it cannot); TryLock tries once, never waiting; Close lets go of it.
    static bool Open(const QString& name);
    static Attempt TryLock();
    static void Close();

    // A descriptor on POSIX, a HANDLE on Windows; -1 is neither.
    static constexpr std::intptr_t kNoHandle = -1;
    static inline std::intptr_t handle_ = kNoHandle;
    static inline int holders_ = 0;  // in this process
    bool held_ = false;
};

}  // namespace kestrune
