#include "store/ini_text.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <cerrno>
#include <cstdlib>

#include "store/store_log.h"

namespace kestrune {
namespace {

// An empty file with no name, open for reading and writing; -1 on failure.
int OpenUnnamedFile() {
#ifdef __linux__
    return ::memfd_create("kestrune-read", MFD_CLOEXEC);
#else
    // Without memfd a file named in the temporary folder loses its name at
    // once, before anything is written to it.
    QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/kestrune-read-XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return -1;
    ::unlink(name.constData());
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
#endif
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

// QSettings takes a file it has parsed before under the same name, of the same
// size and time stamp, to be unchanged. The copies' names (descriptor numbers)
// come round again, so each copy gets a time stamp of its own.
bool StampAsNew(int fd) {
    static time_t copies = 0;
    const timespec stamp = {++copies, 0};
    const timespec times[2] = {stamp, stamp};  // last read, last written
    return ::futimens(fd, times) == 0;
}

QVariantMap AllValues(const QSettings& settings) {
    QVariantMap values;
    for (const QString& key : settings.allKeys()) {
        // Garbage can give keys with stray slashes, or none at all; QSettings
        // reads and writes them without the slashes.
        const QString tidy = key.split(u'/', Qt::SkipEmptyParts).join(u'/');
        if (!tidy.isEmpty()) values.insert(tidy, settings.value(key));
    }
    return values;
}

}  // namespace

std::optional<QVariantMap> ParseIniText(const QByteArray& text) {
    const int fd = OpenUnnamedFile();
    // On macOS opening /dev/fd/N shares the descriptor's offset, hence the seek.
    if (fd < 0 || !WriteAll(fd, text) || !StampAsNew(fd) || ::lseek(fd, 0, SEEK_SET) != 0) {
        const int error = errno;
        qCWarning(lcStore, "no room to read the settings in: %s",
                  qPrintable(qt_error_string(error)));
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    std::optional<QVariantMap> values;
    {
        // /dev/fd/N opens this file again by its descriptor.
        const QSettings settings(QStringLiteral("/dev/fd/%1").arg(fd), QSettings::IniFormat);
        values = AllValues(settings);
    }
    ::close(fd);
    return values;
}

}  // namespace kestrune
