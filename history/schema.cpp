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

// Version 2: what the statistics need to answer without reading every row in
// order. Each hand carries the run of wins (positive) or losses (negative) it
// ends, worked out here for the hands already kept; a game's hands are found
// by index for its money line and hand count.
constexpr std::array<const char*, 4> kVersion2 = {
    "ALTER TABLE hands ADD COLUMN streak INTEGER NOT NULL DEFAULT 0",

    "WITH ordered AS ("
    "  SELECT id, won, ROW_NUMBER() OVER (ORDER BY id)"
    "                  - ROW_NUMBER() OVER (PARTITION BY won ORDER BY id) AS run"
    "  FROM hands),"
    " runs AS ("
    "  SELECT id, won, ROW_NUMBER() OVER (PARTITION BY won, run ORDER BY id) AS length"
    "  FROM ordered)"
    " UPDATE hands SET streak = CASE WHEN runs.won = 1 THEN runs.length ELSE -runs.length END"
    " FROM runs WHERE runs.id = hands.id",

    "CREATE INDEX hands_by_game ON hands (game_id)",
    "CREATE INDEX decisions_by_hand ON decisions (hand_id)",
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
