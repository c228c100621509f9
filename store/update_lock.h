#pragma once

#include <chrono>

namespace kestrune {

// Keeps other copies of the game from writing the settings while it is held.
// Every write holds one; a read-modify-write holds one around the read and the
// write. Taking it again inside the same process only counts (the program has
// one thread), so a write can nest inside a longer update; the first holder
// takes the lock and the last one lets it go.
//
// The lock is the operating system's (SystemLock, named by
// key_storage::LockName), which ends with its holder: a copy of the game killed
// while holding it, or before it got that far, leaves nothing that holds up the
// next writer. A lock file is created when missing and never deleted, as a
// writer that still had a deleted file open would lock a file the others no
// longer see; its contents are never looked at. Another holder keeps the lock
// for milliseconds, so this waits for it, but only for longestWait, so that a
// hung copy does not hang this one too; then held() is false, as it is when the
// lock cannot be opened, and the write fails. The log (store_log.h) says which.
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
    bool held_ = false;
};

}  // namespace kestrune
