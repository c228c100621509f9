#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <optional>

namespace kestrune::history {

// Why a statement failed: SQLite's words and its primary result code.
struct SqlFailure {
    QString text;
    int code = 0;
    // The file is no database, or a damaged one (SQLITE_NOTADB, SQLITE_CORRUPT,
    // or a stored value out of range): as opposed to a busy, full or read-only
    // one, which may be fine next time.
    bool FileDamaged() const;
    // SQLite found its own pages damaged: when only an index is, rebuilding
    // the indexes mends the file.
    bool MaybeMendable() const;
    // The file or its folder may not be written here (SQLITE_PERM,
    // SQLITE_READONLY, SQLITE_CANTOPEN): it may still be read.
    bool NotWritable() const;
};
using Outcome = std::optional<SqlFailure>;  // nothing when it went well

// A value read from the file that no history of ours holds (a card number
// outside 1 to 52, a count below 0): the file is damaged.
SqlFailure StoredValueDamaged(const QString& what);

// A failure, taken from the query. A damaged file is also marked on the
// query's connection, so that a read that gives only "nothing" still lets its
// owner find out why (TakeDamage).
SqlFailure FailureOf(const QSqlQuery& query);
// Marks damage found on a connection (db.driver(), query.driver()), as
// FailureOf does, and logs it.
void MarkDamage(const QSqlDriver* connection, const SqlFailure& damage);
bool DamageMarked(const QSqlDatabase& db);
// The first damage marked on `db`'s connection since the last call, if any.
Outcome TakeDamage(const QSqlDatabase& db);

// `inRange`; when false, with the damage marked on the query's connection:
// the stored `values` just read are not a history's.
bool ValuesInRange(const QSqlQuery& query, bool inRange, const char* values);

Outcome Exec(QSqlDatabase& db, const QString& statement);

// Runs `body` in a write transaction: BEGIN IMMEDIATE, so that another
// program's write waits for it (or it for them, up to the busy timeout) instead
// of failing half-way; COMMIT, or ROLLBACK when the body or the commit failed.
// A body that throws has met a value the rules refuse: the file is damaged.
Outcome InWriteTransaction(QSqlDatabase& db, const std::function<Outcome()>& body);

}  // namespace kestrune::history
