#include "ui/statistics/money_chart.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/statistics/money_line_words.h"
#include "ui/statistics/statistics_texts.h"

namespace kestrune {

namespace {

constexpr qreal kAmountRoom = 44;  // on the left, for the highest and lowest money, or more
constexpr qreal kHandRoom = 16;    // below, for the number of hands
constexpr qreal kMargin = 8;
constexpr qreal kLineWidth = 2;   // the money line
constexpr qreal kLevelWidth = 1;  // the level of the money at the start

// A coordinate moved onto the device's pixel grid, so that a level or upright
// stretch of a line `penWidth` wide covers whole device pixels instead of
// blurring over half ones: a line of an odd number of device pixels is centred
// in a pixel, one of an even number on the edge between two.
qreal OnPixelGrid(qreal logical, qreal ratio, qreal penWidth) {
    const qreal half = std::fmod(std::round(penWidth * ratio), 2.0) / 2;
    return (std::round(logical * ratio - half) + half) / ratio;
}

// Maps hands and money onto the plot area.
class Scale {
public:
    // For a pen `penWidth` wide on a device of pixel ratio `ratio`.
    Scale(const QRectF& plot, int hands, qint32 lowest, qint32 highest, qreal ratio, qreal penWidth)
        : plot_(plot),
          hands_(std::max(hands, 1)),
          lowest_(lowest),
          highest_(highest),
          ratio_(ratio),
          penWidth_(penWidth) {}

    qreal X(int hand) const {
        return OnPixelGrid(plot_.left() + plot_.width() * hand / hands_, ratio_, penWidth_);
    }
    // A line that never moved is drawn across the middle.
    qreal Y(qint32 money) const {
        const qreal share =
            highest_ == lowest_ ? 0.5 : qreal(money - lowest_) / qreal(highest_ - lowest_);
        return OnPixelGrid(plot_.bottom() - plot_.height() * share, ratio_, penWidth_);
    }

private:
    QRectF plot_;
    int hands_;
    qint32 lowest_;
    qint32 highest_;
    qreal ratio_;
    qreal penWidth_;
};

// The points to draw: every hand while there is room, else the lowest and the
// highest money of each device pixel column, in the order they came, so that
// no swing is lost.
QPolygonF LinePoints(const history::MoneyLine& line, const Scale& scale, int columns) {
    QPolygonF points;
    const int count = int(line.size());
    if (count <= 2 * columns) {
        for (int hand = 0; hand < count; ++hand)
            points << QPointF(scale.X(hand), scale.Y(line[hand]));
        return points;
    }
    for (int column = 0; column < columns; ++column) {
        const int first = int(qint64(count) * column / columns);
        const int last = int(qint64(count) * (column + 1) / columns);
        const auto begin = line.begin() + first, end = line.begin() + last;
        const auto [low, high] = std::minmax_element(begin, end);
        for (const auto hand : {std::min(low, high), std::max(low, high)}) {
            const int index = int(hand - line.begin());
            points << QPointF(scale.X(index), scale.Y(*hand));
        }
    }
    return points;
}

}  // namespace

TMoneyChart::TMoneyChart(QWidget* parent) : QWidget(parent) {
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
    const QString words = line.isEmpty() ? QString() : MoneyLineWords::Of(line);
    setAccessibleDescription(words);
    setToolTip(words);
    update();
}

QRectF TMoneyChart::PlotArea(qreal amountWidth) const {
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
        const QRectF box(0, y - (vertical == Qt::AlignTop ? 0 : lineHeight), textWidth, lineHeight);
        painter.drawText(box, Qt::AlignRight | vertical, StatisticsTexts::Money(money));
    };
    amountAt(plot.top(), highest, Qt::AlignTop);
    if (lowest != highest) amountAt(plot.bottom(), lowest, Qt::AlignBottom);
    const QRectF below(plot.left(), plot.bottom() + 2, plot.width(), kHandRoom);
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
    const qreal startY = Scale(plot, hands, lowest, highest, ratio, kLevelWidth).Y(line_.first());
    painter.drawLine(QPointF(plot.left(), startY), QPointF(plot.right(), startY));

    const Scale scale(plot, hands, lowest, highest, ratio, kLineWidth);
    painter.setPen(QPen(textColor_, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    const int columns = std::max(1, int(plot.width() * ratio));
    painter.drawPolyline(LinePoints(line_, scale, columns));
    painter.restore();
}

void TMoneyChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Paint(painter);
}

}  // namespace kestrune
