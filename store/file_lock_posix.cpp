#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "store/file_lock.h"

// flock rather than fcntl record locks: a record lock belongs to the process,
// so it neither keeps out a second open of the file within the process nor
// survives the process closing any other descriptor of the file; the kind that
// belongs to the open file (F_OFD_SETLK) is Linux-only. flock belongs to the
// open file on Linux, macOS and the BSDs alike. A forked child shares it while
// it keeps the descriptor; close-on-exec keeps programs the game starts out of
// it. flock needs no write access, so the file is opened read-only and a lock
// file made read-only still serves.

namespace kestrune {

FileLock::FileLock(const QString& path)
    : handle_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {}

FileLock::~FileLock() {
    if (isOpen()) ::close(static_cast<int>(handle_));
}

FileLock::Attempt FileLock::TryLock() {
    if (::flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) == 0) return Attempt::kTaken;
    // A signal that came in the middle is no reason to give up: try again later.
    if (errno == EWOULDBLOCK || errno == EINTR) return Attempt::kBusy;
    // A file system without locks (NFS with no lock service, say): the game
    // writes unguarded there, as it must not lose every score for a clash of
    // two copies writing in the same millisecond, which is far rarer.
    if (errno == ENOLCK || errno == EOPNOTSUPP) return Attempt::kTaken;
    return Attempt::kFailed;
}

}  // namespace kestrune
