#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "file_size_limit.h"
#include "history/game_recorder.h"
#include "store_log_capture.h"
#include "tests/history/history_fixture.h"
#include "tests/history/seeded_play.h"

namespace kestrune::testing {
namespace {

using history::HistoryNotice;

// One run of the game, recording into the test's history.
struct Session {
    explicit Session(std::unique_ptr<history::StoredHandHistory> made) : history(std::move(made)) {
        play.CurrentGame().SetObserver(&log);
        play.Start();
    }
    void PlayHands(int hands) {
        for (int hand = 0; hand < hands; ++hand) {
            if (play.HandsPlayed() > 0) play.DealNext();
            play.PlayHand();
        }
    }

    std::unique_ptr<history::StoredHandHistory> history;
    history::GameRecorder recorder{*history};
    HandLog log{&recorder};
    SeededPlay play{1'765'300'000, "Ann"};
};

class UnwritableTest : public HistoryTest {};

// A history that cannot be written never stops a hand: the game plays on, the
// cause goes to the log, and the player is told once that the history is not
// being kept. Once the disk has room again, the next hands are kept.
TEST_F(UnwritableTest, HandsGoOnAndThePlayerIsToldOnce) {
    struct Case {
        const char* what;
        int handsBefore;  // kept before the trouble
        std::function<std::unique_ptr<FileSizeLimit>(const QString& folder)> trouble;
        const char* cause;  // in the log
        bool clears;        // the next hands are kept once it is over
    };
    const QList<Case> cases = {
        {"a file where the folder should be", 0,
         [](const QString& folder) {
             QFile blocker(folder);
             EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
             return nullptr;
         },
         "cannot be made", false},
        {"a full disk from the start", 0,
         [](const QString&) { return std::make_unique<FileSizeLimit>(0); }, "disk", true},
        {"a full disk after some hands", 3,
         [](const QString&) { return std::make_unique<FileSizeLimit>(1); }, "disk", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        QDir(DataHome()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(DataHome()));
        notices.clear();
        Session session(MakeHistory());
        session.PlayHands(test.handsBefore);
        ASSERT_TRUE(notices.isEmpty());
        const StoreLog logged("kestrune.history");
        {
            const std::unique_ptr<FileSizeLimit> limit = test.trouble(Folder());
            session.PlayHands(5);
        }
        EXPECT_EQ(session.log.hands.size(), test.handsBefore + 5) << "every hand was played";
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::NotKept);
        EXPECT_EQ(notices[0].file, FilePath());
        EXPECT_TRUE(logged.Text().contains(FilePath())) << logged.Text().toStdString();
        EXPECT_TRUE(logged.Text().contains(test.cause)) << logged.Text().toStdString();

        session.PlayHands(2);
        EXPECT_EQ(notices.size(), 1) << "told once per run";
        if (!test.clears) continue;
        DatabaseReader db(FilePath());
        EXPECT_EQ(db.Value("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(RecordedHands(db), session.log.hands.mid(0, test.handsBefore) +
                            session.log.hands.mid(test.handsBefore + 5))
            << "the hands before and after the trouble";
    }
}

// A history in a folder the player may not write (someone else's, or on a
// read-only disk) is still read: the hands kept are shown, the new ones go
// unrecorded, and the player is told so once. Run as another user than root,
// whom no permission stops.
TEST_F(UnwritableTest, ReadOnlyHistoryIsReadAndThePlayerIsToldOnce) {
    Session({MakeHistory()}).PlayHands(3);
    ASSERT_TRUE(QFile::exists(FilePath()));
    ASSERT_FALSE(QFile::exists(FilePath() + "-wal")) << "closed whole";
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(DataHome(), readable | enterable | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(Folder(), readable | enterable));
    ASSERT_TRUE(QFile::setPermissions(FilePath(), readable));
    const auto readOnly = [this] {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            std::fprintf(stderr, "cannot become another user\n");
            std::_Exit(2);
        }
        Session session(MakeHistory());
        session.PlayHands(4);
        const auto figures = session.history->LifetimeFigures();
        const bool told = notices.size() == 1 && notices[0].kind == HistoryNotice::Kind::ReadOnly &&
                          notices[0].file == FilePath();
        const bool read = figures && figures->hands == 3;
        std::fprintf(stderr, "told %d read %d hands %lld\n", told, read,
                     figures ? static_cast<long long>(figures->hands) : -1LL);
        std::_Exit(told && read ? 0 : 1);
    };
    EXPECT_EXIT(readOnly(), ::testing::ExitedWithCode(0), "told 1 read 1 hands 3");
    QFile::setPermissions(Folder(), readable | enterable | QFile::WriteOwner);
    DatabaseReader db(FilePath());
    EXPECT_EQ(db.Value("SELECT COUNT(*) FROM hands").toInt(), 3);
}

}  // namespace
}  // namespace kestrune::testing
