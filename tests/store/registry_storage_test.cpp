// The store on Windows: its key in the registry below HKEY_CURRENT_USER, read
// back here through the registry's own functions. Each test works in a key of
// its own, deleted afterwards, so that the player's "Software\21" is never
// touched, and holds the lock file in a temporary folder of its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "store/settings_store.h"
#include "store_error_text.h"

namespace kestrune {
namespace {

constexpr wchar_t kTestRoot[] = L"Software\\Kestrune tests";

class RegistryStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tempFolder_.isValid());
        // The lock file lives in the temporary folder (GetTempPath reads TMP).
        savedTmp_ = qgetenv("TMP");
        qputenv("TMP", QDir::toNativeSeparators(tempFolder_.path()).toLocal8Bit());
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        keyName_ =
            QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(test->name());
        keyPath_ = QString::fromWCharArray(kTestRoot) + u'\\' + keyName_;
    }
    void TearDown() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, Wide(keyPath_).c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, kTestRoot);  // only once it is empty
        qputenv("TMP", savedTmp_);
    }

    static std::wstring Wide(const QString& text) { return text.toStdWString(); }

    // The path the store is given: from the root, with a leading backslash.
    QString StorePath() const { return u'\\' + keyPath_; }
    QString LockFile() const { return tempFolder_.filePath("kestrune-settings.lock"); }

    // A value as the registry holds it: its type and, for REG_SZ, its text.
    struct RawValue {
        DWORD type = REG_NONE;
        QString text;
    };
    std::optional<RawValue> Raw(const QString& name) const {
        HKEY key;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, Wide(keyPath_).c_str(), 0, KEY_READ, &key) !=
            ERROR_SUCCESS)
            return std::nullopt;
        DWORD type = REG_NONE;
        DWORD size = 0;
        const std::wstring wideName = Wide(name);
        LSTATUS status = RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size);
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        if (status == ERROR_SUCCESS)
            status = RegQueryValueExW(key, wideName.c_str(), nullptr, &type,
                                      reinterpret_cast<BYTE*>(data.data()), &size);
        RegCloseKey(key);
        if (status != ERROR_SUCCESS) return std::nullopt;
        RawValue value{type, {}};
        if (type == REG_SZ) value.text = QString::fromWCharArray(data.c_str());
        return value;
    }

    // Puts a value of any type straight into the key, creating it.
    void SetRaw(const QString& name, DWORD type, const void* data, DWORD size) const {
        HKEY key;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Wide(keyPath_).c_str(), 0, nullptr, 0,
                                  KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(
            RegSetValueExW(key, Wide(name).c_str(), 0, type, static_cast<const BYTE*>(data), size),
            ERROR_SUCCESS);
        RegCloseKey(key);
    }

    QString Stored(const QString& name) const {
        SettingsStore store;
        EXPECT_TRUE(store.OpenKey(StorePath(), false));
        return store.ReadString(name);
    }

    QString keyName_;
    QString keyPath_;

private:
    QTemporaryDir tempFolder_;
    QByteArray savedTmp_;
};

// The settings key of the game is the registry key HKEY_CURRENT_USER\Software\21.
TEST(RegistryLocation, IsTheKeyBelowTheCurrentUser) {
    EXPECT_EQ(SettingsLocation(), "HKEY_CURRENT_USER\\Software\\21");
}

// Every text a player can type is stored as a REG_SZ value holding that very
// text, and reads back the same.
TEST_F(RegistryStorageTest, TextsAreStoredAsThemselvesInRegSzValues) {
    const char* const texts[] = {
        "100",  "Player",        "Вася ёж", "",     "  padded  ", "back\\slash",
        "a/b",  "line\nbreak",   "x=y",     "%s%n", "\"quoted\"", "Ann, Bob",
        "@Ann", "@ByteArray(x)",
    };
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(StorePath(), true));
    for (const char* text : texts) {
        const QString expected = QString::fromUtf8(text);
        store.WriteString("1name", expected);
        const auto raw = Raw("1name");
        ASSERT_TRUE(raw) << text;
        EXPECT_EQ(raw->type, static_cast<DWORD>(REG_SZ)) << text;
        EXPECT_EQ(raw->text, expected) << text;
        EXPECT_EQ(Stored("1name"), expected) << text;
    }
}

// Opening without creating needs the key; creating makes it; relative paths
// build on the open key; a failed open keeps the key that was open.
TEST_F(RegistryStorageTest, OpensKeysAsTheIniStoreDoes) {
    SettingsStore store;
    EXPECT_FALSE(store.OpenKey(StorePath(), false));
    EXPECT_FALSE(Raw("back"));
    ASSERT_TRUE(store.OpenKey(StorePath(), true));
    store.WriteString("back", "9");

    SettingsStore relative;
    ASSERT_TRUE(relative.OpenKey(QString::fromWCharArray(kTestRoot), false));
    ASSERT_TRUE(relative.OpenKey(keyName_, false));
    EXPECT_EQ(relative.ReadString("back"), "9");
    EXPECT_FALSE(relative.OpenKey("Missing", false));
    EXPECT_FALSE(relative.OpenKey("a/b", true));
    EXPECT_EQ(relative.ReadString("back"), "9");
    EXPECT_FALSE(relative.ValueExists("text"));
    EXPECT_EQ(relative.ReadString("text"), "");
}

// Values of other registry types exist, but reading one is the store's type error.
TEST_F(RegistryStorageTest, ValuesOfOtherTypesRaiseInvalidDataType) {
    const DWORD number = 55;
    const unsigned long long wide = 7;
    const BYTE bytes[] = {1, 2, 3};
    const wchar_t list[] = L"Ann\0Bob\0";
    SetRaw("dword", REG_DWORD, &number, sizeof number);
    SetRaw("qword", REG_QWORD, &wide, sizeof wide);
    SetRaw("binary", REG_BINARY, bytes, sizeof bytes);
    SetRaw("list", REG_MULTI_SZ, list, sizeof list);
    SetRaw("back", REG_SZ, L"55", sizeof L"55");

    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(StorePath(), false));
    EXPECT_EQ(store.ReadString("back"), "55");
    for (const char* name : {"dword", "qword", "binary", "list"}) {
        EXPECT_TRUE(store.ValueExists(name)) << name;
        EXPECT_EQ(ReadError(store, name), std::string("Invalid data type for '") + name + "'");
    }
}

// Writing with no key open fails with the write error and creates nothing.
TEST_F(RegistryStorageTest, WriteWithoutKeyFails) {
    SettingsStore store;
    EXPECT_EQ(WriteError(store, {{"back", "1"}}), "Failed to set data for 'back'");
    EXPECT_FALSE(Raw("back"));
}

// A write that cannot take the lock (a folder where the lock file goes) fails
// naming its first value and leaves the key as it was.
TEST_F(RegistryStorageTest, WriteWithoutTheLockChangesNothing) {
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(StorePath(), true));
    store.WriteStrings({{"1score", "100"}, {"1name", "Player"}});
    ASSERT_TRUE(QFile::remove(LockFile()));
    ASSERT_TRUE(QDir().mkdir(LockFile()));

    EXPECT_EQ(WriteError(store, {{"1score", "500"}, {"1name", "Ann"}}),
              "Failed to set data for '1score'");

    EXPECT_EQ(Raw("1score")->text, "100");
    EXPECT_EQ(Raw("1name")->text, "Player");
    EXPECT_EQ(store.ReadString("1score"), "100");
}

// A write the registry refuses part-way (a value name longer than the registry
// allows, after one it took) puts back what it had changed: every value lands
// or none does.
TEST_F(RegistryStorageTest, WriteRefusedPartWayPutsBackWhatItChanged) {
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(StorePath(), true));
    store.WriteStrings({{"1score", "100"}, {"1name", "Player"}});
    const QString tooLong(20000, u'n');

    EXPECT_EQ(WriteError(store, {{"1score", "500"}, {"2score", "90"}, {tooLong, "x"}}),
              "Failed to set data for '1score'");

    EXPECT_EQ(Raw("1score")->text, "100");
    EXPECT_FALSE(Raw("2score"));
    EXPECT_EQ(Raw("1name")->text, "Player");
    store.WriteString("text", "clBlue");
    EXPECT_EQ(Raw("1score")->text, "100");
    EXPECT_EQ(Raw("text")->text, "clBlue");
}

}  // namespace
}  // namespace kestrune
