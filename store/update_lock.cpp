#include "store/update_lock.h"

#include <algorithm>
#include <thread>

#include "store/errors.h"
#include "store/key_storage.h"

namespace kestrune {

using std::chrono::milliseconds;

UpdateLock::UpdateLock(milliseconds longestWait) {
    if (holders_ == 0 && !Take(longestWait)) return;
    ++holders_;
    held_ = true;
}

UpdateLock::~UpdateLock() {
    if (held_ && --holders_ == 0) Close();
}

// Tries again after a pause while another copy holds the lock, the first ones
// quickly, as it is usually free again soon. The tries never block: a blocking
// lock could only be bounded by a signal, which the whole program would share.
bool UpdateLock::Take(milliseconds longestWait) {
    if (!Open(key_storage::LockName())) return false;
    const auto giveUp = std::chrono::steady_clock::now() + longestWait;
    for (milliseconds pause{1};; pause = std::min(pause * 2, milliseconds{50})) {
        const Attempt attempt = TryLock();
        if (attempt == Attempt::kTaken) return true;
        const bool late = std::chrono::steady_clock::now() >= giveUp;
        if (attempt == Attempt::kBusy && late) {
            qCWarning(lcStore, "another copy of the game held the lock for over %lld ms",
                      static_cast<long long>(longestWait.count()));
        }
        if (attempt == Attempt::kFailed || late) {
            Close();
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace kestrune
