#include <windows.h>

#include <QMap>
#include <QStandardPaths>
#include <string>

#include "store/key_storage.h"
#include "store/store_log.h"
#include "store/update_lock.h"

// On Windows the key is the real registry key below HKEY_CURRENT_USER, used
// through the registry's own functions: a string is a REG_SZ value holding the
// text itself. (QSettings would store a text that begins with '@' with a second
// '@', and read a REG_SZ text such as "@ByteArray(x)" as another type.) A value
// of any other type reads as its raw bytes, which the store refuses as not a
// string. The registry has no transaction over several values, so a write that
// fails part-way puts back the values it had changed.

namespace kestrune::key_storage {
namespace {

std::wstring KeyName(const QStringList& keyPath) { return keyPath.join(u'\\').toStdWString(); }

class OpenedKey {
public:
    OpenedKey() = default;
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    ~OpenedKey() {
        if (handle != nullptr) RegCloseKey(handle);
    }
    HKEY handle = nullptr;
};

bool Open(const QStringList& keyPath, OpenedKey& key) {
    return RegOpenKeyExW(HKEY_CURRENT_USER, KeyName(keyPath).c_str(), 0, KEY_READ, &key.handle) ==
           ERROR_SUCCESS;
}

bool Create(const QStringList& keyPath, OpenedKey& key) {
    return RegCreateKeyExW(HKEY_CURRENT_USER, KeyName(keyPath).c_str(), 0, nullptr, 0,
                           KEY_READ | KEY_WRITE, nullptr, &key.handle, nullptr) == ERROR_SUCCESS;
}

// A value as the registry holds it.
struct RawValue {
    DWORD type = REG_NONE;
    QByteArray bytes;
};

QMap<QString, RawValue> ReadValues(HKEY key) {
    QMap<QString, RawValue> values;
    DWORD count = 0, longestName = 0, largestData = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                         &longestName, &largestData, nullptr, nullptr) != ERROR_SUCCESS)
        return values;
    std::wstring name(longestName + 1, L'\0');
    QByteArray data(static_cast<qsizetype>(largestData), '\0');
    for (DWORD index = 0; index < count; ++index) {
        DWORD nameLength = longestName + 1;
        DWORD size = largestData;
        RawValue value;
        if (RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &value.type,
                          reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
            continue;
        value.bytes = data.left(size);
        values.insert(QString::fromWCharArray(name.c_str(), nameLength), value);
    }
    return values;
}

// REG_SZ data is the text in UTF-16 with, usually, a closing NUL.
QString TextOf(const QByteArray& bytes) {
    QString text(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    while (text.endsWith(QChar(u'\0'))) text.chop(1);
    return text;
}

bool SetValue(HKEY key, const QString& name, const RawValue& value) {
    return RegSetValueExW(key, name.toStdWString().c_str(), 0, value.type,
                          reinterpret_cast<const BYTE*>(value.bytes.constData()),
                          static_cast<DWORD>(value.bytes.size())) == ERROR_SUCCESS;
}

RawValue StringValue(const QString& text) {
    // With the closing NUL that readers of REG_SZ expect.
    return {REG_SZ, QByteArray(reinterpret_cast<const char*>(text.utf16()),
                               (text.size() + 1) * sizeof(char16_t))};
}

}  // namespace

KeySnapshot ReadKey(const QStringList& keyPath) {
    KeySnapshot snapshot;
    OpenedKey key;
    snapshot.exists = Open(keyPath, key);
    if (!snapshot.exists) return snapshot;
    const QMap<QString, RawValue> values = ReadValues(key.handle);
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (value->type == REG_SZ) {
            snapshot.values.insert(value.key(), TextOf(value->bytes));
        } else {
            snapshot.values.insert(value.key(), value->bytes);
        }
    }
    return snapshot;
}

bool CanCreateKey(const QStringList& keyPath) {
    OpenedKey key;
    return Create(keyPath, key);
}

bool WriteKey(const QStringList& keyPath, const QList<NamedText>& values) {
    const UpdateLock lock;
    if (!lock.held()) return false;
    OpenedKey key;
    if (!Create(keyPath, key)) return false;
    const QMap<QString, RawValue> before = ReadValues(key.handle);
    bool written = true;
    for (const NamedText& value : values) {
        written = SetValue(key.handle, value.name, StringValue(value.text));
        if (!written) break;
    }
    if (written && RegFlushKey(key.handle) == ERROR_SUCCESS) return true;
    qCWarning(lcStore, "the registry key %s cannot be written", qPrintable(keyPath.join(u'\\')));
    for (const NamedText& value : values) {
        if (before.contains(value.name)) {
            SetValue(key.handle, value.name, before.value(value.name));
        } else {
            RegDeleteValueW(key.handle, value.name.toStdWString().c_str());
        }
    }
    RegFlushKey(key.handle);
    return false;
}

QString Location(const QStringList& keyPath) {
    return (QStringList(QStringLiteral("HKEY_CURRENT_USER")) + keyPath).join(u'\\');
}

QString LockFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
           QStringLiteral("/kestrune-settings.lock");
}

}  // namespace kestrune::key_storage
