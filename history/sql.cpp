#include "history/sql.h"

#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <stdexcept>

#include "history/history_log.h"

namespace kestrune::history {
namespace {

constexpr int kSqlitePermission = 3;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteCannotOpen = 14;
constexpr int kSqliteNotADatabase = 26;
// Not SQLite's: a value of ours out of range.
constexpr int kStoredValueOutOfRange = 1011;

// Damage found on each connection (by its driver, which each query of the
// connection shares) and not taken yet.
struct DamageMarks {
    QMutex mutex;
    QHash<const QSqlDriver*, SqlFailure> marks;
};

DamageMarks& Marks() {
    static DamageMarks marks;
    return marks;
}

void Mark(const QSqlDriver* driver, const SqlFailure& damage) {
    if (driver == nullptr || !damage.FileDamaged()) return;
    DamageMarks& all = Marks();
    const QMutexLocker lock(&all.mutex);
    if (!all.marks.contains(driver)) all.marks.insert(driver, damage);
}

}  // namespace

bool SqlFailure::FileDamaged() const {
    return code == kSqliteCorrupt || code == kSqliteNotADatabase || code == kStoredValueOutOfRange;
}

bool SqlFailure::MaybeMendable() const { return code == kSqliteCorrupt; }

bool SqlFailure::NotWritable() const {
    return code == kSqlitePermission || code == kSqliteReadOnly || code == kSqliteCannotOpen;
}

SqlFailure StoredValueDamaged(const QString& what) {
    return {QStringLiteral("a stored value out of range: ") + what, kStoredValueOutOfRange};
}

SqlFailure FailureOf(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    // Extended result codes carry the primary one in their low byte.
    SqlFailure failure{
        error.text() + QStringLiteral(" [") + query.lastQuery().simplified().left(50) + u']',
        error.nativeErrorCode().toInt() & 0xFF};
    Mark(query.driver(), failure);
    return failure;
}

void MarkDamage(const QSqlDriver* connection, const SqlFailure& damage) {
    qCWarning(lcHistory, "The history is damaged: %s", qPrintable(damage.text));
    Mark(connection, damage);
}

bool DamageMarked(const QSqlDatabase& db) {
    DamageMarks& all = Marks();
    const QMutexLocker lock(&all.mutex);
    return all.marks.contains(db.driver());
}

Outcome TakeDamage(const QSqlDatabase& db) {
    DamageMarks& all = Marks();
    const QMutexLocker lock(&all.mutex);
    const auto found = all.marks.constFind(db.driver());
    if (found == all.marks.cend()) return std::nullopt;
    const SqlFailure damage = *found;
    all.marks.erase(found);
    return damage;
}

bool ValuesInRange(const QSqlQuery& query, bool inRange, const char* values) {
    if (!inRange) {
        MarkDamage(query.driver(),
                   StoredValueDamaged(QStringLiteral("the ") + QLatin1String(values)));
    }
    return inRange;
}

Outcome Exec(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) return FailureOf(query);
    return std::nullopt;
}

Outcome InWriteTransaction(QSqlDatabase& db, const std::function<Outcome()>& body) {
    if (Outcome failed = Exec(db, QStringLiteral("BEGIN IMMEDIATE"))) return failed;
    Outcome failed;
    try {
        failed = body();
    } catch (const std::logic_error& refused) {  // the rules refused a stored value
        failed = StoredValueDamaged(QString::fromLocal8Bit(refused.what()));
    } catch (...) {
        failed = SqlFailure{QStringLiteral("the write failed on an exception")};
    }
    if (!failed) failed = Exec(db, QStringLiteral("COMMIT"));
    // A failed COMMIT can leave the transaction open (a busy reader in the way).
    if (failed) Exec(db, QStringLiteral("ROLLBACK"));
    return failed;
}

}  // namespace kestrune::history
