#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "store/key_storage.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

// Writes through write_setting_helper with lock_shim preloaded, so that locking behaves as on
// file systems a test cannot mount (NFS, one without locks).
class FileSystemLockTest : public StoreTest {
protected:
    static ProgramOutcome WriteWithShim(const std::string& flockMode, bool readOnlyLockFile,
                                        const std::string& name, const std::string& text) {
        std::vector<std::string> environment = {"LD_PRELOAD=" LOCK_SHIM,
                                                "KESTRUNE_SHIM_FLOCK=" + flockMode};
        if (readOnlyLockFile) {
            environment.push_back("KESTRUNE_SHIM_READ_ONLY=" +
                                  key_storage::LockName().toStdString());
        }
        return RunProgram(WRITE_SETTING_HELPER, {name, text}, environment);
    }
};

// The lock file is opened for writing, as an exclusive lock needs on NFS; where it cannot be
// (a read-only lock file) it is opened for reading, which serves where flock is flock. A file
// system without locks is written unguarded rather than never.
TEST_F(FileSystemLockTest, WritesGoThroughWhereverTheLockCanBeHad) {
    struct Case {
        std::string flock;  // how flock behaves; "" as it does here
        bool readOnlyLockFile;
    };
    const Case cases[] = {
        {"nfs", false},
        {"ENOLCK", false},
        {"EOPNOTSUPP", false},
        {"", true},
    };
    int round = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE("flock " + each.flock +
                     (each.readOnlyLockFile ? ", read-only lock file" : ""));
        StoreValues({{"back", "55"}});
        const std::string text = std::to_string(60 + ++round);
        const ProgramOutcome result =
            WriteWithShim(each.flock, each.readOnlyLockFile, "back", text);
        EXPECT_EQ(result.ending, "exit 0") << result.errors.constData();
        EXPECT_EQ(StoredText("back").toStdString(), text);
    }
}

// On NFS a lock file that can only be read cannot be locked: the write fails with the usual
// message, and the log says why. (This also shows the shim is in place.)
TEST_F(FileSystemLockTest, UnlockableLockFileFailsTheWriteAndSaysWhy) {
    StoreValues({{"back", "55"}});
    const ProgramOutcome result = WriteWithShim("nfs", true, "back", "60");
    EXPECT_EQ(result.ending, "exit 1");
    EXPECT_TRUE(result.errors.contains("Failed to set data for 'back'"))
        << result.errors.constData();
    EXPECT_TRUE(result.errors.contains("kestrune.store: ")) << result.errors.constData();
    EXPECT_TRUE(result.errors.contains(qPrintable(qt_error_string(EBADF))))
        << result.errors.constData();
    EXPECT_EQ(StoredText("back"), "55");
}

}  // namespace
}  // namespace kestrune
