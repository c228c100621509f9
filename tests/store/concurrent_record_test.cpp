#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "store/score_table.h"
#include "store/settings_store.h"
#include "store/stored_values.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

using ConcurrentRecordTest = StoreTest;

// Whether the process has the file open, as its descriptors in /proc show.
bool HasOpen(pid_t pid, const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System)) {
        if (QFile::symLinkTarget(descriptors.filePath(name)) == target) return true;
    }
    return false;
}

// Waits until the process has the file open: true, or has ended first: false.
bool WaitUntilItOpens(pid_t pid, const QString& path) {
    while (!HasOpen(pid, path)) {
        if (::waitpid(pid, nullptr, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A recorder in another process waits while this one holds the lock, then reads the table
// afresh: the score recorded here in the meantime is not lost.
TEST_F(ConcurrentRecordTest, RecorderWaitsForTheLockAndRereads) {
    if (!QFileInfo::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc to look into the recorder";
    StoreValues(DefaultValues());
    pid_t child = -1;
    {
        SettingsStore holder;
        holder.LockForUpdate();
        child = StartRecorder({"300", "Child"});
        // The recorder opens the lock file to take the lock and cannot have it while this
        // store holds it: once the file is open there, the recorder is waiting for it.
        ASSERT_TRUE(WaitUntilItOpens(child, key_storage::LockName()))
            << "the recorder ended without waiting for the lock";
        RecordScore(200, "Parent");
    }
    EXPECT_EQ(Ending(child), "exit 0");
    const ScoreRows rows = ReadScoreRows().value();
    EXPECT_EQ(rows[0].name, "Child");
    EXPECT_EQ(rows[1].name, "Parent");
    EXPECT_EQ(rows[2].name, "Player");
    EXPECT_EQ(rows[5].score, "100");
}

// Eight games finishing at the same moment all land, in the order of their scores.
TEST_F(ConcurrentRecordTest, SimultaneousRecordsAllLand) {
    StoreValues(DefaultValues());
    Pipe start;
    std::vector<pid_t> recorders;
    for (int score = 101; score <= 108; ++score) {
        const std::string name = QStringLiteral("P%1").arg(score).toStdString();
        recorders.push_back(
            StartRecorder({std::to_string(score), name, "after-stdin"}, start.readEnd()));
    }
    start.CloseWriteEnd();  // lets them all go at once
    for (pid_t pid : recorders) EXPECT_EQ(Ending(pid), "exit 0");

    const ScoreRows rows = ReadScoreRows().value();
    for (int place = 1; place <= kScorePlaces; ++place) {
        const int score = 109 - place;
        EXPECT_EQ(rows[place - 1].score, QString::number(score)) << place;
        EXPECT_EQ(rows[place - 1].name, "P" + QString::number(score)) << place;
    }
}

}  // namespace
}  // namespace kestrune
