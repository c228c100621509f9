#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <QMap>
#include <string>

#include "store/errors.h"
#include "store/key_storage.h"
#include "store/stored_values.h"

// On Windows the key is the real registry key below HKEY_CURRENT_USER, used
// through the registry's own functions: a string is a REG_SZ value holding the
// text itself (QSettings would add an '@' to a text beginning with one). A
// value of any other type reads as its raw bytes, which the store refuses as
// not a string. A key whose values cannot all be read is an error, never a key
// with fewer values. A write that fails part-way puts back what it changed.

namespace kestrune::key_storage {
namespace {

std::wstring KeyName(const QStringList& keyPath) { return keyPath.join(u'\\').toStdWString(); }

// A key handle, closed when it goes.
struct OpenedKey {
    HKEY handle = nullptr;
    ~OpenedKey() {
        if (handle != nullptr) RegCloseKey(handle);
    }
};

LSTATUS Create(const QStringList& keyPath, OpenedKey& key) {
    return RegCreateKeyExW(HKEY_CURRENT_USER, KeyName(keyPath).c_str(), 0, nullptr, 0,
                           KEY_READ | KEY_WRITE, nullptr, &key.handle, nullptr);
}

// A value as the registry holds it.
struct RawValue {
    DWORD type = REG_NONE;
    QByteArray bytes;
};

// Reads every value of the key; the registry's error when one cannot be read.
// A value larger than the buffer (also one that grew since its size was
// given) is read again with a buffer of its size.
LSTATUS ReadValues(HKEY key, QMap<QString, RawValue>& values) {
    std::wstring name(16384, L'\0');  // the longest name the registry allows, and a NUL
    for (DWORD index = 0;; ++index) {
        RawValue value{REG_NONE, QByteArray(256, '\0')};
        LSTATUS status = ERROR_MORE_DATA;
        DWORD nameLength = 0;
        while (status == ERROR_MORE_DATA) {
            nameLength = static_cast<DWORD>(name.size());
            DWORD size = static_cast<DWORD>(value.bytes.size());
            status = RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &value.type,
                                   reinterpret_cast<BYTE*>(value.bytes.data()), &size);
            value.bytes.resize(size);
        }
        if (status == ERROR_NO_MORE_ITEMS) return ERROR_SUCCESS;
        if (status != ERROR_SUCCESS) return status;
        values.insert(QString::fromWCharArray(name.c_str(), nameLength), value);
    }
}

void LogFailure(const char* what, const QStringList& keyPath, LSTATUS status) {
    qCWarning(lcStore, "the registry key %s cannot be %s: %s", qPrintable(keyPath.join(u'\\')),
              what, qPrintable(qt_error_string(static_cast<int>(status))));
}

// REG_SZ data is the text in UTF-16 with, usually, a closing NUL.
QString TextOf(const QByteArray& bytes) {
    QString text(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    while (text.endsWith(QChar(u'\0'))) text.chop(1);
    return text;
}

LSTATUS SetValue(HKEY key, const QString& name, const RawValue& value) {
    return RegSetValueExW(key, name.toStdWString().c_str(), 0, value.type,
                          reinterpret_cast<const BYTE*>(value.bytes.constData()),
                          static_cast<DWORD>(value.bytes.size()));
}

RawValue StringValue(const QString& text) {
    // With the closing NUL that readers of REG_SZ expect.
    return {REG_SZ, QByteArray(reinterpret_cast<const char*>(text.utf16()),
                               (text.size() + 1) * sizeof(char16_t))};
}

}  // namespace

std::optional<KeySnapshot> ReadKey(const QStringList& keyPath) {
    OpenedKey key;
    LSTATUS status =
        RegOpenKeyExW(HKEY_CURRENT_USER, KeyName(keyPath).c_str(), 0, KEY_READ, &key.handle);
    if (status == ERROR_FILE_NOT_FOUND) return KeySnapshot();
    QMap<QString, RawValue> values;
    if (status == ERROR_SUCCESS) status = ReadValues(key.handle, values);
    if (status != ERROR_SUCCESS) {
        LogFailure("read", keyPath, status);
        return std::nullopt;
    }
    KeySnapshot snapshot{true, {}};
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        snapshot.values.insert(value.key(), value->type == REG_SZ ? QVariant(TextOf(value->bytes))
                                                                  : QVariant(value->bytes));
    }
    return snapshot;
}

bool WriteKey(const QStringList& keyPath, const QList<NamedText>& values) {
    OpenedKey key;
    QMap<QString, RawValue> before;  // put back if a value is refused
    LSTATUS status = Create(keyPath, key);
    if (status == ERROR_SUCCESS) status = ReadValues(key.handle, before);
    if (status != ERROR_SUCCESS) {
        LogFailure("read", keyPath, status);
        return false;
    }
    for (const NamedText& value : values) {
        if (status == ERROR_SUCCESS)
            status = SetValue(key.handle, value.name, StringValue(value.text));
    }
    if (status == ERROR_SUCCESS) status = RegFlushKey(key.handle);
    if (status == ERROR_SUCCESS) return true;
    LogFailure("written", keyPath, status);
    for (const NamedText& value : values) {
        before.contains(value.name)
            ? SetValue(key.handle, value.name, before.value(value.name))
            : RegDeleteValueW(key.handle, value.name.toStdWString().c_str());
    }
    RegFlushKey(key.handle);
    return false;
}

QString Location() { return QStringLiteral("HKEY_CURRENT_USER\\") + kSettingsKeyPath; }

// In the global namespace, one per user across logon sessions, as the key is.
QString LockName() {
    QString sid;
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        alignas(TOKEN_USER) BYTE user[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
        DWORD size = 0;
        LPWSTR text = nullptr;
        if (GetTokenInformation(token, TokenUser, user, sizeof user, &size) &&
            ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, &text)) {
            sid = QString::fromWCharArray(text);
            LocalFree(text);
        }
        CloseHandle(token);
    }
    return QStringLiteral("Global\\kestrune-settings-") + sid;
}

}  // namespace kestrune::key_storage
