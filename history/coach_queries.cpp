// What practice and the progress line keep in the history and read from it.
#include <QSqlQuery>
#include <QVariant>

#include "history/history_log.h"
#include "history/lifetime_query.h"
#include "history/stored_hand_history.h"

namespace kestrune::history {
namespace {

// Progress goes by blocks of 100 hands once there are this many whole ones;
// before that a block is most of the history, and each game says more.
constexpr int kFewestBlocks = 3;
constexpr int kHandsInBlock = 100;
// Past a hundred whole blocks of a thousand hands (more than a thousand of a
// hundred) it goes by blocks of a thousand, so that the line is read in at
// most a thousand rows up to a million hands and more.
constexpr int kMostShortBlocks = 1000;
constexpr int kHandsInLongBlock = 1000;

constexpr char kMistakeSpots[] = "SELECT move, points, count FROM mistakes";
constexpr char kPracticeKept[] = "SELECT COUNT(*), COALESCE(SUM(right), 0) FROM practice";
constexpr char kWholeBlocks[] =
    "SELECT hands, decisions, best_decisions, cost FROM %1 WHERE hands = ? ORDER BY block";
constexpr char kWholeLongBlockCount[] = "SELECT COUNT(*) FROM long_blocks WHERE hands = ?";
constexpr char kGamesWithDecisions[] =
    "SELECT hands, decisions, best_decisions, cost FROM games WHERE decisions > 0 ORDER BY id";

QByteArray CardBytes(const QList<qint32>& cards) {
    QByteArray bytes;
    for (qint32 card : cards) bytes.append(char(card));
    return bytes;
}

// Runs a read; a failure is logged and gives false.
bool Read(QSqlQuery& query, const char* what) {
    if (query.exec()) return true;
    qCWarning(lcHistory, "The %s cannot be read: %s", what, qPrintable(FailureOf(query).text));
    return false;
}

std::optional<QList<ProgressPoint>> ProgressPoints(QSqlQuery& query) {
    QList<ProgressPoint> points;
    while (query.next()) {
        const ProgressPoint point{query.value(0).toLongLong(), query.value(1).toLongLong(),
                                  query.value(2).toLongLong(), query.value(3).toDouble()};
        if (!ValuesInRange(query,
                           point.hands >= 0 && point.bestDecisions >= 0 &&
                               point.bestDecisions <= point.decisions && point.cost >= 0,
                           "blocks of hands"))
            return std::nullopt;
        points.append(point);
    }
    return points;
}

}  // namespace

std::optional<QList<MistakeSpot>> StoredHandHistory::MistakeCounts() {
    return Reading<std::optional<QList<MistakeSpot>>>(
        [this]() -> std::optional<QList<MistakeSpot>> {
            QSqlQuery query(file_.Database());
            query.prepare(QLatin1String(kMistakeSpots));
            if (!Read(query, "mistakes")) return std::nullopt;
            QList<MistakeSpot> spots;
            while (query.next()) {
                const Move move =
                    query.value(0).toString() == QLatin1String("draw") ? Move::Draw : Move::Stop;
                const qint64 points = query.value(1).toLongLong();
                const qint64 count = query.value(2).toLongLong();
                if (!ValuesInRange(query, IsMistakeSpot(points, count), "mistakes"))
                    return std::nullopt;
                spots.append({move, int(points), count});
            }
            return spots;
        });
}

bool StoredHandHistory::RecordPractice(const PracticeAnswer& answer) {
    return Write("A practice answer cannot be kept:", [&](HandWriter&) -> Outcome {
        QSqlQuery insert(file_.Database());
        insert.prepare(QStringLiteral(
            "INSERT INTO practice (answered, cards, move, right) VALUES (?, ?, ?, ?)"));
        insert.addBindValue(answer.answered.toSecsSinceEpoch());
        insert.addBindValue(CardBytes(answer.cards));
        insert.addBindValue(answer.move == Move::Draw ? 1 : 0);
        insert.addBindValue(answer.right ? 1 : 0);
        if (!insert.exec()) return FailureOf(insert);
        return std::nullopt;
    });
}

std::optional<PracticeFigures> StoredHandHistory::PracticeKept() {
    return Reading<std::optional<PracticeFigures>>([this]() -> std::optional<PracticeFigures> {
        QSqlQuery query(file_.Database());
        query.prepare(QLatin1String(kPracticeKept));
        if (!Read(query, "practice answers") || !query.next()) return std::nullopt;
        const PracticeFigures figures{query.value(0).toLongLong(), query.value(1).toLongLong()};
        if (!ValuesInRange(query, figures.right >= 0 && figures.right <= figures.answered,
                           "practice answers"))
            return std::nullopt;
        return figures;
    });
}

std::optional<Progress> StoredHandHistory::ProgressLine() {
    return Reading<std::optional<Progress>>([this]() -> std::optional<Progress> {
        QSqlQuery longBlocks(file_.Database());
        longBlocks.prepare(QLatin1String(kWholeLongBlockCount));
        longBlocks.addBindValue(kHandsInLongBlock);
        if (!Read(longBlocks, "blocks of hands") || !longBlocks.next()) return std::nullopt;
        const bool longHistory =
            longBlocks.value(0).toLongLong() * kHandsInLongBlock > kMostShortBlocks * kHandsInBlock;
        QSqlQuery blocks(file_.Database());
        // Read once, row after row, which a scrollable query would also copy
        // into a cache of its own.
        blocks.setForwardOnly(true);
        blocks.prepare(QString::fromLatin1(kWholeBlocks)
                           .arg(QLatin1String(longHistory ? "long_blocks" : "blocks")));
        blocks.addBindValue(longHistory ? kHandsInLongBlock : kHandsInBlock);
        if (!Read(blocks, "blocks of hands")) return std::nullopt;
        std::optional<QList<ProgressPoint>> blockPoints = ProgressPoints(blocks);
        if (!blockPoints) return std::nullopt;
        if (blockPoints->size() >= kFewestBlocks)
            return Progress{Progress::By::Blocks, *blockPoints};
        QSqlQuery games(file_.Database());
        games.setForwardOnly(true);
        games.prepare(QLatin1String(kGamesWithDecisions));
        if (!Read(games, "games")) return std::nullopt;
        std::optional<QList<ProgressPoint>> gamePoints = ProgressPoints(games);
        if (!gamePoints) return std::nullopt;
        return Progress{Progress::By::Games, *gamePoints};
    });
}

}  // namespace kestrune::history
