// A relative XDG_CONFIG_HOME or XDG_DATA_HOME is ignored, as the XDG base
// directory rules say: the settings go to ~/.config, not below the folder the
// program was started in; an absolute one is used as it is.
#include "store/xdg_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "store/settings_store.h"
#include "store/stored_values.h"

namespace kestrune {
namespace {

// Sets HOME, the two XDG variables and the current folder for one test, and
// puts them back after it.
class XdgPathsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid() && startFolder_.isValid());
        for (const char* name : kVariables) saved_.append(qgetenv(name));
        savedFolder_ = QDir::currentPath();
        qputenv("HOME", QFile::encodeName(home_.path()));
        ASSERT_TRUE(QDir::setCurrent(startFolder_.path()));
    }
    void TearDown() override {
        for (int i = 0; i < saved_.size(); ++i) {
            if (saved_[i].isNull())
                qunsetenv(kVariables[i]);
            else
                qputenv(kVariables[i], saved_[i]);
        }
        QDir::setCurrent(savedFolder_);
    }

    static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    QTemporaryDir home_;
    QTemporaryDir startFolder_;
    QList<QByteArray> saved_;
    QString savedFolder_;
};

TEST_F(XdgPathsTest, RelativeHomesAreIgnored) {
    for (const char* relative : {"relative", "./relative", "../relative"}) {
        SCOPED_TRACE(relative);
        qputenv("XDG_CONFIG_HOME", relative);
        qputenv("XDG_DATA_HOME", relative);
        IgnoreRelativeXdgHomes();
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                  home_.filePath(".config"));
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                  home_.filePath(".local/share"));
    }
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, true));
    store.WriteStrings({{kBackValue, "56"}});
    EXPECT_TRUE(QFile::exists(home_.filePath(".config/kestrune/kestrune.ini")));
    EXPECT_TRUE(
        QDir(startFolder_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(XdgPathsTest, AbsoluteHomesAreKept) {
    const QString config = startFolder_.filePath("config");
    const QString data = startFolder_.filePath("data");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    IgnoreRelativeXdgHomes();
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), config);
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), data);
}

}  // namespace
}  // namespace kestrune
