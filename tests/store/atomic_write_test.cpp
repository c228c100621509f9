#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "child_process.h"
#include "store/settings_loader.h"
#include "store/settings_store.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

using AtomicWriteTest = StoreTest;

ino_t Inode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A write replaces the file through a rename, never rewriting it in place: the path gets a
// new file, and a reader that had the old one open still reads it whole.
TEST_F(AtomicWriteTest, WriteReplacesTheFileByRename) {
    StoreValues({{"back", "55"}, {"1name", "Ann"}});
    const QByteArray before = ReadIniFile();
    const ino_t oldInode = Inode(IniPath());
    QFile oldFile(IniPath());
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));

    WriteSetting("1name", QString(100000, u'b'));

    EXPECT_NE(Inode(IniPath()), oldInode);
    EXPECT_EQ(oldFile.readAll(), before);
    EXPECT_GT(ReadIniFile().size(), 100000);
}

// Files of a write in progress, beside the settings file.
QStringList WorkingFiles(const QString& folder) {
    return QDir(folder).entryList({"kestrune.ini.new-*"}, QDir::Files | QDir::Hidden);
}

// A writer killed in the middle of a write leaves the old file whole; the next write
// succeeds and clears what the killed one left behind.
TEST_F(AtomicWriteTest, KilledWriterLeavesTheOldFileWhole) {
    StoreValues({{"back", "55"}, {"1name", "Ann"}});
    const QByteArray before = ReadIniFile();
    // The limit lets the writer read the small old file but kills it part-way into
    // writing the big new one.
    const pid_t writer = RunInChild([] {
        DieAtFileSize(64 * 1024);
        WriteSetting("1name", QString(1024 * 1024, u'k'));
        return 0;
    });
    ASSERT_EQ(Ending(writer), KilledBy(SIGXFSZ));
    EXPECT_EQ(ReadIniFile(), before);
    EXPECT_FALSE(WorkingFiles(SettingsFolder()).isEmpty()) << "not killed in the middle";

    WriteSetting("back", "60");
    EXPECT_EQ(StoredText("back"), "60");
    EXPECT_EQ(StoredText("1name"), "Ann");
    EXPECT_TRUE(WorkingFiles(SettingsFolder()).isEmpty());
}

}  // namespace
}  // namespace kestrune
