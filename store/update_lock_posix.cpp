#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>

#include "store/errors.h"
#include "store/private_files.h"
#include "store/update_lock.h"

// flock rather than fcntl record locks, which belong to the process (a second
// open of the file in it is not kept out, and closing any descriptor of the
// file ends them); flock belongs to the open file on Linux, macOS and the BSDs.
// Close-on-exec keeps programs the game starts out of it. The file is made when
// missing and never deleted (a writer that still had a deleted file open would
// lock a file the others no longer see), and never read.
//
// On NFS, Linux carries flock out as a whole-file fcntl lock, and an exclusive
// one of those needs the file open for writing (flock(2), NOTES), so it is
// opened for writing; a lock file that may not be written still serves where
// flock is flock, so then it is opened for reading.

namespace kestrune {

bool UpdateLock::Open(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const bool inFolder = MakePrivateFolder(QFileInfo(path).absolutePath());
    // Never through a link: one planted in its place could make the game
    // create or lock a file of the planter's choosing.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW;
    int fd = inFolder ? ::open(name.constData(), O_RDWR | O_CREAT | kFlags, 0600) : -1;
    if (inFolder && fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        fd = ::open(name.constData(), O_RDONLY | kFlags);
    }
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcStore, "the lock file %s cannot be opened: %s", qPrintable(path),
                  qPrintable(qt_error_string(error)));
    }
    handle_ = fd < 0 ? kNoHandle : fd;
    return fd >= 0;
}

void UpdateLock::Close() {
    ::close(static_cast<int>(std::exchange(handle_, kNoHandle)));  // which unlocks it
}

UpdateLock::Attempt UpdateLock::TryLock() {
    if (::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) == 0) return Attempt::kTaken;
    const int error = errno;
    // A signal that came in the middle is no reason to give up: try again later.
    if (error == EWOULDBLOCK || error == EINTR) return Attempt::kBusy;
    const QString cause = qt_error_string(error);
    // A file system without locks (NFS with no lock service, say): the game
    // writes unguarded there, as it must not lose every score for a clash of
    // two copies writing in the same millisecond, which is far rarer.
    if (error == ENOLCK || error == EOPNOTSUPP) {
        qCInfo(lcStore, "no file locks here (%s): writing without the lock", qPrintable(cause));
        return Attempt::kTaken;
    }
    qCWarning(lcStore, "the lock file cannot be locked: %s", qPrintable(cause));
    return Attempt::kFailed;
}

}  // namespace kestrune
