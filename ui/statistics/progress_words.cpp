#include "ui/statistics/progress_words.h"

#include <QStringList>

#include "ui/number_texts.h"
#include "ui/statistics/statistics_texts.h"

namespace kestrune {

namespace {

constexpr double kTrendMargin = 0.02;  // two points of percentage

double ShareOf(const history::ProgressPoint& point) {
    return point.decisions > 0 ? double(point.bestDecisions) / double(point.decisions) : 0.0;
}

}  // namespace

ProgressSummary ProgressSummary::Of(const history::Progress& progress) {
    const QList<history::ProgressPoint>& points = progress.points;
    ProgressSummary summary;
    summary.firstShare = ShareOf(points.first());
    summary.lastShare = ShareOf(points.last());
    summary.firstCost = points.first().cost;
    summary.lastCost = points.last().cost;
    summary.bestShare = -1;
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    const int n = int(points.size());
    for (int i = 0; i < n; ++i) {
        const double share = ShareOf(points[i]);
        if (share > summary.bestShare) {
            summary.bestShare = share;
            summary.bestPoint = i + 1;
        }
        sumX += i;
        sumY += share;
        sumXY += i * share;
        sumXX += double(i) * i;
    }
    const double spread = n * sumXX - sumX * sumX;
    const double slope = spread > 0 ? (n * sumXY - sumX * sumY) / spread : 0.0;
    const double rise = slope * (n - 1);
    if (rise >= kTrendMargin)
        summary.trend = Trend::Better;
    else if (rise <= -kTrendMargin)
        summary.trend = Trend::Worse;
    return summary;
}

QString ProgressWords::Of(const history::Progress& progress) {
    if (progress.points.isEmpty()) return StatisticsTexts::NoDecisions();
    const ProgressSummary s = ProgressSummary::Of(progress);
    const auto percent = [](double share) { return NumberTexts::Percent(share); };
    const auto money = [](double cost) { return StatisticsTexts::ExpectedMoney(cost); };
    if (progress.points.size() == 1) {
        //: Progress with a single game played: its share of best moves and their cost.
        return tr("One game so far: %1 of your decisions were the best move, at a cost of %2.")
            .arg(percent(s.firstShare), money(s.firstCost));
    }
    QStringList sentences;
    if (progress.by == history::Progress::By::Blocks) {
        //: %5 is how many hands a block holds: 100, or 1,000 in a long history.
        sentences << tr("Best moves by blocks of %5 hands: %1 in the first, %2 in the last, "
                        "best %3 in block %4.")
                         .arg(percent(s.firstShare), percent(s.lastShare), percent(s.bestShare))
                         .arg(s.bestPoint)
                         .arg(StatisticsTexts::Count(progress.points.first().hands));
    } else {
        sentences << tr("Best moves by game: %1 in the first, %2 in the last, best %3 in game %4.")
                         .arg(percent(s.firstShare), percent(s.lastShare), percent(s.bestShare))
                         .arg(s.bestPoint);
    }
    sentences
        << tr("Cost %1 in the first, %2 in the last.").arg(money(s.firstCost), money(s.lastCost));
    switch (s.trend) {
        case ProgressSummary::Trend::Better:
            sentences << tr("You are getting better.");
            break;
        case ProgressSummary::Trend::Worse:
            sentences << tr("You are getting worse.");
            break;
        case ProgressSummary::Trend::Steady:
            sentences << tr("You are holding steady.");
            break;
    }
    return sentences.join(QLatin1Char(' '));
}

}  // namespace kestrune
