#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "store/store_log.h"
#include "store/system_lock.h"

// flock rather than fcntl record locks: a record lock belongs to the process,
// so it neither keeps out a second open of the file within the process nor
// survives the process closing any other descriptor of the file; the kind that
// belongs to the open file (F_OFD_SETLK) is Linux-only. flock belongs to the
// open file on Linux, macOS and the BSDs alike. A forked child shares it while
// it keeps the descriptor; close-on-exec keeps programs the game starts out of
// it.
//
// On NFS, Linux carries flock out as a whole-file fcntl lock, and an exclusive
// one of those needs the file open for writing (flock(2), NOTES), so the file
// is opened for writing, though nothing is ever written to it. A lock file
// that may not be written still serves where flock is flock, so then it is
// opened for reading. Its folder is made when missing.

namespace kestrune {
namespace {

int OpenForLocking(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return -1;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) return fd;
    return ::open(name.constData(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

SystemLock::SystemLock(const QString& path) : handle_(OpenForLocking(path)) {
    if (!isOpen()) {
        const int error = errno;
        qCWarning(lcStore, "the lock file %s cannot be opened: %s", qPrintable(path),
                  qPrintable(qt_error_string(error)));
    }
}

SystemLock::~SystemLock() {
    if (isOpen()) ::close(static_cast<int>(handle_));
}

SystemLock::Attempt SystemLock::TryLock() {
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
