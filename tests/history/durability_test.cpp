#include <signal.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <random>

#include "child_process.h"
#include "tests/history/history_fixture.h"
#include "tests/history/seeded_play.h"

namespace kestrune::testing {
namespace {

// history_player playing into this test's data folder.
class Player {
public:
    // A player that goes on at each Go() for one hand only when `step`.
    Player(const QString& dataHome, const std::string& name, std::int64_t seed, int hands,
           bool step = false) {
        ProgramSetup setup;
        setup.environment = {"XDG_DATA_HOME=" + dataHome.toStdString()};
        setup.stdinFd = go_.readEnd();
        setup.stdoutFd = played_.writeEnd();
        std::vector<std::string> arguments{name, std::to_string(seed), std::to_string(hands)};
        if (step) arguments.push_back("step");
        pid_ = StartProgram(HISTORY_PLAYER, arguments, setup);
        played_.CloseWriteEnd();
    }
    void Go() const { go_.Send(); }
    // Waits for the next hand to be written; false once the player has ended.
    bool HandWritten() const { return played_.Receive(); }
    pid_t Pid() const { return pid_; }

private:
    Pipe go_;
    Pipe played_;
    pid_t pid_ = -1;
};

// The hands a seeded game plays, as the history shows them.
QStringList HandsOf(std::int64_t seed, int hands) {
    HandLog log;
    SeededPlay play(seed, "replay");
    play.CurrentGame().SetObserver(&log);
    play.Start();
    play.PlayHands(hands);
    return log.hands;
}

QStringList RecordedHandsOf(DatabaseReader& db, const std::string& name) {
    return RecordedHands(db, QStringLiteral("game_id IN (SELECT id FROM games WHERE player_name = '%1')")
                                 .arg(QString::fromStdString(name)));
}

class DurabilityTest : public HistoryTest {};

// Games killed with SIGKILL at random instants, from the opening of a new
// history to the middle of a hand's write: the file stays sound, and every
// hand a game had reported written is there, as it was played; at most the
// hand in play when it died may be there unreported.
TEST_F(DurabilityTest, SigkillAtAnyInstantLosesNoSettledHand) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 12; ++round) {
        const std::string name = "round" + std::to_string(round);
        const std::int64_t seed = 1'765'100'000 + round;
        SCOPED_TRACE(name);
        Player player(DataHome(), name, seed, 1000);
        player.Go();
        const int waitFor = round == 0 ? 0 : static_cast<int>(random() % 12);
        int reported = 0;
        while (reported < waitFor && player.HandWritten()) ++reported;
        ::usleep(random() % 3000);
        ASSERT_EQ(::kill(player.Pid(), SIGKILL), 0);
        while (player.HandWritten()) ++reported;
        EXPECT_EQ(Ending(player.Pid()), KilledBy(SIGKILL));

        if (!QFileInfo::exists(FilePath())) {
            EXPECT_EQ(reported, 0) << "killed before the history was made";
            continue;
        }
        DatabaseReader db(FilePath());
        ASSERT_EQ(db.Value("PRAGMA integrity_check").toString(), "ok");
        if (db.Value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'hands'").toInt() == 0) {
            EXPECT_EQ(reported, 0) << "killed while the history was being made";
            continue;  // the next round makes it in the same file
        }
        const QStringList recorded = RecordedHandsOf(db, name);
        const QStringList played = HandsOf(seed, reported + 1);
        ASSERT_GE(recorded.size(), reported);
        ASSERT_LE(recorded.size(), reported + 1);
        EXPECT_EQ(recorded, played.mid(0, recorded.size()));
        if (recorded.isEmpty()) continue;
        // No program plays the game any more: it is unfinished, ended with its last hand.
        const std::optional<QList<history::GameSummary>> games = MakeHistory()->Games();
        ASSERT_TRUE(games);
        const auto killed = std::find_if(games->begin(), games->end(), [&](const auto& game) {
            return game.playerName == QString::fromStdString(name);
        });
        ASSERT_NE(killed, games->end());
        EXPECT_FALSE(killed->inPlay);
        EXPECT_FALSE(killed->finished);
        EXPECT_EQ(killed->ended.toSecsSinceEpoch(),
                  db.Value(QStringLiteral("SELECT MAX(settled) FROM hands WHERE game_id = %1")
                               .arg(killed->id))
                      .toLongLong());
    }
}

// Two games played at once into one history both keep every hand.
TEST_F(DurabilityTest, TwoGamesAtOnceBothKeepEveryHand) {
    constexpr int kHands = 40;
    Player first(DataHome(), "first", 1'765'200'001, kHands);
    Player second(DataHome(), "second", 1'765'200'002, kHands);
    first.Go();
    second.Go();
    int written = 0;
    while (first.HandWritten()) ++written;
    while (second.HandWritten()) ++written;
    EXPECT_EQ(Ending(first.Pid()), "exit 0");
    EXPECT_EQ(Ending(second.Pid()), "exit 0");
    EXPECT_EQ(written, 2 * kHands);

    DatabaseReader db(FilePath());
    EXPECT_EQ(db.Value("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(RecordedHandsOf(db, "first"), HandsOf(1'765'200'001, kHands));
    EXPECT_EQ(RecordedHandsOf(db, "second"), HandsOf(1'765'200'002, kHands));
    EXPECT_EQ(db.Value("SELECT COUNT(*) FROM games WHERE ended IS NOT NULL").toInt(),
              db.Value("SELECT COUNT(*) FROM games").toInt())
        << "each game ended, abandoned, when its program did";
}

// Reset statistics while two programs are playing: each goes on in a new
// game of its own, with an id no game has had, and neither program's hand
// ever lands in the other's game.
TEST_F(DurabilityTest, ResetBetweenTwoProgramsHandsKeepsEachInItsOwnGame) {
    constexpr std::int64_t kFirstSeed = 1'765'400'001, kSecondSeed = 1'765'400'002;
    Player first(DataHome(), "first", kFirstSeed, 3, true);
    Player second(DataHome(), "second", kSecondSeed, 2, true);
    for (int hand = 0; hand < 2; ++hand) {
        first.Go();
        ASSERT_TRUE(first.HandWritten());
    }
    second.Go();
    ASSERT_TRUE(second.HandWritten());
    qint64 highestBefore = 0;
    {
        DatabaseReader db(FilePath());
        highestBefore = db.Value("SELECT MAX(id) FROM games").toLongLong();
    }
    ASSERT_TRUE(MakeHistory()->Reset());

    second.Go();  // the first hand after the Reset makes a new game row...
    ASSERT_TRUE(second.HandWritten());
    first.Go();  // ...which must not be taken for the first program's game
    ASSERT_TRUE(first.HandWritten());
    EXPECT_FALSE(first.HandWritten());
    EXPECT_FALSE(second.HandWritten());
    EXPECT_EQ(Ending(first.Pid()), "exit 0");
    EXPECT_EQ(Ending(second.Pid()), "exit 0");

    DatabaseReader db(FilePath());
    EXPECT_EQ(RecordedHandsOf(db, "first"), HandsOf(kFirstSeed, 3).mid(2));
    EXPECT_EQ(RecordedHandsOf(db, "second"), HandsOf(kSecondSeed, 2).mid(1));
    EXPECT_EQ(db.Value("SELECT COUNT(*) FROM games").toInt(), 2);
    EXPECT_EQ(db.Value(QStringLiteral("SELECT COUNT(*) FROM games WHERE id > %1").arg(highestBefore))
                  .toInt(),
              2)
        << "no id given again";
    EXPECT_EQ(db.Value("SELECT COUNT(*) FROM hands").toInt(), 2);
}

}  // namespace
}  // namespace kestrune::testing
