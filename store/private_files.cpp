#include "store/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrune {
namespace {

constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kPrivateFolder = kPrivateFile | QFileDevice::ExeOwner;
// Windows: the permissions Qt maps to read-only flags, nothing more.
constexpr bool kPermissionsArePrivacy =
#ifdef Q_OS_WIN
    false;
#else
    true;
#endif

}  // namespace

bool MakePrivateFolder(const QString& path) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir()) return true;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !MakePrivateFolder(parent)) return false;
    if (!kPermissionsArePrivacy) return QDir().mkdir(folder) || QFileInfo(folder).isDir();
    // Made private from the start: no moment when others may look in.
    return QDir().mkdir(folder, kPrivateFolder) || QFileInfo(folder).isDir();
}

bool MakePrivate(QFileDevice& file) {
    return !kPermissionsArePrivacy || file.setPermissions(kPrivateFile);
}

bool MakePrivate(const QString& path) {
    if (!kPermissionsArePrivacy) return true;
    // The owner's own permissions stay as they are: a file they made
    // read-only stays so.
    const QFileDevice::Permissions now = QFile::permissions(path);
    const QFileDevice::Permissions others =
        now & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
               QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    return others == 0 || QFile::setPermissions(path, now & ~others);
}

}  // namespace kestrune
