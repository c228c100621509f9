#include "history/hand_pages.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "history/history_log.h"
#include "history/sql.h"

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

std::vector<CardNumber> CardsOf(const QVariant& blob) {
    const QByteArray bytes = blob.toByteArray();
    return std::vector<CardNumber>(bytes.begin(), bytes.end());
}

void LogFailure(const QSqlQuery& query) {
    qCWarning(lcHistory, "The list of hands cannot be read: %s",
              qPrintable(FailureOf(query).text));
}

// The newest hand and the number of hands of `filter` up to it, read together.
std::optional<std::pair<qint64, qint64>> NewestAndCount(QSqlDatabase& db,
                                                         const HandFilter& filter) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN"))) return std::nullopt;
    std::optional<std::pair<qint64, qint64>> found;
    if (query.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM hands")) && query.next()) {
        const qint64 newest = query.value(0).toLongLong();
        const bool everyHand = !filter.mistakesOnly && filter.gameId == 0;
        // Every hand counts itself in the totals: no need to count a million rows.
        if (everyHand) {
            query.exec(QStringLiteral("SELECT hands FROM totals WHERE id = 1"));
        } else {
            query.prepare(QStringLiteral("SELECT COUNT(*) FROM hands WHERE ") + Condition(filter));
            BindFilter(query, filter, newest);
            query.exec();
        }
        if (query.isActive() && query.next()) found = std::pair(newest, query.value(0).toLongLong());
    }
    if (!found) LogFailure(query);
    query.finish();
    Exec(db, QStringLiteral("COMMIT"));
    return found;
}

}  // namespace

std::unique_ptr<SqlHandPages> SqlHandPages::Open(QSqlDatabase& db, const HandFilter& filter) {
    const auto found = NewestAndCount(db, filter);
    if (!found) return nullptr;
    return std::unique_ptr<SqlHandPages>(new SqlHandPages(db, filter, found->first, found->second));
}

SqlHandPages::SqlHandPages(QSqlDatabase& db, const HandFilter& filter, qint64 newestId,
                           qint64 count)
    : db_(db), filter_(filter), newestId_(newestId), count_(count) {}

std::optional<QList<HandRow>> SqlHandPages::Read(qint64 first, int count) {
    first = std::clamp<qint64>(first, 0, count_);
    count = int(std::min<qint64>(count, count_ - first));
    if (count <= 0) return QList<HandRow>();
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
    query.prepare(QStringLiteral("SELECT id, game_id, settled, bet, player_cards, computer_cards,"
                                 " money_after FROM hands WHERE ") +
                  Condition(filter_) + QStringLiteral(" AND id ") + beyond +
                  QStringLiteral(" ? ORDER BY id ") +
                  (downwards ? QStringLiteral("DESC") : QStringLiteral("ASC")) +
                  QStringLiteral(" LIMIT ? OFFSET ?"));
    BindFilter(query, filter_, newestId_);
    query.addBindValue(beyondId);
    query.addBindValue(count);
    query.addBindValue(offset);
    if (!query.exec()) {
        LogFailure(query);
        return std::nullopt;
    }
    QList<HandRow> rows;
    rows.reserve(count);
    while (query.next()) {
        rows.append({query.value(0).toLongLong(), query.value(1).toLongLong(),
                     QDateTime::fromSecsSinceEpoch(query.value(2).toLongLong()),
                     query.value(3).toInt(), CardsOf(query.value(4)), CardsOf(query.value(5)),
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
