// The settings are the player's alone: the folder the game makes for them is
// 0700, the files in it 0600 whatever the umask, and the lock file is never
// opened through a link someone put in its place.
#include "store/private_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "store/key_storage.h"
#include "store/update_lock.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

// The permission bits of a file or folder, -1 when it is not there.
int Mode(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}

class PrivateFilesTest : public StoreTest {};

TEST_F(PrivateFilesTest, NewSettingsAreThePlayersAlone) {
    const mode_t savedMask = ::umask(0);  // the most open: nothing taken away
    StoreValues({{"back", "55"}});
    ::umask(savedMask);
    EXPECT_EQ(Mode(SettingsFolder()), 0700);
    EXPECT_EQ(Mode(IniPath()), 0600);
    EXPECT_EQ(Mode(key_storage::LockName()), 0600);
}

TEST_F(PrivateFilesTest, MissingFoldersAreMadePrivateAllTheWayDown) {
    const QString deep = ConfigHome() + "/a/b/c";
    ASSERT_TRUE(MakePrivateFolder(deep));
    for (const QString& folder : {ConfigHome() + "/a", ConfigHome() + "/a/b", deep})
        EXPECT_EQ(Mode(folder), 0700) << folder.toStdString();
    EXPECT_TRUE(MakePrivateFolder(deep)) << "there already";
    QFile file(ConfigHome() + "/a/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(MakePrivateFolder(file.fileName())) << "a file, not a folder";
}

// A link in the lock file's place, to a file of someone else's or to one not
// there yet: the lock is not had, the write fails, and nothing is made or
// changed at the other end.
TEST_F(PrivateFilesTest, LockFileIsNeverOpenedThroughALink) {
    StoreValues({{"back", "55"}});
    const QString lock = key_storage::LockName();
    const QString existing = ConfigHome() + "/someone-elses";
    {
        QFile other(existing);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("theirs");
    }
    for (const QString& target : {existing, ConfigHome() + "/not-there"}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(lock);
        ASSERT_TRUE(QFile::link(target, lock));
        EXPECT_FALSE(UpdateLock().held());
        EXPECT_EQ(StoredText("back"), "55");
    }
    EXPECT_FALSE(QFile::exists(ConfigHome() + "/not-there"));
    QFile other(existing);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "theirs");
}

}  // namespace
}  // namespace kestrune
