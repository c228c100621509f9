#include "history/schema.h"

#include <QSqlQuery>
#include <QVariant>
#include <array>
#include <span>

namespace kestrune::history {
namespace {

// Version 1: games, their hands and the decisions taken in each hand. Times
// are UTC in ISO 8601; cards are card numbers, "9,18,2"; a chance is kept as a
// number for the sums and as its exact fraction.
constexpr std::array<const char*, 3> kVersion1 = {
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " player_name TEXT NOT NULL,"
    " started TEXT NOT NULL,"
    " ended TEXT,"  // none while the game is in play
    " start_money INTEGER NOT NULL,"
    " end_money INTEGER NOT NULL,"  // after the last hand recorded
    " finished INTEGER NOT NULL DEFAULT 0 CHECK (finished IN (0, 1)))",

    "CREATE TABLE hands ("
    " id INTEGER PRIMARY KEY,"
    " game_id INTEGER NOT NULL REFERENCES games (id),"
    " settled TEXT NOT NULL,"
    " bet INTEGER NOT NULL,"
    " player_cards TEXT NOT NULL,"
    " player_points INTEGER NOT NULL,"
    " computer_cards TEXT NOT NULL,"
    " computer_points INTEGER NOT NULL,"
    " won INTEGER NOT NULL CHECK (won IN (0, 1)),"  // a tie is a win
    " money_after INTEGER NOT NULL)",

    "CREATE TABLE decisions ("
    " id INTEGER PRIMARY KEY,"
    " hand_id INTEGER NOT NULL REFERENCES hands (id),"
    " cards TEXT NOT NULL,"
    " points INTEGER NOT NULL,"
    " card_count INTEGER NOT NULL,"
    " move TEXT NOT NULL CHECK (move IN ('stop', 'draw')),"
    " best_move TEXT NOT NULL CHECK (best_move IN ('stop', 'draw')),"
    " move_win REAL NOT NULL,"
    " best_win REAL NOT NULL,"
    " move_win_exact TEXT NOT NULL,"
    " best_win_exact TEXT NOT NULL)",
};

// Version 2: what the statistics read without going through every hand, so
// that they answer at once however long the history. Each hand adds itself
// to the running totals (one row) and its mistakes to their counts, and to
// its game's hand count; here they are worked out for the hands already kept.
// A game's hands and a hand's decisions are found by index.
constexpr std::array<const char*, 8> kVersion2 = {
    "CREATE INDEX hands_by_game ON hands (game_id)",
    "CREATE INDEX decisions_by_hand ON decisions (hand_id)",

    "ALTER TABLE games ADD COLUMN hands INTEGER NOT NULL DEFAULT 0",
    "UPDATE games SET hands = (SELECT COUNT(*) FROM hands WHERE hands.game_id = games.id)",

    "CREATE TABLE totals ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " hands INTEGER NOT NULL, won INTEGER NOT NULL, lost INTEGER NOT NULL,"
    " money_won INTEGER NOT NULL, money_lost INTEGER NOT NULL,"
    " biggest_win INTEGER NOT NULL, biggest_loss INTEGER NOT NULL,"
    " streak INTEGER NOT NULL,"  // the run the last hand is in: wins above 0, losses below
    " longest_winning INTEGER NOT NULL, longest_losing INTEGER NOT NULL,"
    " decisions INTEGER NOT NULL, best_decisions INTEGER NOT NULL,"
    " expected_cost REAL NOT NULL)",

    // Runs of wins and losses: hands in order, numbered apart by result; a
    // run is where the two numberings keep the same distance.
    "INSERT INTO totals"
    " WITH ordered AS ("
    "   SELECT id, won, ROW_NUMBER() OVER (ORDER BY id)"
    "                   - ROW_NUMBER() OVER (PARTITION BY won ORDER BY id) AS run"
    "   FROM hands),"
    "  runs AS (SELECT won, COUNT(*) AS length, MAX(id) AS last FROM ordered GROUP BY won, run),"
    "  judged AS (SELECT h.bet, d.move_win_exact = d.best_win_exact AS best,"
    "             d.best_win - d.move_win AS lost_chance"
    "             FROM decisions d JOIN hands h ON h.id = d.hand_id)"
    " SELECT 1, COUNT(*), TOTAL(won), TOTAL(1 - won),"
    "  TOTAL(CASE WHEN won = 1 THEN bet END), TOTAL(CASE WHEN won = 0 THEN bet END),"
    "  COALESCE(MAX(CASE WHEN won = 1 THEN bet END), 0),"
    "  COALESCE(MAX(CASE WHEN won = 0 THEN bet END), 0),"
    "  COALESCE((SELECT CASE won WHEN 1 THEN length ELSE -length END FROM runs"
    "            ORDER BY last DESC LIMIT 1), 0),"
    "  COALESCE((SELECT MAX(length) FROM runs WHERE won = 1), 0),"
    "  COALESCE((SELECT MAX(length) FROM runs WHERE won = 0), 0),"
    "  (SELECT COUNT(*) FROM judged), (SELECT TOTAL(best) FROM judged),"
    "  (SELECT TOTAL(CASE WHEN NOT best THEN 2.0 * bet * lost_chance END) FROM judged)"
    " FROM hands",

    "CREATE TABLE mistakes ("
    " move TEXT NOT NULL, points INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (move, points)) WITHOUT ROWID",
    "INSERT INTO mistakes SELECT move, points, COUNT(*) FROM decisions"
    " WHERE move_win_exact <> best_win_exact GROUP BY move, points",
};

// The statements that take version N - 1 to version N, at index N - 1.
constexpr std::array<std::span<const char* const>, kSchemaVersion> kSteps = {
    std::span<const char* const>(kVersion1), std::span<const char* const>(kVersion2)};

std::optional<int> UserVersion(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return std::nullopt;
    return query.value(0).toInt();
}

Outcome MigrateInTransaction(QSqlDatabase& db) {
    const std::optional<int> version = UserVersion(db);
    if (!version) return SqlFailure{QStringLiteral("the schema version cannot be read")};
    if (*version < 0 || *version > kSchemaVersion) {
        return SqlFailure{
            QStringLiteral("schema version %1 is not one this program knows").arg(*version)};
    }
    for (int step = *version; step < kSchemaVersion; ++step) {
        for (const char* statement : kSteps[step]) {
            if (Outcome failed = Exec(db, QString::fromLatin1(statement))) return failed;
        }
    }
    if (Outcome failed =
            Exec(db, QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)))
        return failed;
    return Exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

}  // namespace

Outcome Migrate(QSqlDatabase& db) {
    if (UserVersion(db) == kSchemaVersion) return std::nullopt;
    return InWriteTransaction(db, [&db] { return MigrateInTransaction(db); });
}

}  // namespace kestrune::history
