#include "history/hand_pages.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "history/history_log.h"
#include "history/sql.h"
#include "history/stored_form.h"

namespace kestrune::history {
namespace {

// Rows remembered at most; beyond that the memory starts again, so that it
// stays small however far the list is scrolled.
constexpr int kMostKnownRows = 4096;

// The hands of `filter` kept up to the hand bound first.
QString Condition(const HandFilter& filter) {
    QString condition = QStringLiteral("id <= ?");
    if (filter.mistakesOnly) condition += QStringLiteral(" AND mistakes > 0");
    if (filter.gameId != 0) condition += QStringLiteral(" AND game_id = ?");
    return condition;
}

void BindFilter(QSqlQuery& query, const HandFilter& filter, qint64 newestId) {
    query.addBindValue(newestId);
    if (filter.gameId != 0) query.addBindValue(filter.gameId);
}

void LogFailure(const QSqlQuery& query) {
    qCWarning(lcHistory, "The list of hands cannot be read: %s",
              qPrintable(FailureOf(query).text));
}

// What a list is made of, read together in one transaction.
struct Extent {
    qint64 newestId = 0;  // of every hand: the list holds none newer
    qint64 count = 0;     // hands of the filter
    qint64 lowestId = 0;  // the oldest and the newest hand of the filter, when
    qint64 highestId = 0; // it is not only the hands with a mistake
};

std::optional<Extent> ExtentOf(QSqlDatabase& db, const HandFilter& filter) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN"))) return std::nullopt;
    std::optional<Extent> found;
    // Apart, so that each is one step down the table's tree.
    if (query.exec(QStringLiteral("SELECT COALESCE((SELECT MAX(id) FROM hands), 0),"
                                  " COALESCE((SELECT MIN(id) FROM hands), 0)")) &&
        query.next()) {
        Extent extent{query.value(0).toLongLong(), 0, query.value(1).toLongLong(),
                      query.value(0).toLongLong()};
        const bool everyHand = !filter.mistakesOnly && filter.gameId == 0;
        // Every hand counts itself in the totals: no need to count a million rows.
        if (everyHand) {
            query.exec(QStringLiteral("SELECT hands FROM totals WHERE id = 1"));
        } else {
            query.prepare(QStringLiteral("SELECT COUNT(*), MIN(id), MAX(id) FROM hands WHERE ") +
                          Condition(filter));
            BindFilter(query, filter, extent.newestId);
            query.exec();
        }
        if (query.isActive() && query.next()) {
            extent.count = query.value(0).toLongLong();
            if (!everyHand) {
                extent.lowestId = query.value(1).toLongLong();
                extent.highestId = query.value(2).toLongLong();
            }
            found = extent;
        }
    }
    if (found && found->count < 0) {
        MarkDamage(db.driver(), StoredValueDamaged(QStringLiteral("a count of hands below 0")));
        found.reset();
    } else if (!found) {
        LogFailure(query);
    }
    query.finish();
    if (Exec(db, QStringLiteral("COMMIT"))) Exec(db, QStringLiteral("ROLLBACK"));
    return found;
}

}  // namespace

std::unique_ptr<SqlHandPages> SqlHandPages::Open(QSqlDatabase& db, const HandFilter& filter) {
    const std::optional<Extent> extent = ExtentOf(db, filter);
    if (!extent) return nullptr;
    // Hands are numbered in order of play: a game played alone, or every
    // hand, usually holds every number from its oldest to its newest, and then
    // a row's hand is known without counting.
    const bool numberedThrough = !filter.mistakesOnly && extent->count > 0 &&
                                 extent->highestId - extent->lowestId + 1 == extent->count;
    return std::unique_ptr<SqlHandPages>(new SqlHandPages(
        db, filter, extent->newestId, extent->count, numberedThrough ? extent->highestId : 0));
}

SqlHandPages::SqlHandPages(QSqlDatabase& db, const HandFilter& filter, qint64 newestId,
                           qint64 count, qint64 throughFromId)
    : db_(db), filter_(filter), newestId_(newestId), count_(count), throughFromId_(throughFromId) {}

std::optional<QList<HandRow>> SqlHandPages::Read(qint64 first, int count) {
    first = std::clamp<qint64>(first, 0, count_);
    count = int(std::min<qint64>(count, count_ - first));
    if (count <= 0) return QList<HandRow>();
    if (throughFromId_ != 0) {
        // Row r is hand throughFromId_ - r: read down from the hand above the page.
        return Select(QStringLiteral("<"), throughFromId_ - first + 1, 0, count);
    }
    // The nearest known row above the page (the top is row -1, above the
    // newest hand) and below it (the bottom is row count_, below the oldest).
    qint64 aboveRow = -1;
    qint64 aboveId = newestId_ + 1;
    qint64 belowRow = count_;
    qint64 belowId = 0;
    const auto below = knownIds_.lowerBound(first + count);
    if (below != knownIds_.end()) std::tie(belowRow, belowId) = std::pair(below.key(), below.value());
    const auto above = knownIds_.lowerBound(first);
    if (above != knownIds_.begin()) {
        std::tie(aboveRow, aboveId) = std::pair(std::prev(above).key(), std::prev(above).value());
    }
    std::optional<QList<HandRow>> rows =
        first - aboveRow <= belowRow - (first + count)
            ? Select(QStringLiteral("<"), aboveId, first - aboveRow - 1, count)
            : Select(QStringLiteral(">"), belowId, belowRow - (first + count), count);
    // Fewer rows than asked: the history was reset meanwhile; remember none.
    if (rows && rows->size() == count) Remember(first, *rows);
    return rows;
}

std::optional<QList<HandRow>> SqlHandPages::Select(const QString& beyond, qint64 beyondId,
                                                   qint64 offset, int count) {
    const bool downwards = beyond == u'<';
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // Down the list, the newest hand to read is the one bound: given as one
    // bound, not two, since SQLite seeks by one upper bound and only filters
    // by the other, which would walk every newer hand.
    query.prepare(QStringLiteral("SELECT id, game_id, settled, bet, player_cards, computer_cards,"
                                 " money_after FROM hands WHERE ") +
                  Condition(filter_) +
                  (downwards ? QStringLiteral(" ORDER BY id DESC")
                             : QStringLiteral(" AND id > ? ORDER BY id ASC")) +
                  QStringLiteral(" LIMIT ? OFFSET ?"));
    BindFilter(query, filter_, downwards ? std::min(newestId_, beyondId - 1) : newestId_);
    if (!downwards) query.addBindValue(beyondId);
    query.addBindValue(count);
    query.addBindValue(offset);
    if (!query.exec()) {
        LogFailure(query);
        return std::nullopt;
    }
    QList<HandRow> rows;
    rows.reserve(count);
    while (query.next()) {
        const auto player = CardsOf(query.value(4));
        const auto computer = CardsOf(query.value(5));
        if (!player || !computer) {
            MarkDamage(
                db_.driver(),
                StoredValueDamaged(
                    QStringLiteral("the cards of hand %1").arg(query.value(0).toLongLong())));
            return std::nullopt;
        }
        rows.append({query.value(0).toLongLong(), query.value(1).toLongLong(),
                     TimeOf(query.value(2)), query.value(3).toInt(), *player, *computer,
                     query.value(6).toInt()});
    }
    // Read upwards, the rows come oldest first: the list is newest first.
    if (!downwards) std::reverse(rows.begin(), rows.end());
    return rows;
}

void SqlHandPages::Remember(qint64 first, const QList<HandRow>& rows) {
    if (rows.isEmpty()) return;
    if (knownIds_.size() >= kMostKnownRows) knownIds_.clear();
    knownIds_.insert(first, rows.first().id);
    knownIds_.insert(first + rows.size() - 1, rows.last().id);
}

}  // namespace kestrune::history
