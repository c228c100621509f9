#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// Where the settings key lives and what is done to it: one INI file on Linux
// and macOS (ini_key_storage.cpp), the registry on Windows
// (registry_key_storage.cpp). A key path is the list of key names below
// HKEY_CURRENT_USER, e.g. {"Software", "21"}; the empty list is that root.
namespace kestrune {

// One string value to be written.
struct NamedText {
    QString name;
    QString text;
};

namespace key_storage {

// A key's own values as read: a string as a QString, anything else (a list, a
// typed value put in by hand) as another type.
struct KeySnapshot {
    bool exists = false;
    QVariantMap values;
};

// Reads the key now; nullopt (logged) when it cannot be read.
std::optional<KeySnapshot> ReadKey(const QStringList& keyPath);

// Writes string values into the key, creating it if needed; the caller holds
// the UpdateLock. Every value lands or none does, on disk before it returns.
bool WriteKey(const QStringList& keyPath, const QList<NamedText>& values);

// Where the settings key's values are kept: the INI file's path, or the
// registry key's.
QString Location();

// The inter-process lock that writers hold (UpdateLock): a lock file's path
// on Linux and macOS, a mutex's name on Windows.
QString LockName();

}  // namespace key_storage
}  // namespace kestrune
