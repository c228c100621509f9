// Practice and progress in the history: the progress line of a seeded game against the
// test's own model, by game while the history is short and by blocks of 100 hands after,
// and practice answers kept apart from every figure of the games.
#include <QDateTime>
#include <map>

#include "history/game_recorder.h"
#include "tests/game/chance_model.h"
#include "tests/history/history_fixture.h"
#include "tests/history/seeded_play.h"

namespace kestrune::testing {
namespace {

using history::Move;
using history::Progress;

// What the test itself makes of the hands played: for each game and each block of 100
// hands, the decisions (buttons pressed while More card was on), those the tests' own
// chances call best, and what the others cost; and the mistakes by move and total.
class Model final : public PlayObserver {
public:
    struct Tally {
        qint64 hands = 0, decisions = 0, best = 0;
        double cost = 0;
    };

    Model(PlayObserver& passOn, const SeededPlay& player) : passOn_(passOn), player_(player) {}

    void GameStarted(const GameState& state) override {
        gameStarted_ = true;
        passOn_.GameStarted(state);
    }
    void PlayerMoved(const GameState& state, PlayerMove move) override {
        passOn_.PlayerMoved(state, move);
    }
    void HandSettled(const GameState& state, const SettledHand& hand) override {
        // A game's row is written with its first hand.
        if (gameStarted_) games.emplace_back();
        gameStarted_ = false;
        Tally& block = blocks[handsKept_++ / 100];
        for (Tally* tally : {&games.back(), &block}) tally->hands += 1;
        for (const Press& press : player_.Presses()) {
            if (!press.moreCardOn) continue;
            const double stop = model::WinOnStop(press.points);
            const double draw = model::WinIfDraw(press.points);
            const double taken = press.move == PlayerMove::Draw ? draw : stop;
            const double best = std::max(stop, draw);
            const bool right = taken > best - 1e-12;
            for (Tally* tally : {&games.back(), &block}) {
                tally->decisions += 1;
                tally->best += right;
                tally->cost += right ? 0.0 : 2.0 * state.bet * (best - taken);
            }
            if (!right)
                ++mistakes[{press.move == PlayerMove::Draw ? Move::Draw : Move::Stop,
                            press.points}];
        }
        passOn_.HandSettled(state, hand);
    }

    std::vector<Tally> games;
    std::map<qint64, Tally> blocks;
    std::map<std::pair<Move, int>, qint64> mistakes;

private:
    PlayObserver& passOn_;
    const SeededPlay& player_;
    bool gameStarted_ = false;
    qint64 handsKept_ = 0;
};

void ExpectPoints(const Progress& progress, const std::vector<Model::Tally>& expected) {
    ASSERT_EQ(progress.points.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const history::ProgressPoint& point = progress.points[qsizetype(i)];
        EXPECT_EQ(point.hands, expected[i].hands);
        EXPECT_EQ(point.decisions, expected[i].decisions);
        EXPECT_EQ(point.bestDecisions, expected[i].best);
        EXPECT_NEAR(point.cost, expected[i].cost, 1e-9);
    }
}

class CoachTest : public HistoryTest {};

// A seeded player plays on through several games. With one whole block kept the line goes
// by game (games with decisions, oldest first); from three whole blocks on it goes by
// block, the block not yet whole left out. The mistakes read back are the model's.
TEST_F(CoachTest, ProgressOfASeededGameByGameThenByBlock) {
    auto history = MakeHistory();
    history::GameRecorder recorder(*history);
    SeededPlay play(1'765'000'301, "Ida");
    Model model(recorder, play);
    play.CurrentGame().SetObserver(&model);
    play.Start();
    const auto playHands = [&](int count) {
        for (int hand = 0; hand < count; ++hand) {
            if (play.HandsPlayed() > 0) play.DealNext();
            play.PlayHand();
        }
    };

    playHands(150);
    ASSERT_GE(model.games.size(), 2u) << "the seed runs out of money at least once";
    std::optional<Progress> progress = history->ProgressLine();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->by, Progress::By::Games);
    std::vector<Model::Tally> withDecisions;
    for (const Model::Tally& game : model.games) {
        if (game.decisions > 0) withDecisions.push_back(game);
    }
    ExpectPoints(*progress, withDecisions);

    playHands(200);  // 350 in all: three whole blocks and half of one
    progress = history->ProgressLine();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->by, Progress::By::Blocks);
    ASSERT_EQ(model.blocks.size(), 4u);
    EXPECT_EQ(model.blocks[3].hands, 50);
    ExpectPoints(*progress, {model.blocks[0], model.blocks[1], model.blocks[2]});
    {
        // The block of a thousand hands the 350 are in so far.
        Model::Tally sum;
        for (const auto& [number, block] : model.blocks) {
            sum.hands += block.hands;
            sum.decisions += block.decisions;
            sum.best += block.best;
            sum.cost += block.cost;
        }
        DatabaseReader db(FilePath());
        const QList<QVariantList> rows =
            db.Rows("SELECT block, hands, decisions, best_decisions, cost FROM long_blocks");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0][0].toLongLong(), 0);
        EXPECT_EQ(rows[0][1].toLongLong(), sum.hands);
        EXPECT_EQ(rows[0][2].toLongLong(), sum.decisions);
        EXPECT_EQ(rows[0][3].toLongLong(), sum.best);
        EXPECT_NEAR(rows[0][4].toDouble(), sum.cost, 1e-9);
    }

    const std::optional<QList<history::MistakeSpot>> spots = history->MistakeCounts();
    ASSERT_TRUE(spots);
    std::map<std::pair<Move, int>, qint64> read;
    for (const history::MistakeSpot& spot : *spots) read[{spot.move, spot.points}] = spot.count;
    EXPECT_EQ(read, model.mistakes);
    EXPECT_FALSE(model.mistakes.empty());
}

// Past 100,000 hands the line goes by blocks of a thousand hands, the one not yet whole
// left out; up to 100,000 it goes by blocks of a hundred.
TEST_F(CoachTest, ALongHistoryGoesByBlocksOfAThousandHands) {
    auto history = MakeHistory();
    ASSERT_TRUE(history->LifetimeFigures()) << "the history file is made";
    const auto fill = [this](int wholeBlocks) {
        DatabaseReader db(FilePath());
        db.Run("BEGIN");
        db.Run("DELETE FROM long_blocks");
        for (int block = 0; block < wholeBlocks; ++block)
            db.Run(QString("INSERT INTO long_blocks VALUES (%1, 1000, %2, %3, %4)")
                       .arg(block)
                       .arg(block % 7 + 100)
                       .arg(block % 50)
                       .arg(0.25 * (block % 5)));
        db.Run(QString("INSERT INTO long_blocks VALUES (%1, 400, 30, 20, 5.0)").arg(wholeBlocks));
        db.Run("COMMIT");
    };
    fill(100);
    std::optional<Progress> progress = history->ProgressLine();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->by, Progress::By::Games) << "100,400 hands: by its blocks of a hundred";

    fill(234);
    progress = history->ProgressLine();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->by, Progress::By::Blocks);
    std::vector<Model::Tally> expected;
    for (int block = 0; block < 234; ++block)
        expected.push_back({1000, block % 7 + 100, block % 50, 0.25 * (block % 5)});
    ExpectPoints(*progress, expected);
}

// Practice answers go to their own table: the lifetime figures, the games, the mistakes
// and the progress are the same after them, and Reset forgets them with the rest.
TEST_F(CoachTest, PracticeKeptApartFromTheGames) {
    auto history = MakeHistory();
    history::GameRecorder recorder(*history);
    SeededPlay play(1'765'000'456, "Lev");
    play.CurrentGame().SetObserver(&recorder);
    play.Start();
    play.PlayHands(5);
    const auto before = history->LifetimeFigures();
    const auto gamesBefore = history->Games();
    const auto mistakesBefore = history->MistakeCounts();
    const auto progressBefore = history->ProgressLine();
    ASSERT_TRUE(before && gamesBefore && mistakesBefore && progressBefore);
    EXPECT_EQ(history->PracticeKept()->answered, 0);

    const QDateTime answered = QDateTime::fromSecsSinceEpoch(1'765'000'500);
    const struct {
        QList<qint32> cards;
        Move move;
        bool right;
    } answers[] = {
        {{10, 5}, Move::Stop, false},
        {{10, 5}, Move::Draw, true},
        {{13, 9, 5}, Move::Stop, true},
    };
    for (const auto& a : answers)
        ASSERT_TRUE(history->RecordPractice({answered, a.cards, a.move, a.right}));

    const auto after = history->LifetimeFigures();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->hands, before->hands);
    EXPECT_EQ(after->games, before->games);
    EXPECT_EQ(after->decisions, before->decisions);
    EXPECT_EQ(after->bestDecisions, before->bestDecisions);
    EXPECT_EQ(after->expectedCost, before->expectedCost);
    EXPECT_EQ(after->moneyWon, before->moneyWon);
    EXPECT_EQ(history->Games()->size(), gamesBefore->size());
    EXPECT_EQ(history->Games()->first().hands, gamesBefore->first().hands);
    EXPECT_EQ(history->MistakeCounts()->size(), mistakesBefore->size());
    EXPECT_EQ(history->ProgressLine()->points.size(), progressBefore->points.size());
    const auto kept = history->PracticeKept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->answered, 3);
    EXPECT_EQ(kept->right, 2);

    DatabaseReader db(FilePath());
    EXPECT_EQ(db.Value("SELECT COUNT(*) FROM hands").toLongLong(), 5);
    const QList<QVariantList> rows =
        db.Rows("SELECT answered, hex(cards), move, right FROM practice ORDER BY id");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2], (QVariantList{1'765'000'500, "0D0905", 0, 1}));
    EXPECT_EQ(rows[1][2].toInt(), 1) << "a draw";

    ASSERT_TRUE(history->Reset());
    EXPECT_EQ(history->PracticeKept()->answered, 0);
}

}  // namespace
}  // namespace kestrune::testing
