#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <chrono>
#include <optional>

#include "store/key_storage.h"
#include "store/update_lock.h"

namespace kestrune {

// Where the settings are kept: on Linux and macOS the INI file
// <config folder>/kestrune/kestrune.ini (on Linux $XDG_CONFIG_HOME, by default
// ~/.config); on Windows the registry key HKEY_CURRENT_USER\Software\21.
QString SettingsLocation();

// The per-user settings key with string values only, as the registry has it:
// open a key, test, read and write its values. Each command creates a store,
// uses it and lets it go. Opening a key reads its values once; reads answer
// from that, so they see this store's own writes but not later writes by other
// copies of the game (take LockForUpdate for a read-modify-write).
class SettingsStore {
public:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens a key, separated by backslashes. A path without a leading backslash
    // is relative to the key this store has open, if any, else to the root
    // (HKEY_CURRENT_USER). With canCreate a missing key opens empty, and the
    // first write creates it; a key that cannot be read never opens. On failure
    // the open key stays open and the result is false; it never throws. Names
    // containing '/' are refused.
    bool OpenKey(const QString& path, bool canCreate);
    void CloseKey();

    // True for a value of any type.
    bool ValueExists(const QString& name) const;
    // Empty for a missing value or with no key open; StoreError "Invalid data
    // type for '<name>'" for a value that is not a plain string.
    QString ReadString(const QString& name) const;
    // On disk before it returns; any failure, no open key included, throws
    // StoreError "Failed to set data for '<name>'".
    void WriteString(const QString& name, const QString& text);
    // Several values at once: all land or none does, and the error names the
    // first of them.
    void WriteStrings(const QList<NamedText>& values);

    // Keeps other copies of the game from writing until this store is gone, so
    // that values read after this call are still current when written back.
    // Call it before OpenKey. If the lock cannot be had within longestWait,
    // every write fails.
    void LockForUpdate(std::chrono::milliseconds longestWait = UpdateLock::kLongestWait);

private:
    std::optional<QStringList> openKey_;  // key names below the root
    QVariantMap values_;                  // the open key's values
    std::optional<UpdateLock> updateLock_;
};

}  // namespace kestrune
