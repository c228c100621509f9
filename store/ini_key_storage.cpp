#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "store/ini_text.h"
#include "store/key_storage.h"
#include "store/store_log.h"
#include "store/update_lock.h"

// On Linux and macOS the whole registry below HKEY_CURRENT_USER is one INI
// file, <config folder>/kestrune/kestrune.ini (on Linux $XDG_CONFIG_HOME,
// default ~/.config; on macOS ~/Library/Preferences). A key path is a QSettings
// group: "Software\21" is "Software/21", which the file shows as the section
// [Software] with keys "21\back" and so on. A key exists while it holds a value.
//
// QSettings keeps every file it has opened in a process-wide cache, together
// with any change whose write failed: the next QSettings on that file, even one
// that only reads, writes the change after all. So QSettings here never opens
// the settings file itself:
// - a read parses a copy of the file that has no name (ParseIniText);
// - a write builds the whole new file under a new name beside the old one,
//   flushes it to disk, reads it back (QSettings and QSaveFile take a short
//   write on a full disk for success) and only then renames it over the old
//   file, so the file is replaced whole or not at all. A failed write leaves its
//   pending change on a name nobody opens again.
// A settings file that is a symbolic link (dotfiles kept in a repository by
// GNU Stow and the like) stays one: the write replaces the file the link leads
// to, beside it, as QSaveFile does.
// Writers take the lock file kestrune.lock in the settings folder (UpdateLock).
// Why a write failed goes to the log (store_log.h).
// Building the new file from nothing also keeps QSettings' two errors apart: a
// FormatError only ever comes from parsing (a stray line in a hand-edited file,
// whose readable values are kept), an AccessError only from writing.

namespace kestrune::key_storage {
namespace {

constexpr char kFolderName[] = "kestrune";
constexpr char kFileName[] = "kestrune.ini";
constexpr char kLockFileName[] = "kestrune.lock";
// A working file is named after the file it is to replace: <name>.new-<suffix>.
constexpr char kWorkingFileMark[] = ".new-";
// As many links as Linux follows in one path.
constexpr int kMostLinks = 40;

QString SettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           kFolderName;
}

QString SettingsFile() { return SettingsFolder() + u'/' + kFileName; }

// A name part this process has not used before.
QString UniqueSuffix() {
    static int count = 0;
    return QString::number(QCoreApplication::applicationPid()) + u'-' + QString::number(++count);
}

QString GroupPrefix(const QStringList& keyPath) {
    return keyPath.isEmpty() ? QString() : keyPath.join(u'/') + u'/';
}

// Every value QSettings reads from the file, by full key; nullopt when the file
// exists but cannot be read. The result is what is on disk now and never what
// an earlier QSettings remembered.
std::optional<QVariantMap> ReadAllValues(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return QVariantMap();
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStore, "%s cannot be read: %s", qPrintable(path),
                  info.isFile() ? qPrintable(file.errorString()) : "it is not a file");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcStore, "%s cannot be read: %s", qPrintable(path),
                  qPrintable(file.errorString()));
        return std::nullopt;
    }
    return ParseIniText(bytes);
}

// The file a write replaces: the settings file, or the file its symbolic links
// lead to, which need not exist yet; nullopt for links that go round in a circle.
std::optional<QFileInfo> FileToReplace() {
    QFileInfo file(SettingsFile());
    for (int links = 0; file.isSymLink(); ++links) {
        if (links == kMostLinks) {
            qCWarning(lcStore, "the links from %s lead round in a circle",
                      qPrintable(SettingsFile()));
            return std::nullopt;
        }
        file.setFile(file.symLinkTarget());  // an absolute path, also for a relative link
    }
    return file;
}

// Working files left beside the file by a writer that was killed. Only a lock
// holder calls this.
void RemoveStaleWorkingFiles(const QFileInfo& target) {
    QDir folder = target.absoluteDir();
    const QStringList stale = folder.entryList({target.fileName() + kWorkingFileMark + u'*'},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : stale) folder.remove(name);
}

// fsync on a file or a folder (the folder makes a rename in it durable).
bool FlushToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!flushed) {
        qCWarning(lcStore, "%s cannot be flushed to disk: %s", qPrintable(path),
                  qPrintable(qt_error_string(error)));
    }
    return flushed;
}

// Whether the file holds everything meant for it. QSettings and QSaveFile take
// a short write (a disk that filled up) for success, so a new file is read back
// before it replaces the old one. Strings come back exactly; any other typed
// value (a list or a hand-written @Variant) may come back in another form, so
// for those the key must be there.
bool HoldsAll(const QString& path, const QVariantMap& meant) {
    const std::optional<QVariantMap> found = ReadAllValues(path);
    if (!found) return false;
    for (auto it = meant.cbegin(); it != meant.cend(); ++it) {
        const auto stored = found->constFind(it.key());
        if (stored == found->cend() || (it->typeId() == QMetaType::QString && *stored != *it)) {
            qCWarning(lcStore, "%s came back without all that was written to it: is the disk full?",
                      qPrintable(path));
            return false;
        }
    }
    return true;
}

// Writes every value into a file of a new name, on disk and checked; it takes
// the permissions of the file it is to replace.
bool WriteNewFile(const QString& path, const QVariantMap& values, const QFileInfo& old) {
    QVariantMap meant;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            settings.setValue(it.key(), it.value());
        }
        // The keys as QSettings will write them (it tidies slashes in them).
        for (const QString& key : settings.allKeys()) meant.insert(key, settings.value(key));
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            // QSettings keeps the reason to itself: a folder that may not be
            // written, a full disk, a file in the way.
            qCWarning(lcStore, "%s cannot be written", qPrintable(path));
            return false;
        }
    }
    if (old.exists()) QFile::setPermissions(path, old.permissions());
    return FlushToDisk(path) && HoldsAll(path, meant);
}

// rename() replaces the old file in one step; QFile::rename would refuse to.
bool ReplaceFile(const QString& newFile, const QFileInfo& old) {
    if (std::rename(QFile::encodeName(newFile).constData(),
                    QFile::encodeName(old.absoluteFilePath()).constData()) != 0) {
        const int error = errno;
        qCWarning(lcStore, "%s cannot take the place of %s: %s", qPrintable(newFile),
                  qPrintable(old.absoluteFilePath()), qPrintable(qt_error_string(error)));
        return false;
    }
    return FlushToDisk(old.absolutePath());
}

}  // namespace

KeySnapshot ReadKey(const QStringList& keyPath) {
    KeySnapshot snapshot;
    const std::optional<QVariantMap> all = ReadAllValues(SettingsFile());
    if (!all) return snapshot;
    const QString prefix = GroupPrefix(keyPath);
    snapshot.exists = keyPath.isEmpty();
    for (auto it = all->cbegin(); it != all->cend(); ++it) {
        if (!it.key().startsWith(prefix)) continue;
        snapshot.exists = true;
        const QString name = it.key().sliced(prefix.size());
        if (!name.contains(u'/')) snapshot.values.insert(name, it.value());
    }
    return snapshot;
}

bool CanCreateKey(const QStringList&) {
    const QFileInfo info(SettingsFile());
    return QDir().mkpath(info.absolutePath()) && (!info.exists() || info.isFile());
}

bool WriteKey(const QStringList& keyPath, const QList<NamedText>& values) {
    const UpdateLock lock;
    if (!lock.held()) return false;
    const std::optional<QFileInfo> target = FileToReplace();
    if (!target) return false;
    RemoveStaleWorkingFiles(*target);
    std::optional<QVariantMap> all = ReadAllValues(SettingsFile());
    if (!all) return false;  // never replace a file whose values could not be read
    const QString prefix = GroupPrefix(keyPath);
    for (const NamedText& value : values) all->insert(prefix + value.name, value.text);

    const QString newFile = target->absoluteFilePath() + kWorkingFileMark + UniqueSuffix();
    if (WriteNewFile(newFile, *all, *target) && ReplaceFile(newFile, *target)) return true;
    QFile::remove(newFile);
    return false;
}

QString Location(const QStringList&) { return SettingsFile(); }

QString LockFilePath() { return SettingsFolder() + u'/' + kLockFileName; }

}  // namespace kestrune::key_storage
