/*
 * Paints one game's money line. The table colour fills the widget, and the plot is placed right of
 * the wider of the lowest and highest amounts. The amounts and the hand count are written around
 * the plot, and the line is drawn through ChartScale and LinePoints. SetLine and SetColors store
 * their values and call update() so that paintEvent redraws.
 */
#include "ui/statistics/money_chart.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/statistics/chart_scale.h"
#include "ui/statistics/money_line_words.h"
#include "ui/statistics/statistics_texts.h"

namespace kestrune {

namespace {

constexpr qreal kAmountRoom = 44;  // on the left, for the highest and lowest money, or more
constexpr qreal kHandRoom = 16;    // below, for the number of hands
constexpr qreal kMargin = 8;
constexpr qreal kLineWidth = 2;   // the money line
constexpr qreal kLevelWidth = 1;  // the level of the money at the start

}  // namespace

TMoneyChart::TMoneyChart(QWidget* parent) : QWidget(parent) {
    // Paint fills the whole rect() before anything else, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    //: The name of the chart of a game's money, for a screen reader.
    setAccessibleName(tr("Your money, hand by hand"));
}

void TMoneyChart::SetColors(const QColor& table, const QColor& text) {
    tableColor_ = table;
    textColor_ = text;
    update();
}

void TMoneyChart::SetLine(const history::MoneyLine& line) {
    line_ = line;
    // An empty line gets no words, so the tooltip and the description are cleared.
    const QString words = line.isEmpty() ? QString() : MoneyLineWords::Of(line);
    setAccessibleDescription(words);
    setToolTip(words);
    update();
}

QRectF TMoneyChart::PlotArea(qreal amountWidth) const {
    // The amounts' column is at least kAmountRoom wide and widens for longer amounts: with amounts
    // 60 wide, the plot starts at 68.
    const qreal left = std::max(kAmountRoom, amountWidth) + kMargin;
    return QRectF(rect()).adjusted(left, kMargin, -kMargin, -kHandRoom - kMargin);
}

void TMoneyChart::Paint(QPainter& painter) const {
    painter.fillRect(rect(), tableColor_);
    if (line_.isEmpty()) return;
    const auto [low, high] = std::minmax_element(line_.begin(), line_.end());
    const QFontMetricsF metrics(font());
    const QRectF plot =
        PlotArea(std::max(metrics.horizontalAdvance(StatisticsTexts::Money(*low)),
                          metrics.horizontalAdvance(StatisticsTexts::Money(*high))));
    DrawAmounts(painter, plot, *low, *high);
    DrawLine(painter, plot, *low, *high);
}

void TMoneyChart::DrawAmounts(QPainter& painter, const QRectF& plot, qint32 lowest,
                              qint32 highest) const {
    painter.save();
    painter.setFont(font());
    painter.setPen(textColor_);
    const qreal textWidth = plot.left() - kMargin;
    const int lineHeight = painter.fontMetrics().height();
    const auto amountAt = [&](qreal y, qint32 money, Qt::Alignment vertical) {
        // A top-aligned amount hangs below `y` and a bottom-aligned one sits above it, so both
        // stay within the plot's height.
        const QRectF box(0, y - (vertical == Qt::AlignTop ? 0 : lineHeight), textWidth, lineHeight);
        painter.drawText(box, Qt::AlignRight | vertical, StatisticsTexts::Money(money));
    };
    amountAt(plot.top(), highest, Qt::AlignTop);
    if (lowest != highest) amountAt(plot.bottom(), lowest, Qt::AlignBottom);
    const QRectF below(plot.left(), plot.bottom() + 2, plot.width(), kHandRoom);
    // The line holds the start money before any hand, so its size less one counts the hands.
    painter.drawText(below, Qt::AlignRight | Qt::AlignTop,
                     StatisticsTexts::Hands(qint32(line_.size() - 1)));
    painter.restore();
}

void TMoneyChart::DrawLine(QPainter& painter, const QRectF& plot, qint32 lowest,
                           qint32 highest) const {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int hands = int(line_.size()) - 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The money at the start, as a dotted level across the plot.
    QColor level = textColor_;
    level.setAlphaF(0.5);
    painter.setPen(QPen(level, kLevelWidth, Qt::DotLine, Qt::FlatCap));
    // The level gets its own scale because OnPixelGrid snaps by pen width, so the 1-wide level and
    // the 2-wide line land on different grid positions.
    const qreal startY = ChartScale(plot, hands, lowest, highest, ratio, kLevelWidth).Y(line_.first());
    painter.drawLine(QPointF(plot.left(), startY), QPointF(plot.right(), startY));

    const ChartScale scale(plot, hands, lowest, highest, ratio, kLineWidth);
    painter.setPen(QPen(textColor_, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    // There is one column per device pixel of the plot's width: 300 logical pixels at ratio 2 give
    // 600. The minimum of one keeps LinePoints from dividing by zero.
    const int columns = std::max(1, int(plot.width() * ratio));
    painter.drawPolyline(LinePoints(line_, scale, columns));
    painter.restore();
}

void TMoneyChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Paint(painter);
}

}  // namespace kestrune
