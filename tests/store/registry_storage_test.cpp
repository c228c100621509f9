// The store on Windows: its key in the registry below HKEY_CURRENT_USER, read
// back here through the registry's own functions. Each test works in a key of
// its own, deleted afterwards, so that the player's "Software\21" is never
// touched.
#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "store/key_storage.h"
#include "store/settings_store.h"
#include "store_error_text.h"
#include "store_log_capture.h"

namespace kestrune {
namespace {

constexpr wchar_t kTestRoot[] = L"Software\\Kestrune tests";

class RegistryStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        keyName_ =
            QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(test->name());
        keyPath_ = QString::fromWCharArray(kTestRoot) + u'\\' + keyName_;
    }
    void TearDown() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, Wide(keyPath_).c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, kTestRoot);  // only once it is empty
    }

    static std::wstring Wide(const QString& text) { return text.toStdWString(); }

    // The path the store is given: from the root, with a leading backslash.
    QString StorePath() const { return u'\\' + keyPath_; }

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

// Takes the store's lock in a thread of its own and keeps it until told to let go, or lets
// the thread end holding it.
class LockHolder {
public:
    explicit LockHolder(bool releaseAtEnd) {
        thread_ = std::thread([this, releaseAtEnd] {
            const HANDLE mutex =
                CreateMutexW(nullptr, FALSE, Wide(key_storage::LockName()).c_str());
            const DWORD taken = WaitForSingleObject(mutex, INFINITE);
            SetEvent(taken == WAIT_OBJECT_0 ? held_ : failed_);
            WaitForSingleObject(letGo_, INFINITE);
            if (releaseAtEnd) ReleaseMutex(mutex);
            CloseHandle(mutex);
        });
        const HANDLE outcomes[] = {held_, failed_};
        EXPECT_EQ(WaitForMultipleObjects(2, outcomes, FALSE, INFINITE), WAIT_OBJECT_0);
    }
    // Lets go, and waits for the thread to end.
    ~LockHolder() {
        SetEvent(letGo_);
        thread_.join();
        for (HANDLE event : {held_, failed_, letGo_}) CloseHandle(event);
    }

private:
    static std::wstring Wide(const QString& text) { return text.toStdWString(); }
    HANDLE held_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE failed_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE letGo_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread thread_;
};

// The lock is a per-user mutex, not a file a disk cleaner could remove. A write that cannot
// have it within its wait (another copy holds it) fails naming its first value and leaves the
// key as it was; once the holder lets go, writes go through again.
TEST_F(RegistryStorageTest, WriteWithoutTheLockChangesNothing) {
    EXPECT_TRUE(key_storage::LockName().startsWith("Global\\kestrune-settings-S-1-"))
        << key_storage::LockName().toStdString();
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(StorePath(), true));
    store.WriteStrings({{"1score", "100"}, {"1name", "Player"}});
    {
        const LockHolder holder(true);
        SettingsStore waiting;
        waiting.LockForUpdate(std::chrono::milliseconds(300));
        ASSERT_TRUE(waiting.OpenKey(StorePath(), false));
        EXPECT_EQ(WriteError(waiting, {{"1score", "500"}, {"1name", "Ann"}}),
                  "Failed to set data for '1score'");
        EXPECT_EQ(Raw("1score")->text, "100");
        EXPECT_EQ(Raw("1name")->text, "Player");
    }
    store.WriteString("1name", "Ann");
    EXPECT_EQ(Raw("1name")->text, "Ann");
}

// A holder that ends without letting go (a copy of the game that crashed) leaves the mutex
// abandoned, and the next write takes it at once.
TEST_F(RegistryStorageTest, LockOfACrashedHolderIsTaken) {
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(StorePath(), true));
    // Another copy of the game has the mutex open too, so it outlives the holder.
    const HANDLE other = CreateMutexW(nullptr, FALSE, Wide(key_storage::LockName()).c_str());
    { const LockHolder crashed(false); }
    const StoreLog log;
    SettingsStore next;
    next.LockForUpdate(std::chrono::milliseconds(0));
    ASSERT_TRUE(next.OpenKey(StorePath(), false));
    EXPECT_EQ(WriteError(next, {{"back", "60"}}), "no error");
    EXPECT_EQ(Raw("back")->text, "60");
    EXPECT_EQ(log.Text().toStdString(), "the last holder of the lock died holding it\n");
    CloseHandle(other);
}

// Values larger than the first buffer the store reads into, and a key full of values, read
// whole: a value the buffer cannot hold is read again, never skipped.
TEST_F(RegistryStorageTest, LargeValuesReadWhole) {
    const QString longName(100000, u'n');
    const std::wstring wide = longName.toStdWString();
    SetRaw("1name", REG_SZ, wide.c_str(), DWORD((wide.size() + 1) * sizeof(wchar_t)));
    for (int n = 0; n < 300; ++n) SetRaw(QString("v%1").arg(n), REG_SZ, L"x", sizeof L"x");
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(StorePath(), false));
    EXPECT_EQ(store.ReadString("1name"), longName);
    for (int n = 0; n < 300; ++n) EXPECT_EQ(store.ReadString(QString("v%1").arg(n)), "x") << n;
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
