#include "ui/statistics/progress_chart.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/number_texts.h"
#include "ui/statistics/chart_scale.h"
#include "ui/statistics/progress_words.h"
#include "ui/statistics/statistics_texts.h"

namespace kestrune {

namespace {

constexpr qreal kLabelRoom = 48;  // on each side, for the shares and the costs, or more
constexpr qreal kCountRoom = 16;  // below, for the number of blocks or games
constexpr qreal kMargin = 8;
constexpr qreal kShareWidth = 2;  // the line of best moves
constexpr qreal kCostWidth = 1;   // the line of their cost
constexpr qreal kPointSpacing = 8;  // the least room between two points of a line

}  // namespace

TProgressChart::TProgressChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    //: The name of the chart of the player's progress, for a screen reader.
    setAccessibleName(tr("Your progress"));
}

void TProgressChart::SetColors(const QColor& table, const QColor& text) {
    tableColor_ = table;
    textColor_ = text;
    update();
}

void TProgressChart::SetProgress(const history::Progress& progress) {
    progress_ = progress;
    const QString words = ProgressWords::Of(progress);
    setAccessibleDescription(words);
    setToolTip(words);
    update();
}

TProgressChart::Series TProgressChart::SeriesFor(int most) const {
    Series series;
    const QList<history::ProgressPoint>& points = progress_.points;
    const int count = int(points.size());
    const int drawn = std::min(count, std::max(1, most));
    for (int index = 0; index < drawn; ++index) {
        const int first = int(qint64(count) * index / drawn);
        const int last = int(qint64(count) * (index + 1) / drawn);
        qint64 decisions = 0, best = 0;
        double cost = 0;
        for (int block = first; block < last; ++block) {
            decisions += points[block].decisions;
            best += points[block].bestDecisions;
            cost += points[block].cost;
        }
        series.shares << (decisions > 0 ? double(best) / double(decisions) : 0.0);
        series.costs << cost / (last - first);  // a block's, or a game's, on average
    }
    return series;
}

void TProgressChart::Paint(QPainter& painter) const {
    painter.fillRect(rect(), tableColor_);
    if (progress_.points.isEmpty()) return;
    // A point at most every kPointSpacing pixels of the plot at its widest:
    // the trend is what the line is for, and a line that turns at every pixel
    // tells no more of it and takes Qt long to stroke (some 100 ms for a
    // thousand blocks, more at ratio 2).
    const Series series = SeriesFor(int((width() - 2 * (kLabelRoom + kMargin)) / kPointSpacing));
    const QFontMetricsF metrics(font());
    const qreal widest = std::max(
        {kLabelRoom, metrics.horizontalAdvance(NumberTexts::Percent(1.0)),
         metrics.horizontalAdvance(StatisticsTexts::ExpectedMoney(
             *std::max_element(series.costs.begin(), series.costs.end())))});
    const QRectF plot = QRectF(rect()).adjusted(widest + kMargin, kMargin, -widest - kMargin,
                                                -kCountRoom - kMargin);
    DrawLabels(painter, plot, series);
    DrawLines(painter, plot, series);
}

void TProgressChart::DrawLabels(QPainter& painter, const QRectF& plot,
                                const Series& series) const {
    const auto [lowShare, highShare] =
        std::minmax_element(series.shares.begin(), series.shares.end());
    const double highCost = *std::max_element(series.costs.begin(), series.costs.end());
    painter.save();
    painter.setFont(font());
    painter.setPen(textColor_);
    const int lineHeight = painter.fontMetrics().height();
    const qreal sideWidth = plot.left() - kMargin;
    const QRectF leftTop(0, plot.top(), sideWidth, lineHeight);
    const QRectF leftBottom(0, plot.bottom() - lineHeight, sideWidth, lineHeight);
    const QRectF rightTop(plot.right() + kMargin, plot.top(), sideWidth, lineHeight);
    const QRectF rightBottom(plot.right() + kMargin, plot.bottom() - lineHeight, sideWidth,
                             lineHeight);
    painter.drawText(leftTop, Qt::AlignRight | Qt::AlignTop, NumberTexts::Percent(*highShare));
    if (*lowShare != *highShare)
        painter.drawText(leftBottom, Qt::AlignRight | Qt::AlignBottom,
                         NumberTexts::Percent(*lowShare));
    painter.drawText(rightTop, Qt::AlignLeft | Qt::AlignTop,
                     StatisticsTexts::ExpectedMoney(highCost));
    painter.drawText(rightBottom, Qt::AlignLeft | Qt::AlignBottom,
                     StatisticsTexts::ExpectedMoney(0));
    const QRectF below(plot.left(), plot.bottom() + 2, plot.width(), kCountRoom);
    const int count = int(progress_.points.size());
    //: %1 is how many hands a block holds: 100, or 1,000 in a long history.
    const QString blocks = tr("%Ln blocks of %1 hands", nullptr, count)
                               .arg(StatisticsTexts::Count(progress_.points.first().hands));
    painter.drawText(below, Qt::AlignRight | Qt::AlignTop,
                     progress_.by == history::Progress::By::Blocks
                         ? blocks
                         : tr("%Ln games", nullptr, count));
    //: Below the progress chart: which line is which.
    painter.drawText(below, Qt::AlignLeft | Qt::AlignTop,
                     tr("solid: best moves; dashed: their cost"));
    painter.restore();
}

void TProgressChart::DrawLines(QPainter& painter, const QRectF& plot,
                               const Series& series) const {
    const QList<double>& shares = series.shares;
    const QList<double>& costs = series.costs;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int steps = int(shares.size()) - 1;
    const int columns = std::max(1, int(plot.width() * ratio));
    const auto [lowShare, highShare] = std::minmax_element(shares.begin(), shares.end());
    const double highCost = *std::max_element(costs.begin(), costs.end());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor pale = textColor_;
    pale.setAlphaF(0.6);
    painter.setPen(QPen(pale, kCostWidth, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
    // No cost at all lies along the bottom.
    const double costTop = highCost > 0 ? highCost : 1.0;
    painter.drawPolyline(
        LinePoints(costs, ChartScale(plot, steps, 0, costTop, ratio, kCostWidth), columns));
    painter.setPen(QPen(textColor_, kShareWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    const ChartScale shareScale(plot, steps, *lowShare, *highShare, ratio, kShareWidth);
    // A single point has no line to draw: a level stroke across the plot marks it.
    if (steps == 0)
        painter.drawLine(QPointF(plot.left(), shareScale.Y(shares.first())),
                         QPointF(plot.right(), shareScale.Y(shares.first())));
    else
        painter.drawPolyline(LinePoints(shares, shareScale, columns));
    painter.restore();
}

void TProgressChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Paint(painter);
}

}  // namespace kestrune
