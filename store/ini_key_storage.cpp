#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>

#include "store/errors.h"
#include "store/ini_text.h"
#include "store/key_storage.h"
#include "store/private_files.h"

// On Linux and macOS the whole registry below HKEY_CURRENT_USER is one INI
// file, <config folder>/kestrune/kestrune.ini (on Linux $XDG_CONFIG_HOME,
// default ~/.config), as QSettings writes it (ini_text.h). "Software\21" is
// the group "Software/21": the section [Software], keys "21\back" and so on.
//
// A read reads the whole file into memory and parses it there. A write reads
// it again under the lock, and writes it anew with QSaveFile, which replaces
// it in one rename once all is written, follows symbolic links (dotfiles kept
// elsewhere stay linked) and keeps the file's permissions; a new file is the
// player's alone (0600).

namespace kestrune::key_storage {
namespace {

QString SettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kestrune");
}

QString SettingsFile() { return SettingsFolder() + QStringLiteral("/kestrune.ini"); }

QString GroupPrefix(const QStringList& keyPath) {
    return keyPath.isEmpty() ? QString() : keyPath.join(u'/') + u'/';
}

// Every value in the file by full key; nullopt when it cannot be read.
std::optional<QVariantMap> ReadAllValues() {
    const QFileInfo info(SettingsFile());  // a link to nothing is no file
    if (!info.exists()) return QVariantMap();
    const bool isFile = info.isFile();
    QFile file(SettingsFile());
    QByteArray text;
    if (isFile && file.open(QIODevice::ReadOnly)) text = file.readAll();
    if (!isFile || !file.isOpen() || file.error() != QFileDevice::NoError) {
        qCWarning(lcStore, "%s cannot be read: %s", qPrintable(file.fileName()),
                  isFile ? qPrintable(file.errorString()) : "it is not a file");
        return std::nullopt;
    }
    return ParseIniText(text);
}

bool WriteAllValues(const QVariantMap& values) {
    const QByteArray text = IniText(values);
    // QSaveFile would replace links that lead round in a circle with a file.
    struct stat info {};
    if (::stat(QFile::encodeName(SettingsFile()).constData(), &info) != 0 && errno == ELOOP) {
        qCWarning(lcStore, "the links from %s lead round in a circle", qPrintable(SettingsFile()));
        return false;
    }
    QSaveFile file(SettingsFile());
    // Unbuffered, a write that runs out of room returns short, and the next
    // one says why.
    qsizetype written = 0;
    // A new file is the player's alone; one there keeps the permissions it has.
    const bool isNew = !QFileInfo::exists(SettingsFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && (!isNew || MakePrivate(file))) {
        for (qint64 part = 0; written < text.size(); written += part) {
            part = file.write(text.sliced(written));
            if (part <= 0) break;
        }
    }
    if (written == text.size() && file.commit()) return true;
    qCWarning(lcStore, "%s cannot be written: %s", qPrintable(SettingsFile()),
              qPrintable(file.errorString()));
    return false;
}

}  // namespace

std::optional<KeySnapshot> ReadKey(const QStringList& keyPath) {
    const std::optional<QVariantMap> all = ReadAllValues();
    if (!all) return std::nullopt;
    const QString prefix = GroupPrefix(keyPath);
    KeySnapshot snapshot;
    snapshot.exists = keyPath.isEmpty();
    for (auto it = all->lowerBound(prefix); it != all->cend() && it.key().startsWith(prefix);
         ++it) {
        snapshot.exists = true;
        const QString name = it.key().sliced(prefix.size());
        if (!name.contains(u'/')) snapshot.values.insert(name, it.value());
    }
    return snapshot;
}

bool WriteKey(const QStringList& keyPath, const QList<NamedText>& values) {
    std::optional<QVariantMap> all = ReadAllValues();
    if (!all) return false;  // never replace a file whose values could not be read
    const QString prefix = GroupPrefix(keyPath);
    for (const NamedText& value : values) all->insert(prefix + value.name, value.text);
    return WriteAllValues(*all);
}

QString Location() { return SettingsFile(); }

QString LockName() { return SettingsFolder() + QStringLiteral("/kestrune.lock"); }

}  // namespace kestrune::key_storage
