// The progress line: drawn in the table's colours on whole device pixels, and told in words.
#include "ui/statistics/progress_chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/ui/statistics/chart_pixels.h"
#include "ui/statistics/progress_words.h"
#include "ui/translations.h"

namespace kestrune {
namespace {

using history::Progress;
using history::ProgressPoint;

const QColor kTable(0, 0, 128);
const QColor kText(255, 255, 0);
const QSize kChartSize(524, 128);

// A point of `decisions` decisions of which `best` were the best move, costing `cost`.
ProgressPoint Point(qint64 decisions, qint64 best, double cost) {
    return {100, decisions, best, cost};
}

QImage Painted(const Progress& progress, qreal ratio) {
    TProgressChart chart;
    chart.resize(kChartSize);
    chart.SetColors(kTable, kText);
    chart.SetProgress(progress);
    return testing::PaintedAt(chart, ratio);
}

// A level stretch of the share line, at a height that falls between device pixels (0.8 of
// shares from 0.5 to 1.0: 60% up a plot 96 high, 46.4 from the top), is two logical pixels
// thick: two rows of the text colour at ratio 1, four at ratio 2, with the table colour right
// above and below. A line left between pixels blurs its edges.
TEST(ProgressChartTest, LevelStretchCoversWholeDevicePixels) {
    const Progress progress{Progress::By::Blocks,
                            {Point(10, 5, 0), Point(10, 8, 0), Point(10, 8, 0), Point(10, 10, 0)}};
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = Painted(progress, ratio);
        ASSERT_EQ(image.size(), kChartSize * ratio);
        const int x = int(262 * ratio);  // the middle of the plot: between blocks 2 and 3
        // Down to the plot's bottom (104), above the words below it.
        EXPECT_NEAR(testing::CrispLevelTop(image, x, int(104 * ratio), kText, kTable), 45.4, 1.0)
            << "60% of the way up";
    }
}

// The topmost row of column `x` in the line's own colour, in logical pixels.
qreal TopOfLine(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == kText.rgb()) return y / image.devicePixelRatio();
    }
    ADD_FAILURE() << "no line in column " << x;
    return -1;
}

// A history longer than the plot has room for: each point drawn stands for
// several blocks, its share taken over all their decisions. In the first half
// one block in two had one decision, the best, and the other nine decisions,
// none the best: 10% of them were the best move (the mean of the blocks'
// shares would say 50%). In the second half every block had 50%. So the line
// runs along the bottom of the plot (its lowest share), then along the top.
TEST(ProgressChartTest, ALongHistoryIsDrawnOverAllTheDecisionsOfEachStretch) {
    Progress progress{Progress::By::Blocks, {}};
    for (int block = 0; block < 1500; ++block)
        progress.points << (block % 2 == 0 ? Point(1, 1, 0) : Point(9, 0, 0));
    for (int block = 0; block < 1500; ++block) progress.points << Point(10, 5, 0);
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = Painted(progress, ratio);
        // The plot runs from 8 to 104 down, and from about 56 to 468 across.
        EXPECT_GT(TopOfLine(image, int(140 * ratio)), 95) << "10%, near the bottom";
        EXPECT_LT(TopOfLine(image, int(380 * ratio)), 12) << "50%, at the top";
    }
}

// Nothing to draw: the table colour alone.
TEST(ProgressChartTest, NoPointsIsTheTableColourAlone) {
    const QImage image = Painted({}, 2.0);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.pixel(x, y), kTable.rgb());
    }
}

class ProgressWordsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallEnglishPluralForms(); }
};

// First, last and best shares (the first of a tie), the costs, and the trend by the line
// that fits the shares best.
TEST_F(ProgressWordsTest, SummaryOfALine) {
    using Trend = ProgressSummary::Trend;
    const struct {
        QList<ProgressPoint> points;
        double first, last, best;
        int bestPoint;
        Trend trend;
    } cases[] = {
        {{Point(10, 6, 4), Point(10, 7, 3), Point(10, 9, 1)}, 0.6, 0.9, 0.9, 3, Trend::Better},
        {{Point(10, 9, 1), Point(10, 8, 2), Point(10, 6, 5)}, 0.9, 0.6, 0.9, 1, Trend::Worse},
        // Up and down again: the best fit is level.
        {{Point(10, 6, 0), Point(10, 9, 0), Point(10, 6, 0)}, 0.6, 0.6, 0.9, 2, Trend::Steady},
        // A rise of one point of percentage is no trend.
        {{Point(100, 80, 0), Point(100, 81, 0)}, 0.8, 0.81, 0.81, 2, Trend::Steady},
        {{Point(4, 3, 2.5)}, 0.75, 0.75, 0.75, 1, Trend::Steady},
    };
    for (const auto& c : cases) {
        const ProgressSummary s = ProgressSummary::Of({Progress::By::Games, c.points});
        EXPECT_NEAR(s.firstShare, c.first, 1e-12);
        EXPECT_NEAR(s.lastShare, c.last, 1e-12);
        EXPECT_NEAR(s.bestShare, c.best, 1e-12);
        EXPECT_EQ(s.bestPoint, c.bestPoint);
        EXPECT_EQ(s.trend, c.trend);
        EXPECT_EQ(s.firstCost, c.points.first().cost);
        EXPECT_EQ(s.lastCost, c.points.last().cost);
    }
}

TEST_F(ProgressWordsTest, LineInWords) {
    const struct {
        Progress progress;
        const char* words;
    } cases[] = {
        {{Progress::By::Blocks, {Point(10, 6, 4), Point(10, 7, 3), Point(10, 9, 1.5)}},
         "Best moves by blocks of 100 hands: 60.0% in the first, 90.0% in the last, best 90.0% "
         "in block 3. Cost 4.00$ in the first, 1.50$ in the last. You are getting better."},
        // A long history's blocks of a thousand hands.
        {{Progress::By::Blocks, {{1000, 100, 80, 9}, {1000, 100, 79, 9.5}}},
         "Best moves by blocks of 1,000 hands: 80.0% in the first, 79.0% in the last, best 80.0% "
         "in block 1. Cost 9.00$ in the first, 9.50$ in the last. You are holding steady."},
        {{Progress::By::Games, {Point(10, 9, 1), Point(10, 6, 5)}},
         "Best moves by game: 90.0% in the first, 60.0% in the last, best 90.0% in game 1. "
         "Cost 1.00$ in the first, 5.00$ in the last. You are getting worse."},
        {{Progress::By::Games, {Point(4, 3, 2.5)}},
         "One game so far: 75.0% of your decisions were the best move, at a cost of 2.50$."},
    };
    for (const auto& c : cases) EXPECT_EQ(ProgressWords::Of(c.progress).toStdString(), c.words);
}

}  // namespace
}  // namespace kestrune
