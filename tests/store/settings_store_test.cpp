#include "store/settings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>

#include "file_size_limit.h"
#include "store/errors.h"
#include "store/stored_values.h"
#include "store_error_text.h"
#include "store_fixture.h"
#include "store_log_capture.h"

namespace kestrune {
namespace {

using SettingsStoreTest = StoreTest;

std::string WriteError(SettingsStore& store, const QString& name, const QString& text) {
    return kestrune::WriteError(store, {{name, text}});
}

// The key is a QSettings group in kestrune/kestrune.ini under XDG_CONFIG_HOME.
TEST_F(SettingsStoreTest, KeyLivesInTheIniFileUnderTheConfigFolder) {
    StoreValues({{"back", "7"}});
    const QByteArray file = ReadIniFile();
    EXPECT_TRUE(file.contains("[Software]")) << file.constData();
    EXPECT_TRUE(file.contains("21\\back=7")) << file.constData();
    EXPECT_EQ(StoredText("back"), "7");
}

// Opening without creating fails while there is no file or no such key; creating succeeds.
TEST_F(SettingsStoreTest, OpenWithoutCreatingNeedsTheKey) {
    SettingsStore store;
    EXPECT_FALSE(store.OpenKey(kSettingsKeyPath, false));
    WriteIniFile("[Other]\nx=1\n");
    EXPECT_FALSE(store.OpenKey(kSettingsKeyPath, false));
    EXPECT_TRUE(store.OpenKey(kSettingsKeyPath, true));
    store.WriteString("back", "3");
    SettingsStore later;
    EXPECT_TRUE(later.OpenKey(kSettingsKeyPath, false));
    EXPECT_EQ(later.ReadString("back"), "3");
}

// Relative paths build on the open key; a failed open keeps it; '/' in a name is refused.
TEST_F(SettingsStoreTest, RelativeAndAbsolutePaths) {
    StoreValues({{"back", "9"}});
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey("Software", false));
    ASSERT_TRUE(store.OpenKey("21", false));
    EXPECT_EQ(store.ReadString("back"), "9");
    EXPECT_FALSE(store.OpenKey("Missing", false));
    EXPECT_EQ(store.ReadString("back"), "9");
    EXPECT_FALSE(store.OpenKey("Software/21", false));
    EXPECT_EQ(store.ReadString("back"), "9");
    ASSERT_TRUE(store.OpenKey("\\Software", false));
    EXPECT_EQ(store.ReadString("back"), "");
    ASSERT_TRUE(store.OpenKey("\\Software\\21", false));
    EXPECT_EQ(store.ReadString("back"), "9");
}

// A missing value or no open key reads as empty text; ValueExists tells them apart.
TEST_F(SettingsStoreTest, MissingValuesReadEmpty) {
    StoreValues({{"back", ""}});
    SettingsStore store;
    EXPECT_EQ(store.ReadString("back"), "");
    EXPECT_FALSE(store.ValueExists("back"));
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, false));
    EXPECT_TRUE(store.ValueExists("back"));
    EXPECT_FALSE(store.ValueExists("text"));
    EXPECT_EQ(store.ReadString("text"), "");
    store.CloseKey();
    EXPECT_FALSE(store.ValueExists("back"));
}

// Hand-edited values that are not plain strings exist but fail to read with the store error.
TEST_F(SettingsStoreTest, NonStringValuesRaiseInvalidDataType) {
    WriteIniFile(
        "[Software]\n"
        "21\\back=55\n"
        "21\\1name=Ann, Bob\n"
        "21\\2name=@ByteArray(Ann)\n"
        "21\\3name=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)\n"
        "21\\4name=@Invalid()\n"
        "21\\5name=@Rect(1 2 3 4)\n");
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, false));
    EXPECT_EQ(store.ReadString("back"), "55");
    for (const char* name : {"1name", "2name", "3name", "4name", "5name"}) {
        EXPECT_TRUE(store.ValueExists(name)) << name;
        EXPECT_EQ(ReadError(store, name), std::string("Invalid data type for '") + name + "'");
    }
}

// Any text a player can type comes back as the same string, INI and QSettings syntax included.
TEST_F(SettingsStoreTest, TextsRoundTripAsStrings) {
    const char* const texts[] = {
        "@ByteArray(x)", "@Invalid()",  "Ann, Bob",   "x=y",         "; not a comment",
        "[Software]",    "# hash",      "Вася ёж",    "line\nbreak", "",
        "  padded  ",    "back\\slash", "\"quoted\"", "tab\there",   "%s%n",
    };
    for (const char* text : texts) {
        StoreValues({{"1name", QString::fromUtf8(text)}});
        EXPECT_EQ(StoredText("1name"), QString::fromUtf8(text)) << text;
    }
}

// Writing with no key open fails with the write error naming the value.
TEST_F(SettingsStoreTest, WriteWithoutKeyFails) {
    SettingsStore store;
    EXPECT_EQ(WriteError(store, "back", "1"), "Failed to set data for 'back'");
    EXPECT_FALSE(QFile::exists(IniPath()));
}

// A stray line makes QSettings report FormatError, yet the write lands and no value is dropped.
TEST_F(SettingsStoreTest, StrayLineDoesNotFailTheWriteOrDropValues) {
    WriteIniFile(
        "[Software]\n"
        "this line has no equals sign\n"
        "21\\back=12\n"
        "21\\1name=Ann\n"
        "[Elsewhere]\n"
        "kept=yes\n");
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, false));
    EXPECT_EQ(WriteError(store, "text", "clBlue"), "no error");
    EXPECT_EQ(StoredText("text"), "clBlue");
    EXPECT_EQ(StoredText("back"), "12");
    EXPECT_EQ(StoredText("1name"), "Ann");
    EXPECT_TRUE(ReadIniFile().contains("kept=yes"));
}

// A directory where the file should be fails the write; once cleared, a later write
// does not carry the failed value with it.
TEST_F(SettingsStoreTest, BlockedFileFailsAndLeavesNothingPending) {
    StoreValues({{"back", "55"}, {"background", "32768"}});
    const QByteArray before = ReadIniFile();
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, false));
    ASSERT_TRUE(QFile::remove(IniPath()));
    ASSERT_TRUE(QDir().mkdir(IniPath()));

    EXPECT_EQ(WriteError(store, "background", "clRed"), "Failed to set data for 'background'");

    ASSERT_TRUE(QDir().rmdir(IniPath()));
    WriteIniFile(before);
    EXPECT_EQ(StoredText("background"), "32768");
    SettingsStore other;
    ASSERT_TRUE(other.OpenKey(kSettingsKeyPath, false));
    other.WriteString("text", "clBlue");
    EXPECT_EQ(StoredText("background"), "32768");
    EXPECT_FALSE(ReadIniFile().contains("clRed"));
}

// A write that runs out of space after a stray line was read is still reported (QSettings
// would say FormatError, not AccessError), leaves the file as it was, and leaves no pending
// change for a later write to flush.
TEST_F(SettingsStoreTest, FailedWriteAfterStrayLineIsReportedAndForgotten) {
    const QByteArray before =
        "[Software]\nstray\n21\\back=12\n21\\1name=Ann\n21\\background=32768\n";
    WriteIniFile(before);
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, false));
    const QString longName(64 * 1024, u'z');
    {
        const FileSizeLimit limit(16 * 1024);
        EXPECT_EQ(WriteError(store, "1name", longName), "Failed to set data for '1name'");
    }
    EXPECT_EQ(ReadIniFile(), before);
    EXPECT_EQ(store.ReadString("1name"), "Ann");

    store.WriteString("text", "clBlue");
    EXPECT_EQ(StoredText("1name"), "Ann");
    EXPECT_EQ(StoredText("text"), "clBlue");
    EXPECT_LT(ReadIniFile().size(), 1024);
}

// Several values written together land together, or not at all.
TEST_F(SettingsStoreTest, WriteStringsIsAllOrNothing) {
    StoreValues({{"1score", "100"}, {"1name", "Player"}});
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, false));
    {
        const FileSizeLimit limit(16 * 1024);
        try {
            store.WriteStrings({{"1score", "500"}, {"1name", QString(64 * 1024, u'q')}});
            ADD_FAILURE() << "the write went through";
        } catch (const StoreError& error) {
            EXPECT_STREQ(error.what(), "Failed to set data for '1score'");
        }
    }
    EXPECT_EQ(StoredText("1score"), "100");
    EXPECT_EQ(StoredText("1name"), "Player");
    store.WriteStrings({{"1score", "500"}, {"1name", "Ann"}});
    EXPECT_EQ(StoredText("1score"), "500");
    EXPECT_EQ(StoredText("1name"), "Ann");
}

// Every failed write shows the player the same message; the log says what went wrong, so that
// it can be reported.
TEST_F(SettingsStoreTest, FailedWritesLogTheirCause) {
    struct Case {
        const char* cause;
        std::function<void()> arrange;  // after the key is opened
        std::optional<rlim_t> fileSizeLimit;
        QString logged;  // a pattern
    };
    const QString blocker = ConfigHome() + "/blocker";
    const Case cases[] = {
        {"a full disk", [] {}, 16 * 1024,
         "kestrune/kestrune\\.ini cannot be written: " + qt_error_string(EFBIG)},
        {"a folder in the file's place",
         [this] {
             QFile::remove(IniPath());
             QDir().mkdir(IniPath());
         },
         std::nullopt, "kestrune/kestrune\\.ini cannot be read: it is not a file"},
        {"a write refused (the linked file's folder is a file)",
         [&] {
             QFile::remove(IniPath());
             QFile(blocker).open(QIODevice::WriteOnly);
             QFile::link(blocker + "/kestrune.ini", IniPath());
         },
         std::nullopt, "kestrune/kestrune\\.ini cannot be written: " + qt_error_string(ENOTDIR)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cause);
        ASSERT_TRUE(QDir(SettingsFolder()).removeRecursively());
        QFile::remove(blocker);
        StoreValues({{"back", "55"}});
        SettingsStore store;
        ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, false));
        each.arrange();
        const StoreLog log;
        std::optional<FileSizeLimit> limit;
        if (each.fileSizeLimit) limit.emplace(*each.fileSizeLimit);
        EXPECT_EQ(WriteError(store, "back", QString(64 * 1024, u'b')),
                  "Failed to set data for 'back'");
        limit.reset();
        EXPECT_TRUE(log.Text().contains(QRegularExpression(each.logged)))
            << log.Text().toStdString();
    }
    SettingsStore closed;
    const StoreLog log;
    EXPECT_EQ(WriteError(closed, "back", "60"), "Failed to set data for 'back'");
    EXPECT_EQ(log.Text().toStdString(), "no settings key is open to write 'back' in\n");
}

}  // namespace
}  // namespace kestrune
