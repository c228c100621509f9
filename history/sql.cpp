#include "history/sql.h"

#include <QSqlError>

namespace kestrune::history {
namespace {

constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

}  // namespace

bool SqlFailure::FileDamaged() const {
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

SqlFailure FailureOf(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    // Extended result codes carry the primary one in their low byte.
    return {error.text() + QStringLiteral(" [") + query.lastQuery().simplified().left(50) + u']',
            error.nativeErrorCode().toInt() & 0xFF};
}

Outcome Exec(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) return FailureOf(query);
    return std::nullopt;
}

Outcome InWriteTransaction(QSqlDatabase& db, const std::function<Outcome()>& body) {
    if (Outcome failed = Exec(db, QStringLiteral("BEGIN IMMEDIATE"))) return failed;
    Outcome failed = body();
    if (!failed) failed = Exec(db, QStringLiteral("COMMIT"));
    // A failed COMMIT can leave the transaction open (a busy reader in the way).
    if (failed) Exec(db, QStringLiteral("ROLLBACK"));
    return failed;
}

}  // namespace kestrune::history
