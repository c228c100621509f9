#include "store/settings_store.h"

#include "store/errors.h"
#include "store/stored_values.h"

namespace kestrune {

QString SettingsLocation() { return key_storage::Location(); }

bool SettingsStore::OpenKey(const QString& path, bool canCreate) {
    if (path.contains(u'/')) return false;
    QStringList keyPath = path.startsWith(u'\\') || !openKey_ ? QStringList() : *openKey_;
    keyPath += path.split(u'\\', Qt::SkipEmptyParts);

    // Not even to be created: that would put defaults over what it holds.
    std::optional<key_storage::KeySnapshot> snapshot = key_storage::ReadKey(keyPath);
    if (!snapshot || (!snapshot->exists && !canCreate)) return false;
    openKey_ = std::move(keyPath);
    values_ = std::move(snapshot->values);
    return true;
}

void SettingsStore::CloseKey() {
    openKey_.reset();
    values_.clear();
}

bool SettingsStore::ValueExists(const QString& name) const { return values_.contains(name); }

QString SettingsStore::ReadString(const QString& name) const {
    const auto found = values_.constFind(name);
    if (found == values_.cend()) return QString();
    if (found->typeId() != QMetaType::QString) throw StoreError::InvalidDataType(name);
    return found->toString();
}

void SettingsStore::WriteString(const QString& name, const QString& text) {
    WriteStrings({{name, text}});
}

void SettingsStore::WriteStrings(const QList<NamedText>& values) {
    if (values.isEmpty()) return;
    if (!openKey_) {
        qCWarning(lcStore, "no settings key is open to write '%s' in",
                  qPrintable(values.first().name));
        throw StoreError::WriteFailed(values.first().name);
    }
    // A write holds the lock, or the one taken for an update. Why it was not
    // had was logged when it was taken.
    std::optional<UpdateLock> writeLock;
    const UpdateLock& lock = updateLock_ ? *updateLock_ : writeLock.emplace();
    if (!lock.held() || !key_storage::WriteKey(*openKey_, values)) {
        throw StoreError::WriteFailed(values.first().name);
    }
    for (const NamedText& value : values) values_.insert(value.name, value.text);
}

void SettingsStore::LockForUpdate(std::chrono::milliseconds longestWait) {
    updateLock_.emplace(longestWait);
}

}  // namespace kestrune
