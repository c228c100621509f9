#include <QDir>
#include <QFile>

#include "game/odds.h"
#include "history/schema.h"
#include "tests/history/history_fixture.h"

namespace kestrune::testing {
namespace {

// The schemas as the first and second versions of the history wrote them,
// kept here as they were so that a change to the program's migrations cannot
// hide a file of those versions it no longer reads.
const QStringList kVersion1Schema = {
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
};
// Version 2 added these to version 1 (its totals and mistakes are filled in
// by the test, as that version's own migration would have, forced Stops and
// all).
const QStringList kVersion2Additions = {
    "CREATE INDEX hands_by_game ON hands (game_id)",
    "CREATE INDEX decisions_by_hand ON decisions (hand_id)",
    "ALTER TABLE games ADD COLUMN hands INTEGER NOT NULL DEFAULT 0",
    "CREATE TABLE totals (id INTEGER PRIMARY KEY CHECK (id = 1),"
    " hands INTEGER NOT NULL, won INTEGER NOT NULL, lost INTEGER NOT NULL,"
    " money_won INTEGER NOT NULL, money_lost INTEGER NOT NULL,"
    " biggest_win INTEGER NOT NULL, biggest_loss INTEGER NOT NULL, streak INTEGER NOT NULL,"
    " longest_winning INTEGER NOT NULL, longest_losing INTEGER NOT NULL,"
    " decisions INTEGER NOT NULL, best_decisions INTEGER NOT NULL, expected_cost REAL NOT NULL)",
    "CREATE TABLE mistakes (move TEXT NOT NULL, points INTEGER NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY (move, points)) WITHOUT ROWID",
};

// A hand of an older file with the decisions that version wrote for it, a
// forced Stop (on 20 or more) among them, and what a player writes down of
// it: the moves that were a choice and, of those, the mistakes.
struct OlderHand {
    int game;
    const char* playerCards;
    int playerPoints;
    const char* computerCards;
    int computerPoints;
    bool won;
    int moneyAfter;
    QStringList olderDecisions;  // "move points cards"
    int choices;
    struct Mistake {
        PlayerMove move;
        int points;
        int cards;  // in hand then
    };
    QList<Mistake> mistakes;
};

// Two games of bet 10: the first finished, the second's program killed.
const QList<OlderHand> kOlderHands = {
    {1, "10,9", 19, "10,8", 18, true, 110, {"stop 19 10,9"}, 1, {}},
    {1, "10,10", 20, "10,8", 18, true, 120, {"stop 20 10,10"}, 0, {}},
    {1, "10,9,5", 24, "10,8", 18, false, 110, {"draw 19 10,9", "stop 24 10,9,5"}, 1,
     {{PlayerMove::Draw, 19, 2}}},
    {1, "13,12,11", 9, "10,8", 18, false, 100, {"draw 7 13,12", "stop 9 13,12,11"}, 2,
     {{PlayerMove::Stop, 9, 3}}},
    {1, "2,3,4,10", 19, "10,9", 19, true, 110,
     {"draw 5 2,3", "draw 9 2,3,4", "stop 19 2,3,4,10"}, 3, {}},
    {2, "10,9", 19, "10,10", 20, false, 100, {"stop 19 10,9"}, 1, {}},
};

class MigrationTest : public HistoryTest {
protected:
    // A hand the test records: 17 against 18, lost.
    static history::HandRecord LostHand(qint32 moneyAfter) {
        history::HandRecord hand;
        hand.settled = QDateTime::currentDateTimeUtc();
        hand.bet = 10;
        hand.playerCards = {10, 7};
        hand.computerCards = {10, 8};
        hand.moneyAfter = moneyAfter;
        return hand;
    }

    // An older file of `version` holding kOlderHands.
    void MakeOlderFile(int version) {
        ASSERT_TRUE(QDir().mkpath(Folder()));
        DatabaseReader older(FilePath());
        for (const QString& statement : kVersion1Schema) older.Run(statement);
        if (version == 2) {
            for (const QString& statement : kVersion2Additions) older.Run(statement);
        }
        older.Run("INSERT INTO games (id, player_name, started, ended, start_money, end_money,"
                  " finished) VALUES (1, 'Old', '2026-01-02T10:00:00.000Z',"
                  " '2026-01-02T10:30:00.000Z', 100, 110, 1)");
        older.Run("INSERT INTO games (id, player_name, started, ended, start_money, end_money,"
                  " finished) VALUES (2, 'Old', '2026-01-02T10:05:30.000Z', NULL, 110, 100, 0)");
        int handId = 0;
        int decisions = 0;
        for (const OlderHand& hand : kOlderHands) {
            ++handId;
            older.Run(QStringLiteral("INSERT INTO hands VALUES (%1, %2, '2026-01-02T10:0%1:00.000Z',"
                                     " 10, '%3', %4, '%5', %6, %7, %8)")
                          .arg(handId)
                          .arg(hand.game)
                          .arg(hand.playerCards)
                          .arg(hand.playerPoints)
                          .arg(hand.computerCards)
                          .arg(hand.computerPoints)
                          .arg(hand.won ? 1 : 0)
                          .arg(hand.moneyAfter));
            for (const QString& decision : hand.olderDecisions) {
                const QStringList parts = decision.split(' ');
                older.Run(QStringLiteral("INSERT INTO decisions VALUES (%1, %2, '%3', %4, %5, '%6',"
                                         " 'stop', 0.4, 0.4, '4/10', '4/10')")
                              .arg(++decisions)
                              .arg(handId)
                              .arg(parts[2], parts[1])
                              .arg(parts[2].count(',') + 1)
                              .arg(parts[0]));
            }
        }
        if (version == 2) {
            // What that version's totals said, forced Stops counted as best moves.
            older.Run(QStringLiteral("INSERT INTO totals VALUES (1, 6, 3, 3, 30, 30, 10, 10, -1,"
                                     " 2, 2, %1, %1, 0)")
                          .arg(decisions));
            older.Run("INSERT INTO mistakes VALUES ('stop', 24, 5)");
            older.Run("UPDATE games SET hands = (SELECT COUNT(*) FROM hands"
                      " WHERE hands.game_id = games.id)");
        }
        older.Run(QStringLiteral("PRAGMA user_version = %1").arg(version));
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
                  "blocks games games_by_final_money hands hands_by_game hands_with_mistakes"
                  " long_blocks mistakes practice"
                  " sqlite_sequence totals");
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
        ASSERT_TRUE(history->RecordHand(game, LostHand(90)));
        EXPECT_EQ(history->LifetimeFigures()->hands, 1);
        ExpectCurrentSchema();
        EXPECT_TRUE(notices.isEmpty());
    }
}

// A file of the first or second version keeps its games and hands, with their
// numbers; the forced Stops it held as decisions are gone, and the totals,
// the mistakes and the games' counters are those of the choices the player
// made. The next hands go on from them (a run of losses goes on from the
// last hand).
TEST_F(MigrationTest, OlderFileKeepsItsHandsAndLosesItsForcedStops) {
    // The test's own account of the hands, from what it wrote down.
    qint64 choices = 0, mistakes = 0;
    double cost = 0.0;
    for (const OlderHand& hand : kOlderHands) {
        choices += hand.choices;
        for (const OlderHand::Mistake& mistake : hand.mistakes) {
            ++mistakes;
            const HandOdds odds = OddsFor(mistake.points, mistake.cards);
            const Chance taken = mistake.move == PlayerMove::Draw ? odds.winIfDraw : odds.winIfStop;
            cost += 2 * 10 * (odds.winWithBestPlay.Value() - taken.Value());
        }
    }
    ASSERT_EQ(choices, 8);
    for (const int version : {1, 2}) {
        SCOPED_TRACE(QStringLiteral("version %1").arg(version).toStdString());
        QDir(Folder()).removeRecursively();
        MakeOlderFile(version);
        auto history = MakeHistory();
        const std::optional<history::Lifetime> figures = history->LifetimeFigures();
        ASSERT_TRUE(figures);
        EXPECT_EQ(figures->games, 2);
        EXPECT_EQ(figures->hands, 6);
        EXPECT_EQ(figures->won, 3);
        EXPECT_EQ(figures->moneyWon, 30);
        EXPECT_EQ(figures->longestWinningStreak, 2);
        EXPECT_EQ(figures->longestLosingStreak, 2);
        EXPECT_EQ(figures->bestFinalMoney, 110);
        EXPECT_EQ(figures->decisions, choices);
        EXPECT_EQ(figures->bestDecisions, choices - mistakes);
        EXPECT_NEAR(figures->expectedCost, cost, 1e-12);
        ASSERT_TRUE(figures->commonMistake);
        EXPECT_EQ(figures->commonMistake->count, 1) << "no forced Stop among the mistakes";
        ExpectCurrentSchema();

        const std::optional<QList<history::GameSummary>> games = history->Games();
        ASSERT_TRUE(games);
        ASSERT_EQ(games->size(), 2);
        EXPECT_EQ(games->at(1).hands, 5);
        EXPECT_EQ(games->at(1).playerName, "Old");
        EXPECT_EQ(games->at(1).started, QDateTime(QDate(2026, 1, 2), QTime(10, 0), Qt::UTC));
        EXPECT_EQ(games->at(1).ended, QDateTime(QDate(2026, 1, 2), QTime(10, 30), Qt::UTC));
        EXPECT_TRUE(games->at(1).finished);
        EXPECT_EQ(games->at(0).hands, 1);
        EXPECT_FALSE(games->at(0).inPlay) << "no program is playing it";
        EXPECT_EQ(games->at(0).ended, QDateTime(QDate(2026, 1, 2), QTime(10, 6), Qt::UTC))
            << "its program was killed: it ended with its last hand";
        EXPECT_EQ(history->MoneyOf(1), (QList<qint32>{100, 110, 120, 110, 100, 110}));
        {
            DatabaseReader db(FilePath());
            EXPECT_EQ(db.Value("SELECT group_concat(id || ':' || mistakes, ' ') FROM hands").toString(),
                      "1:0 2:0 3:1 4:1 5:0 6:0");
            EXPECT_EQ(db.Value("SELECT decisions || ' ' || best_decisions FROM games WHERE id = 1")
                          .toString(),
                      "7 5");
            // The hands rewritten fill their block of a thousand as they do their block of a hundred.
            EXPECT_EQ(db.Value("SELECT group_concat(block || ':' || hands || ' ' || decisions || ' '"
                               " || best_decisions, ' ') FROM long_blocks")
                          .toString(),
                      QStringLiteral("0:6 %1 %2").arg(choices).arg(choices - mistakes));
        }

        // The last hand of the file was lost: three more losses make a run of four.
        history::GameEntry game{2, "Old", {}, 110};
        for (const qint32 money : {90, 80, 70}) ASSERT_TRUE(history->RecordHand(game, LostHand(money)));
        EXPECT_EQ(game.id, 2) << "the hands go to the game in the file";
        const std::optional<history::Lifetime> after = history->LifetimeFigures();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->hands, 9);
        EXPECT_EQ(after->longestLosingStreak, 4);
        EXPECT_EQ(after->longestWinningStreak, 2);
        EXPECT_EQ(history->Games()->at(0).hands, 4);
        EXPECT_TRUE(notices.isEmpty());
    }
}

// A file of version 3 gains its blocks of a thousand hands, each the sum of
// its ten blocks of a hundred, and keeps everything else.
TEST_F(MigrationTest, Version3FileGainsBlocksOfAThousandHands) {
    {
        auto history = MakeHistory();
        history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
        ASSERT_TRUE(history->RecordHand(game, LostHand(90)));
    }
    {
        DatabaseReader db(FilePath());
        db.Run("DROP TABLE long_blocks");
        db.Run("DELETE FROM blocks");
        for (int block = 0; block < 25; ++block)
            db.Run(QString("INSERT INTO blocks VALUES (%1, %2, %3, %4, %5)")
                       .arg(block)
                       .arg(block < 24 ? 100 : 40)
                       .arg(block + 10)
                       .arg(block)
                       .arg(0.5 * block));
        db.Run("PRAGMA user_version = 3");
    }
    auto history = MakeHistory();
    ASSERT_TRUE(history->LifetimeFigures());
    ExpectCurrentSchema();
    DatabaseReader db(FilePath());
    // Blocks 0-9: decisions 10 + ... + 19, best 0 + ... + 9, cost half the best.
    EXPECT_EQ(db.Value("SELECT group_concat(block || ':' || hands || ' ' || decisions || ' ' ||"
                       " best_decisions || ' ' || cost, ', ') FROM long_blocks")
                  .toString(),
              "0:1000 145 45 22.5, 1:1000 245 145 72.5, 2:440 160 110 55.0");
    EXPECT_TRUE(notices.isEmpty());
}

// An older file holding a card that is no card (text that adds up to
// negative points, a number past 52) is damaged: it goes aside as it is, at
// its own version, and the hand is recorded in a new history, every time.
TEST_F(MigrationTest, OlderFileWithCardsThatAreNoCardsGoesAside) {
    for (const char* cards : {"-9,-9", "10,53", "ten,9"}) {
        for (const int version : {1, 2}) {
            SCOPED_TRACE(
                QStringLiteral("version %1, cards %2").arg(version).arg(cards).toStdString());
            QDir(Folder()).removeRecursively();
            MakeOlderFile(version);
            DatabaseReader(FilePath())
                .Run(
                    QStringLiteral("UPDATE hands SET player_cards = '%1' WHERE id = 4").arg(cards));
            notices.clear();
            auto history = MakeHistory();
            history::GameEntry game{0, "Ann", QDateTime::currentDateTimeUtc(), 100};
            EXPECT_TRUE(history->RecordHand(game, LostHand(90)));
            ASSERT_EQ(notices.size(), 1);
            EXPECT_EQ(notices[0].kind, history::HistoryNotice::Kind::MovedAside);
            EXPECT_EQ(history->LifetimeFigures()->hands, 1);
            history.reset();
            DatabaseReader aside(notices[0].movedTo);
            EXPECT_EQ(aside.Value("PRAGMA user_version").toInt(), version);
            EXPECT_EQ(aside.Value("SELECT player_cards FROM hands WHERE id = 4").toString(), cards);
        }
    }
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
    EXPECT_FALSE(history->RecordHand(game, LostHand(90)));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].kind, history::HistoryNotice::Kind::Newer);
    EXPECT_EQ(history->LifetimeFigures(), std::nullopt) << "not read either";
    EXPECT_EQ(notices.size(), 1);
    DatabaseReader db(FilePath());
    EXPECT_EQ(db.Value("PRAGMA user_version").toInt(), history::kSchemaVersion + 1);
    EXPECT_EQ(db.Value("SELECT COUNT(*) FROM sqlite_master").toInt(), 1);
}

}  // namespace
}  // namespace kestrune::testing
