// Your hands over a history of a million hands made up as they are read: the
// window reads only the pages it shows, also on a jump to the oldest hand,
// and the keyboard moves through the list and to each control.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "tests/ui/dialog_driver.h"
#include "tests/ui/statistics/fake_hand_history.h"
#include "ui/statistics/hand_list_model.h"
#include "ui/statistics/your_hands_box.h"

namespace kestrune::testing {
namespace {

constexpr qint64 kHands = 1'000'000;

// Hand n (1 is the oldest) has a ten and a (n % 9 + 2), and the computer a
// ten and a nine. Counts the rows asked for.
class GeneratedHands final : public history::HandPages {
public:
    explicit GeneratedHands(qint64& rowsRead) : rowsRead_(rowsRead) {}
    qint64 Count() const override { return kHands; }
    std::optional<QList<history::HandRow>> Read(qint64 first, int count) override {
        QList<history::HandRow> rows;
        for (qint64 row = first; row < std::min(first + count, kHands); ++row) {
            const qint64 id = kHands - row;
            rows.append({id, (id - 1) / 100 + 1, QDateTime::fromSecsSinceEpoch(1'765'000'000 + id),
                         10, {10, CardNumber(id % 9 + 2)}, {23, 22}, 100});
        }
        rowsRead_ += rows.size();
        return rows;
    }

private:
    qint64& rowsRead_;
};

class GeneratedReview final : public history::HandReview {
public:
    std::unique_ptr<history::HandPages> Hands(const history::HandFilter& filter) override {
        filters.append(filter);
        return std::make_unique<GeneratedHands>(rowsRead);
    }
    history::ExportOutcome Export(const QString&, const QString&) override { return {}; }

    qint64 rowsRead = 0;
    QList<history::HandFilter> filters;
};

QString NumberAt(const QTableView& list, int row) {
    return list.model()->index(row, THandListModel::Number).data().toString();
}

TEST(HandListTest, MillionHandsAreReadOnlyWhereShown) {
    GeneratedReview review;
    FakeHandHistory statistics = FakeHandHistory::TwoGames();
    TYourHandsBox box(review, statistics);
    box.show();
    QTableView& list = *Child<QTableView>(box, "HandList");
    ASSERT_EQ(list.model()->rowCount(), kHands);
    EXPECT_EQ(Child<QLabel>(box, "CountLabel")->text(), "1,000,000 hands");
    QApplication::processEvents();
    EXPECT_EQ(NumberAt(list, 0), "1,000,000");
    EXPECT_LE(review.rowsRead, 2 * 64) << "opening reads the first screenful only";

    // Ctrl+End: the oldest hand, with its decisions.
    list.setFocus();
    const qint64 before = review.rowsRead;
    QTest::keyClick(&list, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(list.currentIndex().row(), kHands - 1);
    EXPECT_EQ(NumberAt(list, kHands - 1), "1");
    EXPECT_EQ(Child<QLabel>(box, "DecisionsLabel")->text(), "&Decisions of hand 1");
    EXPECT_LE(review.rowsRead - before, 2 * 64) << "a jump reads the pages it lands on";

    // Up from the oldest: the next newer hand.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(Child<QLabel>(box, "DecisionsLabel")->text(), "&Decisions of hand 2");
    QTest::keyClick(&list, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Child<QLabel>(box, "DecisionsLabel")->text(), "&Decisions of hand 1,000,000");
}

// The filters ask the history for the hands they want; Tab and the access
// keys reach every control, and Esc closes the window.
TEST(HandListTest, FiltersAndKeyboard) {
    GeneratedReview review;
    FakeHandHistory statistics = FakeHandHistory::TwoGames();
    TYourHandsBox box(review, statistics);
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_EQ(review.filters.size(), 1);
    EXPECT_FALSE(review.filters.last().mistakesOnly);
    EXPECT_EQ(review.filters.last().gameId, 0);

    Child<QComboBox>(box, "ShowList")->setCurrentIndex(1);
    EXPECT_TRUE(review.filters.last().mistakesOnly);
    QComboBox& games = *Child<QComboBox>(box, "GameList");
    EXPECT_EQ(games.count(), 1) << "the games are read when the list is first reached";
    games.setFocus();
    ASSERT_EQ(games.count(), 3) << "all games, then the two games newest first";
    EXPECT_EQ(games.itemText(1), "Current game, Ann, 150$");
    games.setCurrentIndex(2);
    EXPECT_EQ(review.filters.last().gameId, 3);
    EXPECT_TRUE(review.filters.last().mistakesOnly);

    QTableView& list = *Child<QTableView>(box, "HandList");
    list.setFocus();
    QStringList order;
    for (int step = 0; step < 5; ++step) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{"HandList", "DecisionList", "ShowList", "GameList", "BitBtn1"}));
    QTest::keyClick(&box, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &games);
    QTest::keyClick(&box, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &list);
    QTest::keyClick(&box, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Child<QTableWidget>(box, "DecisionList"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace kestrune::testing
