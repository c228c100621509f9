#include "history/schema.h"

#include <QSqlQuery>
#include <QVariant>
#include <array>

#include "history/older_history.h"

namespace kestrune::history {
namespace {

// Version 4. Times are whole seconds since 1970-01-01 UTC; cards are one byte
// per card number, in the order dealt. A hand's points, its result and the
// player's decisions are not kept: the rules work them out from the cards.
// What is kept beside the hands is only what the statistics must not have to
// work out again over every hand: each hand adds itself to the totals, the
// mistakes, its game's counters and its blocks of a hundred and of a thousand
// hands in the transaction that writes it. (Version 3 had no blocks of a
// thousand hands.)
constexpr char kLongBlocks[] =
    "CREATE TABLE long_blocks ("
    " block INTEGER PRIMARY KEY,"
    " hands INTEGER NOT NULL, decisions INTEGER NOT NULL, best_decisions INTEGER NOT NULL,"
    " cost REAL NOT NULL)";

constexpr std::array<const char*, 11> kTables = {
    // AUTOINCREMENT: a game's id is never given again, not even after Reset
    // statistics, so that another copy of the game still playing can never
    // write into a game that is not its own.
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " player_name TEXT NOT NULL,"
    " started INTEGER NOT NULL,"
    " ended INTEGER,"  // none while the game is in play, or when its program was killed
    " start_money INTEGER NOT NULL,"
    " end_money INTEGER NOT NULL,"  // after the last hand recorded
    " finished INTEGER NOT NULL DEFAULT 0,"
    " hands INTEGER NOT NULL DEFAULT 0,"
    " decisions INTEGER NOT NULL DEFAULT 0,"
    " best_decisions INTEGER NOT NULL DEFAULT 0,"
    " cost REAL NOT NULL DEFAULT 0)",
    // The count of games and the best final money, read at once however
    // many games there are.
    "CREATE INDEX games_by_final_money ON games (finished, end_money)",

    "CREATE TABLE hands ("
    " id INTEGER PRIMARY KEY,"  // the hand's number, in order of play
    " game_id INTEGER NOT NULL,"
    " settled INTEGER NOT NULL,"
    " bet INTEGER NOT NULL,"
    " player_cards BLOB NOT NULL,"
    " computer_cards BLOB NOT NULL,"
    " money_after INTEGER NOT NULL,"
    " mistakes INTEGER NOT NULL)",  // decisions that were not the best move
    "CREATE INDEX hands_by_game ON hands (game_id)",
    "CREATE INDEX hands_with_mistakes ON hands (id) WHERE mistakes > 0",

    "CREATE TABLE totals ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " hands INTEGER NOT NULL, won INTEGER NOT NULL, lost INTEGER NOT NULL,"
    " money_won INTEGER NOT NULL, money_lost INTEGER NOT NULL,"
    " biggest_win INTEGER NOT NULL, biggest_loss INTEGER NOT NULL,"
    " streak INTEGER NOT NULL,"  // the run the last hand is in: wins above 0, losses below
    " longest_winning INTEGER NOT NULL, longest_losing INTEGER NOT NULL,"
    " decisions INTEGER NOT NULL, best_decisions INTEGER NOT NULL,"
    " expected_cost REAL NOT NULL)",
    "INSERT INTO totals VALUES (1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",

    // How often a move was taken on a total when the other move was better.
    "CREATE TABLE mistakes ("
    " move TEXT NOT NULL, points INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (move, points)) WITHOUT ROWID",

    // Hands 100 * block + 1 to 100 * block + 100, for the progress over time.
    "CREATE TABLE blocks ("
    " block INTEGER PRIMARY KEY,"
    " hands INTEGER NOT NULL, decisions INTEGER NOT NULL, best_decisions INTEGER NOT NULL,"
    " cost REAL NOT NULL)",
    // Hands 1000 * block + 1 to 1000 * block + 1000: the progress of a long
    // history, read in at most a thousand rows however long it grows.
    kLongBlocks,

    // Answers of the practice, apart from the hands played.
    "CREATE TABLE practice ("
    " id INTEGER PRIMARY KEY,"
    " answered INTEGER NOT NULL,"
    " cards BLOB NOT NULL,"
    " move INTEGER NOT NULL,"  // 0 stop, 1 draw: the move the player chose
    " right INTEGER NOT NULL)",  // 1 when it was the best move
};

std::optional<int> UserVersion(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return std::nullopt;
    return query.value(0).toInt();
}

// The version that lacks only the blocks of a thousand hands, which its
// blocks of a hundred add up to; the versions before it are rewritten.
constexpr int kVersionWithoutLongBlocks = 3;

Outcome AddLongBlocks(QSqlDatabase& db) {
    if (Outcome failed = Exec(db, QString::fromLatin1(kLongBlocks))) return failed;
    return Exec(db, QStringLiteral("INSERT INTO long_blocks SELECT block / 10, SUM(hands),"
                                   " SUM(decisions), SUM(best_decisions), SUM(cost)"
                                   " FROM blocks GROUP BY block / 10"));
}

Outcome MigrateInTransaction(QSqlDatabase& db, int version) {
    if (version == kVersionWithoutLongBlocks) {
        if (Outcome failed = AddLongBlocks(db)) return failed;
        return Exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    }
    if (version > 0) {
        if (Outcome failed = SetOlderHistoryAside(db)) return failed;
    }
    for (const char* statement : kTables) {
        if (Outcome failed = Exec(db, QString::fromLatin1(statement))) return failed;
    }
    if (version > 0) {
        if (Outcome failed = RewriteOlderHistory(db)) return failed;
    }
    if (Outcome failed =
            Exec(db, QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)))
        return failed;
    return Exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

}  // namespace

Outcome Migrate(QSqlDatabase& db) {
    if (UserVersion(db) == kSchemaVersion) return std::nullopt;
    std::optional<int> from;
    const Outcome failed = InWriteTransaction(db, [&db, &from]() -> Outcome {
        from = UserVersion(db);
        if (!from) return SqlFailure{QStringLiteral("the schema version cannot be read")};
        if (*from < 0 || *from > kSchemaVersion) {
            return SqlFailure{
                QStringLiteral("schema version %1 is not one this program knows").arg(*from)};
        }
        if (*from == kSchemaVersion) return std::nullopt;  // another program migrated it
        return MigrateInTransaction(db, *from);
    });
    // A rewritten older form's rows leave free pages behind: give them back to
    // the disk.
    if (!failed && from && *from > 0 && *from < kVersionWithoutLongBlocks)
        Exec(db, QStringLiteral("VACUUM"));
    return failed;
}

}  // namespace kestrune::history
