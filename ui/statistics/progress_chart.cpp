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
    shares_.clear();
    costs_.clear();
    for (const history::ProgressPoint& point : progress.points) {
        shares_ << (point.decisions > 0 ? double(point.bestDecisions) / double(point.decisions)
                                        : 0.0);
        costs_ << point.cost;
    }
    const QString words = ProgressWords::Of(progress);
    setAccessibleDescription(words);
    setToolTip(words);
    update();
}

void TProgressChart::Paint(QPainter& painter) const {
    painter.fillRect(rect(), tableColor_);
    if (shares_.isEmpty()) return;
    const QFontMetricsF metrics(font());
    const qreal widest = std::max({kLabelRoom, metrics.horizontalAdvance(NumberTexts::Percent(1.0)),
                                   metrics.horizontalAdvance(StatisticsTexts::ExpectedMoney(
                                       *std::max_element(costs_.begin(), costs_.end())))});
    const QRectF plot = QRectF(rect()).adjusted(widest + kMargin, kMargin, -widest - kMargin,
                                                -kCountRoom - kMargin);
    DrawLabels(painter, plot);
    DrawLines(painter, plot);
}

void TProgressChart::DrawLabels(QPainter& painter, const QRectF& plot) const {
    const auto [lowShare, highShare] = std::minmax_element(shares_.begin(), shares_.end());
    const double highCost = *std::max_element(costs_.begin(), costs_.end());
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
    const int count = int(shares_.size());
    painter.drawText(below, Qt::AlignRight | Qt::AlignTop,
                     progress_.by == history::Progress::By::Blocks
                         ? tr("%n blocks of 100 hands", nullptr, count)
                         : tr("%n games", nullptr, count));
    //: Below the progress chart: which line is which.
    painter.drawText(below, Qt::AlignLeft | Qt::AlignTop,
                     tr("solid: best moves; dashed: their cost"));
    painter.restore();
}

void TProgressChart::DrawLines(QPainter& painter, const QRectF& plot) const {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int steps = int(shares_.size()) - 1;
    const int columns = std::max(1, int(plot.width() * ratio));
    const auto [lowShare, highShare] = std::minmax_element(shares_.begin(), shares_.end());
    const double highCost = *std::max_element(costs_.begin(), costs_.end());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor pale = textColor_;
    pale.setAlphaF(0.6);
    painter.setPen(QPen(pale, kCostWidth, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
    // No cost at all lies along the bottom.
    const double costTop = highCost > 0 ? highCost : 1.0;
    painter.drawPolyline(
        LinePoints(costs_, ChartScale(plot, steps, 0, costTop, ratio, kCostWidth), columns));
    painter.setPen(QPen(textColor_, kShareWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    const ChartScale shares(plot, steps, *lowShare, *highShare, ratio, kShareWidth);
    // A single point has no line to draw: a level stroke across the plot marks it.
    if (steps == 0)
        painter.drawLine(QPointF(plot.left(), shares.Y(shares_.first())),
                         QPointF(plot.right(), shares.Y(shares_.first())));
    else
        painter.drawPolyline(LinePoints(shares_, shares, columns));
    painter.restore();
}

void TProgressChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Paint(painter);
}

}  // namespace kestrune
