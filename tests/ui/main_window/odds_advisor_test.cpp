// The odds advisor in the main window: the Show odds command, its line on the
// table, and a table and buttons exactly as before while it is off.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "game/game_state.h"
#include "store/settings_store.h"
#include "store/stored_values.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/card_table.h"

namespace kestrune {
namespace {

using testing::Child;

constexpr CardNumber kTwo = 2, kThree = 3, kNine = 9, kTen = 10;

// Where the advisor writes: the band below the second row of slots.
const QRect kBand(0, 362, 768, 36);

QImage WithoutBand(QImage shot) {
    QPainter(&shot).fillRect(kBand, Qt::black);
    return shot;
}

class OddsAdvisorTest : public testing::MainWindowTest {
protected:
    // A shown main window whose first hand is the given cards.
    std::unique_ptr<TForm1> ShownWindow(const std::vector<CardNumber>& firstHand) {
        auto form = MakeWindow(firstHand);
        form->show();
        return form;
    }
    static QAction* ShowOdds(TForm1& form) { return Child<QAction>(form, "Iodds"); }
    static QPushButton* Button(TForm1& form, const char* name) {
        return Child<QPushButton>(form, name);
    }
    static QImage Shot(TForm1& form) {
        return form.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The table as the program drew it before it had an advisor, put together here from its
    // parts: the background, the cards in their slots and the pack of three backs, then the
    // window's labels and buttons over them.
    static QImage TableWithoutAdvisor(TForm1& form) {
        static constexpr QPoint kSlots[kCardSlots] = {
            {20, 160}, {100, 160}, {180, 160}, {260, 160}, {340, 160}, {420, 160},
            {20, 265}, {100, 265}, {180, 265}, {260, 265}, {340, 265},
        };
        static constexpr QPoint kPack[] = {{600, 150}, {603, 147}, {606, 144}};
        const QWidget& table = *form.centralWidget();
        const GameState& state = form.CurrentGame().State();
        QImage image(table.size(), QImage::Format_RGB32);
        image.fill(table.palette().color(table.backgroundRole()));
        QPainter painter(&image);
        for (int slot = 0; slot < kCardSlots; ++slot)
            form.ImageList1().DrawPicture(painter, state.cardSlots[slot], kSlots[slot]);
        for (const QPoint place : kPack) form.ImageList1().DrawPicture(painter, state.backIndex, place);
        for (QWidget* child : table.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
        }
        return image;
    }
    // The tooltip a button shows when the pointer rests on it, or "" for none.
    static QString TipOf(QPushButton* button) {
        QToolTip::hideText();  // takes effect after a short delay
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(button, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// With the advisor off the table is drawn pixel for pixel as it was before there was one:
// a hand being drawn and a settled hand, against the table as it was drawn then.
TEST_F(OddsAdvisorTest, OffDrawsTheTableAsBefore) {
    auto form = ShownWindow({kTen, kNine});
    const QImage drawing = TableWithoutAdvisor(*form);
    EXPECT_FALSE(ShowOdds(*form)->isChecked()) << "off by default";
    EXPECT_EQ(Shot(*form), drawing);
    ShowOdds(*form)->trigger();
    EXPECT_NE(Shot(*form), drawing);
    ShowOdds(*form)->trigger();
    EXPECT_EQ(Shot(*form), drawing) << "turned off again";

    cards.Add({kTwo, kThree, kTen, kThree});
    QTest::mouseClick(Button(*form, "Button2"), Qt::LeftButton);
    EXPECT_EQ(Shot(*form), TableWithoutAdvisor(*form));
}

// The line follows every card: the three chances and the best move while the player draws,
// the stopping chance of the player's points once the hand is settled. Only the band changes.
TEST_F(OddsAdvisorTest, LineFollowsTheHand) {
    auto form = ShownWindow({kTen, kNine});
    const QImage off = Shot(*form);
    ShowOdds(*form)->trigger();
    // 19: stopping wins unless the computer ends on 20 or 21; any card but a two or a
    // jack (2 points) goes over, and those make 21, which wins: 8 cards in 52.
    EXPECT_EQ(form->Table().OddsLine(), "Stop: 72.0% to win · Another card: 15.4% to win, 84.6% over 21");
    const QImage on = Shot(*form);
    EXPECT_NE(on.copy(kBand), off.copy(kBand));
    EXPECT_EQ(WithoutBand(on), WithoutBand(off)) << "nothing but the band changes";

    cards.Add({kTwo});  // 21: no card can be taken, and stopping cannot lose
    QTest::mouseClick(Button(*form, "Button1"), Qt::LeftButton);
    EXPECT_EQ(form->Table().OddsLine(), "Stop: 100.0% to win · Another card: 0.0% to win, 100.0% over 21");

    cards.Add({kTen, kNine});
    QTest::mouseClick(Button(*form, "Button2"), Qt::LeftButton);
    EXPECT_EQ(form->Table().OddsLine(), "Stopping on 21 wins 100.0% of hands");
}

// The command's state is stored as "1" or "0" when it changes and comes back at the next start.
TEST_F(OddsAdvisorTest, CommandIsStored) {
    auto form = ShownWindow({kTen, kNine});
    EXPECT_EQ(StoredText(kOddsValue), "") << "nothing stored until the command is used";
    ShowOdds(*form)->trigger();
    EXPECT_EQ(StoredText(kOddsValue), "1");

    auto next = ShownWindow({kTen, kNine});
    EXPECT_TRUE(ShowOdds(*next)->isChecked());
    EXPECT_FALSE(next->Table().OddsLine().isEmpty());
    ShowOdds(*next)->trigger();
    EXPECT_EQ(StoredText(kOddsValue), "0");
    EXPECT_TRUE(next->Table().OddsLine().isEmpty());
}

// The buttons show no tooltip, whether the advisor is off (a player who never
// asked sees no odds) or on (the line on the table says it all), while a hand
// is drawn and once it is settled.
TEST_F(OddsAdvisorTest, ButtonsHaveNoTooltips) {
    auto form = ShownWindow({kTen, kNine});
    const auto expectNoTips = [&](const char* moment) {
        for (const char* button : {"Button1", "Button2"})
            EXPECT_EQ(TipOf(Button(*form, button)).toStdString(), "") << button << ", " << moment;
    };
    expectNoTips("drawing, advisor off");
    ShowOdds(*form)->trigger();
    expectNoTips("drawing, advisor on");
    ShowOdds(*form)->trigger();

    cards.Add({kTen, kNine});
    QTest::mouseClick(Button(*form, "Button2"), Qt::LeftButton);
    expectNoTips("settled, advisor off");
    ShowOdds(*form)->trigger();
    expectNoTips("settled, advisor on");
}

}  // namespace
}  // namespace kestrune
