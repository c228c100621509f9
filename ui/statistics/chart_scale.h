// What the statistics' charts share: values mapped onto the plot, on the
// device's pixel grid, and the points of a line longer than the plot is wide.
#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>

namespace kestrune {

// A coordinate moved onto the device's pixel grid, so that a level or upright
// stretch of a line `penWidth` wide covers whole device pixels instead of
// blurring over half ones: a line of an odd number of device pixels is centred
// in a pixel, one of an even number on the edge between two.
qreal OnPixelGrid(qreal logical, qreal ratio, qreal penWidth);

// Maps the steps of a line (0 on the left) and its values onto the plot area.
class ChartScale {
public:
    // For `steps` steps between `lowest` and `highest`, drawn with a pen
    // `penWidth` wide on a device of pixel ratio `ratio`.
    ChartScale(const QRectF& plot, int steps, qreal lowest, qreal highest, qreal ratio,
               qreal penWidth);

    qreal X(int step) const;
    // A line that never moved is drawn across the middle.
    qreal Y(qreal value) const;

private:
    QRectF plot_;
    int steps_;
    qreal lowest_;
    qreal highest_;
    qreal ratio_;
    qreal penWidth_;
};

// The points to draw: every value while there is room, else the lowest and
// the highest of each of the `columns` device pixel columns, in the order they
// came, so that no swing is lost.
template <typename Value>
QPolygonF LinePoints(const QList<Value>& line, const ChartScale& scale, int columns) {
    QPolygonF points;
    const int count = int(line.size());
    if (count <= 2 * columns) {
        for (int step = 0; step < count; ++step)
            points << QPointF(scale.X(step), scale.Y(line[step]));
        return points;
    }
    for (int column = 0; column < columns; ++column) {
        const int first = int(qint64(count) * column / columns);
        const int last = int(qint64(count) * (column + 1) / columns);
        const auto begin = line.begin() + first, end = line.begin() + last;
        const auto [low, high] = std::minmax_element(begin, end);
        for (const auto step : {std::min(low, high), std::max(low, high)}) {
            const int index = int(step - line.begin());
            points << QPointF(scale.X(index), scale.Y(*step));
        }
    }
    return points;
}

}  // namespace kestrune
