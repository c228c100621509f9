// Tests of the card-back painters.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <cstdlib>

#include "ui/cards/card_art.h"

namespace kestrune {
namespace {

// The back painted at the given scale onto a transparent image with a margin of
// `margin` device pixels all round the card.
QImage PaintedBack(int backIndex, int scale, int margin = 0) {
    QImage image(kCardWidth * scale + 2 * margin, kCardHeight * scale + 2 * margin,
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(margin, margin);
    painter.scale(scale, scale);
    PaintBack(painter, backIndex);
    return image;
}

class BackArt : public testing::TestWithParam<int> {};

// Every pixel of a back is opaque, corners included, on a normal and on a
// high-density screen.
TEST_P(BackArt, CoversTheWholeCardOpaquely) {
    for (const int scale : {1, 3}) {
        const QImage image = PaintedBack(GetParam(), scale);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 255)
                    << "scale " << scale << " pixel " << x << "," << y;
            }
        }
    }
}

// A back is a picture, not a flat fill: it has many colours.
TEST_P(BackArt, ShowsAPictureOfManyColours) {
    const QImage image = PaintedBack(GetParam(), 1);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    EXPECT_GE(colours.size(), 40);
}

// Drawn at 3× and averaged down, a back is the same picture as drawn at 1×, so
// it follows the painter's scale instead of drawing in device pixels.
TEST_P(BackArt, FollowsThePainterScale) {
    const QImage small = PaintedBack(GetParam(), 1);
    const QImage large =
        PaintedBack(GetParam(), 3)
            .scaled(kCardWidth, kCardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long difference = 0;
    for (int y = 0; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            const QRgb a = small.pixel(x, y);
            const QRgb b = large.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
        }
    }
    const double meanPerChannel = static_cast<double>(difference) / (kCardWidth * kCardHeight * 3);
    EXPECT_LT(meanPerChannel, 6.0);
}

// A back paints only inside its 71 × 96 card and hands the painter back as it
// found it, so the three backs of the pack can be drawn one after another.
TEST_P(BackArt, StaysInsideTheCardAndRestoresThePainter) {
    constexpr int kMargin = 8;
    QImage image(kCardWidth + 2 * kMargin, kCardHeight + 2 * kMargin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(kMargin, kMargin);
    const QPen pen(Qt::blue, 3);
    painter.setPen(pen);
    painter.setBrush(Qt::yellow);
    const QTransform transform = painter.transform();

    PaintBack(painter, GetParam());

    EXPECT_EQ(painter.transform(), transform);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush(), QBrush(Qt::yellow));
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    painter.end();
    const QRect card(kMargin, kMargin, kCardWidth, kCardHeight);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!card.contains(x, y)) {
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << "pixel " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBack, BackArt, testing::ValuesIn(kBackIndices));

// Indices that are not backs (faces, and outside the list) paint nothing.
TEST(BackArtOtherIndices, PaintNothing) {
    for (const int index : {-1, 1, 13, 27, 52, 64, 1000}) {
        const QImage image = PaintedBack(index, 1);
        bool blank = true;
        for (int y = 0; y < image.height() && blank; ++y) {
            for (int x = 0; x < image.width() && blank; ++x) {
                blank = qAlpha(image.pixel(x, y)) == 0;
            }
        }
        EXPECT_TRUE(blank) << "index " << index;
    }
}

}  // namespace
}  // namespace kestrune
