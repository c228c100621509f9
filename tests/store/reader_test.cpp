#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "child_process.h"
#include "file_state.h"
#include "store/score_table.h"
#include "store/settings_store.h"
#include "store/stored_values.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

using ReaderTest = StoreTest;

// Readers killed at random moments of their reads leave no copy of the settings (player names
// and all) behind, in the temporary folder or beside the file; and reading never writes, locks
// or replaces the settings file.
TEST_F(ReaderTest, KilledReadersLeaveNothingBehind) {
    StoreValues(DefaultValues());
    StoreValues({{"1name", "Ann"}, {"2name", "Вася"}});
    const FileState before = StateOf(IniPath());
    const QStringList folderBefore = Entries(SettingsFolder());
    const QString tempFolder = qEnvironmentVariable("TMPDIR");
    ASSERT_TRUE(Entries(tempFolder).isEmpty());

    std::mt19937 random(19);  // the same moments on every run, as far as the machine allows
    std::uniform_int_distribution<int> microseconds(0, 3000);
    const int readers = 100;
    for (int round = 0; round < readers; ++round) {
        Pipe started;
        const pid_t reader = RunInChild([&started]() -> int {
            started.Send();
            for (;;) ReadScoreRows();
        });
        started.CloseWriteEnd();
        ASSERT_TRUE(started.Receive()) << round;
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(reader, SIGKILL);
        ASSERT_EQ(Ending(reader), KilledBy(SIGKILL)) << round;
    }
    EXPECT_EQ(Entries(tempFolder).size(), 0) << "copies left by " << readers << " killed readers";
    EXPECT_EQ(Entries(SettingsFolder()), folderBefore);
    EXPECT_TRUE(StateOf(IniPath()) == before) << "a read changed the settings file";
}

// A read gives what is in the file now, also when the file before had the same size and time
// stamp and was read a moment ago (QSettings keeps what it parsed by file name for the whole
// process, and takes a file of the same name, size and time stamp to be unchanged).
TEST_F(ReaderTest, EachReadSeesTheFileAsItIsNow) {
    WriteIniFile("[Software]\n21\\back=00\n");
    const timespec stamp = StateOf(IniPath()).modified;
    const timespec times[2] = {stamp, stamp};
    for (int round = 0; round < 100; ++round) {
        const QString text = QStringLiteral("%1").arg(round % 2 == 0 ? 55 : 60);
        WriteIniFile("[Software]\n21\\back=" + text.toUtf8() + "\n");
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(IniPath()).constData(), times, 0), 0);
        ASSERT_EQ(StoredText("back").toStdString(), text.toStdString()) << round;
    }
}

}  // namespace
}  // namespace kestrune
