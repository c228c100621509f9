// Reads of the settings file that fail, and a system without /proc, tried in programs of
// their own: write_setting_helper loads the settings as the game does at start or writes one,
// record_score_helper records a score.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <string>
#include <vector>

#include "child_process.h"
#include "file_state.h"
#include "store/score_table.h"
#include "store/stored_values.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

using ReadFailureTest = StoreTest;

const QList<NamedText> kPlayedTable = {
    {"back", "60"},    {"background", "clNavy"}, {"text", "clYellow"}, {"1score", "400"},
    {"1name", "Ann"},  {"2score", "300"},        {"2name", "Bob"},     {"3score", "200"},
    {"3name", "Вася"}, {"4score", "150"},        {"4name", "Eve"},     {"5score", "120"},
    {"5name", "Joe"},  {"6score", "110"},        {"6name", "Kim"},
};

// With /proc not mounted (a chroot, some sandboxes) the store reads and writes as ever:
// loading leaves a played table alone, a setting is written, a score lands in its place.
// (Reads once went through /dev/fd and came back empty there, and loading reset the table.)
TEST_F(ReadFailureTest, StoreWorksWithoutProc) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can unmount /proc in a mount namespace";
    StoreValues(kPlayedTable);
    const QByteArray before = ReadIniFile();
    // /proc goes away in a mount namespace of the program's own, so only it is without.
    const auto runWithoutProc = [](const std::string& helper, std::vector<std::string> arguments) {
        arguments.insert(
            arguments.begin(),
            {"--mount", "--propagation", "private", "sh", "-c",
             "umount -l /proc || exit 97; test -e /proc/self && exit 98; exec \"$0\" \"$@\"",
             helper});
        return RunProgram("/usr/bin/unshare", arguments);
    };

    ProgramOutcome outcome = runWithoutProc(WRITE_SETTING_HELPER, {"load"});
    ASSERT_EQ(outcome.ending, "exit 0") << outcome.errors.constData();
    EXPECT_EQ(ReadIniFile(), before);

    outcome = runWithoutProc(WRITE_SETTING_HELPER, {"background", "clRed"});
    ASSERT_EQ(outcome.ending, "exit 0") << outcome.errors.constData();
    outcome = runWithoutProc(RECORD_SCORE_HELPER, {"250", "Лена"});
    ASSERT_EQ(outcome.ending, "exit 0") << outcome.errors.constData();

    EXPECT_EQ(StoredText("background"), "clRed");
    EXPECT_EQ(StoredText("back"), "60");
    const ScoreRows rows = ReadScoreRows().value();
    const char* const names[] = {"Ann", "Bob", "Лена", "Вася", "Eve", "Joe"};
    const char* const scores[] = {"400", "300", "250", "200", "150", "120"};
    for (int place = 0; place < kScorePlaces; ++place) {
        EXPECT_EQ(rows[place].name, QString::fromUtf8(names[place])) << place;
        EXPECT_EQ(rows[place].score, scores[place]) << place;
    }
}

// A settings file whose reads fail (EIO, as from a failing disk) is an error, never a file of
// no values: loading does not reset it and fails as the reset's write would, a write fails,
// the log gives the real cause, and the file keeps its bytes, inode and time stamp.
TEST_F(ReadFailureTest, FailingReadChangesNothingAndSaysWhy) {
    StoreValues(kPlayedTable);
    const FileState before = StateOf(IniPath());
    const std::vector<std::string> failingReads = {"LD_PRELOAD=" LOCK_SHIM,
                                                   "KESTRUNE_SHIM_EIO=" + IniPath().toStdString()};
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"load"}, "Failed to set data for 'back'"},
        {{"background", "clRed"}, "Failed to set data for 'background'"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.front());
        const ProgramOutcome outcome = RunProgram(WRITE_SETTING_HELPER, arguments, failingReads);
        EXPECT_EQ(outcome.ending, "exit 1");
        EXPECT_TRUE(outcome.errors.contains(error)) << outcome.errors.constData();
        const QString cause = "kestrune.ini cannot be read: " + qt_error_string(EIO);
        EXPECT_TRUE(outcome.errors.contains(cause.toUtf8())) << outcome.errors.constData();
        EXPECT_TRUE(StateOf(IniPath()) == before) << "the settings file changed";
    }
}

}  // namespace
}  // namespace kestrune
