// What the tests of the charts look at in a picture of one.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>

namespace kestrune::testing {

// `chart` (resized and filled already) as it paints itself on a device of pixel ratio `ratio`.
template <typename Chart>
QImage PaintedAt(const Chart& chart, qreal ratio) {
    QImage image(chart.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    chart.Paint(painter);
    return image;
}

// The rows of column `x`, above row `below`, that are all `line`: a level stretch two logical
// pixels thick covers exactly 2 * ratio rows in one band, with `table` right above and below
// it. Returns the band's top in logical pixels, or -1 when it is not so.
inline qreal CrispLevelTop(const QImage& image, int x, int below, QColor line, QColor table) {
    const qreal ratio = image.devicePixelRatio();
    QList<int> rows;
    for (int y = 0; y < below; ++y) {
        if (image.pixel(x, y) == line.rgb()) rows << y;
    }
    if (rows.isEmpty()) {
        ADD_FAILURE() << "no line in column " << x;
        return -1;
    }
    EXPECT_EQ(image.pixel(x, rows.first() - 1), table.rgb()) << "blurred above";
    EXPECT_EQ(image.pixel(x, rows.last() + 1), table.rgb()) << "blurred below";
    EXPECT_EQ(rows.size(), int(2 * ratio)) << "rows of the line's colour";
    EXPECT_EQ(rows.last() - rows.first(), rows.size() - 1) << "one band";
    return rows.first() / ratio;
}

}  // namespace kestrune::testing
