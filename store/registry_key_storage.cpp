#include <QSettings>
#include <QStandardPaths>

#include "store/key_storage.h"
#include "store/store_log.h"
#include "store/update_lock.h"

// On Windows the key is the real registry key below HKEY_CURRENT_USER, through
// QSettings' native format, which stores a QString as REG_SZ. The registry
// takes each value as it is set and QSettings keeps no pending changes for it,
// so there is no cache to mind; the registry has no transaction over several
// values, so a write that fails part-way puts back the values it had changed.

namespace kestrune::key_storage {
namespace {

QString RegistryPath(const QStringList& keyPath) {
    return (QStringList(QStringLiteral("HKEY_CURRENT_USER")) + keyPath).join(u'\\');
}

bool KeyExists(const QStringList& keyPath) {
    if (keyPath.isEmpty()) return true;
    const QSettings parent(RegistryPath(keyPath.first(keyPath.size() - 1)),
                           QSettings::NativeFormat);
    return parent.childGroups().contains(keyPath.last(), Qt::CaseInsensitive);
}

}  // namespace

KeySnapshot ReadKey(const QStringList& keyPath) {
    KeySnapshot snapshot;
    snapshot.exists = KeyExists(keyPath);
    if (!snapshot.exists) return snapshot;
    const QSettings key(RegistryPath(keyPath), QSettings::NativeFormat);
    for (const QString& name : key.childKeys()) snapshot.values.insert(name, key.value(name));
    return snapshot;
}

// QSettings opens the key for writing, creating it, to answer this.
bool CanCreateKey(const QStringList& keyPath) {
    return QSettings(RegistryPath(keyPath), QSettings::NativeFormat).isWritable();
}

bool WriteKey(const QStringList& keyPath, const QList<NamedText>& values) {
    const UpdateLock lock;
    if (!lock.held()) return false;
    const QVariantMap before = ReadKey(keyPath).values;
    QSettings key(RegistryPath(keyPath), QSettings::NativeFormat);
    for (const NamedText& value : values) key.setValue(value.name, value.text);
    key.sync();
    if (key.status() == QSettings::NoError) return true;
    qCWarning(lcStore, "the registry key %s cannot be written", qPrintable(RegistryPath(keyPath)));
    for (const NamedText& value : values) {
        if (before.contains(value.name)) {
            key.setValue(value.name, before.value(value.name));
        } else {
            key.remove(value.name);
        }
    }
    key.sync();
    return false;
}

QString Location(const QStringList& keyPath) { return RegistryPath(keyPath); }

QString LockFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
           QStringLiteral("/kestrune-settings.lock");
}

}  // namespace kestrune::key_storage
