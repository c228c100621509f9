#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QVariant>
#include <memory>

#include "history/hand_review.h"

namespace kestrune::history {

// The hands of a filter read from an open history, newest first, a page at a
// time. Only the hands kept when it was made are listed (ids up to the newest
// then). When the filter holds every hand number from its oldest to its
// newest (every hand, or a game played alone), a row's hand is known at once.
// Otherwise each read starts from the nearest row whose hand is known, the
// top, the bottom or the edge of a page read before, and counts on from there
// by index: a jump to the oldest hand costs no more than a look at the newest.
class SqlHandPages final : public HandPages {
public:
    // Nothing when the history cannot be read. `db` outlives the pages.
    static std::unique_ptr<SqlHandPages> Open(QSqlDatabase& db, const HandFilter& filter);

    qint64 Count() const override { return count_; }
    std::optional<QList<HandRow>> Read(qint64 first, int count) override;

private:
    SqlHandPages(QSqlDatabase& db, const HandFilter& filter, qint64 newestId, qint64 count,
                 qint64 throughFromId);
    // `count` rows past the hand `beyondId`, skipping `offset`: going down
    // the list (older hands, `beyond` "<") or up it (newer, ">"); newest first.
    std::optional<QList<HandRow>> Select(const QString& beyond, qint64 beyondId, qint64 offset,
                                         int count);
    void Remember(qint64 first, const QList<HandRow>& rows);

    QSqlDatabase& db_;
    HandFilter filter_;
    qint64 newestId_;
    qint64 count_;
    qint64 throughFromId_;  // the top row's hand when every number down from it is listed; else 0
    QMap<qint64, qint64> knownIds_;  // row -> hand id, at the edges of pages read
};

}  // namespace kestrune::history
