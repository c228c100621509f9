#include <signal.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStringList>
#include <random>

#include "child_process.h"
#include "tests/history/history_fixture.h"
#include "tests/history/seeded_play.h"

namespace kestrune::testing {
namespace {

// history_player playing into this test's data folder.
class Player {
public:
    Player(const QString& dataHome, const std::string& name, std::int64_t seed, int hands) {
        ProgramSetup setup;
        setup.environment = {"XDG_DATA_HOME=" + dataHome.toStdString()};
        setup.stdinFd = go_.readEnd();
        setup.stdoutFd = played_.writeEnd();
        pid_ = StartProgram(HISTORY_PLAYER, {name, std::to_string(seed), std::to_string(hands)},
                            setup);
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
    for (int hand = 0; hand < hands; ++hand) {
        if (hand > 0) play.DealNext();
        play.PlayHand();
    }
    return log.hands;
}

QStringList RecordedHandsOf(DatabaseReader& db, const std::string& name) {
    QStringList hands;
    for (const QVariantList& row : db.Rows(HandRowsQuery(QStringLiteral(
             "game_id IN (SELECT id FROM games WHERE player_name = '%1')")
                                                      .arg(QString::fromStdString(name)))))
        hands.append(row[0].toString());
    return hands;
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

}  // namespace
}  // namespace kestrune::testing
