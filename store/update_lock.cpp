#include "store/update_lock.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "store/key_storage.h"
#include "store/store_log.h"
#include "store/system_lock.h"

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
    std::unique_ptr<SystemLock> system;
    int holders = 0;
};

ProcessLock& TheProcessLock() {
    static ProcessLock lock;
    return lock;
}

// Takes the lock, trying again after a pause while another copy holds it. The
// tries never block: a blocking lock could only be bounded by a signal, which
// the whole program would share.
bool Take(SystemLock& system, milliseconds longestWait) {
    const auto giveUp = std::chrono::steady_clock::now() + longestWait;
    milliseconds pause = kFirstPause;
    for (;;) {
        switch (system.TryLock()) {
            case SystemLock::Attempt::kTaken:
                return true;
            case SystemLock::Attempt::kFailed:
                return false;
            case SystemLock::Attempt::kBusy:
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
        auto system = std::make_unique<SystemLock>(key_storage::LockName());
        if (!system->isOpen() || !Take(*system, longestWait)) return;
        lock.system = std::move(system);
    }
    ++lock.holders;
    held_ = true;
}

UpdateLock::~UpdateLock() {
    if (!held_) return;
    ProcessLock& lock = TheProcessLock();
    if (--lock.holders == 0) lock.system.reset();  // lets go of it
}

}  // namespace kestrune
