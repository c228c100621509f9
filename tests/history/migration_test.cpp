#include <QDir>
#include <QFile>

#include "history/schema.h"
#include "tests/history/history_fixture.h"

namespace kestrune::testing {
namespace {

// The schema as the first version of the history wrote it, kept here as it
// was so that a change to the program's migrations cannot hide a file of that
// version it no longer reads.
const char* const kVersion1Schema[] = {
    "PRAGMA application_id = 1263752274",  // "KSTR"
    "CREATE TABLE games (id INTEGER PRIMARY KEY, player_name TEXT NOT NULL,"
    " started TEXT NOT NULL, ended TEXT, start_money INTEGER NOT NULL,"
    " end_money INTEGER NOT NULL,"
    " finished INTEGER NOT NULL DEFAULT 0 CHECK (finished IN (0, 1)))",
    "CREATE TABLE hands (id INTEGER PRIMARY KEY,"
    " game_id INTEGER NOT NULL REFERENCES games (id), settled TEXT NOT NULL,"
    " bet INTEGER NOT NULL, player_cards TEXT NOT NULL, player_points INTEGER NOT NULL,"
    " computer_cards TEXT NOT NULL, computer_points INTEGER NOT NULL,"
    " won INTEGER NOT NULL CHECK (won IN (0, 1)), money_after INTEGER NOT NULL)",
    "CREATE TABLE decisions (id INTEGER PRIMARY KEY,"
    " hand_id INTEGER NOT NULL REFERENCES hands (id), cards TEXT NOT NULL,"
    " points INTEGER NOT NULL, card_count INTEGER NOT NULL,"
    " move TEXT NOT NULL CHECK (move IN ('stop', 'draw')),"
    " best_move TEXT NOT NULL CHECK (best_move IN ('stop', 'draw')),"
    " move_win REAL NOT NULL, best_win REAL NOT NULL,"
    " move_win_exact TEXT NOT NULL, best_win_exact TEXT NOT NULL)",
    "PRAGMA user_version = 1",
};

class MigrationTest : public HistoryTest {
protected:
    // A hand the test records: 17 against 18, lost, or 19 against 18, won.
    static history::HandRecord Hand(bool won, qint32 moneyAfter) {
        history::HandRecord hand;
        hand.settled = QDateTime::currentDateTimeUtc();
        hand.bet = 10;
        hand.playerCards = won ? QList<qint32>{10, 9} : QList<qint32>{10, 7};
        hand.playerPoints = won ? 19 : 17;
        hand.computerCards = {10, 8};
        hand.computerPoints = 18;
        hand.won = won;
        hand.moneyAfter = moneyAfter;
        return hand;
    }

    // What every file looks like once the program has opened it.
    void ExpectCurrentSchema() {
        DatabaseReader db(FilePath());
        EXPECT_EQ(db.Value("PRAGMA user_version").toInt(), history::kSchemaVersion);
        EXPECT_EQ(db.Value("PRAGMA application_id").toInt(), history::kApplicationId);
        EXPECT_EQ(db.Value("PRAGMA journal_mode").toString(), "wal");
        EXPECT_EQ(db.Value("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master"
                           " ORDER BY name)")
                      .toString(),
                  "decisions decisions_by_hand games hands hands_by_game mistakes totals");
        EXPECT_EQ(db.Value("PRAGMA integrity_check").toString(), "ok");
    }
};

// A new history (no file, or an empty file as a crash at its creation leaves
// it) is made at the current version, and takes hands.
TEST_F(MigrationTest, NewOrEmptyFileBecomesTheCurrentSchema) {
    for (const bool emptyFile : {false, true}) {
        SCOPED_TRACE(emptyFile ? "an empty file" : "no file");
        QDir(Folder()).removeRecursively();
        if (emptyFile) {
            ASSERT_TRUE(QDir().mkpath(Folder()));
            QFile file(FilePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        auto history = MakeHistory();
        history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
        ASSERT_TRUE(history->RecordHand(game, Hand(true, 110)));
        EXPECT_EQ(history->LifetimeFigures()->hands, 1);
        ExpectCurrentSchema();
        EXPECT_TRUE(notices.isEmpty());
    }
}

// A file of the first version keeps its games and hands and gains the
// running totals worked out from them: the figures are right at once, and the
// next hands go on from them (a run of losses goes on from the last hand).
TEST_F(MigrationTest, VersionOneFileKeepsItsHandsAndGainsTheirTotals) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    {
        DatabaseReader v1(FilePath());
        for (const char* statement : kVersion1Schema) v1.Run(statement);
        v1.Run("INSERT INTO games VALUES (1, 'Old', '2026-01-02T10:00:00.000Z',"
               " '2026-01-02T10:30:00.000Z', 100, 120, 1)");
        v1.Run("INSERT INTO games VALUES (2, 'Old', '2026-01-03T10:00:00.000Z', NULL, 100, 70, 0)");
        // Won, won, lost, lost, lost, won, then lost in the second game.
        const int won[] = {1, 1, 0, 0, 0, 1, 0};
        for (int hand = 0; hand < 7; ++hand) {
            v1.Run(QStringLiteral("INSERT INTO hands VALUES (%1, %2, '2026-01-02T10:0%1:00.000Z',"
                                  " 10, '10,9', 19, '10,8', 18, %3, 100)")
                       .arg(hand + 1)
                       .arg(hand < 6 ? 1 : 2)
                       .arg(won[hand]));
        }
        v1.Run("INSERT INTO decisions VALUES (1, 3, '10,7', 17, 2, 'stop', 'draw', 0.4, 0.41,"
               " '4/10', '41/100')");
    }
    auto history = MakeHistory();
    const std::optional<history::Lifetime> figures = history->LifetimeFigures();
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->games, 2);
    EXPECT_EQ(figures->hands, 7);
    EXPECT_EQ(figures->won, 3);
    EXPECT_EQ(figures->longestWinningStreak, 2);
    EXPECT_EQ(figures->longestLosingStreak, 3);
    EXPECT_EQ(figures->bestFinalMoney, 120);
    EXPECT_EQ(figures->decisions, 1);
    EXPECT_NEAR(figures->expectedCost, 2 * 10 * 0.01, 1e-12);
    ExpectCurrentSchema();

    ASSERT_TRUE(figures->commonMistake);
    EXPECT_EQ(figures->commonMistake->move, history::Move::Stop);
    EXPECT_EQ(figures->commonMistake->lowTotal, 17);
    EXPECT_EQ(figures->commonMistake->count, 1);
    const std::optional<QList<history::GameSummary>> games = history->Games();
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 2);
    EXPECT_EQ(games->at(0).hands, 1);
    EXPECT_EQ(games->at(1).hands, 6);
    EXPECT_EQ(games->at(1).playerName, "Old");
    EXPECT_EQ(history->MoneyOf(1)->size(), 7);

    // The last hand of the file was lost: three more losses make a run of four.
    history::GameEntry game{2, "Old", {}, 100};
    for (const qint32 money : {60, 50, 40}) ASSERT_TRUE(history->RecordHand(game, Hand(false, money)));
    EXPECT_EQ(game.id, 2) << "the hands go to the game in the file";
    const std::optional<history::Lifetime> after = history->LifetimeFigures();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->hands, 10);
    EXPECT_EQ(after->longestLosingStreak, 4);
    EXPECT_EQ(after->longestWinningStreak, 2);
    EXPECT_EQ(history->Games()->at(0).hands, 4);
    DatabaseReader db(FilePath());
    EXPECT_EQ(db.Value("SELECT end_money FROM games WHERE id = 2").toInt(), 40);
    EXPECT_TRUE(notices.isEmpty());
}

// A file written by a newer Kestrune is left as it is: the hand goes
// unrecorded and the player is told.
TEST_F(MigrationTest, NewerFileIsLeftAlone) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    {
        DatabaseReader newer(FilePath());
        newer.Run("PRAGMA application_id = 1263752274");
        newer.Run("CREATE TABLE future (x)");
        newer.Run(QStringLiteral("PRAGMA user_version = %1").arg(history::kSchemaVersion + 1));
    }
    auto history = MakeHistory();
    history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
    EXPECT_FALSE(history->RecordHand(game, Hand(true, 110)));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].kind, history::HistoryNotice::Kind::NotKept);
    DatabaseReader db(FilePath());
    EXPECT_EQ(db.Value("PRAGMA user_version").toInt(), history::kSchemaVersion + 1);
    EXPECT_EQ(db.Value("SELECT COUNT(*) FROM sqlite_master").toInt(), 1);
}

}  // namespace
}  // namespace kestrune::testing
