#include "store/update_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include "child_process.h"
#include "store/errors.h"
#include "store/score_table.h"
#include "store/settings_loader.h"
#include "store/settings_store.h"
#include "store/stored_values.h"
#include "store_fixture.h"
#include "store_log_capture.h"

namespace kestrune {
namespace {

class UpdateLockTest : public StoreTest {
protected:
    static QString LockFile() { return key_storage::LockName(); }

    // Whether the lock could be had this moment, without waiting. No lock file is no lock.
    static bool LockIsFree() {
        const int fd = ::open(QFile::encodeName(LockFile()).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return errno == ENOENT;
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);  // lets go of it again
        return free;
    }

    // A child that takes the lock, says so, and keeps it until it is killed.
    static pid_t StartHolder() {
        Pipe locked;
        const pid_t holder = RunInChild([&locked] {
            const UpdateLock lock;
            if (!lock.held()) return 1;
            locked.Send();
            for (;;) ::pause();
        });
        locked.CloseWriteEnd();
        EXPECT_TRUE(locked.Receive()) << "the holder did not get the lock";
        return holder;
    }

    // The message of the write's error, or "" when it went through.
    static std::string WriteError(const QString& name, const QString& text) {
        SettingsStore store;  // as WriteSetting writes
        store.OpenKey(kSettingsKeyPath, false);
        return WriteError(store, name, text);
    }
    static std::string WriteError(SettingsStore& store, const QString& name, const QString& text) {
        try {
            store.WriteString(name, text);
        } catch (const StoreError& error) {
            return error.what();
        }
        return "";
    }
};

// A writer killed while it holds the lock lets go of it: the next write goes through at once.
TEST_F(UpdateLockTest, KilledHolderLetsGo) {
    StoreValues({{"back", "55"}});
    const pid_t holder = StartHolder();
    EXPECT_FALSE(LockIsFree());

    ::kill(holder, SIGKILL);
    EXPECT_EQ(Ending(holder), KilledBy(SIGKILL));
    EXPECT_TRUE(LockIsFree());
    EXPECT_EQ(WriteError("back", "60"), "");
    EXPECT_EQ(StoredText("back"), "60");
}

// A holder that hangs holds a writer up for the wait's bound only: then the write fails and
// says so, and the window is not frozen for good.
TEST_F(UpdateLockTest, HungHolderFailsTheWriteAfterABoundedWait) {
    using namespace std::chrono_literals;
    StoreValues({{"back", "55"}});
    const pid_t holder = StartHolder();

    const auto bound = 400ms;
    SettingsStore store;
    const StoreLog log;
    const auto start = std::chrono::steady_clock::now();
    store.LockForUpdate(bound);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(log.Text().toStdString(), "another copy of the game held the lock for over 400 ms\n");
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, false));
    EXPECT_EQ(WriteError(store, "back", "60"), "Failed to set data for 'back'");
    EXPECT_GE(waited, bound);
    // Well short of the usual bound of 5 s, and long enough for a busy machine to wake the
    // waiter from its last pause.
    EXPECT_LT(waited, bound + 1500ms);
    EXPECT_EQ(StoredText("back"), "55");
    ::kill(holder, SIGKILL);
    EXPECT_EQ(Ending(holder), KilledBy(SIGKILL));
}

// Writers killed at random moments of their writes, holding the lock or about to, never
// leave it taken: each next write goes through at once.
TEST_F(UpdateLockTest, WritersKilledAtRandomMomentsLeaveTheLockFree) {
    StoreValues({{"back", "55"}});
    std::mt19937 random(10);  // the same moments on every run, as far as the machine allows
    std::uniform_int_distribution<int> microseconds(0, 20000);
    for (int round = 0; round < 30; ++round) {
        Pipe started;
        const pid_t writer = RunInChild([&started]() -> int {
            started.Send();
            for (int count = 0;; ++count) WriteSetting("back", QString::number(count));
        });
        started.CloseWriteEnd();
        ASSERT_TRUE(started.Receive()) << round;
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(writer, SIGKILL);
        ASSERT_EQ(Ending(writer), KilledBy(SIGKILL)) << round;

        EXPECT_TRUE(LockIsFree()) << round;
        EXPECT_EQ(WriteError("text", QString::number(round)), "") << round;
        EXPECT_EQ(StoredText("text"), QString::number(round)) << round;
    }
}

// A recorder that dies at a fixed point of its update, lock held, does not hold up the next
// one. It dies at its first byte written (under QLockFile that left an empty lock file), inside
// the copy of the settings it reads, or inside the new settings file.
TEST_F(UpdateLockTest, RecorderDyingMidUpdateLeavesTheLockFree) {
    StoreValues(DefaultValues());
    const QString longName(64 * 1024, u'n');
    const rlim_t limits[] = {0, 100, 16 * 1024};
    int nextScore = 200;
    for (const rlim_t limit : limits) {
        const pid_t recorder = RunInChild([&] {
            DieAtFileSize(limit);
            RecordScore(500, longName);
            return 0;
        });
        ASSERT_EQ(Ending(recorder), KilledBy(SIGXFSZ)) << limit;
        EXPECT_TRUE(LockIsFree()) << limit;
        EXPECT_NO_THROW(RecordScore(nextScore++, "Next")) << limit;
    }
    const ScoreRows rows = ReadScoreRows().value();
    EXPECT_EQ(rows[0].score, "202");
    EXPECT_EQ(rows[1].score, "201");
    EXPECT_EQ(rows[2].score, "200");
    EXPECT_EQ(rows[3].score, "100");
}

// A lock file left behind, whatever it holds, holds no writer up; the write leaves it as
// it was (removing it would race with a writer that has it open).
TEST_F(UpdateLockTest, LeftoverLockFileDoesNotBlock) {
    StoreValues({{"back", "55"}});
    const QByteArray leftovers[] = {
        QByteArray(),  // a writer killed between creating the file and filling it
        // What QLockFile wrote, naming this live process on this machine.
        QByteArray::number(::getpid()) + "\nstore_tests\n" + QSysInfo::machineHostName().toUtf8() +
            "\n",
        QByteArray("\xff\xfe\x00garbage\n\x01", 12),
    };
    int round = 0;
    for (const QByteArray& leftover : leftovers) {
        QFile file(LockFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(leftover), leftover.size());
        file.close();

        const QString text = QString::number(++round);
        EXPECT_EQ(WriteError("back", text), "") << round;
        EXPECT_EQ(StoredText("back"), text) << round;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << round;
        EXPECT_EQ(file.readAll(), leftover) << round;
    }
}

// A lock file that cannot be opened (a file where its folder should be, or a link into a
// missing folder) means no lock, and the write fails instead of going ahead unguarded.
TEST_F(UpdateLockTest, UnreachableLockFileFailsTheWrite) {
    StoreValues({{"back", "55"}});
    QFile::remove(LockFile());
    ASSERT_TRUE(QFile::link(ConfigHome() + "/missing/kestrune.lock", LockFile()));
    EXPECT_FALSE(UpdateLock().held());
    EXPECT_EQ(WriteError("back", "60"), "Failed to set data for 'back'");
    EXPECT_EQ(StoredText("back"), "55");

    ASSERT_TRUE(QDir(SettingsFolder()).removeRecursively());
    QFile blocker(SettingsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(UpdateLock().held());
}

}  // namespace
}  // namespace kestrune
