#include <QDateTime>
#include <algorithm>
#include <map>

#include "game/odds.h"
#include "history/game_recorder.h"
#include "history/lifetime_query.h"
#include "tests/history/history_fixture.h"
#include "tests/history/seeded_play.h"

namespace kestrune::testing {
namespace {

using history::Move;

// The figures worked out by the test itself from what the player did: each
// hand's result and bet, and each button pressed while More card was on, a
// move the player could choose, judged by the odds.
class Accountant final : public PlayObserver {
public:
    Accountant(PlayObserver& passOn, const SeededPlay& player) : passOn_(passOn), player_(player) {}

    void GameStarted(const GameState& state) override { passOn_.GameStarted(state); }
    void PlayerMoved(const GameState& state, PlayerMove move) override {
        passOn_.PlayerMoved(state, move);
    }
    void HandSettled(const GameState& state, const SettledHand& hand) override {
        const bool won = hand.result == HandResult::Win;
        ++hands;
        (won ? this->won : lost) += 1;
        (won ? moneyWon : moneyLost) += state.bet;
        (won ? biggestWin : biggestLoss) = std::max(won ? biggestWin : biggestLoss, state.bet);
        run_ = (won == (run_ > 0) && run_ != 0) ? run_ + (won ? 1 : -1) : (won ? 1 : -1);
        longestWinning = std::max(longestWinning, run_);
        longestLosing = std::max(longestLosing, -run_);
        for (const Press& press : player_.Presses()) {
            if (!press.moreCardOn) {
                ++forcedStops;
                continue;
            }
            ++decisions;
            const HandOdds odds = OddsFor(press.points, press.cards);
            const Chance taken = press.move == PlayerMove::Draw ? odds.winIfDraw : odds.winIfStop;
            if (taken == odds.winWithBestPlay) {
                ++bestDecisions;
            } else {
                cost += 2.0 * state.bet * (odds.winWithBestPlay.Value() - taken.Value());
                ++mistakes[{press.move == PlayerMove::Draw ? Move::Draw : Move::Stop, press.points}];
                if (press.move == PlayerMove::Draw && press.points == 19) ++drewOnNineteen;
            }
        }
        passOn_.HandSettled(state, hand);
    }

    qint64 hands = 0, won = 0, lost = 0, moneyWon = 0, moneyLost = 0;
    qint32 biggestWin = 0, biggestLoss = 0, longestWinning = 0, longestLosing = 0;
    qint64 decisions = 0, bestDecisions = 0, forcedStops = 0, drewOnNineteen = 0;
    double cost = 0.0;
    std::map<std::pair<Move, int>, int> mistakes;

private:
    PlayObserver& passOn_;
    const SeededPlay& player_;
    int run_ = 0;
};

class SeededGameTest : public HistoryTest {};

// A seeded game of 60 hands, finished, then a second game of 12 left
// unfinished: the history holds every hand as it was played, and the figures
// are those the test works out from the hands and the odds.
TEST_F(SeededGameTest, HistoryAndFiguresMatchTheHandsPlayed) {
    auto history = MakeHistory();
    auto recorder = std::make_unique<history::GameRecorder>(*history);
    SeededPlay play(1'765'000'126, "Mila");
    Accountant accountant(*recorder, play);
    HandLog log(&accountant);
    play.CurrentGame().SetObserver(&log);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    play.Start();
    QList<qint32> firstGameMoney = {100};
    for (int hand = 0; hand < 60; ++hand) {
        if (hand > 0) play.DealNext();
        play.PlayHand();
        firstGameMoney.append(play.CurrentGame().State().score);
    }
    ASSERT_EQ(log.games, 1) << "the seed keeps the money above 0";
    const qint32 finalMoney = play.CurrentGame().State().score;
    recorder->FinishGame();
    play.CurrentGame().NewGame();
    play.PlayHands(12);
    const qint32 secondMoney = play.CurrentGame().State().score;
    // The game this program plays is the one in play, and the one alone.
    const std::optional<QList<history::GameSummary>> playing = history->Games();
    ASSERT_TRUE(playing);
    ASSERT_EQ(playing->size(), 2);
    EXPECT_TRUE(playing->at(0).inPlay);
    EXPECT_FALSE(playing->at(0).ended.isValid());
    EXPECT_FALSE(playing->at(1).inPlay);
    recorder.reset();  // the program ends with the second game in play: abandoned

    DatabaseReader db(FilePath());
    EXPECT_EQ(RecordedHands(db), log.hands);
    // Each hand adds itself to its game and its block of a hundred hands.
    EXPECT_EQ(db.Value("SELECT SUM(decisions) || ' ' || SUM(best_decisions) FROM games").toString(),
              QStringLiteral("%1 %2").arg(accountant.decisions).arg(accountant.bestDecisions));
    EXPECT_EQ(db.Value("SELECT SUM(hands) || ' ' || SUM(decisions) FROM blocks").toString(),
              QStringLiteral("72 %1").arg(accountant.decisions));
    EXPECT_NEAR(db.Value("SELECT SUM(cost) FROM games").toDouble(), accountant.cost, 1e-9);
    EXPECT_EQ(db.Value("SELECT SUM(mistakes) FROM hands").toLongLong(),
              accountant.decisions - accountant.bestDecisions);

    const std::optional<QList<history::GameSummary>> games = history->Games();
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 2);
    const history::GameSummary& second = games->at(0);
    const history::GameSummary& first = games->at(1);
    EXPECT_EQ(first.playerName, "Mila");
    EXPECT_EQ(first.hands, 60);
    EXPECT_EQ(first.startMoney, 100);
    EXPECT_EQ(first.endMoney, finalMoney);
    EXPECT_TRUE(first.finished);
    EXPECT_GE(first.started, before);
    EXPECT_GE(first.ended, first.started);
    EXPECT_EQ(second.hands, 12);
    EXPECT_EQ(second.endMoney, secondMoney);
    EXPECT_FALSE(second.finished);
    EXPECT_TRUE(second.ended.isValid()) << "abandoned when the recorder went";
    EXPECT_FALSE(second.inPlay);
    EXPECT_EQ(history->MoneyOf(first.id), firstGameMoney);

    const std::optional<history::Lifetime> figures = history->LifetimeFigures();
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->games, 2);
    EXPECT_EQ(figures->hands, 72);
    EXPECT_EQ(figures->won, accountant.won);
    EXPECT_EQ(figures->lost, accountant.lost);
    EXPECT_EQ(figures->moneyWon, accountant.moneyWon);
    EXPECT_EQ(figures->moneyLost, accountant.moneyLost);
    EXPECT_EQ(figures->biggestWin, accountant.biggestWin);
    EXPECT_EQ(figures->biggestLoss, accountant.biggestLoss);
    EXPECT_EQ(figures->bestFinalMoney, finalMoney) << "only the finished game counts";
    EXPECT_EQ(figures->longestWinningStreak, accountant.longestWinning);
    EXPECT_EQ(figures->longestLosingStreak, accountant.longestLosing);
    EXPECT_EQ(figures->decisions, accountant.decisions);
    EXPECT_EQ(figures->bestDecisions, accountant.bestDecisions);
    EXPECT_NEAR(figures->expectedCost, accountant.cost, 1e-9);
    // The seed and the way of play give both kinds of decision, a draw on 19
    // among the mistakes, and Stops pressed with More card off.
    EXPECT_GT(accountant.forcedStops, 0);
    EXPECT_GT(accountant.drewOnNineteen, 0);
    EXPECT_GT(accountant.bestDecisions, 0);
    EXPECT_LT(accountant.bestDecisions, accountant.decisions);
    EXPECT_GT(accountant.cost, 0.0);

    ASSERT_TRUE(figures->commonMistake);
    const history::CommonMistake& mistake = *figures->commonMistake;
    int inRange = 0;
    for (const auto& [key, count] : accountant.mistakes) {
        EXPECT_LE(count, mistake.count);
        if (key.first == mistake.move && key.second >= mistake.lowTotal &&
            key.second <= mistake.highTotal)
            inRange += count;
    }
    EXPECT_EQ(inRange, mistake.count);
}

// Reset statistics forgets every game and hand; the game in play goes on
// being recorded, as a game that starts with the money it has.
TEST_F(SeededGameTest, ResetForgetsEverythingAndRecordingGoesOn) {
    auto history = MakeHistory();
    history::GameRecorder recorder(*history);
    SeededPlay play(1'765'000'456, "Lev");
    play.CurrentGame().SetObserver(&recorder);
    play.Start();
    play.PlayHands(3);
    const qint32 moneyAtReset = play.CurrentGame().State().score;
    ASSERT_EQ(history->LifetimeFigures()->hands, 3);
    ASSERT_TRUE(history->Reset());
    const std::optional<history::Lifetime> empty = history->LifetimeFigures();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->games, 0);
    EXPECT_EQ(empty->hands, 0);
    EXPECT_EQ(empty->decisions, 0);
    EXPECT_FALSE(empty->commonMistake);
    EXPECT_TRUE(history->Games()->isEmpty());

    QList<qint32> money = {moneyAtReset};
    for (int hand = 0; hand < 2; ++hand) {
        play.DealNext();
        play.PlayHand();
        money.append(play.CurrentGame().State().score);
    }
    const std::optional<QList<history::GameSummary>> games = history->Games();
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 1);
    EXPECT_EQ(games->at(0).hands, 2);
    EXPECT_EQ(history->MoneyOf(games->at(0).id), money);
    EXPECT_EQ(history->LifetimeFigures()->hands, 2);
}

// The most common mistake is the run of neighbouring totals on which one move
// was taken wrongly most often.
TEST(MostCommonMistake, PicksTheRunWithTheMostMistakes) {
    using history::CommonMistake;
    using history::MistakeCount;
    struct Case {
        const char* what;
        QList<MistakeCount> mistakes;
        std::optional<CommonMistake> expected;
    };
    const QList<Case> cases = {
        {"no mistakes", {}, std::nullopt},
        {"one total", {{Move::Stop, 15, 4}}, CommonMistake{Move::Stop, 15, 15, 4}},
        {"neighbouring totals join, in any order",
         {{Move::Stop, 17, 2}, {Move::Stop, 14, 5}, {Move::Stop, 16, 1}, {Move::Stop, 15, 3}},
         CommonMistake{Move::Stop, 14, 17, 11}},
        {"a gap splits the run",
         {{Move::Stop, 12, 3}, {Move::Stop, 13, 3}, {Move::Stop, 16, 4}, {Move::Stop, 17, 1}},
         CommonMistake{Move::Stop, 12, 13, 6}},
        {"the moves are counted apart",
         {{Move::Stop, 17, 3}, {Move::Draw, 18, 4}, {Move::Draw, 19, 1}},
         CommonMistake{Move::Draw, 18, 19, 5}},
        {"a tie goes to the higher totals",
         {{Move::Stop, 10, 2}, {Move::Stop, 16, 2}},
         CommonMistake{Move::Stop, 16, 16, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::optional<CommonMistake> found = history::MostCommonMistake(test.mistakes);
        ASSERT_EQ(found.has_value(), test.expected.has_value());
        if (!found) continue;
        EXPECT_EQ(found->move, test.expected->move);
        EXPECT_EQ(found->lowTotal, test.expected->lowTotal);
        EXPECT_EQ(found->highTotal, test.expected->highTotal);
        EXPECT_EQ(found->count, test.expected->count);
    }
}

}  // namespace
}  // namespace kestrune::testing
