#include "store/settings_loader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <random>
#include <string>

#include "file_size_limit.h"
#include "store/conversions.h"
#include "store/errors.h"
#include "store/settings_store.h"
#include "store/stored_values.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

// Remembers what loading applied.
struct RecordingTarget final : SettingsTarget {
    std::optional<std::int32_t> back;
    std::optional<std::uint32_t> background;
    std::optional<std::uint32_t> textColor;
    std::optional<bool> oddsShown;
    std::optional<bool> mistakesShown;
    void ApplyBack(std::int32_t value) override { back = value; }
    void ApplyBackground(std::uint32_t color) override { background = color; }
    void ApplyTextColor(std::uint32_t color) override { textColor = color; }
    void ApplyOddsShown(bool shown) override { oddsShown = shown; }
    void ApplyMistakesShown(bool shown) override { mistakesShown = shown; }
};

class LoadSettingsTest : public StoreTest {
protected:
    // Loads and returns the error message, or "" when loading went through.
    std::string Load() {
        try {
            LoadSettings(target);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    void ExpectDefaultsStored() const {
        for (const NamedText& value : DefaultValues()) {
            EXPECT_EQ(StoredText(value.name), value.text) << value.name.toStdString();
        }
    }

    RecordingTarget target;
};

const QList<NamedText> kPlayedTable = {
    {"back", "60"},   {"background", "clNavy"}, {"text", "clYellow"}, {"1score", "400"},
    {"1name", "Ann"}, {"6score", "120"},        {"6name", "Bob"},
};

// First run with no file: the key is created with every default; green table, white text, back 55.
TEST_F(LoadSettingsTest, FirstRunWritesTheDefaults) {
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(target.back, 55);
    EXPECT_EQ(target.background, 0x008000u);
    EXPECT_EQ(target.textColor, 0xFFFFFFu);
    EXPECT_EQ(target.oddsShown, false);
    EXPECT_EQ(target.mistakesShown, false);
    EXPECT_FALSE(QString::fromUtf8(ReadIniFile()).contains("odds")) << "not among the defaults";
    EXPECT_FALSE(QString::fromUtf8(ReadIniFile()).contains("mistakes")) << "not among the defaults";
    ExpectDefaultsStored();
}

// The advisor and the mistake line are each on only for "1"; any other text, or a value that
// is not text at all, is off and never stops loading. Each switch leaves the other off.
TEST_F(LoadSettingsTest, SwitchesNeverFail) {
    const std::pair<const char*, bool> cases[] = {
        {"=1", true},    {"=0", false},      {"=", false},
        {"=yes", false}, {"=\" 1\"", false}, {"=\"1 \"", false},
        {"=01", false},  {"=1, 2", false},   {"=@ByteArray(1)", false},
    };
    for (const char* name : {"odds", "mistakes"}) {
        for (const auto& [value, shown] : cases) {
            const QByteArray line = QByteArray(name) + value;
            WriteIniFile("[Software]\n21\\back=60\n21\\background=clNavy\n21\\text=clWhite\n21\\" +
                         line + "\n");
            target = {};
            EXPECT_EQ(Load(), "") << line.constData();
            const bool odds = QByteArray(name) == "odds";
            EXPECT_EQ(target.oddsShown, odds && shown) << line.constData();
            EXPECT_EQ(target.mistakesShown, !odds && shown) << line.constData();
            EXPECT_EQ(target.back, 60) << line.constData();
        }
    }
}

// A stored game loads its own settings and leaves the table alone.
TEST_F(LoadSettingsTest, StoredSettingsAreApplied) {
    StoreValues(kPlayedTable);
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(target.back, 60);
    EXPECT_EQ(target.background, 0x800000u);
    EXPECT_EQ(target.textColor, 0x00FFFFu);
    EXPECT_EQ(StoredText("1name"), "Ann");
}

// Without "background" every setting and the whole high-score table are reset.
TEST_F(LoadSettingsTest, MissingBackgroundResetsEverything) {
    QList<NamedText> withoutBackground = kPlayedTable;
    withoutBackground.removeAt(1);
    StoreValues(withoutBackground);
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(target.back, 55);
    ExpectDefaultsStored();
}

// A colour name in any ASCII case or its number gives one colour; a bare "Navy" stops loading.
TEST_F(LoadSettingsTest, BackgroundTexts) {
    for (const char* text : {"clNavy", "clnavy", "8388608"}) {
        StoreValues({{"back", "55"}, {"background", text}, {"text", "clWhite"}});
        target = {};
        EXPECT_EQ(Load(), "") << text;
        EXPECT_EQ(target.background, 0x800000u) << text;
    }
    StoreValues({{"background", "Navy"}});
    target = {};
    EXPECT_EQ(Load(), "'Navy' is not a valid integer value");
    EXPECT_EQ(target.back, 55);
    EXPECT_FALSE(target.background);
    EXPECT_FALSE(target.textColor);
}

// A missing "back" stops loading at once with nothing between the quote marks.
TEST_F(LoadSettingsTest, MissingBackStopsLoading) {
    StoreValues({{"background", "clNavy"}, {"text", "clWhite"}});
    EXPECT_EQ(Load(), "'' is not a valid integer value");
    EXPECT_FALSE(target.back);
    EXPECT_FALSE(target.background);
    EXPECT_FALSE(target.textColor);
}

// A bad text colour is the last step's error; the earlier settings are already applied.
TEST_F(LoadSettingsTest, BadTextColourFailsLast) {
    StoreValues({{"back", "$3A"}, {"background", "clRed"}, {"text", "white"}});
    EXPECT_EQ(Load(), "'white' is not a valid integer value");
    EXPECT_EQ(target.back, 58);
    EXPECT_EQ(target.background, 0x0000FFu);
    EXPECT_FALSE(target.textColor);
}

// A config folder that cannot be made (its parent is a regular file) fails the first default.
TEST_F(LoadSettingsTest, UnwritableLocationFailsTheReset) {
    QTemporaryDir scratch;
    const QString regularFile = scratch.filePath("not-a-folder");
    QFile file(regularFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(regularFile));
    EXPECT_EQ(Load(), "Failed to set data for 'back'");
    EXPECT_FALSE(target.back);
    EXPECT_EQ(QFileInfo(regularFile).size(), 0);
}

// A reset that cannot be written leaves the old values whole, not half reset.
TEST_F(LoadSettingsTest, FailedResetChangesNothing) {
    StoreValues({{"1score", "400"}, {"1name", "Ann"}});
    const QByteArray before = ReadIniFile();
    {
        // Room for the old file but not for the old values plus the defaults.
        const FileSizeLimit limit(before.size() + 10);
        EXPECT_EQ(Load(), "Failed to set data for 'back'");
    }
    EXPECT_EQ(ReadIniFile(), before);
    EXPECT_FALSE(target.back);
}

// Garbage and binary files never crash loading and are never left worse: the file is either
// untouched or rewritten cleanly with what could be read from it before, less the settings a
// reset puts back to their defaults. Strings come back exactly; other typed values by name.
TEST_F(LoadSettingsTest, GarbageFilesLoadWhatTheyCan) {
    std::mt19937 random(21);
    QByteArray binary(4096, '\0');
    for (char& byte : binary) byte = static_cast<char>(random());
    QByteArray iniLike;
    const char alphabet[] = "[]=\\\n\r;,\"@()%abc21 ";
    for (int i = 0; i < 4096; ++i) iniLike += alphabet[random() % (sizeof alphabet - 1)];
    const QByteArray files[] = {
        binary,
        iniLike,
        QByteArray("\xff\xfe[\0S\0o\0f\0t\0w\0a\0r\0e\0]\0", 20),  // UTF-16
        "[Software]\n21\\back=5\n21\\backgr",                      // cut off mid-line
        "[Software\n21\\background=clRed\n21\\back=1\n",           // unclosed section
    };
    QStringList resetKeys;
    for (const NamedText& value : DefaultValues()) resetKeys.append("Software/21/" + value.name);

    for (const QByteArray& contents : files) {
        WriteIniFile(contents);
        const QVariantMap before = ParseIni(contents);
        target = {};
        const std::string error = Load();
        if (error.empty()) {
            EXPECT_TRUE(target.back && target.background && target.textColor);
        } else {
            EXPECT_NE(error.find("is not a valid integer value"), std::string::npos) << error;
        }
        const QByteArray after = ReadIniFile();
        if (after == contents) continue;
        QSettings::Status status = QSettings::NoError;
        const QVariantMap values = ParseIni(after, &status);
        EXPECT_EQ(status, QSettings::NoError);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (resetKeys.contains(it.key())) continue;
            const std::string key = it.key().toStdString();
            ASSERT_TRUE(values.contains(it.key())) << key;
            if (it->typeId() == QMetaType::QString) {
                EXPECT_EQ(values.value(it.key()), *it) << key;
            }
        }
    }
}

// Writes after start store colours as ColorToText gives them and the back as a number.
TEST_F(LoadSettingsTest, WriteSettingStoresTheTexts) {
    ASSERT_EQ(Load(), "");
    WriteSetting(kBackgroundValue, ColorToText(0x00FFFF));
    WriteSetting(kTextValue, ColorToText(0x030201));
    WriteSetting(kBackValue, IntToText(61));
    EXPECT_EQ(StoredText("background"), "clYellow");
    EXPECT_EQ(StoredText("text"), "0x00030201");
    EXPECT_EQ(StoredText("back"), "61");
}

// A write after start does not create a missing key; it fails with the write error.
TEST_F(LoadSettingsTest, WriteSettingNeedsTheKey) {
    try {
        WriteSetting(kBackgroundValue, "clRed");
        ADD_FAILURE() << "the write went through";
    } catch (const StoreError& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'background'");
    }
    EXPECT_FALSE(QFile::exists(IniPath()));
}

}  // namespace
}  // namespace kestrune
