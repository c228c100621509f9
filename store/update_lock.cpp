#include "store/update_lock.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "store/file_lock.h"
#include "store/key_storage.h"
#include "store/store_log.h"

namespace kestrune {
namespace {

using std::chrono::milliseconds;

// Another copy holds the lock for one write of a few kilobytes: milliseconds.
// The bound on the wait (UpdateLock::kLongestWait) only matters when that copy
// hangs while holding it, and keeps this one from hanging with it.

// The first tries come quickly, as the lock is usually free again soon.
constexpr milliseconds kFirstPause{1};
constexpr milliseconds kLongestPause{50};

// The lock of this process and how many UpdateLock objects share it.
struct ProcessLock {
    std::unique_ptr<FileLock> file;
    int holders = 0;
};

ProcessLock& TheProcessLock() {
    static ProcessLock lock;
    return lock;
}

// Takes the lock, trying again after a pause while another copy holds it. The
// tries never block: a blocking lock could only be bounded by a signal, which
// the whole program would share.
bool Take(FileLock& file, milliseconds longestWait) {
    const auto giveUp = std::chrono::steady_clock::now() + longestWait;
    milliseconds pause = kFirstPause;
    for (;;) {
        switch (file.TryLock()) {
            case FileLock::Attempt::kTaken:
                return true;
            case FileLock::Attempt::kFailed:
                return false;
            case FileLock::Attempt::kBusy:
                break;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            qCWarning(lcStore, "another copy of the game held the lock for over %lld ms",
                      static_cast<long long>(longestWait.count()));
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
}

}  // namespace

UpdateLock::UpdateLock(milliseconds longestWait) {
    ProcessLock& lock = TheProcessLock();
    if (lock.holders == 0) {
        const QString path = key_storage::LockFilePath();
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            qCWarning(lcStore, "the folder of the lock file %s cannot be made", qPrintable(path));
            return;
        }
        auto file = std::make_unique<FileLock>(path);
        if (!file->isOpen() || !Take(*file, longestWait)) return;
        lock.file = std::move(file);
    }
    ++lock.holders;
    held_ = true;
}

UpdateLock::~UpdateLock() {
    if (!held_) return;
    ProcessLock& lock = TheProcessLock();
    if (--lock.holders == 0) lock.file.reset();  // closes the file, which unlocks it
}

}  // namespace kestrune
