// The money chart: drawn in the table's colours at the screen's own pixel
// density, with every swing of a long game, and the line in words.
#include "ui/statistics/money_chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/ui/statistics/chart_pixels.h"
#include "ui/statistics/money_line_words.h"
#include "ui/translations.h"

namespace kestrune {
namespace {

const QColor kTable(0, 128, 0);
const QColor kText(255, 255, 0);
const QSize kChartSize(344, 184);

// The chart as it paints itself on a device of pixel ratio `ratio`.
QImage Painted(const history::MoneyLine& line, qreal ratio) {
    TMoneyChart chart;
    chart.resize(kChartSize);
    chart.SetColors(kTable, kText);
    chart.SetLine(line);
    return testing::PaintedAt(chart, ratio);
}

// A level stretch of the money line, at a height that falls between device
// pixels (a third of the way up), is two logical pixels thick: exactly two
// rows of the text colour at ratio 1 and four at ratio 2, with the table
// colour right above and below, no blurred row between. A picture drawn at
// ratio 1 and scaled up, or a line left between pixels, blurs its edges.
TEST(MoneyChartTest, LevelLineCoversWholeDevicePixels) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = Painted({0, 100, 100, 100, 100, 300}, ratio);
        ASSERT_EQ(image.size(), kChartSize * ratio);
        const int x = int(194 * ratio);  // the middle of the plot, hands 2 to 3
        // The plot runs from 8 to 160: a third of the way up is 109.3.
        EXPECT_NEAR(testing::CrispLevelTop(image, x, image.height(), kText, kTable), 108.3, 1.0)
            << "a third of the way up";
    }
}

// A game of 100,000 hands has more hands than the chart has pixels; a single
// hand's swing to 1000$ still reaches the top of the plot, and the dip to 0$
// its bottom.
TEST(MoneyChartTest, LongGameKeepsEverySwing) {
    history::MoneyLine line(100'000, 100);
    line[40'001] = 1000;
    line[70'001] = 0;
    const QImage image = Painted(line, 2.0);
    const auto rowsWithText = [&](int fromX, int toX) {
        int top = image.height(), bottom = -1;
        for (int x = fromX; x < toX; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) != kText.rgb()) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return std::pair(top, bottom);
    };
    // The plot starts right of the amounts; look at the stretch round each swing.
    const int plotLeft = 52 * 2, plotWidth = image.width() - plotLeft - 8 * 2;
    const auto at = [&](double share) { return plotLeft + int(plotWidth * share); };
    const int spikeTop = rowsWithText(at(0.39), at(0.41)).first;
    const int dipBottom = rowsWithText(at(0.69), at(0.71)).second;
    EXPECT_LE(spikeTop, 8 * 2 + 4) << "the 1000$ reaches the top";
    EXPECT_GE(dipBottom, image.height() - (16 + 8) * 2 - 4) << "the 0$ reaches the bottom";
}

// Nothing to draw: the table colour alone.
TEST(MoneyChartTest, EmptyLineIsTheTableColourAlone) {
    const QImage image = Painted({}, 2.0);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.pixel(x, y), kTable.rgb());
    }
}

class MoneyLineWordsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallEnglishPluralForms(); }
};

// The lowest and highest money with the hand they came after; the first of a
// tie; the start counts as hand 0.
TEST_F(MoneyLineWordsTest, SummaryOfALine) {
    const struct {
        history::MoneyLine line;
        MoneyLineSummary expected;
    } cases[] = {
        {{100}, {100, 100, 0, 100, 0, 100, 0}},
        {{100, 90, 120, 90, 130}, {100, 130, 4, 90, 1, 130, 4}},
        {{100, 150, 50, 0}, {100, 0, 3, 0, 3, 150, 1}},
        {{100, 100, 100}, {100, 100, 2, 100, 0, 100, 0}},
    };
    for (const auto& c : cases) {
        const MoneyLineSummary s = MoneyLineSummary::Of(c.line);
        const MoneyLineSummary& e = c.expected;
        EXPECT_EQ(
            std::tuple(s.start, s.end, s.hands, s.lowest, s.lowestHand, s.highest, s.highestHand),
            std::tuple(e.start, e.end, e.hands, e.lowest, e.lowestHand, e.highest, e.highestHand))
            << ::testing::PrintToString(std::vector<qint32>(c.line.begin(), c.line.end()));
    }
}

TEST_F(MoneyLineWordsTest, LineInWords) {
    const struct {
        history::MoneyLine line;
        const char* words;
    } cases[] = {
        {{100}, "Started with 100$; no hand played yet."},
        {{100, 0},
         "Started with 100$, ended with 0$ after 1 hand. Lowest 0$, after hand 1. "
         "Highest 100$, at the start."},
        {{100, 90, 120, 90, 130},
         "Started with 100$, ended with 130$ after 4 hands. Lowest 90$, after hand 1. "
         "Highest 130$, after hand 4."},
    };
    for (const auto& c : cases) EXPECT_EQ(MoneyLineWords::Of(c.line).toStdString(), c.words);
}

}  // namespace
}  // namespace kestrune
