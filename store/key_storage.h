#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// Where the settings key lives and the three things done to it: read it whole,
// check that it could be created, write values into it. Linux and macOS keep it
// in one INI file (ini_key_storage.cpp), Windows in the registry
// (registry_key_storage.cpp). A key path is the list of key names below
// HKEY_CURRENT_USER, e.g. {"Software", "21"}; the empty list is that root.
namespace kestrune {

// One string value to be written.
struct NamedText {
    QString name;
    QString text;
};

namespace key_storage {

// A key's own values as they were when read: a string value holds a QString,
// anything else (a list, a typed value in a hand-edited file) another type.
struct KeySnapshot {
    bool exists = false;
    QVariantMap values;
};

// Reads the key now; nullopt when it cannot be read, which is logged and is
// never taken for a missing key.
std::optional<KeySnapshot> ReadKey(const QStringList& keyPath);

// Whether the key could be created now. The INI file cannot hold an empty key,
// so the key itself appears with its first written value.
bool CanCreateKey(const QStringList& keyPath);

// Writes string values into the key, creating it if needed. Every value lands
// or none does, and they are on disk before it returns true.
bool WriteKey(const QStringList& keyPath, const QList<NamedText>& values);

// Where the key's values are kept: the INI file's path, or the registry key's.
QString Location(const QStringList& keyPath);

// The inter-process lock that writers hold (SystemLock): a lock file's path
// on Linux and macOS, a mutex's name on Windows.
QString LockName();

}  // namespace key_storage
}  // namespace kestrune
