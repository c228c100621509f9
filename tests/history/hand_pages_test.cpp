// The list of hands over a large history: its counts under each filter, and
// rows read in any order (the top, the oldest, jumps both ways) are the hands
// the test put there, newest first; a hand kept after the list was made stays
// out of it.
#include <QRandomGenerator>

#include "history/hand_review.h"
#include "tests/history/history_fixture.h"

namespace kestrune::testing {
namespace {

constexpr qint64 kHands = 200'000;
constexpr qint64 kMistakeEvery = 7;  // every 7th hand has a mistake

// Two copies of the game play at once, two games of 1,000 hands each in
// every 2,000 hands: the odd hands go to one, the even ones to the other.
constexpr qint64 GameOf(qint64 hand) { return (hand - 1) / 2'000 * 2 + 1 + hand % 2; }

class HandPagesTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        history_ = MakeHistory();
        ASSERT_TRUE(history_->LifetimeFigures()) << "the history file is made";
        DatabaseReader db(FilePath());
        db.Run("BEGIN");
        db.Run(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                       " INSERT INTO games (id, player_name, started, start_money, end_money, hands)"
                       " SELECT i, 'Ann', 1765000000 + i, 100, 100, 1000 FROM n")
                   .arg(GameOf(kHands)));
        db.Run(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                       " INSERT INTO hands (id, game_id, settled, bet, player_cards,"
                       " computer_cards, money_after, mistakes)"
                       " SELECT i, (i - 1) / 2000 * 2 + 1 + i % 2, 1765000000 + i * 60, 1 + i % 100,"
                       " X'0A05', X'2430', 100, i % %2 = 0 FROM n")
                   .arg(kHands)
                   .arg(kMistakeEvery));
        db.Run(QString("UPDATE totals SET hands = %1").arg(kHands));
        db.Run("COMMIT");
    }

    std::unique_ptr<history::StoredHandHistory> history_;
};

struct Case {
    const char* name;
    history::HandFilter filter;
    qint64 count;
    // The id of the hand at a row of the list.
    std::function<qint64(qint64 row)> idAt;
};

// One game's hands, newest first, found by going through every hand.
std::vector<qint64> HandsOfGame(qint64 game, bool mistakesOnly) {
    std::vector<qint64> hands;
    for (qint64 hand = kHands; hand >= 1; --hand) {
        if (GameOf(hand) == game && (!mistakesOnly || hand % kMistakeEvery == 0))
            hands.push_back(hand);
    }
    return hands;
}

TEST_F(HandPagesTest, RowsInAnyOrderAreTheHandsNewestFirst) {
    const qint64 mistakes = kHands / kMistakeEvery;
    const qint64 game = 42;
    const std::vector<qint64> gameHands = HandsOfGame(game, false);
    const std::vector<qint64> gameMistakes = HandsOfGame(game, true);
    const std::vector<Case> cases{
        {"every hand", {false, 0}, kHands, [](qint64 row) { return kHands - row; }},
        {"with a mistake", {true, 0}, mistakes,
         [mistakes](qint64 row) { return kMistakeEvery * (mistakes - row); }},
        {"one game, its hands between the other's", {false, game}, qint64(gameHands.size()),
         [&gameHands](qint64 row) { return gameHands[row]; }},
        {"one game's mistakes", {true, game}, qint64(gameMistakes.size()),
         [&gameMistakes](qint64 row) { return gameMistakes[row]; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::unique_ptr<history::HandPages> pages = history_->Hands(test.filter);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->Count(), test.count);
        // The top, the oldest, then jumps down and up the list, some next to
        // rows already read and some far from them, and past the end.
        std::vector<qint64> firsts{0, test.count - 5, test.count / 2, 64, 3, test.count - 70,
                                   test.count / 3 + 1, test.count / 2 - 64, test.count - 1};
        for (int jump = 0; jump < 30; ++jump)
            firsts.push_back(QRandomGenerator::global()->bounded(test.count));
        for (const qint64 first : firsts) {
            const std::optional<QList<history::HandRow>> rows = pages->Read(first, 64);
            ASSERT_TRUE(rows);
            ASSERT_EQ(rows->size(), std::min<qint64>(64, test.count - first)) << first;
            for (int row = 0; row < rows->size(); ++row) {
                const history::HandRow& hand = rows->at(row);
                ASSERT_EQ(hand.id, test.idAt(first + row)) << "row " << first + row;
                EXPECT_EQ(hand.gameId, GameOf(hand.id));
                EXPECT_EQ(hand.settled.toSecsSinceEpoch(), 1765000000 + hand.id * 60);
                EXPECT_EQ(hand.bet, 1 + hand.id % 100);
                EXPECT_EQ(hand.playerCards, (std::vector<CardNumber>{10, 5}));
                EXPECT_EQ(hand.computerCards, (std::vector<CardNumber>{36, 48}));
            }
        }
        EXPECT_EQ(pages->Read(test.count, 64)->size(), 0) << "nothing past the end";
    }
}

// Hands kept after the list was made (by another copy of the game) stay out
// of it, so that its rows do not shift; the next list has them.
TEST_F(HandPagesTest, ListKeepsTheHandsOfItsMaking) {
    std::unique_ptr<history::HandPages> pages = history_->Hands({});
    ASSERT_TRUE(pages);
    {
        DatabaseReader db(FilePath());
        db.Run(QString("INSERT INTO hands (id, game_id, settled, bet, player_cards, computer_cards,"
                       " money_after, mistakes) VALUES (%1, 1, 1, 1, X'01', X'02', 1, 0)")
                   .arg(kHands + 1));
        db.Run("UPDATE totals SET hands = hands + 1");
    }
    EXPECT_EQ(pages->Count(), kHands);
    EXPECT_EQ(pages->Read(0, 1)->at(0).id, kHands);
    EXPECT_EQ(pages->Read(kHands - 1, 1)->at(0).id, 1);
    EXPECT_EQ(history_->Hands({})->Read(0, 1)->at(0).id, kHands + 1);
}

}  // namespace
}  // namespace kestrune::testing
