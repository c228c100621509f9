#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <optional>

namespace kestrune::history {

// Why a statement failed: SQLite's words and its primary result code.
struct SqlFailure {
    QString text;
    int code = 0;
    // The file is no database, or a damaged one (SQLITE_NOTADB, SQLITE_CORRUPT):
    // as opposed to a busy, full or read-only one, which may be fine next time.
    bool FileDamaged() const;
};
using Outcome = std::optional<SqlFailure>;  // nothing when it went well

SqlFailure FailureOf(const QSqlQuery& query);
Outcome Exec(QSqlDatabase& db, const QString& statement);

// Runs `body` in a write transaction: BEGIN IMMEDIATE, so that another
// program's write waits for it (or it for them, up to the busy timeout) instead
// of failing half-way; COMMIT, or ROLLBACK when the body or the commit failed.
Outcome InWriteTransaction(QSqlDatabase& db, const std::function<Outcome()>& body);

}  // namespace kestrune::history
