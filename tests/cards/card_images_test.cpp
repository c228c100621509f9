#include "ui/cards/card_images.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <climits>
#include <vector>

#include "game/cards.h"

namespace kestrune {
namespace {

bool IsWhite(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }
bool IsBlack(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }
bool IsRed(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }
bool IsRedSuit(CardNumber card) {
    return CardSuit(card) == Suit::Diamonds || CardSuit(card) == Suit::Hearts;
}

// Counts the separate blots of ink in `area` of a ratio-1 picture: 4-connected
// groups of pixels that are clearly not white.
int CountBlots(const QImage& image, const QRect& area) {
    std::vector<bool> seen(area.width() * area.height());
    const auto inked = [&](QPoint p) {
        return area.contains(p) &&
               !seen[(p.y() - area.top()) * area.width() + p.x() - area.left()] &&
               qGray(image.pixel(p)) < 200;
    };
    int blots = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!inked({x, y})) continue;
            ++blots;
            std::vector<QPoint> stack{{x, y}};
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                if (!inked(p)) continue;
                seen[(p.y() - area.top()) * area.width() + p.x() - area.left()] = true;
                for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    stack.push_back(p + step);
            }
        }
    }
    return blots;
}

QImage Canvas(qreal ratio) {
    QImage canvas(QSize(90, 110) * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::magenta);
    return canvas;
}

// Pictures are 71 × 96 logical pixels, painted with ratio × as many device pixels
// (rounded to whole pixels at fractional ratios).
TEST(CardImages, SizeFollowsTheDevicePixelRatio) {
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        const CardImages images(ratio);
        const QSize device(qRound(71 * ratio), qRound(96 * ratio));
        for (int index : {0, 1, 13, 40, 55, 63}) {
            const QImage image = images.Image(index);
            EXPECT_EQ(image.size(), device) << "index " << index << " ratio " << ratio;
            EXPECT_NEAR(image.deviceIndependentSize().width(), 71, 0.5 / ratio);
            EXPECT_NEAR(image.deviceIndependentSize().height(), 96, 0.5 / ratio);
            EXPECT_EQ(images.Picture(index).size(), device);
            EXPECT_EQ(images.Picture(index).devicePixelRatio(), ratio);
        }
    }
}

// Every pixel of every picture is opaque, the corners outside the rounded edge included.
TEST(CardImages, PicturesAreOpaque) {
    for (qreal ratio : {1.0, 2.0}) {
        const CardImages images(ratio);
        for (int index = 0; index < CardImages::kCount; ++index) {
            const QImage image = images.Image(index);
            int transparent = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    transparent += qAlpha(image.pixel(x, y)) < 255;
            EXPECT_EQ(transparent, 0) << "index " << index << " ratio " << ratio;
        }
    }
}

// The 64 pictures are pairwise different: no face repeats, no back repeats, no back is a face.
TEST(CardImages, EveryPictureIsDifferent) {
    const CardImages images;
    for (int a = 0; a < CardImages::kCount; ++a)
        for (int b = a + 1; b < CardImages::kCount; ++b)
            EXPECT_NE(images.Image(a), images.Image(b)) << "pictures " << a << " and " << b;
}

// Faces 1..52 have a white ground and a one-pixel border, black for clubs and spades,
// red for diamonds and hearts; backs never show a white ground with that border.
TEST(CardImages, FacesHaveASuitColouredBorder) {
    for (int ratio : {1, 2}) {
        const CardImages images(ratio);
        for (CardNumber card = 1; card <= kCardsInPack; ++card) {
            const QImage image = images.Image(card);
            const auto inkOfSuit = IsRedSuit(card) ? IsRed : IsBlack;
            for (QPoint border : {QPoint(0, 48), QPoint(70, 48), QPoint(35, 0), QPoint(35, 95)}) {
                for (int d = 0; d < ratio; ++d) {  // the whole logical pixel, all device pixels
                    const QPoint device = border * ratio + QPoint(d, d);
                    EXPECT_TRUE(inkOfSuit(image.pixelColor(device)))
                        << "card " << card << " ratio " << ratio << " at " << device.x() << ","
                        << device.y();
                }
            }
            EXPECT_TRUE(IsWhite(image.pixelColor(ratio, 48 * ratio))) << "card " << card;
            EXPECT_TRUE(IsWhite(image.pixelColor(69 * ratio, 60 * ratio))) << "card " << card;
        }
    }
}

// Ace to ten show as many pips as their rank (the index corners left out), in the
// suit's colour; the ace's single pip sits in the middle.
TEST(CardImages, NumberCardsShowTheirCountOfPips) {
    const CardImages images;
    const QRect pipField(14, 3, 43, 90);  // between the two index columns
    for (CardNumber card = 1; card <= kCardsInPack; ++card) {
        const int rank = CardRank(card);
        if (rank < 1 || rank > 10) continue;
        const QImage image = images.Image(card);
        EXPECT_EQ(CountBlots(image, pipField), rank) << "card " << card;
        const QColor middle = image.pixelColor(35, 48);
        const bool middlePip = rank == 1 || rank == 3 || rank == 5 || rank == 9;
        EXPECT_EQ(middlePip, IsRedSuit(card) ? IsRed(middle) : IsBlack(middle)) << "card " << card;
    }
}

// Jacks, queens and kings show a figure: much of the middle of the card is painted,
// in several colours, not just a letter on white.
TEST(CardImages, CourtCardsShowAFigure) {
    const CardImages images;
    for (CardNumber card = 1; card <= kCardsInPack; ++card) {
        const int rank = CardRank(card);
        if (rank >= 1 && rank <= 10) continue;
        const QImage middle = images.Image(card).copy(16, 11, 39, 74);
        int painted = 0;
        bool gold = false, skin = false;
        for (int y = 0; y < middle.height(); ++y) {
            for (int x = 0; x < middle.width(); ++x) {
                const QColor c = middle.pixelColor(x, y);
                painted += !IsWhite(c);
                gold = gold || (c.red() > 200 && c.green() > 150 && c.blue() < 80);
                skin = skin || (c.red() > 230 && c.green() > 190 && c.green() < 235 &&
                                c.blue() > 150 && c.blue() < 210);
            }
        }
        EXPECT_GT(painted, middle.width() * middle.height() / 3) << "card " << card;
        EXPECT_TRUE(gold) << "card " << card;
        EXPECT_TRUE(skin) << "card " << card;
    }
}

// DrawPicture puts the picture's own pixels, unscaled and opaque, at the given point
// and touches nothing outside its 71 × 96 logical pixels.
TEST(CardImages, DrawPictureCoversExactlyItsRectangle) {
    for (qreal ratio : {1.0, 2.0}) {
        const CardImages images(ratio);
        for (int index : {0, 1, 27, 52, 55, 63}) {
            QImage canvas = Canvas(ratio);
            QPainter painter(&canvas);
            images.DrawPicture(painter, index, QPoint(5, 7));
            painter.end();

            const QRect card(QPoint(5, 7) * ratio, QSize(71, 96) * ratio);
            QImage drawn = canvas.copy(card);
            drawn.setDevicePixelRatio(ratio);
            EXPECT_EQ(drawn, images.Image(index)) << "index " << index << " ratio " << ratio;
            int changedOutside = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    changedOutside +=
                        !card.contains(x, y) && canvas.pixel(x, y) != QColor(Qt::magenta).rgba();
            EXPECT_EQ(changedOutside, 0) << "index " << index << " ratio " << ratio;
        }
    }
}

// An index outside 0..63 draws nothing and has no picture.
TEST(CardImages, IndexOutsideTheListDrawsNothing) {
    const CardImages images(2);
    for (int index : {-1, 64, 65, -100, INT_MIN, INT_MAX}) {
        QImage canvas = Canvas(2);
        QPainter painter(&canvas);
        images.DrawPicture(painter, index, QPoint(5, 7));
        painter.end();
        EXPECT_EQ(canvas, Canvas(2)) << "index " << index;
        EXPECT_TRUE(images.Image(index).isNull()) << "index " << index;
        EXPECT_TRUE(images.Picture(index).isNull()) << "index " << index;
    }
}

// A copy of a list, made before or after its pictures are painted, gives the same
// picture for every index as a list of its own, at the same pixel ratio.
TEST(CardImages, CopyKeepsIndices) {
    const CardImages reference(2);
    CardImages unbuilt(2);
    const CardImages copiedEarly = unbuilt;
    unbuilt.BuildAll();
    CardImages assigned;
    assigned = unbuilt;
    for (const CardImages* copy : {&copiedEarly, static_cast<const CardImages*>(&assigned)}) {
        EXPECT_EQ(copy->DevicePixelRatio(), 2);
        for (int index = 0; index < CardImages::kCount; ++index)
            EXPECT_EQ(copy->Image(index), reference.Image(index)) << "index " << index;
    }
}

}  // namespace
}  // namespace kestrune
