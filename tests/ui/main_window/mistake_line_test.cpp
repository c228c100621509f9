// The line that points out a settled hand's wrong move: off by default, kept like Show
// odds, drawn on the table and told once with the settled hand; nothing of it while off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPushButton>

#include "store/stored_values.h"
#include "tests/game/chance_model.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/card_table.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::HeardNews;
namespace model = testing::model;

constexpr CardNumber kTwo = 2, kFive = 5, kEight = 8, kNine = 9, kTen = 10;

// The band between the labels and the first row of cards.
const QRect kBand(0, 96, 768, 48);

// The line as the tests' own chances make it, at a bet of `bet`: English writes "36.7%" and
// "0.90$".
QString Expected(const char* pattern, double moveWin, double bestWin, int bet) {
    return QString::fromLatin1(pattern)
        .arg(moveWin * 100, 0, 'f', 1)
        .arg(bestWin * 100, 0, 'f', 1)
        .arg(2.0 * bet * (bestWin - moveWin), 0, 'f', 2);
}

class MistakeLineTest : public testing::MainWindowTest {
protected:
    // A shown, active window whose first hand is the given cards, at a bet of 10, once its
    // first news is told.
    std::unique_ptr<TForm1> ActiveWindow(const std::vector<CardNumber>& firstHand) {
        auto form = MakeWindow(firstHand);
        heard.emplace(*form);
        form->CurrentGame().SetBet(10);
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(heard->AwaitAny());
        heard->Clear();
        return form;
    }
    static void Press(TForm1& form, const char* button) {
        QTest::mouseClick(Child<QPushButton>(form, button), Qt::LeftButton);
    }
    static QAction* PointOut(TForm1& form) { return Action(&form, "Imistakes"); }
    // The band as drawn: true when it holds nothing but the table colour.
    static bool BandEmpty(TForm1& form) {
        const QImage shot =
            form.centralWidget()->grab(kBand).toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb table = form.TableColor().rgb();
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixel(x, y) != table) return false;
            }
        }
        return true;
    }
    // How many of the texts told hold `line`, after the news of the last change.
    int TimesTold(const QString& line) {
        EXPECT_TRUE(heard->AwaitAny());
        QCoreApplication::processEvents();
        return int(std::count_if(heard->Texts().begin(), heard->Texts().end(),
                                 [&](const QString& text) { return text.contains(line); }));
    }

    std::optional<HeardNews> heard;
};

// Stopping on 15 is wrong: with the command off nothing is drawn or said; turned on, the
// settled hand's line is drawn and told once, with the chances of both moves and the cost;
// the next hand takes it away.
TEST_F(MistakeLineTest, WrongStopOnlyWhenAsked) {
    auto form = ActiveWindow({kTen, kFive});
    EXPECT_FALSE(PointOut(*form)->isChecked()) << "off by default";
    cards.Add({kTen, kNine});
    Press(*form, "Button2");
    ASSERT_TRUE(heard->AwaitAny());
    EXPECT_EQ(form->Table().MistakeLine(), "");
    EXPECT_TRUE(BandEmpty(*form));
    EXPECT_FALSE(heard->Joined().find("Cost") != std::string::npos) << heard->Joined();
    EXPECT_FALSE(heard->Joined().find("chance to win") != std::string::npos) << heard->Joined();

    heard->Clear();
    PointOut(*form)->trigger();
    const QString line = Expected(
        "Stopping on 15 had a %1% chance to win; another card had %2%. "
        "Cost %3$.",
        model::WinOnStop(15), model::WinIfDraw(15), 10);
    EXPECT_EQ(form->Table().MistakeLine(), line);
    EXPECT_FALSE(BandEmpty(*form));
    EXPECT_EQ(TimesTold(line), 1) << heard->Joined();
    EXPECT_LE(line.split(' ').size(), 20);

    heard->Clear();
    cards.Add({kTen, kEight});
    Press(*form, "Button1");  // New
    EXPECT_EQ(form->Table().MistakeLine(), "");
    EXPECT_TRUE(BandEmpty(*form));
}

// With the command on, a wrong card on 18 is told once with the settled hand's news, and a
// hand of best moves gets no line.
TEST_F(MistakeLineTest, WrongCardToldOnceWithTheSettledHand) {
    auto form = ActiveWindow({kTen, kEight});
    PointOut(*form)->trigger();
    cards.Add({kTwo});
    Press(*form, "Button1");  // a card on 18: 20
    EXPECT_EQ(form->Table().MistakeLine(), "") << "not before the hand is settled";
    heard->Clear();
    cards.Add({kTen, kNine});
    Press(*form, "Button2");  // forced at 20
    const QString line = Expected(
        "Another card on 18 had a %1% chance to win; stopping had %2%. "
        "Cost %3$.",
        model::WinIfDraw(18), model::WinOnStop(18), 10);
    EXPECT_EQ(form->Table().MistakeLine(), line);
    EXPECT_EQ(TimesTold(line), 1) << heard->Joined();
    EXPECT_NE(heard->Texts().join(' ').indexOf("You WIN, 20 to 19."), -1) << heard->Joined();

    cards.Add({kTen, kEight});
    Press(*form, "Button1");  // New
    cards.Add({kTen, kNine});
    Press(*form, "Button2");  // stop on 18: the best move
    EXPECT_EQ(form->Table().MistakeLine(), "");
    EXPECT_TRUE(BandEmpty(*form));
}

// The command is stored as "1" or "0" when it changes and comes back at the next start.
TEST_F(MistakeLineTest, CommandIsStored) {
    auto form = MakeWindow({kTen, kFive});
    EXPECT_EQ(StoredText(kMistakesValue), "") << "nothing stored until the command is used";
    PointOut(*form)->trigger();
    EXPECT_EQ(StoredText(kMistakesValue), "1");
    auto next = MakeWindow({kTen, kFive});
    EXPECT_TRUE(PointOut(*next)->isChecked());
    PointOut(*next)->trigger();
    EXPECT_EQ(StoredText(kMistakesValue), "0");
}

}  // namespace
}  // namespace kestrune
